/*
 * Turns a draw list into OpenGL calls for the window, for a capture framebuffer or for a picture.
 * init must succeed before anything is drawn, since it makes the program, buffers and samplers
 * that the later calls bind. render and renderInto each choose a framebuffer and viewport and then
 * share drawCommands, which uploads the list once and walks its commands in order, fetching
 * textures from the cache as it goes. Blending works on premultiplied colours; renderInto converts
 * a picture's straight alpha on the way in and back on the way out.
 */
#include "framework/render/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "framework/display/BitmapData.h"
#include "framework/render/DrawList.h"
#include "framework/render/OpenGLView.h"

namespace fw {

namespace {
// aPos is in stage coordinates with y down; uScale, set in useOwnState, and the offset (-1, 1)
// bring it to clip space. The zyx swizzle puts the B, G, R bytes back into red, green, blue order,
// and multiplying by w premultiplies the colour.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor; // bytes of 0xAARRGGBB in memory order: B, G, R, A
uniform vec2 uScale;
out vec2 vUV;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPos * uScale + vec2(-1.0, 1.0), 0.0, 1.0);
    vUV = aUV;
    vColor = vec4(aColor.zyx * aColor.w, aColor.w);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUV) * vColor;
}
)";

// Returns the shader's name, or 0 with error holding the driver's log, cut to the buffer's size. A
// shader that fails is deleted here, so the caller has nothing to free.
unsigned compile(GLenum kind, const char* src, std::string& error)
{
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader compilation failed: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Set at the end of a successful init and reset by release only if it still points to that
// renderer, so destroying an older renderer leaves a newer one current.
GLRenderer* gCurrent = nullptr;

// Premultiplied-alpha blend factors per mode; unsupported modes draw as NORMAL.
void applyBlend(BlendMode m)
{
    // With source s, its alpha a and destination d, from 0 to 1: MULTIPLY gives s*d + d*(1-a), so
    // opaque 0.5 over 0.8 gives 0.4; SCREEN gives s + d*(1-s), so 0.5 over 0.5 gives 0.75. ERASE
    // ignores the source colour and scales what is there by 1-a.
    switch (m) {
    case BlendMode::ADD: glBlendFunc(GL_ONE, GL_ONE); break;
    case BlendMode::MULTIPLY: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::SCREEN: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
    case BlendMode::ERASE: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
    default: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}
} // namespace

GLRenderer::~GLRenderer() { release(); }

GLRenderer* GLRenderer::current() { return gCurrent; }

// Runs from the destructor and after a failed link, so some names may never have been made: they
// are tested for 0 first and reset afterwards, and a second call finds nothing to delete.
void GLRenderer::release()
{
    if (gCurrent == this) gCurrent = nullptr;
    textures_.clear();
    if (program_) glDeleteProgram(program_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (white_) glDeleteTextures(1, &white_);
    if (samplers_[0]) glDeleteSamplers(4, samplers_);
    program_ = vao_ = vbo_ = ibo_ = white_ = 0;
    samplers_[0] = 0;
}

bool GLRenderer::init(std::string& error)
{
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available";
        return false;
    }
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("shader link failed: ") + log;
        release();
        return false;
    }
    scaleLoc_ = glGetUniformLocation(program_, "uScale");
    texLoc_ = glGetUniformLocation(program_, "uTex");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    // Commands without a texture sample this single white pixel, so texture times vertex colour
    // leaves just the vertex colour, and one shader serves both cases.
    const uint32_t whitePixel = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &whitePixel);

    glGenSamplers(4, samplers_);
    // Bit 0 of the index chooses linear filtering and bit 1 repeating, so sampler 3 does both.
    // drawCommands builds its index the same way; the two must change together.
    for (int i = 0; i < 4; ++i) {
        const GLint filter = (i & 1) ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = (i & 2) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, wrap);
    }
    gCurrent = this;
    return true;
}

void GLRenderer::captureNextFrame(unsigned framebuffer, int width, int height)
{
    capture_ = framebuffer;
    captureWidth_ = width;
    captureHeight_ = height;
}

void GLRenderer::render(const DrawList& list, const FrameTarget& target)
{
    drawCalls_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, target.pixelWidth, target.pixelHeight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(float((target.clearColor >> 16) & 0xFF) / 255.f, float((target.clearColor >> 8) & 0xFF) / 255.f,
                 float(target.clearColor & 0xFF) / 255.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The window has been cleared by now as well. The clear colour set above still holds for this
    // target, and zeroing capture_ makes the redirection last for one frame.
    if (capture_) { // the frame goes into a post-process's framebuffer first
        glBindFramebuffer(GL_FRAMEBUFFER, capture_);
        glViewport(0, 0, captureWidth_, captureHeight_);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        capture_ = 0;
    }
    textures_.sweep();
    drawCommands(list, target, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Binds what the commands share, at the start of a list and again after a GL view has drawn, since
// the view may have changed it. Framebuffer and viewport are not set here.
void GLRenderer::useOwnState(const FrameTarget& target)
{
    glUseProgram(program_);
    // A stage of 800 x 600 gives (0.0025, -0.00333): the point (400, 300) becomes (1, -1), and the
    // shader's offset moves it to (0, 0), the centre. The minus sign turns y-down into y-up.
    glUniform2f(scaleLoc_, 2.f / float(target.stageWidth), -2.f / float(target.stageHeight));
    glUniform1i(texLoc_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnable(GL_BLEND);
}

void GLRenderer::drawCommands(const DrawList& list, const FrameTarget& target, bool runViews)
{
    // The size test also keeps the scale factors below and in useOwnState from dividing by zero.
    if (list.commands().empty() || target.stageWidth <= 0 || target.stageHeight <= 0) return;

    useOwnState(target);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices().size() * sizeof(Vertex)), list.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices().size() * sizeof(uint32_t)), list.indices().data(),
                 GL_STREAM_DRAW);

    const double sx = double(target.pixelWidth) / target.stageWidth;
    const double sy = double(target.pixelHeight) / target.stageHeight;
    for (const DrawCommand& c : list.commands()) {
        if (c.view) {
            // Pictures drawn off-screen leave GL views out: they draw to frame targets.
            if (!runViews || !c.view->render) continue;
            // A bound sampler overrides a texture's own filter and wrap settings, so it is unbound
            // before the view draws with its textures.
            glBindSampler(0, 0);
            glDisable(GL_SCISSOR_TEST);
            c.view->render(Rect{0, 0, double(target.stageWidth), double(target.stageHeight)});
            useOwnState(target);
            continue;
        }
        if (c.indexCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, c.texture ? textures_.texture(c.texture) : white_);
        glBindSampler(0, samplers_[(c.smooth ? 1 : 0) | (c.repeat ? 2 : 0)]);
        applyBlend(c.blend);
        if (c.clip) {
            // The edges are rounded, not the sizes, so neighbouring clips meet: at scale 1.5, x
            // from 0 to 1 becomes 0 to 2, and 1 to 2 becomes 2 to 3.
            glEnable(GL_SCISSOR_TEST);
            // Stage y grows down, framebuffer y grows up.
            const int x0 = int(c.clip->x * sx + 0.5), x1 = int((c.clip->x + c.clip->width) * sx + 0.5);
            const int y0 = int(c.clip->y * sy + 0.5), y1 = int((c.clip->y + c.clip->height) * sy + 0.5);
            // glScissor takes the lower left corner: with pixelHeight 1200, y0 = 60 and y1 = 140,
            // the box starts at 1060 and is 80 high. A negative size would be a GL error, hence
            // the max.
            glScissor(x0, target.pixelHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With an index buffer bound, the last argument is a byte offset: indexOffset 6 means byte
        // 24.
        glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uintptr_t(c.indexOffset) * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

// An empty picture counts as drawn. When this returns false the target's pixels have not been
// written, because that starts only after the framebuffer proved complete.
bool GLRenderer::renderInto(const DrawList& list, BitmapData& target, std::string& error)
{
    const int w = target.width(), h = target.height();
    if (w <= 0 || h <= 0) return true;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (w > maxSize || h > maxSize) {
        error = "the picture (" + std::to_string(w) + " x " + std::to_string(h) + ") is larger than the graphics driver allows (" +
                std::to_string(maxSize) + ")";
        return false;
    }
    // The framebuffer starts with the picture, premultiplied, bottom row first.
    const auto& px = target.pixels();
    std::vector<uint32_t> rows(px.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = px[size_t(y) * size_t(w) + size_t(x)], a = p >> 24;
            // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100.
            auto ch = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
            rows[size_t(h - 1 - y) * size_t(w) + size_t(x)] = a == 255 ? p : (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }

    GLint oldFramebuffer = 0, oldViewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFramebuffer);
    glGetIntegerv(GL_VIEWPORT, oldViewport);
    GLuint tex = 0, fbo = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glViewport(0, 0, w, h);
        const int frameDrawCalls = drawCalls_; // pictures do not count as the frame's draw calls
        drawCommands(list, FrameTarget{w, h, w, h, 0}, false);
        drawCalls_ = frameDrawCalls;
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    } else {
        error = "the off-screen framebuffer could not be made";
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(oldFramebuffer));
    glViewport(oldViewport[0], oldViewport[1], oldViewport[2], oldViewport[3]);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &tex);
    if (!complete) return false;

    // Back to straight alpha, top row first.
    auto& out = target.mutablePixels();
    const uint32_t forceAlpha = target.transparent() ? 0 : 0xFF000000u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = rows[size_t(h - 1 - y) * size_t(w) + size_t(x)], a = p >> 24;
            uint32_t q = p;
            if (a == 0) {
                q = 0;
            } else if (a < 255) {
                // Undoes the premultiplication with rounding: 100 at alpha 128 gives (25500 + 64)
                // / 128 = 199. A channel larger than its alpha would pass 255 and spill into the
                // neighbouring byte, so it is capped.
                auto ch = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
                q = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
            }
            out[size_t(y) * size_t(w) + size_t(x)] = q | forceAlpha;
        }
    return true;
}

// Reads whichever framebuffer is bound at the time of the call; render leaves the window's bound.
// GL returns the bottom row first, so row y comes from row height - 1 - y.
std::shared_ptr<BitmapData> GLRenderer::readPixels(int width, int height) const
{
    auto bmp = std::make_shared<BitmapData>(width, height, true, 0);
    std::vector<uint32_t> rows(size_t(width) * size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    auto& px = bmp->mutablePixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px[size_t(y) * size_t(width) + size_t(x)] = rows[size_t(height - 1 - y) * size_t(width) + size_t(x)] | 0xFF000000u;
    return bmp;
}

} // namespace fw
