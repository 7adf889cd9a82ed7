#pragma once
// The post-process effect "GrainShader": Film grain from gradient noise on rotated coordinates that move with "uTime"; opaque.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class GrainShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit GrainShader(double grainAmount = 0.05, bool colored = false, double colorAmount = 0.6, double grainSize = 1.6, double luminance = 1);
    virtual void enableColor() { setProperty("colored", 1); }
    virtual void disableColor() { setProperty("colored", 0); }
    virtual void setGrainAmount(double value) { setProperty("grainamount", value); }
    virtual void setColorAmount(double value) { setProperty("coloramount", value); }
    virtual void setGrainSize(double value) { setProperty("grainsize", value); }
    virtual void setLuminance(double value) { setProperty("lumamount", value); }

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
