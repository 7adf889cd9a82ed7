#pragma once
// The GL side of a full-screen post-process: an off-screen framebuffer with
// an RGB colour texture and a 16-bit depth renderbuffer, and the full-screen
// quad (two triangles of x, y, u, v) that draws the texture through a
// program into another framebuffer or the window. Every call needs the GL
// context current; without a GL renderer nothing is created and the calls
// do nothing.

#include <functional>

namespace fw {

class GLProgram;

class GLPostTarget {
public:
    // GL status values reported by status() and takeError().
    static const unsigned FRAMEBUFFER_COMPLETE;
    static const unsigned FRAMEBUFFER_INCOMPLETE_ATTACHMENT;
    static const unsigned FRAMEBUFFER_UNSUPPORTED;
    static const unsigned INVALID_FRAMEBUFFER_OPERATION;
    static const float QUAD[24]; // the quad's vertices: x, y, u, v six times

    GLPostTarget();  // the framebuffer (no attachments yet) and the quad's buffer
    ~GLPostTarget(); // frees every GL object
    GLPostTarget(const GLPostTarget&) = delete;
    GLPostTarget& operator=(const GLPostTarget&) = delete;

    // Replaces the colour texture and depth renderbuffer with new ones of this size.
    void rebuild(int width, int height);
    // Completeness of this target's own framebuffer (checked while it is bound;
    // the earlier binding is restored).
    unsigned status() const;
    unsigned framebuffer() const { return framebuffer_; } // 0 without GL
    int width() const { return width_; }
    int height() const { return height_; }

    // Makes the renderer's next frame start in this framebuffer, cleared, with
    // the viewport (0, 0, viewportWidth, viewportHeight).
    void capture(int viewportWidth, int viewportHeight) const;
    // Draws the texture over the whole of `renderTo` (0: the window), cleared
    // first, with the viewport (0, 0, width, height), through `program` with
    // its position and texture-coordinate attributes at the two slots.
    // `uniforms` runs with the program current and the texture on unit 0.
    // The target framebuffer stays bound afterwards.
    void draw(const GLProgram& program, int vertexSlot, int texCoordSlot, unsigned renderTo, int width, int height,
              const std::function<void()>& uniforms) const;
    // The oldest GL error code not yet read (0: none).
    static unsigned takeError();

private:
    unsigned framebuffer_ = 0, texture_ = 0, renderbuffer_ = 0, buffer_ = 0, vertexArray_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace fw
