/*
 * Loads an effect's program from an asset path, bypassing build: passing false makes PostProcess
 * read the file. No uniform gets a starting value here.
 */
#include "engine/graphics/shaders/ExternalShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

ExternalShader::ExternalShader(const std::string& path)
{
    model = std::make_shared<PostProcess>("assets/data/" + path, false);
}

const fw::ClassInfo& ExternalShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ExternalShader>("com.brisane.graphics.shaders.ExternalShader", &BasicShader::staticClassInfo())
            .ctor<std::string>()
            .build();
    return info;
}

} // namespace brisane
