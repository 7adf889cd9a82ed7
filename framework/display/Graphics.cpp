/*
 * Records drawing calls as commands and turns them into triangle batches when they are next drawn
 * or measured. The drawing methods go through add, which marks the result stale; batches, bounds
 * and render call tessellate, which replays the whole command list through GraphicsTessellator and
 * measures the vertices. During the replay the fill, line style and pen carry over from command to
 * command; shapes give triangles at once, while outlines wait for flushFill. Output order is
 * painting order, so geometry joins a batch only when that batch is the last one.
 */
#include "framework/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "framework/display/BitmapData.h"
#include "framework/render/RenderState.h"

namespace fw {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Twice the signed area of triangle o, a, b. For (0,0), (1,0), (1,1) it is +1, a turn that looks
// clockwise on screen because y points down; zero means the points lie on one line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum over the edges, with j trailing i and starting at the last point to include the
// closing edge. The sign agrees with cross: the square (0,0), (1,0), (1,1), (0,1) gives +1.
double signedArea(const std::vector<Point>& p)
{
    double a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

// Convex here means that all corners turn the same way. Corners on a straight line have no turn
// and are skipped, so extra points along an edge do not matter.
bool isConvex(const std::vector<Point>& p)
{
    int sign = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        double c = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        if (c == 0) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

bool insideTriangle(Point p, Point a, Point b, Point c)
{
    // For a counter-clockwise triangle (positive cross products): inside or on an edge.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Triangles of a simple polygon as index triples into `p`: a fan when convex,
// else ear clipping (a fan finishes what clipping cannot, e.g. self-crossing outlines).
std::vector<uint32_t> triangulate(const std::vector<Point>& p)
{
    std::vector<uint32_t> out;
    const size_t n = p.size();
    if (n < 3) return out;
    if (isConvex(p)) {
        // A fan from point 0: five points give 0-1-2, 0-2-3 and 0-3-4.
        for (uint32_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0u, i, i + 1});
        return out;
    }
    std::vector<uint32_t> ring(n);
    for (uint32_t i = 0; i < n; ++i) ring[i] = i;
    if (signedArea(p) < 0) std::reverse(ring.begin(), ring.end()); // work counter-clockwise (y down: as stored)
    // Counts the corners refused in a row. Once it reaches the ring's size a full round has found
    // no ear, and the loop must stop or it would run forever.
    size_t guard = 0;
    size_t i = 0;
    while (ring.size() > 3 && guard < ring.size()) {
        const size_t m = ring.size();
        uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        // Only a corner that turns with the outline can be an ear; reflex and straight corners are
        // refused.
        bool ear = cross(p[ia], p[ib], p[ic]) > 0;
        for (size_t k = 0; ear && k < m; ++k) {
            uint32_t q = ring[k];
            // The corner's own points lie on the triangle's edges and would always count as
            // inside.
            if (q == ia || q == ib || q == ic) continue;
            if (insideTriangle(p[q], p[ia], p[ib], p[ic])) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {ia, ib, ic});
            // Erasing moves the next point into position i, so i stays put, and the guard restarts
            // because the smaller ring may have new ears.
            ring.erase(ring.begin() + std::ptrdiff_t(i % m));
            guard = 0;
        } else {
            ++i;
            ++guard;
        }
        if (i >= ring.size()) i = 0;
    }
    // Normally three points are left and this adds the last triangle. Either way n points give n -
    // 2 triangles.
    for (size_t k = 1; k + 1 < ring.size(); ++k) out.insert(out.end(), {ring[0], ring[k], ring[k + 1]});
    return out;
}

std::vector<Point> ellipsePoints(double cx, double cy, double rx, double ry)
{
    double r = std::max(std::fabs(rx), std::fabs(ry));
    // The segment count grows with the square root of the larger radius, which keeps curves smooth
    // without too many points: radius 100 gives 40, radius 4 gives 8, raised to 12.
    int n = std::clamp(int(std::ceil(std::sqrt(r) * 4)), 12, 128);
    std::vector<Point> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double t = 2 * kPi * i / n;
        pts[size_t(i)] = {cx + rx * std::cos(t), cy + ry * std::sin(t)};
    }
    return pts;
}

// The outline of a rounded rectangle, clockwise from the top edge's right end.
std::vector<Point> roundRectPoints(double x, double y, double w, double h, double ew, double eh)
{
    // A negative size is turned into the same rectangle with a positive one: x 50, width -20
    // becomes x 30, width 20.
    if (w < 0) { x += w; w = -w; }
    if (h < 0) { y += h; h = -h; }
    // The ellipse sizes are full diameters, so they are halved, and capped at half the side so
    // that opposite corners cannot overlap.
    const double rx = std::min(std::fabs(ew) / 2, w / 2), ry = std::min(std::fabs(eh) / 2, h / 2);
    // Written as a negated test so that NaN radii also fall back to the plain rectangle.
    if (!(rx > 0) || !(ry > 0)) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const int n = std::clamp(int(std::ceil(std::sqrt(std::max(rx, ry)) * 2)), 3, 32);
    const Point centres[4] = {{x + w - rx, y + ry}, {x + w - rx, y + h - ry}, {x + rx, y + h - ry}, {x + rx, y + ry}};
    std::vector<Point> pts;
    pts.reserve(size_t(4 * (n + 1)));
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= n; ++i) {
            // Corner 0 sweeps from -90 to 0 degrees, and each later corner starts where the one
            // before ended. Both ends are included, so the straight sides come from joining one
            // corner's last point to the next one's first.
            const double t = kPi / 2 * (c - 1) + kPi / 2 * i / n;
            pts.push_back({centres[c].x + rx * std::cos(t), centres[c].y + ry * std::sin(t)});
        }
    return pts;
}
} // namespace

// Replays the commands into triangle batches.
class GraphicsTessellator {
public:
    explicit GraphicsTessellator(std::vector<Graphics::Batch>& out) : out_(out) {}

    void run(const std::vector<Graphics::Command>& commands)
    {
        for (auto& c : commands) std::visit([this](auto& cmd) { apply(cmd); }, c);
        // An outline still open at the end of the commands is filled as if endFill had been
        // called.
        flushFill();
    }

private:
    enum class FillKind { None, Solid, Bitmap };
    std::vector<Graphics::Batch>& out_;
    FillKind fill_ = FillKind::None;
    Graphics::Fill solid_{};
    Graphics::BitmapFill bitmap_{};
    Matrix toPicture_;
    bool line_ = false;
    Graphics::LineStyle lineStyle_{};
    Point pen_;
    std::vector<std::vector<Point>> outlines_;

    void apply(const Graphics::Fill& f)
    {
        // Waiting outlines belong to the fill that was active when they were drawn, so they must
        // be filled before the fill state is replaced. The other fill commands keep the same
        // order.
        flushFill();
        fill_ = FillKind::Solid;
        solid_ = f;
    }
    void apply(const Graphics::BitmapFill& f)
    {
        flushFill();
        bitmap_ = f;
        // With a missing or empty bitmap nothing is filled, which also keeps fillPolygon from
        // dividing by a zero width or height.
        fill_ = f.bitmap && f.bitmap->width() > 0 && f.bitmap->height() > 0 ? FillKind::Bitmap : FillKind::None;
        // The given matrix maps picture to local coordinates; texture coordinates need the
        // opposite direction.
        toPicture_ = f.matrix.inverted();
    }
    void apply(const Graphics::EndFill&)
    {
        flushFill();
        fill_ = FillKind::None;
    }
    void apply(const Graphics::LineStyle& s)
    {
        // NaN thickness is the signal for no lines.
        line_ = !std::isnan(s.thickness);
        lineStyle_ = s;
    }
    void apply(const Graphics::MoveTo& m)
    {
        pen_ = {m.x, m.y};
        if (fill_ != FillKind::None) outlines_.push_back({pen_});
    }
    void apply(const Graphics::LineTo& l)
    {
        Point to{l.x, l.y};
        if (line_) strokeSegment(pen_, to);
        if (fill_ != FillKind::None) {
            // Without a moveTo since the fill began, the outline starts at the pen's current
            // position.
            if (outlines_.empty()) outlines_.push_back({pen_});
            outlines_.back().push_back(to);
        }
        pen_ = to;
    }
    void apply(const Graphics::DrawRect& r)
    {
        std::vector<Point> pts{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        shape(pts);
    }
    void apply(const Graphics::DrawEllipse& e) { shape(ellipsePoints(e.cx, e.cy, e.rx, e.ry)); }
    void apply(const Graphics::DrawRoundRect& r) { shape(roundRectPoints(r.x, r.y, r.w, r.h, r.rx, r.ry)); }
    void apply(const Graphics::Quads& q)
    {
        flushFill(); // what was filled before the quads lies beneath them
        if (q.vertices.size() < 4) return;
        Graphics::Batch& b = batchFor(q.texture, q.smooth, false, q.blend);
        const auto base = uint32_t(b.vertices.size());
        // Whole quads only: six vertices give one quad and the last two are dropped.
        const size_t quads = q.vertices.size() / 4;
        b.vertices.insert(b.vertices.end(), q.vertices.begin(), q.vertices.begin() + std::ptrdiff_t(quads * 4));
        b.indices.reserve(b.indices.size() + quads * 6);
        for (uint32_t k = 0; k < quads; ++k) {
            const uint32_t v = base + 4 * k;
            b.indices.insert(b.indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        }
    }

    void shape(const std::vector<Point>& pts)
    {
        // The fill goes first so that the stroke lies on top of it.
        if (fill_ != FillKind::None) fillPolygon(pts);
        if (line_)
            for (size_t i = 0; i < pts.size(); ++i) strokeSegment(pts[i], pts[(i + 1) % pts.size()]);
    }

    void flushFill()
    {
        // Each outline is filled on its own, so one inside another does not cut a hole. The list
        // is cleared even without a fill.
        if (fill_ != FillKind::None)
            for (auto& o : outlines_) fillPolygon(o);
        outlines_.clear();
    }

    // Reuses the last batch when texture, modes and blend all match. Earlier batches are not
    // searched, as joining one would change the painting order. The reference holds only until
    // another batch is added.
    Graphics::Batch& batchFor(const std::shared_ptr<BitmapData>& tex, bool smooth, bool repeat,
                              BlendMode blend = BlendMode::NORMAL)
    {
        if (out_.empty() || out_.back().texture != tex || out_.back().smooth != smooth ||
            out_.back().repeat != repeat || out_.back().blend != blend)
            out_.push_back(Graphics::Batch{tex, smooth, repeat, {}, {}, blend});
        return out_.back();
    }

    void fillPolygon(std::vector<Point> pts)
    {
        // An outline drawn back to its start repeats the first point; dropping it avoids a
        // zero-length edge. The ends must match exactly.
        if (pts.size() > 2 && pts.front().x == pts.back().x && pts.front().y == pts.back().y) pts.pop_back();
        std::vector<uint32_t> tri = triangulate(pts);
        if (tri.empty()) return;
        const bool bmp = fill_ == FillKind::Bitmap;
        Graphics::Batch& b =
            bmp ? batchFor(bitmap_.bitmap, bitmap_.smooth, bitmap_.repeat) : batchFor(nullptr, false, false);
        const auto base = uint32_t(b.vertices.size());
        // Bitmap fills use opaque white, leaving the picture's colours as they are.
        const uint32_t color = bmp ? 0xFFFFFFFFu : DrawList::packColor(solid_.color, solid_.alpha);
        for (const Point& p : pts) {
            float u = 0, v = 0;
            if (bmp) {
                Point q = toPicture_.transformPoint(p);
                // In units of the picture's size: with a 64-pixel width, x 96 in the picture gives
                // u 1.5, and `repeat` decides what shows beyond 1.
                u = float(q.x / bitmap_.bitmap->width());
                v = float(q.y / bitmap_.bitmap->height());
            }
            b.vertices.push_back({float(p.x), float(p.y), u, v, color});
        }
        for (uint32_t i : tri) b.indices.push_back(base + i);
    }

    void strokeSegment(Point a, Point b)
    {
        double dx = b.x - a.x, dy = b.y - a.y;
        double len = std::sqrt(dx * dx + dy * dy);
        // A segment without length has no direction and would divide by zero below.
        if (len == 0) return;
        double half = std::max(lineStyle_.thickness, 1.0) / 2;
        // The normal, scaled to half the thickness. From (0,0) to (10,0) with thickness 4 it is
        // (0,2), so the quad spans y -2 to 2. Thicknesses below 1 are drawn as 1.
        double nx = -dy / len * half, ny = dx / len * half;
        Graphics::Batch& batch = batchFor(nullptr, false, false);
        const auto base = uint32_t(batch.vertices.size());
        const uint32_t color = DrawList::packColor(lineStyle_.color, lineStyle_.alpha);
        const Point q[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        for (const Point& p : q) batch.vertices.push_back({float(p.x), float(p.y), 0, 0, color});
        batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

void Graphics::add(Command c)
{
    commands_.push_back(std::move(c));
    dirty_ = true;
}

void Graphics::clear()
{
    commands_.clear();
    batches_.clear();
    bounds_ = {};
    // No commands and no batches already agree, so nothing needs rebuilding.
    dirty_ = false;
}

void Graphics::beginFill(uint32_t color, double alpha) { add(Fill{color & 0xFFFFFF, alpha}); }
void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth)
{
    add(BitmapFill{std::move(bitmap), matrix, repeat, smooth});
}
void Graphics::endFill() { add(EndFill{}); }
void Graphics::lineStyle(double thickness, uint32_t color, double alpha) { add(LineStyle{thickness, color & 0xFFFFFF, alpha}); }
void Graphics::moveTo(double x, double y) { add(MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) { add(LineTo{x, y}); }
void Graphics::drawRect(double x, double y, double width, double height) { add(DrawRect{x, y, width, height}); }
void Graphics::drawCircle(double x, double y, double radius) { add(DrawEllipse{x, y, radius, radius}); }
void Graphics::drawEllipse(double x, double y, double width, double height)
{
    // The box becomes centre and radii: (10, 20) sized 40 x 20 gives centre (30, 30) and radii 20
    // and 10.
    add(DrawEllipse{x + width / 2, y + height / 2, width / 2, height / 2});
}
void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight)
{
    add(DrawRoundRect{x, y, width, height, ellipseWidth, std::isnan(ellipseHeight) ? ellipseWidth : ellipseHeight});
}
void Graphics::drawQuads(std::shared_ptr<BitmapData> texture, bool smooth, BlendMode blend, std::vector<Vertex> quads)
{
    if (quads.size() < 4) return;
    add(Quads{std::move(texture), smooth, blend, std::move(quads)});
}

void Graphics::tessellate() const
{
    if (!dirty_) return;
    batches_.clear();
    GraphicsTessellator(batches_).run(commands_);
    bounds_ = {};
    bool first = true;
    double l = 0, t = 0, r = 0, b = 0;
    for (auto& batch : batches_)
        for (auto& v : batch.vertices) {
            // The first vertex seeds the box so that the origin is not pulled in: x from 50 to 80
            // gives left 50 and width 30. Without vertices the bounds stay empty.
            if (first) { l = r = v.x; t = b = v.y; first = false; }
            l = std::min(l, double(v.x)); r = std::max(r, double(v.x));
            t = std::min(t, double(v.y)); b = std::max(b, double(v.y));
        }
    if (!first) bounds_ = {l, t, r - l, b - t};
    dirty_ = false;
}

const std::vector<Graphics::Batch>& Graphics::batches() const
{
    tessellate();
    return batches_;
}

Rect Graphics::bounds() const
{
    tessellate();
    return bounds_;
}

void Graphics::render(DrawList& list, const RenderState& state) const
{
    tessellate();
    const Matrix& m = state.matrix;
    const double alpha = std::clamp(state.alpha, 0.0, 1.0);
    // Remembered because batches with their own blend mode change the list's mode; it is put back
    // at the end for whatever is drawn next.
    const BlendMode inherited = list.blend();
    for (const Batch& b : batches_) {
        list.setTexture(b.texture, b.smooth, b.repeat);
        list.setBlend(b.blend != BlendMode::NORMAL ? b.blend : inherited);
        DrawList::Span s = list.append(uint32_t(b.vertices.size()), uint32_t(b.indices.size()));
        for (size_t i = 0; i < b.vertices.size(); ++i) {
            Vertex v = b.vertices[i];
            // Copied before v is overwritten, since the new y also needs the old x.
            const double x = v.x, y = v.y;
            v.x = float(m.a * x + m.c * y + m.tx);
            v.y = float(m.b * x + m.d * y + m.ty);
            // Only the top byte, the alpha, is faded: 255 at 0.5 becomes 128.
            if (alpha < 1) v.color = (uint32_t(std::lround((v.color >> 24) * alpha)) << 24) | (v.color & 0xFFFFFF);
            s.vertices[i] = v;
        }
        // Batch indices count from the batch's own first vertex; s.base shifts them to where the
        // vertices were placed in the list.
        for (size_t i = 0; i < b.indices.size(); ++i) s.indices[i] = b.indices[i] + s.base;
    }
    list.setBlend(inherited);
}

} // namespace fw
