#pragma once
// The post-process effect "TintShader": Mixes the picture towards one colour by `amount` (0: unchanged, 1: the colour); opaque.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class TintShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit TintShader(int color, double amount = 1);
    virtual void setAmount(double value);
    virtual void setColor(int color);

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
