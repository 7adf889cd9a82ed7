#pragma once
// A post-process effect whose fragment source the caller gives as text.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class InlineShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit InlineShader(const std::string& source);
};

} // namespace brisane
