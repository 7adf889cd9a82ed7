/*
 * Compiles source text handed in by the caller, with the default vertex stage and no starting
 * uniform values; a script passes that text to the constructor.
 */
#include "engine/graphics/shaders/InlineShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

InlineShader::InlineShader(const std::string& source) { build(source); }

const fw::ClassInfo& InlineShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<InlineShader>("com.brisane.graphics.shaders.InlineShader", &BasicShader::staticClassInfo())
            .ctor<std::string>()
            .build();
    return info;
}

} // namespace brisane
