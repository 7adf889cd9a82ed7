#pragma once
// The post-process effect "ScanlineShader": Blackens every other band of `scale` pixel rows, from the bottom row up.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class ScanlineShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit ScanlineShader(double scale = 1);
    virtual void setScale(double value) { setProperty("scale", value); }

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
