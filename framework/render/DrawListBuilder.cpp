#include "framework/render/DrawListBuilder.h"

#include <cmath>

#include "framework/display/DisplayObjectContainer.h"
#include "framework/render/RenderState.h"

namespace fw {

namespace {
struct WalkState {
    Matrix parent;              // parent's content coordinates to stage pixels
    double alpha = 1;
    BlendMode blend = BlendMode::NORMAL;
    std::optional<ClipRect> clip;
};

ClipRect toClip(const Rect& r)
{
    auto px = [](double v) { return int(std::lround(std::clamp(v, -1e9, 1e9))); };
    int x0 = px(r.x), y0 = px(r.y), x1 = px(r.right()), y1 = px(r.bottom());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

ClipRect intersect(const ClipRect& a, const ClipRect& b)
{
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void walk(const DisplayObject& o, const WalkState& in, DrawList& list)
{
    if (!o.visible || !(o.alpha > 0)) return;
    WalkState st;
    st.alpha = in.alpha * std::min(o.alpha, 1.0);
    st.blend = o.blendMode != BlendMode::NORMAL ? o.blendMode : in.blend;
    st.clip = in.clip;
    Matrix world = o.localMatrix();
    world.concat(in.parent);
    if (o.scrollRect) {
        const Rect& sr = *o.scrollRect;
        ClipRect c = toClip(world.transformRect(Rect{0, 0, sr.width, sr.height}));
        st.clip = st.clip ? intersect(*st.clip, c) : c;
        if (st.clip->width == 0 || st.clip->height == 0) return;
        world = Matrix{1, 0, 0, 1, -sr.x, -sr.y}.concat(world);
    }
    st.parent = world;

    list.setBlend(st.blend);
    list.setClip(st.clip);
    o.renderSelf(list, RenderState{world, st.alpha});

    if (const DisplayObjectContainer* c = o.asContainer())
        for (const auto& child : c->children()) walk(*child, st, list);
}
} // namespace

void DrawListBuilder::build(const DisplayObject& root, DrawList& list)
{
    WalkState st;
    if (const DisplayObjectContainer* p = root.parent()) st.parent = p->concatenatedMatrix();
    walk(root, st, list);
}

void DrawListBuilder::buildContent(const DisplayObject& root, DrawList& list, const Matrix& transform, BlendMode blend,
                                   const std::optional<ClipRect>& clip)
{
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    WalkState st;
    st.parent = transform;
    st.blend = blend;
    st.clip = clip;
    list.setBlend(blend);
    list.setClip(clip);
    root.renderSelf(list, RenderState{transform, 1});
    if (const DisplayObjectContainer* c = root.asContainer())
        for (const auto& child : c->children()) walk(*child, st, list);
}

} // namespace fw
