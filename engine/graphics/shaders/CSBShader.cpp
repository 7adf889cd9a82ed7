/*
 * Adjusts brightness, saturation and contrast in one pass, with 1 as the neutral value of each.
 * Settings come from the constructor, from create, which changes just one of them, or from the
 * setters later on.
 */
#include "engine/graphics/shaders/CSBShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

// The order matters: brightness scales the colour first, saturation then mixes it with its own
// grey, and contrast last moves it away from 0.5. Factors above 1 push past the mixed colour, so
// contrast 2 turns 0.75 into 0.5 + 2 * 0.25 = 1.0. Saturation 0 gives grey and contrast 0 a flat
// 0.5.
const char* const CSBShader::FRAGMENT = R"(varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float contrast;
uniform float brightness;
uniform float saturation;
void main() {
    vec4 pix = texture2D(uImage0, vTexCoord);
    vec3 b = pix.rgb * brightness;
    float i = dot(b, vec3(0.2125, 0.7154, 0.0721));
    vec3 s = mix(vec3(i), b, saturation);
    gl_FragColor = vec4(mix(vec3(0.5), s, contrast), 1.0);
}
)";

CSBShader::CSBShader(double contrast, double brightness, double saturation)
{
    build(FRAGMENT, {{"contrast", contrast}, {"brightness", brightness}, {"saturation", saturation}});
}

std::shared_ptr<CSBShader> CSBShader::create(const std::string& which, double value)
{
    if (which == "contrast") return std::make_shared<CSBShader>(value, 1, 1);
    if (which == "saturation") return std::make_shared<CSBShader>(1, 1, value);
    return std::make_shared<CSBShader>(1, value, 1);
}

const fw::ClassInfo& CSBShader::staticClassInfo()
{
    // The info is completed inside a lambda because the static create is added after build; the
    // constant is then initialised once, with both parts in place.
    static const fw::ClassInfo info = [] {
        fw::ClassInfo i =
            fw::ClassBuilder<CSBShader>("com.brisane.graphics.shaders.CSBShader", &BasicShader::staticClassInfo())
                .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                    return std::make_shared<CSBShader>(shaderArg(a, 0, 1), shaderArg(a, 1, 1), shaderArg(a, 2, 1));
                })
                .method("setContrast", &CSBShader::setContrast)
                .method("setBrightness", &CSBShader::setBrightness)
                .method("setSaturation", &CSBShader::setSaturation)
                .build();
        fw::StaticInfo create;
        create.arity = -1;
        create.call = [](std::span<const fw::Dynamic> a) {
            // The class name is needed here, since the local variable create hides the function.
            return fw::Dynamic(CSBShader::create(!a.empty() && !a[0].isNull() ? a[0].toString() : "contrast",
                                                 shaderArg(a, 1, 1)));
        };
        i.addStatic("create", std::move(create));
        return i;
    }();
    return info;
}

} // namespace brisane
