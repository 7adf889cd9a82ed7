#pragma once
// The frame's geometry as data: one vertex array, one index array and a list
// of commands, each drawing a run of indices with one texture, blend mode,
// clip rectangle and shader. Appending geometry under a state different from
// the last command's starts a new command, so consecutive geometry with the
// same state is drawn in one call. A GL view (OpenGLView) takes a command of
// its own: the renderer calls it at its place in the stream. The GL renderer
// uploads the arrays once per frame; tests read the commands directly.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/display/BlendMode.h"
#include "framework/display/Matrix.h"
#include "framework/display/Rect.h"

namespace fw {

class BitmapData;
class OpenGLView;

// One vertex: position in stage pixels, texture coordinates, colour 0xAARRGGBB (straight alpha).
struct Vertex {
    float x, y;
    float u, v;
    uint32_t color;
};
static_assert(sizeof(Vertex) == 20, "vertices are 20 bytes");

// A clip rectangle in whole stage pixels.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ClipRect&) const = default;
};

// One draw call: indices [indexOffset, indexOffset + indexCount) drawn as triangles.
struct DrawCommand {
    std::shared_ptr<BitmapData> texture;  // null: untextured (plain colour)
    bool smooth = false;                  // linear filtering
    bool repeat = false;                  // texture coordinates wrap
    BlendMode blend = BlendMode::NORMAL;  // how colours combine with the frame
    std::optional<ClipRect> clip;         // scissor rectangle, or none
    uint32_t shader = 0;                  // shader program id; 0 is the built-in one
    uint32_t indexOffset = 0;             // first index of the run
    uint32_t indexCount = 0;              // number of indices (three per triangle)
    std::shared_ptr<const OpenGLView> view; // set: call this view's GL drawing here (no geometry)
};

class DrawList {
public:
    // Empties the arrays and commands and resets the state (keeps the memory).
    void clear();

    // State for the geometry appended next.
    void setTexture(const std::shared_ptr<BitmapData>& texture, bool smooth = false, bool repeat = false)
    {
        if (state_.texture == texture && state_.smooth == smooth && state_.repeat == repeat) return;
        changeTexture(texture, smooth, repeat);
    }
    void setBlend(BlendMode mode);
    void setClip(const std::optional<ClipRect>& clip);
    void setShader(uint32_t shader);
    BlendMode blend() const { return state_.blend; } // the blend mode for the geometry appended next

    // Room for `vertexCount` vertices and `indexCount` indices under the current state. Indices
    // are absolute: add `base` (the index of the first new vertex). Pointers stay valid until
    // the next append.
    struct Span {
        Vertex* vertices;
        uint32_t* indices;
        uint32_t base;
    };
    Span append(uint32_t vertexCount, uint32_t indexCount)
    {
        const uint32_t firstIndex = indexCount_;
        const Span s = take(vertexCount, indexCount);
        if (firstIndex < quadIndices_) quadIndices_ = firstIndex; // the caller overwrites them
        return s;
    }

    // Appends the rectangle `r` mapped by `m` as two triangles, with texture coordinates
    // (u0, v0) at its top-left and (u1, v1) at its bottom-right.
    void addQuad(const Matrix& m, const Rect& r, float u0, float v0, float u1, float v1, uint32_t color)
    {
        const uint32_t firstIndex = indexCount_;
        const Span s = take(4, 6);
        quadVertices(s.vertices, m, r, u0, v0, u1, v1, color);
        ensureQuadIndices(s.base, firstIndex, 1);
    }
    // The four vertices of addQuad's quad, written to `v`.
    static void quadVertices(Vertex* v, const Matrix& m, const Rect& r, float u0, float v0, float u1, float v1,
                             uint32_t color)
    {
        if (m.b == 0 && m.c == 0) { // no rotation or skew: two corners give all four
            const auto x0 = float(m.a * r.x + m.tx), x1 = float(m.a * (r.x + r.width) + m.tx);
            const auto y0 = float(m.d * r.y + m.ty), y1 = float(m.d * (r.y + r.height) + m.ty);
            v[0] = {x0, y0, u0, v0, color};
            v[1] = {x1, y0, u1, v0, color};
            v[2] = {x1, y1, u1, v1, color};
            v[3] = {x0, y1, u0, v1, color};
        } else {
            mappedQuad(v, m, r, u0, v0, u1, v1, color);
        }
    }
    // Quads written straight into the current command, for a run of objects drawn alike:
    // continues() says whether geometry with this texture and smoothing (not repeated) joins
    // the current command as it stands; beginQuads() gives room for up to `count` quads, of
    // four vertices each, valid until endQuads(), which keeps the first `used` of them. Their
    // indices are written (or kept from the last frame) as addQuad writes them.
    bool continues(const BitmapData* texture, bool smooth) const
    {
        return !stateChanged_ && !commands_.empty() && state_.texture.get() == texture && state_.smooth == smooth &&
               !state_.repeat;
    }
    Vertex* beginQuads(uint32_t count)
    {
        if (vertexCount_ + 4 * count > vertices_.size() || indexCount_ + 6 * count > indices_.size())
            grow(4 * count, 6 * count);
        return vertices_.data() + vertexCount_;
    }
    void endQuads(uint32_t used);
    // Appends a command that runs the view's own GL drawing at this point of the frame.
    void addView(std::shared_ptr<const OpenGLView> view);

    std::span<const Vertex> vertices() const { return {vertices_.data(), vertexCount_}; }  // all vertices of the frame
    std::span<const uint32_t> indices() const { return {indices_.data(), indexCount_}; }   // all indices of the frame
    const std::vector<DrawCommand>& commands() const { return commands_; } // draw calls in order
    size_t drawCallCount() const;                                           // commands with geometry

    // Packs a 0xRRGGBB colour and an alpha in [0, 1] into a vertex colour.
    static uint32_t packColor(uint32_t rgb, double alpha);

private:
    // Storage grows and is never shrunk; the counts say how much of it the frame uses.
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    uint32_t vertexCount_ = 0, indexCount_ = 0;
    std::vector<DrawCommand> commands_;
    DrawCommand state_; // the state for the next geometry (offsets unused)
    bool stateChanged_ = true; // state_ may differ from the last command's
    // indices_[0, quadIndices_) hold what a list of quads alone would: 0 1 2 0 2 3, 4 5 6 4 6 7, ...
    // clear() keeps them, so a frame of quads rewrites only its vertices.
    uint32_t quadIndices_ = 0;

    // Room for the geometry under the current state, indices left as they are.
    Span take(uint32_t vertexCount, uint32_t indexCount)
    {
        if (stateChanged_) openCommand();
        const uint32_t base = vertexCount_, firstIndex = indexCount_;
        if (vertexCount_ + vertexCount > vertices_.size() || indexCount_ + indexCount > indices_.size()) grow(vertexCount, indexCount);
        vertexCount_ += vertexCount;
        indexCount_ += indexCount;
        commands_.back().indexCount += indexCount;
        return {vertices_.data() + base, indices_.data() + firstIndex, base};
    }
    // The indices of `count` quads from vertex `base`, at `firstIndex`. A frame of quads has
    // the same indices as the last one: they are written only when not there yet.
    void ensureQuadIndices(uint32_t base, uint32_t firstIndex, uint32_t count)
    {
        if (firstIndex + 6 * count > quadIndices_ || uint64_t(base) * 3 != uint64_t(firstIndex) * 2)
            quadIndices(base, firstIndex, count);
    }
    void quadIndices(uint32_t base, uint32_t firstIndex, uint32_t count); // writes them
    static void mappedQuad(Vertex* v, const Matrix& m, const Rect& r, float u0, float v0, float u1, float v1, uint32_t color);
    void openCommand();
    void changeTexture(const std::shared_ptr<BitmapData>& texture, bool smooth, bool repeat);
    void grow(uint32_t vertexCount, uint32_t indexCount);
};

} // namespace fw
