/*
 * Draws a captured picture through a fragment program, onto the window or into another effect's
 * texture. The constructor makes the target at the output size, picks and links the sources, then
 * looks up the inputs of the program that will draw. After that, capture passes on the stage size,
 * and each renderPass advances the clock, sends the built-in inputs and the values stored in
 * uniforms, and draws. set_to picks the destination, which is how effects are chained.
 */
#include "engine/graphics/shaders/PostProcess.h"

#include <pugixml.hpp>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Universal.h"
#include "framework/display/Stage.h"
#include "framework/render/GLProgram.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/system/Application.h"
#include "framework/system/Assets.h"
#include "framework/system/Screen.h"
#include "framework/tween/Actuate.h"

namespace brisane {

// Positions are used as clip coordinates without any matrix, so the quad's corners alone decide
// which part of the output is covered.
const std::string PostProcess::vertexShader = R"(#ifdef GL_ES
precision mediump float;
#endif
attribute vec4 aVertex;
attribute vec2 aTexCoord;
varying vec2 vTexCoord;
void main() {
    vTexCoord = aTexCoord;
    gl_Position = vec4(aVertex.x, aVertex.y, 0.0, 1.0);
}
)";

namespace {
const char* kPassThrough = R"(varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() {
    gl_FragColor = texture2D(uImage0, vTexCoord);
}
)";

void say(int line, const std::string& text) { fw::trace(fw::Pos{"PostProcess", line}, text); }

// The engine's stage comes first; the application's serves while the engine has none.
fw::Stage* currentStage() { return Engine::stage ? Engine::stage : fw::Application::stage(); }

// The text inside an element (its text and CDATA children, in order).
std::string innerText(const pugi::xml_node& n)
{
    std::string out;
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}
} // namespace

PostProcess::PostProcess(const std::string& shader, bool literalText)
{
    // The callback holds a bare this: a shared pointer stored inside the object itself would keep
    // it alive for good.
    render = [this](const fw::Rect&) { renderPass(); };
    // The framebuffer must be built before its status is asked for. A bad status is only reported,
    // and construction goes on.
    rebuild();
    // The check is made on this post-process's own framebuffer.
    if (const unsigned status = target.status(); status != fw::GLPostTarget::FRAMEBUFFER_COMPLETE) {
        if (status == fw::GLPostTarget::FRAMEBUFFER_INCOMPLETE_ATTACHMENT) say(94, "FRAMEBUFFER_INCOMPLETE_ATTACHMENT");
        else if (status == fw::GLPostTarget::FRAMEBUFFER_UNSUPPORTED) say(96, "GL_FRAMEBUFFER_UNSUPPORTED");
        else say(98, "Check frame buffer: " + std::to_string(status));
    }
    std::string vertex, fragment;
    chooseSources(shader, literalText, vertex, fragment);
    fullScreenShader = fragment.empty() ? std::make_shared<Shader>()
                                        : std::make_shared<Shader>(std::vector<Shader::Source>{{vertex, false}, {fragment, true}});
    // The fallback pairs the built-in vertex stage with a plain copy, because a vertex stage from
    // a file may be the very part that failed to link. Without GL no program can link, so none is
    // made.
    if (!fullScreenShader->linked() && fw::OpenGLView::isSupported())
        passThrough_ = std::make_shared<Shader>(std::vector<Shader::Source>{{vertexShader, false}, {kPassThrough, true}});
    lookUpBuiltIns();
}

PostProcess::~PostProcess()
{
    // Running tweens hold the addresses of these entries, so they are dropped before the map goes
    // away.
    for (auto& [name, u] : uniforms) fw::Actuate::unload(&u);
}

// Fills in both sources. On a failure it reports the reason and leaves fragment empty, which the
// constructor takes as having no program of its own.
void PostProcess::chooseSources(const std::string& shader, bool literalText, std::string& vertex, std::string& fragment)
{
    vertex = vertexShader;
    if (literalText) {
        fragment = shader;
        return;
    }
    const std::string ext = ".glslx";
    // The ending is compared with case, and something must come before it: "crt.glslx" is parsed
    // as XML, while "crt.frag" is used whole as the fragment source.
    const bool file = shader.size() > ext.size() && shader.compare(shader.size() - ext.size(), ext.size(), ext) == 0;
    const auto text = fw::Assets::getText(shader);
    if (!text) {
        say(77, shader + ": the shader source was not found; the picture is shown unprocessed");
        return;
    }
    if (!file) {
        fragment = *text;
        return;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result res = doc.load_string(text->c_str());
    if (!res) {
        say(83, shader + ": not readable XML (" + res.description() + " at offset " + std::to_string(res.offset) +
                    "); the picture is shown unprocessed");
        return;
    }
    const pugi::xml_node rootNode = doc.document_element();
    // The vertex element is optional; without it the default stage set at the top stays.
    if (const pugi::xml_node v = rootNode.child("vertex")) vertex = innerText(v);
    fragment = innerText(rootNode.child("fragment"));
    // A source of blanks alone is emptied, so that the constructor's empty test catches it as
    // well.
    if (fragment.find_first_not_of(" \t\r\n") == std::string::npos) {
        fragment.clear();
        say(86, shader + ": no fragment element with a source; the picture is shown unprocessed");
    }
}

void PostProcess::lookUpBuiltIns()
{
    // Locations belong to one program, so they must be looked up in the one that will draw.
    Shader& p = passThrough_ ? *passThrough_ : *fullScreenShader;
    imageUniform = p.uniform("uImage0");
    timeUniform = p.uniform("uTime");
    resolutionUniform = p.uniform("uResolution");
    resolutionUsUniform = p.uniform("uResolutionUs");
    vertexSlot = p.attribute("aVertex");
    texCoordSlot = p.attribute("aTexCoord");
}

// Builds a fresh array on each call, so a script that changes it does not alter the shared quad.
fw::ArrayPtr PostProcess::get_vertices()
{
    auto a = fw::newArray();
    for (float f : fw::GLPostTarget::QUAD) a->push_back(fw::Dynamic(double(f)));
    return a;
}

// In a window the configured stage size is multiplied by gameScale and cut to whole pixels: 853 *
// 1.5 = 1279.5 gives 1279. Full screen takes the screen's resolution instead.
void PostProcess::outputSize(int& width, int& height)
{
    if (Engine::engine && Engine::engine->isInFullScreen()) {
        double w = 0, h = 0;
        fw::Screen::resolution(w, h);
        width = int(w);
        height = int(h);
    } else {
        const double scale = Config::getFloat("gameScale");
        width = int(Config::getInt("stageWidth") * scale);
        height = int(Config::getInt("stageHeight") * scale);
    }
}

void PostProcess::setUniform(const std::string& name, double value)
{
    // A known entry is changed in place, which keeps its location and the address a tween may be
    // holding.
    if (auto it = uniforms.find(name); it != uniforms.end()) {
        it->second.value = value;
        return;
    }
    // With GL, a name without a location is dropped silently; that includes a declared uniform the
    // linker removed because nothing uses it.
    const int id = fullScreenShader ? fullScreenShader->uniform(name) : -1;
    // Without GL nothing can be looked up: every name is kept for the scripts.
    if (id != -1 || !fw::OpenGLView::isSupported()) uniforms[name] = Uniform{id, value};
}

// A uniform that was declared but has not been set through setUniform also gives -1, since only
// stored entries are searched.
double PostProcess::getUniform(const std::string& name)
{
    auto it = uniforms.find(name);
    return it == uniforms.end() ? -1 : it->second.value;
}

// Starts from the stored value, so the name must have been set before; otherwise the call does
// nothing. The tween writes straight into the map entry, which therefore has to stay at its
// address while it runs.
void PostProcess::tweenUniform(const std::string& name, double value, double duration, const fw::Dynamic& ease)
{
    auto it = uniforms.find(name);
    if (it == uniforms.end()) return;
    Uniform& u = it->second;
    fw::Actuate::tween(&u, duration, {fw::Tween::Accessor("value", u.value, value)}, true).ease(ease);
}

std::shared_ptr<PostProcess> PostProcess::set_to(const std::shared_ptr<PostProcess>& to)
{
    // The framebuffer is read at this moment and no link to the other effect is kept. Null means
    // the default framebuffer.
    renderTo = to ? to->target.framebuffer() : defaultFramebuffer;
    return to;
}

void PostProcess::enable(const std::shared_ptr<PostProcess>& to)
{
    if (Engine::engine && Engine::engine->root)
        Engine::engine->root->addChild(std::static_pointer_cast<PostProcess>(shared_from_this()));
    set_to(to);
}

// Sizes the target from the settings of the moment, so it has to run again after gameScale or
// full-screen mode changes.
void PostProcess::rebuild()
{
    int w = 0, h = 0;
    outputSize(w, h);
    target.rebuild(w, h);
}

// Uses the stage's size, which can differ from the output size used by rebuild; without a stage
// nothing is captured.
void PostProcess::capture()
{
    const fw::Stage* s = currentStage();
    if (s) target.capture(s->stageWidth(), s->stageHeight());
}

void PostProcess::renderPass()
{
    // The clock moves once per pass: with timeScale 0.5 and an elapsed time of 0.02 it gains 0.01.
    time += timeScale * Engine::elapsedTime;
    int w = 0, h = 0;
    outputSize(w, h);
    const fw::Stage* s = currentStage();
    const double sw = s ? s->stageWidth() : w, sh = s ? s->stageHeight() : h;
    const Shader& program = drawingShader();
    // GL uniform calls act on the program in use, so the values are sent from inside the draw
    // callback.
    target.draw(program.program, vertexSlot, texCoordSlot, renderTo, w, h, [&] {
        // The sampler is given texture unit 0, not a texture id.
        fw::GLProgram::setInt(imageUniform, 0);
        fw::GLProgram::setFloat(timeUniform, float(time));
        fw::GLProgram::setVec2(resolutionUniform, float(sw), float(sh));
        // This is the stage size with the screen scale and SCALE divided out, cut to whole
        // numbers: 1285 / (2 * 1) gives 642.
        fw::GLProgram::setVec2(resolutionUsUniform, float(int(sw / (Engine::screenScaleX * Engine::SCALE))),
                               float(int(sh / (Engine::screenScaleY * Engine::SCALE))));
        // The stored ids are locations in fullScreenShader; sent to the pass-through program they
        // could hit unrelated inputs.
        if (&program == fullScreenShader.get())
            for (const auto& [name, u] : uniforms) fw::GLProgram::setFloat(u.id, float(u.value));
    });
    if (fw::GLPostTarget::takeError() == fw::GLPostTarget::INVALID_FRAMEBUFFER_OPERATION)
        say(170, "INVALID_FRAMEBUFFER_OPERATION!!");
}

const fw::ClassInfo& PostProcess::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<PostProcess>("com.brisane.graphics.shaders.PostProcess", &fw::OpenGLView::staticClassInfo())
            .ctor<std::string, bool>()
            .field("fullScreenShader", &PostProcess::fullScreenShader)
            .field("time", &PostProcess::time)
            .field("timeScale", &PostProcess::timeScale)
            .field("vertexSlot", &PostProcess::vertexSlot)
            .field("texCoordSlot", &PostProcess::texCoordSlot)
            .field("imageUniform", &PostProcess::imageUniform)
            .field("resolutionUniform", &PostProcess::resolutionUniform)
            .field("resolutionUsUniform", &PostProcess::resolutionUsUniform)
            .field("timeUniform", &PostProcess::timeUniform)
            .method("setUniform", &PostProcess::setUniform)
            .method("getUniform", &PostProcess::getUniform)
            .rawMethod("tweenUniform",
                       [](PostProcess& p, std::span<const fw::Dynamic> a) {
                           // Reading past the end yields null, so short argument lists are
                           // accepted; the duration then falls back to 1.
                           auto at = [&](size_t i) { return i < a.size() ? a[i] : fw::Dynamic(); };
                           p.tweenUniform(at(0).toString(), at(1).toFloat(), a.size() > 2 && !at(2).isNull() ? at(2).toFloat() : 1.0, at(3));
                           return fw::Dynamic();
                       })
            .method("set_to", &PostProcess::set_to)
            .method("enable", &PostProcess::enable)
            .method("rebuild", &PostProcess::rebuild)
            .method("capture", &PostProcess::capture)
            .staticConst("vertexShader", vertexShader)
            .staticMethod("get_vertices", &PostProcess::get_vertices)
            .build();
    return info;
}

} // namespace brisane
