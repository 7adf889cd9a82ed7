#pragma once
// The post-process effect "InvertShader": Inverts the colours; alpha kept.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class InvertShader : public BasicShader {
    FW_CLASS_INFO
public:
    InvertShader();

    static const std::string FRAGMENT; // the fragment source
};

} // namespace brisane
