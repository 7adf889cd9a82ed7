#pragma once
// The frame's geometry as data: one vertex array, one index array and a list
// of commands, each drawing a run of indices with one texture, blend mode,
// clip rectangle and shader. Appending geometry under a state different from
// the last command's starts a new command, so consecutive geometry with the
// same state is drawn in one call. The GL renderer uploads the arrays once
// per frame; tests read the commands directly.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/display/BlendMode.h"
#include "framework/display/Matrix.h"

namespace fw {

class BitmapData;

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
};

class DrawList {
public:
    // Empties the arrays and commands and resets the state (keeps the memory).
    void clear();

    // State for the geometry appended next.
    void setTexture(const std::shared_ptr<BitmapData>& texture, bool smooth = false, bool repeat = false);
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
    Span append(uint32_t vertexCount, uint32_t indexCount);

    // Appends the rectangle `r` mapped by `m` as two triangles, with texture coordinates
    // (u0, v0) at its top-left and (u1, v1) at its bottom-right.
    void addQuad(const Matrix& m, const Rect& r, float u0, float v0, float u1, float v1, uint32_t color);

    const std::vector<Vertex>& vertices() const { return vertices_; }     // all vertices of the frame
    const std::vector<uint32_t>& indices() const { return indices_; }     // all indices of the frame
    const std::vector<DrawCommand>& commands() const { return commands_; } // draw calls in order
    size_t drawCallCount() const;                                           // commands with geometry

    // Packs a 0xRRGGBB colour and an alpha in [0, 1] into a vertex colour.
    static uint32_t packColor(uint32_t rgb, double alpha);

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    DrawCommand state_; // the state for the next geometry (offsets unused)
    bool stateChanged_ = true; // state_ may differ from the last command's
    void openCommand();
};

} // namespace fw
