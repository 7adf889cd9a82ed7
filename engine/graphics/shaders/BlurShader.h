#pragma once
// The post-process effect "BlurShader": A nine-tap Gaussian blur along (dirx, diry), `radius` texels apart; opaque.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class BlurShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit BlurShader(double radius = 2, double x = 1, double y = 1);
    virtual void setRadius(double value) { setProperty("radius", value); }
    virtual void setDirectionX(double value) { setProperty("dirx", value); }
    virtual void setDirectionY(double value) { setProperty("diry", value); }

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
