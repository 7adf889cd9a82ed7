/*
 * Builds a GL program and feeds it values. The order is compileStage() per stage, attach(),
 * link(), then lookups and use(). The linked_ flag gates those last steps, so after a failed link
 * lookups give -1 and use() selects no program. The setters write to whichever program is current,
 * so use() has to precede them.
 */
#include "framework/render/GLProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "framework/render/GLRenderer.h"

namespace fw {

namespace {
bool haveGL() { return GLRenderer::current() != nullptr; }
} // namespace

GLProgram::GLProgram()
{
    if (haveGL()) id_ = glCreateProgram();
}

GLProgram::~GLProgram()
{
    if (id_ && haveGL()) glDeleteProgram(id_);
}

unsigned GLProgram::compileStage(const std::string& source, bool fragment, std::string& log)
{
    if (!haveGL()) {
        log = "no GL context";
        return 0;
    }
    GLuint s = glCreateShader(fragment ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER);
    const char* src = source.c_str();
    // The null length array makes GL read up to the terminating zero; it copies the text during
    // the call.
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so a log of length 0 still reads as an empty string.
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    glGetShaderInfoLog(s, GLsizei(text.size()), nullptr, text.data());
    log = text.data();
    glDeleteShader(s);
    return 0;
}

void GLProgram::attach(unsigned stage)
{
    if (!id_ || !stage) return;
    glAttachShader(id_, stage);
    // GL only marks an attached stage for deletion and frees it once no program holds it.
    glDeleteShader(stage);
}

bool GLProgram::link(std::string& log, int& validateStatus, unsigned& error)
{
    // Cleared first, so a failed relink does not leave the old result standing.
    linked_ = false;
    if (!id_) {
        log = "no GL context";
        validateStatus = 0;
        error = 0;
        return false;
    }
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    // On success the three output arguments are left untouched.
    if (ok) return linked_ = true;
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    glGetProgramInfoLog(id_, GLsizei(text.size()), nullptr, text.data());
    log = text.data();
    GLint v = 0;
    glGetProgramiv(id_, GL_VALIDATE_STATUS, &v);
    validateStatus = v;
    error = glGetError();
    return false;
}

int GLProgram::attribute(const std::string& name) const
{
    return linked_ ? glGetAttribLocation(id_, name.c_str()) : -1;
}

int GLProgram::uniform(const std::string& name) const
{
    return linked_ ? glGetUniformLocation(id_, name.c_str()) : -1;
}

void GLProgram::use() const
{
    if (haveGL()) glUseProgram(linked_ ? id_ : 0);
}

void GLProgram::setInt(int location, int v)
{
    // A lookup's -1 can be passed straight in, so a uniform the shader lacks needs no check by the
    // caller.
    if (location >= 0) glUniform1i(location, v);
}

void GLProgram::setFloat(int location, float v)
{
    if (location >= 0) glUniform1f(location, v);
}

void GLProgram::setVec2(int location, float x, float y)
{
    if (location >= 0) glUniform2f(location, x, y);
}

} // namespace fw
