#pragma once
// The post-process effect "CSBShader": Contrast, saturation and brightness; opaque.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class CSBShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit CSBShader(double contrast = 1, double brightness = 1, double saturation = 1);
    virtual void setContrast(double value) { setProperty("contrast", value); }
    virtual void setBrightness(double value) { setProperty("brightness", value); }
    virtual void setSaturation(double value) { setProperty("saturation", value); }

    // A new effect with one setting at `value` and the others at 1: "contrast" sets the
    // contrast, "saturation" the saturation, any other text the brightness.
    static std::shared_ptr<CSBShader> create(const std::string& which = "contrast", double value = 1);

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
