#pragma once
// The post-process effect "SepiaShader": Sepia tones; alpha kept.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class SepiaShader : public BasicShader {
    FW_CLASS_INFO
public:
    SepiaShader();

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
