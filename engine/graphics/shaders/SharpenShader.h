#pragma once
// The post-process effect "SharpenShader": Sharpens by `amount` times the difference to the four neighbours one texel away.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class SharpenShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit SharpenShader(double amount = 2);
    virtual void setAmount(double value) { setProperty("amount", value); }

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
