/*
 * Forwards an effect's property calls to the PostProcess held in model, and moves that PostProcess
 * in and out of the engine's drawing. A subclass constructor calls build, which makes the model
 * and then stores its starting values; later changes reach the model by the same names. While
 * model is null, property writes are dropped and reads give -1.
 */
#include "engine/graphics/shaders/BasicShader.h"

#include "engine/Engine.h"
#include "framework/display/DisplayObjectContainer.h"

namespace brisane {

// A script can skip an argument by passing null: with (null, 3), argument 0 gives the fallback and
// argument 1 gives 3.
double shaderArg(std::span<const fw::Dynamic> args, size_t i, double fallback)
{
    return i < args.size() && !args[i].isNull() ? args[i].toFloat() : fallback;
}

// The body lands inside main, after the texture read and before the closing brace, so it must hold
// statements only; a function defined there would not compile.
std::string BasicShader::pixelFragment(const char* body)
{
    return std::string("#ifdef GL_ES\n"
                       "precision mediump float;\n"
                       "#endif\n"
                       "varying vec2 vTexCoord;\n"
                       "uniform sampler2D uImage0;\n"
                       "void main() {\n"
                       "    vec4 pix = texture2D(uImage0, vTexCoord);\n") +
           body + "}\n";
}

void BasicShader::build(const std::string& fragment, std::initializer_list<std::pair<const char*, double>> uniforms)
{
    // The model has to exist before the loop, since setProperty drops values without one.
    model = std::make_shared<PostProcess>(fragment, true);
    for (const auto& [name, value] : uniforms) setProperty(name, value);
}

void BasicShader::setProperty(const std::string& name, double value)
{
    if (model) model->setUniform(name, value);
}

double BasicShader::getProperty(const std::string& name) { return model ? model->getUniform(name) : -1; }

void BasicShader::tweenProperty(const std::string& name, double value, double duration, const fw::Dynamic& ease)
{
    if (model) model->tweenUniform(name, value, duration, ease);
}

void BasicShader::enable()
{
    if (Engine::engine && model) Engine::engine->addShader(model, true);
}

void BasicShader::disable()
{
    if (Engine::engine) Engine::engine->clearShaders();
    // The model can also have been given a parent outside the engine's list, so it is detached
    // here whether or not an engine exists.
    if (fw::DisplayObjectContainer* p = model ? model->parent() : nullptr) p->removeChild(model);
}

void BasicShader::setTimeScale(double scale)
{
    if (model) model->timeScale = scale;
}

// Chains read left to right: a.combine(b).combine(c) makes a draw into b's texture and b into c's,
// then returns c, which this call does not add to the engine. A null other sends this effect to
// the default framebuffer.
std::shared_ptr<BasicShader> BasicShader::combine(const std::shared_ptr<BasicShader>& other)
{
    if (!model) return other;
    if (Engine::engine) Engine::engine->addShader(model, true);
    model->set_to(other ? other->model : nullptr);
    return other;
}

const fw::ClassInfo& BasicShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BasicShader>("com.brisane.graphics.shaders.BasicShader", &fw::Object::staticClassInfo())
            .ctor()
            .field("model", &BasicShader::model)
            .method("setProperty", &BasicShader::setProperty)
            .method("getProperty", &BasicShader::getProperty)
            .rawMethod("tweenProperty",
                       [](BasicShader& s, std::span<const fw::Dynamic> a) {
                           // A missing duration becomes 1 and a missing ease is passed on as null,
                           // matching the defaults that C++ callers get.
                           s.tweenProperty(a.empty() ? std::string() : a[0].toString(), shaderArg(a, 1, 0),
                                           shaderArg(a, 2, 1), a.size() > 3 ? a[3] : fw::Dynamic());
                           return fw::Dynamic();
                       })
            .method("enable", &BasicShader::enable)
            .method("disable", &BasicShader::disable)
            .method("setTimeScale", &BasicShader::setTimeScale)
            .method("combine", &BasicShader::combine)
            .build();
    return info;
}

} // namespace brisane
