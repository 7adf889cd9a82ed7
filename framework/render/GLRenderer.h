#pragma once
// Draws a draw list with OpenGL 3.3 core: one vertex and one index upload
// per frame, one glDrawElements per command. Pictures are premultiplied on
// upload; vertex colours are straight and premultiplied in the shader.
// GL views (OpenGLView) in the list draw themselves at their place and may
// leave another framebuffer bound for what follows. Every call needs the GL
// context current. The renderer that initialised
// last (and still exists) is the current one: drawing into pictures uses it.

#include <memory>
#include <string>

#include "framework/render/GLTextureCache.h"
#include "framework/render/RenderBackend.h"

namespace fw {

class BitmapData;

class GLRenderer : public RenderBackend {
public:
    GLRenderer() = default;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;
    ~GLRenderer() override;

    // Builds the shader, buffers and samplers; false with `error` set when GL 3.3 is not there.
    bool init(std::string& error);
    void render(const DrawList& list, const FrameTarget& target) override;
    int drawCalls() const override { return drawCalls_; }

    // Draws `list` (in the picture's pixel coordinates) over the pixels of `target`
    // in an off-screen framebuffer and reads the result back into `target`. The
    // window's framebuffer and viewport are left as they were. False with `error`
    // set when the framebuffer cannot be made.
    bool renderInto(const DrawList& list, BitmapData& target, std::string& error);
    // Makes the next frame (one render call) draw into `framebuffer`, cleared, with the
    // viewport (0, 0, width, height), until a GL view binds another target.
    void captureNextFrame(unsigned framebuffer, int width, int height);
    // The current renderer, or null when no GL renderer exists (running headless).
    static GLRenderer* current();

    // The framebuffer's pixels (opaque ARGB, top row first).
    std::shared_ptr<BitmapData> readPixels(int width, int height) const;
    size_t textureCount() const { return textures_.size(); } // textures held in the cache

private:
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    unsigned samplers_[4] = {}; // nearest/linear x clamp/repeat
    int scaleLoc_ = -1, texLoc_ = -1;
    int drawCalls_ = 0;
    unsigned capture_ = 0; // framebuffer the next frame starts in (0: the window)
    int captureWidth_ = 0, captureHeight_ = 0;
    GLTextureCache textures_;
    void release();
    void useOwnState(const FrameTarget& target);
    void drawCommands(const DrawList& list, const FrameTarget& target, bool runViews);
};

} // namespace fw
