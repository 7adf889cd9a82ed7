/*
 * Turns a list of stage sources into one GL program. The constructor compiles and attaches them in
 * order and links once after the last. Failures are traced, not thrown, so the caller has to ask
 * linked() before drawing with the program.
 */
#include "engine/graphics/shaders/Shader.h"

#include "framework/render/OpenGLView.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {
// The file dialect on the core profile: old names mapped to the new ones.
const char* kVertexPrelude = "#version 330 core\n#define attribute in\n#define varying out\n";
// A source without a version line must not declare yvFragColor itself: this prelude already does,
// and writes to gl_FragColor end up there.
const char* kFragmentPrelude = "#version 330 core\n#define varying in\n#define texture2D texture\n"
                               "#define gl_FragColor yvFragColor\nout vec4 yvFragColor;\n";

// A driver log without its closing line breaks.
std::string trimmed(std::string log)
{
    while (!log.empty() && (log.back() == '\n' || log.back() == '\r' || log.back() == ' ')) log.pop_back();
    return log;
}

// Blanks alone may precede the directive. After a leading comment it goes unseen, and the prelude
// is put in front of it.
bool hasVersion(const std::string& src)
{
    const size_t first = src.find_first_not_of(" \t\r\n");
    return first != std::string::npos && src.compare(first, 8, "#version") == 0;
}
} // namespace

Shader::Shader(const std::vector<Source>& sources)
{
    // No GL or no source: an empty program, never drawn.
    if (!fw::OpenGLView::isSupported() || sources.empty()) return;
    for (const Source& s : sources) {
        // During construction this calls Shader's own compile, even when a subclass overrides it.
        const unsigned stage = compile(s.src, s.fragment);
        if (!stage) return; // the program stays unlinked
        program.attach(stage);
    }
    std::string log;
    int validate = 0;
    unsigned error = 0;
    if (!program.link(log, validate, error)) {
        fw::trace(fw::Pos{"Shader", 41}, trimmed(log));
        fw::trace(fw::Pos{"Shader", 42}, "VALIDATE_STATUS: " + std::to_string(validate));
        fw::trace(fw::Pos{"Shader", 43}, "ERROR: " + std::to_string(error));
    }
}

unsigned Shader::compile(const std::string& source, bool fragment)
{
    const std::string text = hasVersion(source) ? source : (fragment ? kFragmentPrelude : kVertexPrelude) + source;
    std::string log;
    const unsigned stage = fw::GLProgram::compileStage(text, fragment, log);
    if (!stage) fw::trace(fw::Pos{"Shader", 58}, trimmed(log));
    return stage;
}

int Shader::attribute(const std::string& name) { return program.attribute(name); }
int Shader::uniform(const std::string& name) { return program.uniform(name); }
void Shader::bind() { program.use(); }

const fw::ClassInfo& Shader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Shader>("com.brisane.graphics.shaders.Shader", &fw::Object::staticClassInfo())
            .method("attribute", &Shader::attribute)
            .method("uniform", &Shader::uniform)
            .method("bind", &Shader::bind)
            .build();
    return info;
}

} // namespace brisane
