/*
 * Collects vertices, indices and the draw commands that say which index range uses which texture,
 * blend mode, clip and shader. The setters only change a pending state; openCommand turns it into
 * a command if it differs from the last one, so changes with nothing drawn between them add no
 * command. endQuads counts finished quads into the last command, so one has to be open before it
 * runs.
 */
#include "framework/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "framework/display/BitmapData.h"

namespace fw {

void DrawList::clear()
{
    // Only the counts go back to zero: vertices_ and indices_ keep their storage, and quadIndices_
    // still describes the indices left there.
    vertexCount_ = indexCount_ = 0;
    commands_.clear();
    state_ = DrawCommand{};
    stateChanged_ = true;
}

void DrawList::changeTexture(const std::shared_ptr<BitmapData>& texture, bool smooth, bool repeat)
{
    if (texture) texture->readIfUnread(); // a picture is read when first drawn
    state_.texture = texture;
    state_.smooth = smooth;
    state_.repeat = repeat;
    // Set without comparing; openCommand finds out whether the state really differs.
    stateChanged_ = true;
}

void DrawList::setBlend(BlendMode mode)
{
    if (state_.blend == mode) return;
    state_.blend = mode;
    stateChanged_ = true;
}

void DrawList::setClip(const std::optional<ClipRect>& clip)
{
    if (state_.clip == clip) return;
    state_.clip = clip;
    stateChanged_ = true;
}

void DrawList::setShader(uint32_t shader)
{
    if (state_.shader == shader) return;
    state_.shader = shader;
    stateChanged_ = true;
}

void DrawList::openCommand()
{
    if (!stateChanged_) return; // the last command has the current state
    stateChanged_ = false;
    auto sameState = [this](const DrawCommand& c) {
        return c.texture == state_.texture && c.smooth == state_.smooth && c.repeat == state_.repeat &&
               c.blend == state_.blend && c.clip == state_.clip && c.shader == state_.shader;
    };
    if (!commands_.empty() && !commands_.back().view) {
        DrawCommand& last = commands_.back();
        // The state may have changed and changed back, in which case the last command simply goes
        // on.
        if (sameState(last)) return;
        if (last.indexCount == 0) { // nothing drawn with it yet: take the new state
            uint32_t offset = last.indexOffset;
            last = state_;
            last.indexOffset = offset;
            last.indexCount = 0;
            return;
        }
    }
    DrawCommand c = state_;
    c.indexOffset = indexCount_;
    c.indexCount = 0;
    commands_.push_back(std::move(c));
}

void DrawList::grow(uint32_t vertexCount, uint32_t indexCount)
{
    // Doubling keeps repeated growth cheap: with 1024 slots and 1500 needed, the result is 2048. A
    // resize can move the storage, so pointers taken into it earlier no longer hold.
    auto bigger = [](size_t have, size_t need) { return std::max({have * 2, need, size_t(1024)}); };
    if (vertexCount_ + vertexCount > vertices_.size()) vertices_.resize(bigger(vertices_.size(), vertexCount_ + size_t(vertexCount)));
    if (indexCount_ + indexCount > indices_.size()) indices_.resize(bigger(indices_.size(), indexCount_ + size_t(indexCount)));
}

void DrawList::mappedQuad(Vertex* v, const Matrix& m, const Rect& r, float u0, float v0, float u1, float v1, uint32_t color)
{
    const Point p0 = m.transformPoint({r.x, r.y});
    const Point p1 = m.transformPoint({r.right(), r.y});
    const Point p2 = m.transformPoint({r.right(), r.bottom()});
    const Point p3 = m.transformPoint({r.x, r.bottom()});
    // The corners go round from the top-left, as the two triangles written by quadIndices expect.
    v[0] = {float(p0.x), float(p0.y), u0, v0, color};
    v[1] = {float(p1.x), float(p1.y), u1, v0, color};
    v[2] = {float(p2.x), float(p2.y), u1, v1, color};
    v[3] = {float(p3.x), float(p3.y), u0, v1, color};
}

void DrawList::quadIndices(uint32_t base, uint32_t firstIndex, uint32_t count)
{
    uint32_t* k = indices_.data() + firstIndex;
    for (uint32_t q = 0, b = base; q < count; ++q, b += 4, k += 6)
        k[0] = b, k[1] = b + 1, k[2] = b + 2, k[3] = b, k[4] = b + 2, k[5] = b + 3;
    // quadIndices_ is the length of the leading run of indices in the plain quad pattern, where
    // quad n has its vertices from 4n and its indices from 6n. Base 8 at index 12 fits, as 24
    // equals 24; base 9 at index 12 does not, and cuts a longer run back to 12.
    const uint32_t end = firstIndex + 6 * count;
    if (uint64_t(base) * 3 == uint64_t(firstIndex) * 2) { // where a list of quads alone has these quads
        if (firstIndex <= quadIndices_) quadIndices_ = std::max(quadIndices_, end);
    } else if (firstIndex < quadIndices_) {
        quadIndices_ = firstIndex;
    }
}

void DrawList::endQuads(uint32_t used)
{
    if (used == 0) return;
    const uint32_t base = vertexCount_, firstIndex = indexCount_;
    vertexCount_ += 4 * used;
    indexCount_ += 6 * used;
    commands_.back().indexCount += 6 * used;
    ensureQuadIndices(base, firstIndex, used);
}

void DrawList::addView(std::shared_ptr<const OpenGLView> view)
{
    if (!view) return;
    DrawCommand c;
    c.view = std::move(view);
    c.indexOffset = indexCount_;
    commands_.push_back(std::move(c));
    stateChanged_ = true; // geometry after the view opens a command of its own
}

size_t DrawList::drawCallCount() const
{
    return size_t(std::count_if(commands_.begin(), commands_.end(), [](const DrawCommand& c) { return c.indexCount > 0; }));
}

uint32_t DrawList::packColor(uint32_t rgb, double alpha)
{
    if (alpha >= 1) return 0xFF000000u | (rgb & 0xFFFFFF);
    // Adding 0.5 below rounds to nearest: alpha 0.5 gives 128, so colour 0xFF0000 becomes
    // 0x80FF0000.
    const double a = alpha > 0 ? (alpha < 1 ? alpha : 1.0) : 0.0; // NaN counts as 0
    return (uint32_t(a * 255.0 + 0.5) << 24) | (rgb & 0xFFFFFF);
}

} // namespace fw
