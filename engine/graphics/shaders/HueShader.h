#pragma once
// The post-process effect "HueShader": Turns the hue by `hue` radians in the YIQ colour space; opaque.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class HueShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit HueShader(double hue = 0, bool inDegrees = true);
    virtual void setHue(double hue, bool inDegrees = true);

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
