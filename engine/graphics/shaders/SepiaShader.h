#pragma once
// The post-process effect "SepiaShader": Sepia tones; alpha kept.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class SepiaShader : public BasicShader {
    FW_CLASS_INFO
public:
    SepiaShader();

    static const std::string FRAGMENT; // the fragment source
};

} // namespace brisane
