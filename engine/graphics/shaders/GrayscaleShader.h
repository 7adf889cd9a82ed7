#pragma once
// The post-process effect "GrayscaleShader": Grey by luma; opaque.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class GrayscaleShader : public BasicShader {
    FW_CLASS_INFO
public:
    GrayscaleShader();

    static const std::string FRAGMENT; // the fragment source
};

} // namespace brisane
