#pragma once
// A post-process effect read from the game's data folder ("assets/data/" +
// path): a plain fragment source or a ".glslx" shader file.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class ExternalShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit ExternalShader(const std::string& path);
};

} // namespace brisane
