#include "framework/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace fw {

void DrawList::clear()
{
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    state_ = DrawCommand{};
    stateChanged_ = true;
}

void DrawList::setTexture(const std::shared_ptr<BitmapData>& texture, bool smooth, bool repeat)
{
    if (state_.texture == texture && state_.smooth == smooth && state_.repeat == repeat) return;
    state_.texture = texture;
    state_.smooth = smooth;
    state_.repeat = repeat;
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
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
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
    c.indexOffset = uint32_t(indices_.size());
    c.indexCount = 0;
    commands_.push_back(std::move(c));
}

DrawList::Span DrawList::append(uint32_t vertexCount, uint32_t indexCount)
{
    openCommand();
    auto base = uint32_t(vertices_.size());
    size_t firstIndex = indices_.size();
    vertices_.resize(vertices_.size() + vertexCount);
    indices_.resize(indices_.size() + indexCount);
    commands_.back().indexCount += indexCount;
    return {vertices_.data() + base, indices_.data() + firstIndex, base};
}

void DrawList::addQuad(const Matrix& m, const Rect& r, float u0, float v0, float u1, float v1, uint32_t color)
{
    Span s = append(4, 6);
    const Point p0 = m.transformPoint({r.x, r.y});
    const Point p1 = m.transformPoint({r.right(), r.y});
    const Point p2 = m.transformPoint({r.right(), r.bottom()});
    const Point p3 = m.transformPoint({r.x, r.bottom()});
    s.vertices[0] = {float(p0.x), float(p0.y), u0, v0, color};
    s.vertices[1] = {float(p1.x), float(p1.y), u1, v0, color};
    s.vertices[2] = {float(p2.x), float(p2.y), u1, v1, color};
    s.vertices[3] = {float(p3.x), float(p3.y), u0, v1, color};
    const uint32_t b = s.base;
    const uint32_t idx[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    std::copy(idx, idx + 6, s.indices);
}

size_t DrawList::drawCallCount() const
{
    return size_t(std::count_if(commands_.begin(), commands_.end(), [](const DrawCommand& c) { return c.indexCount > 0; }));
}

uint32_t DrawList::packColor(uint32_t rgb, double alpha)
{
    const double a = alpha > 0 ? (alpha < 1 ? alpha : 1.0) : 0.0; // NaN counts as 0
    return (uint32_t(a * 255.0 + 0.5) << 24) | (rgb & 0xFFFFFF);
}

} // namespace fw
