#include "framework/render/DrawListBuilder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "framework/display/Bitmap.h"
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

// How many children ahead a walk asks for an object's line: far enough ahead to cover a
// miss to memory at the pace the walk writes quads.
constexpr size_t kAhead = 32;

// Neither rotated nor scaled: rotation 0 and scales of 1, compared as bits, which
// costs no branch per number. An object this misses (a rotation of -0) takes the
// general path, which draws it the same way.
inline bool unturned(const DisplayObject& o)
{
    constexpr uint64_t one = 0x3FF0000000000000u; // 1.0
    return (std::bit_cast<uint64_t>(o.rotation) | (std::bit_cast<uint64_t>(o.scaleX) ^ one) |
            (std::bit_cast<uint64_t>(o.scaleY) ^ one)) == 0;
}

// Asks for the cache line a walk reads of a display object (a hint; no effect elsewhere).
inline void prefetch([[maybe_unused]] const DisplayObject* o)
{
#if defined(__GNUC__)
    __builtin_prefetch(&o->visible);
#endif
}

// What an object hands down: its opacity, blend mode and transform to stage pixels.
struct Placed {
    double alpha;
    BlendMode blend;
    Matrix world;
};

// The blend mode an object draws with: its own, or the inherited one for NORMAL.
inline BlendMode drawnBlend(const DisplayObject& o, const WalkState& in)
{
    return o.blendMode != BlendMode::NORMAL ? o.blendMode : in.blend;
}

inline Placed place(const DisplayObject& o, const WalkState& in)
{
    Placed p{in.alpha * std::min(o.alpha, 1.0), drawnBlend(o, in), in.parent};
    if (o.rotation == 0 && o.scaleX == 1 && o.scaleY == 1) {
        // Only moved (most sprites): the parent's transform with the position added.
        p.world.tx = o.x * in.parent.a + o.y * in.parent.c + in.parent.tx;
        p.world.ty = o.x * in.parent.b + o.y * in.parent.d + in.parent.ty;
    } else {
        p.world = o.localMatrix().concat(in.parent);
    }
    return p;
}

void walkChildren(const DisplayObjectContainer& c, const WalkState& st, DrawList& list);

// Draws a container or an object with a scroll rectangle, and its subtree.
[[gnu::noinline]] void walkBranch(const DisplayObject& o, const WalkState& in, DrawList& list)
{
    const Placed p = place(o, in);
    WalkState st;
    st.alpha = p.alpha;
    st.blend = p.blend;
    st.clip = in.clip;
    Matrix world = p.world;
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

    if (o.isContainer()) walkChildren(static_cast<const DisplayObjectContainer&>(o), st, list);
}

// Draws `o` and its subtree. The list's clip must be in.clip. Returns true when the
// clip may have changed (never for a leaf, the common case, drawn here directly).
inline bool walk(const DisplayObject& o, const WalkState& in, DrawList& list)
{
    if (!o.visible || !(o.alpha > 0)) return false;
    if (o.isContainer() || o.scrollRect) {
        walkBranch(o, in, list);
        return true;
    }
    const Placed p = place(o, in);
    if (list.blend() != p.blend) list.setBlend(p.blend);
    if (o.isBitmap()) static_cast<const Bitmap&>(o).drawQuad(list, p.world, p.alpha); // the common leaf, inlined
    else o.renderSelf(list, RenderState{p.world, p.alpha});
    return false;
}

// Whether a child joins the run of quads the list's current command ends with: a visible,
// fully opaque bitmap with neither scroll rectangle, rotation nor scale, whose picture,
// smoothing and blend are the command's. It then draws as walk() would draw it.
inline bool joinsRun(const DisplayObject& o, const WalkState& st, const DrawList& list)
{
    if (!o.isBitmap() || !o.visible || !(o.alpha >= 1) || o.scrollRect || !unturned(o)) return false;
    const auto& b = static_cast<const Bitmap&>(o);
    return drawnBlend(o, st) == list.blend() && list.continues(b.bitmapData.get(), b.smoothing);
}

// Writes the run of quads that begins with child `i`, which joinsRun() admitted (its
// picture not empty), and the siblings after it that draw alike, as walk() would draw
// each; returns the index of the first child past the run. What joinsRun() compares
// with the list's state is fixed while the run lasts, so it is compared once here, and
// the parent's transform has no rotation or skew.
size_t drawRun(const DisplayObjectContainer::Child* children, size_t i, size_t n, const WalkState& st, DrawList& list)
{
    const auto& first = static_cast<const Bitmap&>(*children[i]);
    const BitmapData* const picture = first.bitmapData.get();
    const bool smooth = first.smoothing;
    const BlendMode blend = list.blend(), inherited = st.blend;
    // The parent's numbers held apart from the list's storage, which the loop writes.
    const double a = st.parent.a, b = st.parent.b, c = st.parent.c, d = st.parent.d;
    const double tx = st.parent.tx, ty = st.parent.ty;
    const Rect r{0, 0, double(picture->width()), double(picture->height())};
    Vertex* const run = list.beginQuads(uint32_t(n - i));
    uint32_t used = 0;
    for (; i < n; ++i) {
        // Long child lists are memory-bound: fetch a child a few places ahead.
        if (i + kAhead < n) prefetch(children[i + kAhead].get());
        const DisplayObject& o = *children[i];
        if (!o.isBitmap()) break;
        const auto& bitmap = static_cast<const Bitmap&>(o);
        const BlendMode drawn = o.blendMode != BlendMode::NORMAL ? o.blendMode : inherited;
        // joinsRun(), less what the run already holds.
        const bool alike = o.visible & (o.alpha >= 1) & !o.scrollRect & unturned(o) & (drawn == blend) &
                           (bitmap.bitmapData.get() == picture) & (bitmap.smoothing == smooth);
        if (!alike) break;
        // place(): the parent's transform with the position added; it has no rotation
        // or skew, so quadVertices() takes its axis-aligned case.
        const Matrix world{a, 0, 0, d, o.x * a + o.y * c + tx, o.x * b + o.y * d + ty};
        DrawList::quadVertices(run + 4 * used, world, r, 0, 0, 1, 1, 0xFFFFFFFFu);
        ++used;
    }
    list.endQuads(used);
    return i;
}

// Walks the children of a container whose own content was just drawn under `st`.
// The list's clip is st.clip on entry; a leaf keeps it, so only a child that may
// have changed it (a container or a scrolled object) makes the loop set it again.
// Under a fully opaque parent without rotation or skew, siblings that draw alike (most
// sprites of a layer) are written as one run of quads, without the per-object state
// checks of the list.
void walkChildren(const DisplayObjectContainer& c, const WalkState& st, DrawList& list)
{
    const auto& children = c.children();
    const size_t n = children.size();
    const Matrix& m = st.parent;
    const bool runs = st.alpha >= 1 && m.b == 0 && m.c == 0;
    for (size_t i = 0; i < n;) {
        if (i + kAhead < n) prefetch(children[i + kAhead].get());
        const DisplayObject& o = *children[i];
        if (runs && joinsRun(o, st, list)) {
            const BitmapData* d = static_cast<const Bitmap&>(o).bitmapData.get();
            if (d && d->width() > 0 && d->height() > 0) {
                // Nothing is called while the run is written: the children stay as they are.
                // The run holds the child that opened it at least.
                const size_t next = drawRun(children.data(), i, n, st, list);
                if (next > i) {
                    i = next;
                    continue;
                }
            }
        }
        if (walk(o, st, list)) list.setClip(st.clip);
        ++i;
    }
}
} // namespace

void DrawListBuilder::build(const DisplayObject& root, DrawList& list)
{
    WalkState st;
    if (const DisplayObjectContainer* p = root.parent()) st.parent = p->concatenatedMatrix();
    list.setClip(st.clip);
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
    if (const DisplayObjectContainer* c = root.asContainer()) walkChildren(*c, st, list);
}

} // namespace fw
