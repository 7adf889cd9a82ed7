/*
 * Turns sprite entries of the resource list into Sprite objects whose animations carry both plain
 * hitboxes and Box2D fixtures. The sprite is made first, then each child element becomes an
 * animation; its frame count is checked before its shape elements are walked twice, once for boxes
 * and once for fixtures. Shape text is split into numbers, moved from pixels to physics units and
 * tested before Box2D sees it. A shape that fails is traced and comes back empty, so it costs one
 * fixture, while an impossible sheet or grid throws a DataFileError.
 */
#include "engine/io/SpriteReader.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Engine.h"
#include "engine/io/DataFileError.h"
#include "engine/models/Animation.h"
#include "engine/models/Sprite.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

// Stands in for a parameter the data does not have. Arithmetic on it stays NaN, so one test on the
// finished coordinate also covers missing input.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Takes a double so that a coordinate can be tested before it is narrowed to float.
bool usable(double v) { return PhysicsWorld::usableCoordinate(v); }

// A shape's parameters as written: joined with commas.
std::string joined(const std::vector<std::string>& params)
{
    std::string data;
    for (size_t i = 0; i < params.size(); ++i) data += (i ? "," : "") + params[i];
    return data;
}

void traceShape(const std::string& kind, std::string_view params, const std::string& text)
{
    std::string data(params);
    // Keeps the traced text at 60 characters at most: text of 80 becomes its first 57 and three
    // dots.
    if (data.size() > 60) data.replace(57, std::string::npos, "...");
    fw::trace(fw::Pos{"SpriteReader", __LINE__}, "Shape " + kind + " \"" + data + "\": " + text);
}

void traceShape(const std::string& kind, const std::vector<std::string>& params, const std::string& text)
{
    traceShape(kind, joined(params), text);
}

// Gives callers one expression for tracing the reason and returning an empty DecodedShape. It is a
// template so that it takes either the split parameters or the text already joined; the overloads
// of traceShape sort out which.
template <class Params> DecodedShape skipShape(const std::string& kind, const Params& params, const std::string& why)
{
    traceShape(kind, params, why + "; shape skipped");
    return {};
}

// Box2D's polygon set-up, run on a copy to learn whether it would give up:
// it welds points closer than half the linear slop, wraps the rest into a
// convex hull and needs a hull of three points or more with non-zero edges
// and area.
bool polygonAccepted(const std::vector<b2Vec2>& v)
{
    // Squared, because it is compared with squared distances below.
    const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    // Holds no more than b2_maxPolygonVertices points and is filled without a bounds test, so the
    // caller must have checked the size of v first.
    b2Vec2 ps[b2_maxPolygonVertices];
    int n = 0;
    for (const b2Vec2& p : v) {
        bool unique = true;
        for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(p, ps[j]) >= weld;
        if (unique) ps[n++] = p;
    }
    if (n < 3) return false;
    // The wrap starts from the rightmost point, the lowest one on a tie, because that point is
    // certain to be a corner of the hull.
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        if (ps[i].x > x0 || (ps[i].x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = ps[i].x;
        }
    }
    int hull[b2_maxPolygonVertices];
    int m = 0;
    for (int ih = i0;;) {
        // Rounding could keep the wrap from coming back to its starting point; this stops it
        // before it writes past the end of hull.
        if (m >= b2_maxPolygonVertices) return false;
        hull[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            b2Vec2 r = ps[ie] - ps[hull[m]];
            b2Vec2 w = ps[j] - ps[hull[m]];
            float c = b2Cross(r, w);
            // A negative cross product means that j lies clockwise of the current candidate, so
            // the last one standing has the other points on its left and the hull runs
            // counter-clockwise. From (2,0) in the square (0,0), (2,0), (2,2), (0,2), the
            // candidate (0,0) gives way to (2,2), as the cross product is -4.
            if (c < 0.0f) ie = j;
            // Of points on one line the farthest wins, which leaves points in the middle of a side
            // out of the hull.
            if (c == 0.0f && w.LengthSquared() > r.LengthSquared()) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) break;
    }
    if (m < 3) return false;
    float area = 0;
    const b2Vec2 s = ps[hull[0]];
    for (int i = 0; i < m; ++i) {
        b2Vec2 a = ps[hull[i]], b = ps[hull[(i + 1) % m]];
        if ((b - a).LengthSquared() <= b2_epsilon * b2_epsilon) return false;
        // Sums a fan of triangles around the first corner. Measuring from that corner instead of
        // the origin keeps the products small, and so the rounding error, for a polygon far from
        // the origin.
        area += 0.5f * b2Cross(a - s, b - s);
    }
    // A margin above Box2D's own limit keeps rounding differences out.
    return area > 16 * b2_epsilon;
}

} // namespace

// ---- shape strings ------------------------------------------------------------

std::shared_ptr<b2PolygonShape> SpriteReader::makePolygon(const std::vector<b2Vec2>& v, std::string& why)
{
    // The order of the tests matters: polygonAccepted copies into a fixed array, so the count
    // comes first, and its hull arithmetic needs usable coordinates. On failure the result is null
    // and why holds the reason; on success why is left alone.
    if (v.size() < 3 || v.size() > size_t(b2_maxPolygonVertices)) {
        why = std::to_string(v.size()) + " vertices; a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices);
        return nullptr;
    }
    for (const b2Vec2& p : v) {
        if (!usable(p.x) || !usable(p.y)) {
            why = "a vertex is not a usable number";
            return nullptr;
        }
    }
    if (!polygonAccepted(v)) {
        why = "the polygon has no area";
        return nullptr;
    }
    auto shape = std::make_shared<b2PolygonShape>();
    shape->Set(v.data(), int32(v.size()));
    return shape;
}

// Decodes one shape given as text parameters, with the result placed relative to the centre of an
// image of imgWidth x imgHeight pixels. The offsets ox and oy are in physics units and apply to
// "polyregion" alone.
DecodedShape SpriteReader::createShape(const std::string& kind, const std::vector<std::string>& params, double ox,
                                       double oy, double imgWidth, double imgHeight)
{
    const double s = Engine::physicsScale;
    auto P = [&](size_t k) { return k < params.size() ? XmlAccess::toFloat(params[k]) : kNaN; };

    if (kind == "circle") {
        double r = P(0), x = P(1), y = P(2), d = 2 * r;
        double radius = r / s;
        // The data gives the top left corner of the circle's bounding box, not its centre. With r
        // = 8, x = 0 and an image 32 wide, d is 16 and the result is (0 - 8) / s, which is pixel 8
        // measured from the image's middle at 16.
        double cx = (x - (imgWidth - d) / 2) / s;
        double cy = (y - (imgHeight - d) / 2) / s;
        if (!usable(radius) || radius < 0 || !usable(cx) || !usable(cy))
            return skipShape(kind, params, "radius or centre is not a usable number");
        auto circle = std::make_shared<b2CircleShape>();
        circle->m_radius = float(radius);
        circle->m_p.Set(float(cx), float(cy));
        DecodedShape out;
        out.shape = circle;
        return out;
    }

    if (kind == "poly" || kind == "polyregion") {
        const bool region = kind == "polyregion";
        // The first parameter is the vertex count and x,y pairs follow. Pairs beyond the count are
        // ignored, and a missing one reads as NaN and fails the test on the vertex.
        const int n = params.empty() ? 0 : XmlAccess::toInt(params[0]);
        if (n < 3 || n > b2_maxPolygonVertices)
            return skipShape(kind, params,
                             std::to_string(n) + " vertices; a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices));
        // For "poly" the box starts at the origin, so space between the origin and the shape
        // counts as part of it. For "polyregion" the minimum starts at a huge value, so the first
        // coordinates replace it.
        double minX = region ? 10000000 : 0, minY = minX, maxX = 0, maxY = 0;
        std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            xs[size_t(k)] = P(size_t(1 + 2 * k));
            ys[size_t(k)] = P(size_t(2 + 2 * k));
            minX = std::min(minX, xs[size_t(k)]);
            minY = std::min(minY, ys[size_t(k)]);
            maxX = std::max(maxX, xs[size_t(k)]);
            maxY = std::max(maxY, ys[size_t(k)]);
        }
        const double W = maxX - minX, H = maxY - minY;
        // While the image is larger than the box, W / 2 + aX is simply half the image: 32 wide
        // with W = 20 gives 10 + 6 = 16, so x = 0 lands at -16 pixels. Once the box is larger the
        // margin is 0 and the shape is centred on its own box: W = 40 puts x = 0 at -20.
        const double aX = imgWidth > W ? (imgWidth - W) / 2 : 0;
        const double aY = imgHeight > H ? (imgHeight - H) / 2 : 0;
        std::vector<b2Vec2> vertices;
        vertices.reserve(size_t(n));
        for (int k = 0; k < n; ++k) {
            double x, y;
            if (region) {
                x = (xs[size_t(k)] - W / 2 - aX) / s - ox;
                y = (ys[size_t(k)] - H / 2 - aY) / s - oy;
            } else {
                // Measured from the box of the vertices, so negative
                // coordinates are centred like any others.
                x = (xs[size_t(k)] - minX - W / 2 - aX) / s;
                y = (ys[size_t(k)] - minY - H / 2 - aY) / s;
            }
            if (!usable(x) || !usable(y)) return skipShape(kind, params, "a vertex is not a usable number");
            vertices.emplace_back(float(x), float(y));
        }
        if (!CheckVertexDirection(vertices)) ReverseVertices(vertices);
        std::string why;
        DecodedShape out;
        out.shape = makePolygon(vertices, why);
        if (!out.shape) return skipShape(kind, params, why);
        return out;
    }

    if (kind == "wireframe") {
        std::vector<double> numbers;
        numbers.reserve(params.size());
        for (const std::string& p : params) numbers.push_back(XmlAccess::toFloat(p));
        // The numbers drive the decoding; the joined text is passed along for trace messages.
        return createWireframe(numbers, joined(params));
    }

    // An unknown kind gives an empty result without a trace, unlike a known kind with bad
    // parameters.
    return {};
}

// Builds a closed outline from a vertex count followed by x,y pairs in pixels. The result carries
// edges and a size but no shape, which is why readShapes makes no fixture from it. A count that is
// zero, negative or NaN gives an outline without edges.
DecodedShape SpriteReader::createWireframe(const std::vector<double>& numbers, std::string_view text)
{
    const std::string kind = "wireframe";
    auto P = [&](size_t k) { return k < numbers.size() ? numbers[k] : kNaN; };
    const double s = Engine::physicsScale;
    const double n = P(0);
    const size_t pairs = numbers.empty() ? 0 : (numbers.size() - 1) / 2;
    size_t m = 0;
    if (n > 0) {
        // Tested before anything is reserved, so a huge count in the data cannot ask for memory.
        // As pairs is whole, a fractional count that passes still fits after rounding up: 2.5
        // needs three pairs and reads three points.
        if (n > double(pairs)) return skipShape(kind, text, "fewer coordinates than vertices");
        m = size_t(std::ceil(n));
    }
    // The points are worked on in a list kept between calls: scenes read
    // many outlines, one after another.
    thread_local std::vector<b2Vec2> v;
    // Needed on each call, since the list still holds the points of the last outline, even one
    // that was skipped halfway.
    v.clear();
    v.reserve(m);
    for (size_t k = 0; k < m; ++k) {
        double x = P(1 + 2 * k) / s, y = P(2 + 2 * k) / s;
        if (!usable(x) || !usable(y)) return skipShape(kind, text, "a vertex is not a usable number");
        v.emplace_back(float(x), float(y));
    }
    DecodedShape out;
    out.wireframe = true;
    // Measured before close points are dropped, so the size is that of the outline as written.
    out.width = getWidth(v);
    out.height = getHeight(v);
    // A point on top of the one before it would give an edge of no
    // length and a neighbour without direction: it is left out (the points
    // kept move up in place).
    size_t kept = 0;
    // Each point is compared with the last one kept, not with its neighbour in the data, so a run
    // of tiny steps still yields a point once it has moved far enough. Writing in place works
    // because kept never passes i.
    for (size_t i = 0; i < v.size(); ++i)
        if (kept == 0 || b2DistanceSquared(v[kept - 1], v[i]) > b2_linearSlop * b2_linearSlop) v[kept++] = v[i];
    v.resize(kept);
    // The outline closes on itself, so the last point is also a neighbour of the first. A square
    // written with its first point repeated at the end has five points and leaves here with four.
    while (v.size() > 1 && b2DistanceSquared(v.back(), v.front()) <= b2_linearSlop * b2_linearSlop)
        v.pop_back();
    const bool dropped = v.size() < m && m > 1;
    const size_t k = v.size();
    out.edges.reserve(k);
    if (k == 2) {
        // A lone segment: solid on both sides, out and back.
        for (size_t i = 0; i < 2; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(v[i], v[1 - i]);
            out.edges.push_back(edge);
        }
    } else if (k > 2) {
        // One-sided edges that know their neighbours, so that a body
        // sliding over a joint between two edges does not catch on it.
        // Box2D collides with the right-hand side of an edge: the edges
        // run so that this side faces out of the outline.
        double area = 0;
        for (size_t i = 0; i < k; ++i) {
            const b2Vec2& a = v[i];
            const b2Vec2& b = v[(i + 1) % k];
            // Adds up twice the signed area, positive for a counter-clockwise outline: the unit
            // square (0,0), (1,0), (1,1), (0,1) gives 2. The whole outline counts, so the sign is
            // also right for concave ones, where a single corner could mislead.
            area += double(a.x) * b.y - double(b.x) * a.y;
        }
        const bool reversed = area < 0;
        for (size_t i = 0; i < k; ++i) {
            // The indices wrap around, so the first and last edges have neighbours too. Adding k
            // before subtracting 1 keeps the unsigned index from going below zero.
            const b2Vec2& before = v[(i + k - 1) % k];
            const b2Vec2& a = v[i];
            const b2Vec2& b = v[(i + 1) % k];
            const b2Vec2& after = v[(i + 2) % k];
            b2EdgeShape edge;
            if (reversed)
                edge.SetOneSided(after, b, a, before);
            else
                edge.SetOneSided(before, a, b, after);
            out.edges.push_back(edge);
        }
    }
    if (dropped) traceShape(kind, text, "repeated points left out");
    return out;
}

// True when the vertices run counter-clockwise, judged by the first corner that turns at all:
// (0,0), (1,0), (1,1) gives w = 1. One corner settles it only for a convex polygon. Points all on
// one line, or fewer than three, count as correct.
bool SpriteReader::CheckVertexDirection(const std::vector<b2Vec2>& v)
{
    for (size_t i = 0; i + 2 < v.size(); ++i) {
        double w = (double(v[i + 1].x) - v[i].x) * (double(v[i + 2].y) - v[i + 1].y) -
                   (double(v[i + 1].y) - v[i].y) * (double(v[i + 2].x) - v[i + 1].x);
        if (w != 0) return w > 0;
    }
    return true;
}

// Returns whether the order was already right; false means that the list has been reversed in
// place, not that anything failed.
bool SpriteReader::EnsureCorrectVertexDirection(std::vector<b2Vec2>& v)
{
    if (CheckVertexDirection(v)) return true;
    ReverseVertices(v);
    return false;
}

void SpriteReader::ReverseVertices(std::vector<b2Vec2>& v) { std::reverse(v.begin(), v.end()); }

double SpriteReader::getWidth(const std::vector<b2Vec2>& v)
{
    // Without this an empty list would return the starting values' difference, -10000000.
    if (v.empty()) return 0;
    double mx = 0, mn = 10000000;
    for (const b2Vec2& p : v) {
        mx = std::max(mx, double(p.x));
        mn = std::min(mn, double(p.x));
    }
    return mx - mn;
}

double SpriteReader::getHeight(const std::vector<b2Vec2>& v)
{
    if (v.empty()) return 0;
    double mx = 0, mn = 10000000;
    for (const b2Vec2& p : v) {
        mx = std::max(mx, double(p.y));
        mn = std::min(mn, double(p.y));
    }
    return mx - mn;
}

// ---- sprites ------------------------------------------------------------------

int SpriteReader::checkFrames(const XmlAccess& xml, const Sprite& sprite, int frameCount, int imgWidth, int imgHeight,
                              int across, int down)
{
    // Security check: the frames are cut from one picture, at most
    // MAX_SIDE pixels a side, in a grid of across x down cells of a pixel or
    // more (a grid declared with no columns or rows counts as one); a count
    // past what that grid holds would make frames of no picture at all, so
    // the grid's frames are read, and every frame costs its actors memory.
    const int64_t columns = std::max(across, 1), rows = std::max(down, 1);
    // A side given as 0 counts as one pixel, so a single cell still fits such a sheet but two
    // columns do not.
    const int64_t width = std::max(imgWidth, 1), height = std::max(imgHeight, 1);
    const std::string animation = "sprite " + std::to_string(sprite.ID) + " (\"" + sprite.name + "\"), animation " +
                                  xml.att("id") + " (\"" + xml.att("name") + "\"): ";
    std::string fault;
    if (width > fw::BitmapData::MAX_SIDE || height > fw::BitmapData::MAX_SIDE)
        fault = "a sheet of " + std::to_string(imgWidth) + " x " + std::to_string(imgHeight) +
                " pixels, larger than the largest picture (" + std::to_string(fw::BitmapData::MAX_SIDE) + " a side)";
    else if (columns > width || rows > height)
        fault = "a grid of " + std::to_string(across) + " x " + std::to_string(down) + " frames on a sheet of " +
                std::to_string(imgWidth) + " x " + std::to_string(imgHeight) + " pixels";
    if (!fault.empty()) throw DataFileError(xml.file(), animation + fault);
    // Too many frames is repaired where a bad sheet or grid is refused: 10 frames on a 4 x 2 grid
    // become 8.
    if (frameCount > columns * rows) {
        fw::trace(fw::Pos{"SpriteReader", __LINE__},
                  xml.file() + ": " + animation + std::to_string(frameCount) + " frames, more than its grid of " +
                      std::to_string(across) + " x " + std::to_string(down) + " holds; the " +
                      std::to_string(columns * rows) + " it holds are read");
        // The product fits an int here because it is smaller than frameCount, which is one.
        frameCount = int(columns * rows);
    }
    // Comes after the trimming, so an inflated count passes if the grid itself holds few enough
    // frames.
    if (frameCount > MAX_FRAMES)
        throw DataFileError(xml.file(), animation + std::to_string(frameCount) +
                                            " frames, more than an animation may have (" + std::to_string(MAX_FRAMES) +
                                            ")");
    return frameCount;
}

std::shared_ptr<Resource> SpriteReader::read(int ID, int atlasID, const std::string& /*type*/, const std::string& name,
                                             const XmlAccess& xml)
{
    int width = xml.attInt("width");
    int height = xml.attInt("height");
    int defaultAnimation = xml.has("defaultAnimation") ? xml.attInt("defaultAnimation") : 0;
    auto sprite = std::make_shared<Sprite>(ID, atlasID, name, width, height, defaultAnimation);
    for (const XmlAccess& e : xml.elements()) {
        int animID = e.attInt("id");
        // Animations are keyed by their own ID, so a later one with the same ID replaces the
        // earlier. The sprite is passed along for its ID, its atlas and the wording of errors.
        sprite->animations[animID] = readAnimation(e, *sprite);
    }
    return sprite;
}

std::shared_ptr<Animation> SpriteReader::readAnimation(const XmlAccess& xml, const Sprite& sprite)
{
    int animID = xml.attInt("id");
    std::string animName = xml.att("name");
    int imgWidth = xml.attInt("width");
    int imgHeight = xml.attInt("height");
    double originX = xml.attPhysicsFloat("originx", 0, false);
    double originY = xml.attPhysicsFloat("originy", 0, false);
    int frameCount = xml.attInt("numframes");
    int across = xml.attInt("across");
    int down = xml.attInt("down");
    frameCount = checkFrames(xml, sprite, frameCount, imgWidth, imgHeight, across, down);
    // Divided as doubles: a sheet 100 wide with 3 columns has frames of 33.33 pixels, and shapes
    // are centred in that width.
    double frameWidth = double(imgWidth) / across;
    double frameHeight = double(imgHeight) / down;
    // Both calls walk the same child elements and key their results by the same "id", so a
    // four-cornered "poly" can appear in both maps under one ID.
    std::map<int, std::shared_ptr<Hitbox>> simpleShapes = readSimpleShapes(xml, frameWidth, frameHeight);
    std::map<int, B2FixtureDef> shapes = readShapes(xml, frameWidth, frameHeight);
    bool looping = xml.attBool("loop");
    bool sync = xml.attBool("sync");
    std::vector<int> durations;
    for (const std::string& d : XmlAccess::split(xml.att("durations"), ',')) durations.push_back(XmlAccess::toDuration(d));
    return std::make_shared<Animation>(animID, animName, sprite.ID, std::move(simpleShapes), std::move(shapes), looping,
                                       sync, imgWidth, imgHeight, originX, originY, std::move(durations), frameCount,
                                       across, down, sprite.atlasID);
}

// Reduces each "poly" of four vertices to its bounding box in whole pixels and leaves other shapes
// out. For "4,0,0,32,0,32,16,0,16" the extents are 32 and 16 and the position passed is 0,0. That
// position is the first vertex in the data, and a coordinate the data lacks reads as 0.
std::map<int, std::shared_ptr<Hitbox>> SpriteReader::readSimpleShapes(const XmlAccess& xml, double /*frameWidth*/,
                                                                       double /*frameHeight*/)
{
    std::map<int, std::shared_ptr<Hitbox>> out;
    for (const XmlAccess& e : xml.elements()) {
        int id = e.attInt("id");
        int groupID = e.attInt("gid");
        bool sensor = e.attBool("sensor");
        std::vector<std::string> data = XmlAccess::split(e.att("data"), ',');
        if (e.name() != "poly" || XmlAccess::toInt(data[0]) != 4) continue;
        auto coordinate = [&](size_t k) { return k < data.size() ? XmlAccess::toInt(data[k]) : 0; };
        int minX = 10000000, minY = 10000000, maxX = 0, maxY = 0;
        for (size_t k = 0; k < 4; ++k) {
            minX = std::min(minX, coordinate(1 + 2 * k));
            maxX = std::max(maxX, coordinate(1 + 2 * k));
            minY = std::min(minY, coordinate(2 + 2 * k));
            maxY = std::max(maxY, coordinate(2 + 2 * k));
        }
        // 64-bit differences: coordinates from data may be far apart.
        auto extent = [](int hi, int lo) { return int32_t(std::clamp<int64_t>(int64_t(hi) - lo, INT32_MIN, INT32_MAX)); };
        out[id] = std::make_shared<Hitbox>(extent(maxX, minX), extent(maxY, minY), coordinate(1), coordinate(2), !sensor,
                                           groupID);
    }
    return out;
}

std::map<int, B2FixtureDef> SpriteReader::readShapes(const XmlAccess& xml, double frameWidth, double frameHeight)
{
    std::map<int, B2FixtureDef> out;
    for (const XmlAccess& e : xml.elements()) {
        int id = e.attInt("id");
        bool sensor = e.attBool("sensor");
        DecodedShape decoded = createShape(e.name(), XmlAccess::split(e.att("data"), ','), 0, 0, frameWidth, frameHeight);
        if (!decoded.shape) continue; // unknown kinds and outlines give no fixture
        B2FixtureDef def;
        def.setShape(decoded.shape);
        def.density = float(e.attPhysicsFloat("density", 0));
        def.friction = float(e.attPhysicsFloat("fric", 0));
        def.restitution = float(e.attPhysicsFloat("rest", 0));
        def.isSensor = sensor;
        def.groupID = e.attInt("gid");
        // A repeated "id" replaces the earlier fixture; only shapes that decoded get this far, so
        // a skipped one does not displace a good one.
        out[id] = std::move(def);
    }
    return out;
}

const fw::ClassInfo& SpriteReader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<SpriteReader>("com.brisane.io.SpriteReader", &fw::Object::staticClassInfo())
            .ctor()
            .method("accepts", &SpriteReader::accepts)
            .build();
    return info;
}

} // namespace brisane
