/*
 * Takes a rendered frame into a texture, then paints that texture over another framebuffer through
 * a shader program. The constructor makes the framebuffer and the quad's buffer, rebuild()
 * attaches a texture and a depth buffer, capture() points the renderer's next frame at them, and
 * draw() samples the result. rebuild() must come before capture() or draw(), because until then
 * the framebuffer has nothing to draw into. A framebuffer name of 0 marks a target made without a
 * renderer, and the instance methods that use GL turn into no-ops on it.
 */
#include "framework/render/GLPostTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "framework/render/GLProgram.h"
#include "framework/render/GLRenderer.h"

namespace fw {

const unsigned GLPostTarget::FRAMEBUFFER_COMPLETE = GL_FRAMEBUFFER_COMPLETE;
const unsigned GLPostTarget::FRAMEBUFFER_INCOMPLETE_ATTACHMENT = GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT;
const unsigned GLPostTarget::FRAMEBUFFER_UNSUPPORTED = GL_FRAMEBUFFER_UNSUPPORTED;
const unsigned GLPostTarget::INVALID_FRAMEBUFFER_OPERATION = GL_INVALID_FRAMEBUFFER_OPERATION;
// Clip-space corner (-1, -1) pairs with texture corner (0, 0) and (1, 1) with (1, 1), so the
// picture keeps its orientation. Both triangles run counterclockwise.
const float GLPostTarget::QUAD[24] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, -1, 1, 0, 1, 1, 1, 1, -1, 1, 0, 1};

namespace {
bool haveGL() { return GLRenderer::current() != nullptr; }
} // namespace

GLPostTarget::GLPostTarget()
{
    if (!haveGL()) return;
    glGenFramebuffers(1, &framebuffer_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof QUAD, QUAD, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Left empty here: the attribute slots depend on the program, so draw() fills them in.
    glGenVertexArrays(1, &vertexArray_);
}

GLPostTarget::~GLPostTarget()
{
    if (!haveGL()) return; // the context is gone with its objects
    if (texture_) glDeleteTextures(1, &texture_);
    if (renderbuffer_) glDeleteRenderbuffers(1, &renderbuffer_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void GLPostTarget::rebuild(int width, int height)
{
    if (!framebuffer_) return;
    // At least 1 by 1, since an attachment with a zero side makes the framebuffer incomplete:
    // rebuild(0, 600) stores 1 by 600.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Deleted while the framebuffer is bound, which also detaches them from it. On the first call
    // both names are still 0.
    if (texture_) glDeleteTextures(1, &texture_);
    if (renderbuffer_) glDeleteRenderbuffers(1, &renderbuffer_);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width_, height_, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The texture has a single level, and GL's default minifying filter wants mipmaps; without
    // this line it would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);

    glGenRenderbuffers(1, &renderbuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

unsigned GLPostTarget::status() const
{
    // With no framebuffer there is nothing to fail, so callers see success.
    if (!framebuffer_) return FRAMEBUFFER_COMPLETE;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const GLenum s = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return s;
}

void GLPostTarget::capture(int viewportWidth, int viewportHeight) const
{
    if (GLRenderer* r = GLRenderer::current(); r && framebuffer_)
        r->captureNextFrame(framebuffer_, viewportWidth, viewportHeight);
}

void GLPostTarget::draw(const GLProgram& program, int vertexSlot, int texCoordSlot, unsigned renderTo, int width,
                        int height, const std::function<void()>& uniforms) const
{
    if (!framebuffer_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, renderTo);
    glViewport(0, 0, width, height);
    // Scissoring would cut both the clear and the quad, and blending would mix the picture with
    // the cleared black. Neither is switched back on here.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program.use();
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (vertexSlot >= 0) {
        glEnableVertexAttribArray(GLuint(vertexSlot));
        // Each vertex is 16 bytes, x and y at byte 0, u and v at byte 8. The pointer refers to the
        // buffer bound at this moment, so the bind above must come first.
        glVertexAttribPointer(GLuint(vertexSlot), 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    }
    if (texCoordSlot >= 0) {
        glEnableVertexAttribArray(GLuint(texCoordSlot));
        glVertexAttribPointer(GLuint(texCoordSlot), 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0); // the texture's own filtering and wrapping
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Runs after use(), because uniform values go to the current program.
    if (uniforms) uniforms();
    // An unlinked program leaves just the black clear.
    if (program.linked()) glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Enabled slots are stored in the vertex array, so they are disabled before it is unbound; a
    // later program with other slots then starts with none enabled.
    if (vertexSlot >= 0) glDisableVertexAttribArray(GLuint(vertexSlot));
    if (texCoordSlot >= 0) glDisableVertexAttribArray(GLuint(texCoordSlot));
    glBindVertexArray(0);
    glUseProgram(0);
}

unsigned GLPostTarget::takeError() { return haveGL() ? glGetError() : 0; }

} // namespace fw
