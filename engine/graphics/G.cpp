/*
 * Turns drawing calls in game units into calls on a graphics object in screen pixels. The origin
 * x, y is set first, through translateToScreen, translateToActor or moveTo, and the drawing
 * operations add their own scaled coordinates to it. Single shapes go through shape(), which sets
 * the line style, draws and clears the style again. Polygons span several calls, begin, add
 * points, end, and hold the camera shift in x and y in between. Images are drawn as a sheet of one
 * tile, and text through the font's glyph data.
 */
#include "engine/graphics/G.h"

#include <cmath>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"
#include "framework/display/Sprite.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

namespace brisane {

fw::Dynamic G::fontCache;

namespace {
// The actor's top-left in pixels, as the engine places the origin for it.
fw::Point actorTopLeft(const Actor& a, double scaleX, double scaleY)
{
    // With smooth movement, half the cached size, rounded down, and the current offset come off
    // the drawn position before scaling. A drawX of 100, width 33, offset 0 and scale 2 give 2 *
    // (100 - 16) = 168.
    if (a.smoothMove)
        return {scaleX * (a.drawX - std::floor(a.cacheWidth * 0.5) - a.currOffset.x),
                scaleY * (a.drawY - std::floor(a.cacheHeight * 0.5) - a.currOffset.y)};
    return {a.colX * scaleX, a.colY * scaleY};
}

fw::ArrayPtr toArray(const std::vector<double>& v)
{
    auto a = fw::newArray();
    a->reserve(v.size());
    for (double d : v) a->push_back(d);
    return a;
}
} // namespace

// The scale is read once, so a later change of Engine::SCALE does not reach scaleX and scaleY.
// font can copy defaultFont because defaultFont is declared, and so initialised, before it.
G::G()
    : defaultFont(std::make_shared<Font>(-1, 0, "", true)), scaleX(Engine::SCALE), scaleY(Engine::SCALE),
      font(defaultFont)
{
}

// Actor mode with a null actor counts as not on the HUD and is shifted too.
bool G::shiftApplies() const { return drawActor && (!actor || !actor->isHUD); }

void G::strokeStyle()
{
    if (strokeSize == 0) graphics->lineStyle();
    else graphics->lineStyle(strokeSize, uint32_t(strokeColor), alpha);
}

// The shift goes into local copies, so x and y are the same after the call. draw runs only when
// graphics is set, which is why the lambdas below use it without a check. The last lineStyle()
// keeps this outline from carrying over to whatever is drawn next.
template <class F> void G::shape(bool fill, F&& draw)
{
    if (!graphics) return;
    double ox = x, oy = y;
    if (shiftApplies()) {
        ox += Engine::cameraX;
        oy += Engine::cameraY;
    }
    strokeStyle();
    if (fill) graphics->beginFill(uint32_t(fillColor), alpha);
    draw(ox, oy);
    if (fill) graphics->endFill();
    graphics->lineStyle();
}

void G::resetGraphicsSettings()
{
    alpha = 1;
    strokeSize = 0;
    fillColor = 0;
    strokeColor = 0;
    font = defaultFont;
}

void G::setFont(const std::shared_ptr<Font>& f)
{
    // Null is ignored and keeps the current font; resetFont is the way back to the default.
    if (f && f != font) font = f;
}

void G::resetFont() { font = defaultFont; }

void G::startGraphics()
{
    // The shift is added to x and y themselves, so endGraphics must follow with the camera,
    // drawActor and actor unchanged; otherwise it subtracts something other than what was added
    // here.
    if (shiftApplies()) {
        x += Engine::cameraX;
        y += Engine::cameraY;
    }
    if (graphics) strokeStyle();
}

void G::endGraphics()
{
    if (shiftApplies()) {
        x -= Engine::cameraX;
        y -= Engine::cameraY;
    }
    if (graphics) graphics->lineStyle();
}

void G::translate(double dx, double dy)
{
    // Adds to the origin: two calls with dx 5 at scale 2 move it by 20 pixels in all.
    x += dx * scaleX;
    y += dy * scaleY;
}

void G::moveTo(double px, double py)
{
    // Sets the origin anew instead of adding to it. For an actor the point counts from its
    // top-left: a left edge at 168, px 5 and scale 2 give x = 178. In actor mode without an actor
    // the origin stays as it was.
    if (drawActor) {
        if (!actor) return;
        const fw::Point p = actorTopLeft(*actor, scaleX, scaleY);
        x = p.x + px * scaleX;
        y = p.y + py * scaleY;
    } else {
        x = px * scaleX;
        y = py * scaleY;
    }
}

void G::translateToScreen()
{
    // Leaving actor mode also ends the camera shift, and later moveTo calls count from the
    // screen's corner.
    drawActor = false;
    actor = nullptr;
    x = 0;
    y = 0;
}

void G::translateToActor(Actor* a)
{
    drawActor = true;
    actor = a;
    // With a null actor the old origin stays while drawActor is on, so moveTo has no effect until
    // an actor is given.
    if (!a) return;
    const fw::Point p = actorTopLeft(*a, scaleX, scaleY);
    x = p.x;
    y = p.y;
}

void G::drawLine(double x1, double y1, double x2, double y2)
{
    shape(false, [&](double ox, double oy) {
        graphics->moveTo(ox + x1 * scaleX, oy + y1 * scaleY);
        graphics->lineTo(ox + x2 * scaleX, oy + y2 * scaleY);
    });
}

void G::drawRect(double px, double py, double w, double h)
{
    shape(false, [&](double ox, double oy) { graphics->drawRect(ox + px * scaleX, oy + py * scaleY, w * scaleX, h * scaleY); });
}

void G::fillRect(double px, double py, double w, double h)
{
    shape(true, [&](double ox, double oy) { graphics->drawRect(ox + px * scaleX, oy + py * scaleY, w * scaleX, h * scaleY); });
}

void G::drawRoundRect(double px, double py, double w, double h, double r)
{
    shape(false, [&](double ox, double oy) {
        graphics->drawRoundRect(ox + px * scaleX, oy + py * scaleY, w * scaleX, h * scaleY, r, r);
    });
}

void G::fillRoundRect(double px, double py, double w, double h, double r)
{
    shape(true, [&](double ox, double oy) {
        graphics->drawRoundRect(ox + px * scaleX, oy + py * scaleY, w * scaleX, h * scaleY, r, r);
    });
}

void G::drawCircle(double px, double py, double r)
{
    // The radius takes scaleX alone, so the circle stays round even if the two scales differ.
    shape(false, [&](double ox, double oy) { graphics->drawCircle(ox + px * scaleX, oy + py * scaleY, r * scaleX); });
}

void G::fillCircle(double px, double py, double r)
{
    shape(true, [&](double ox, double oy) { graphics->drawCircle(ox + px * scaleX, oy + py * scaleY, r * scaleX); });
}

void G::fillPixel(double px, double py)
{
    if (!graphics) return;
    const double s = Engine::SCALE;
    // Offset and side are each cut to whole pixels. At a SCALE of 2, pixel (3, 1) becomes a 2 by 2
    // square at offset (6, 2). This uses Engine::SCALE, not scaleX and scaleY.
    const double side = std::trunc(s);
    double ox = x, oy = y;
    if (shiftApplies()) {
        ox += Engine::cameraX;
        oy += Engine::cameraY;
    }
    strokeStyle();
    graphics->lineStyle(); // a pixel is never outlined
    graphics->beginFill(uint32_t(fillColor), alpha);
    graphics->drawRect(ox + std::trunc(px * s), oy + std::trunc(py * s), side, side);
    graphics->endFill();
    graphics->lineStyle();
}

void G::beginPolygon(bool outline)
{
    drawPoly = outline;
    // The choice is stored so that endDrawingPolygon removes the shift only if it was added, even
    // when drawActor or actor changes in between. The camera must not move until then, since its
    // current position is what gets subtracted.
    polygonShifted_ = shiftApplies();
    if (polygonShifted_) {
        x += Engine::cameraX;
        y += Engine::cameraY;
    }
    if (graphics) {
        strokeStyle();
        graphics->moveTo(x, y);
    }
    pointCounter = 0;
}

void G::beginDrawPolygon() { beginPolygon(true); }
void G::beginFillPolygon() { beginPolygon(false); }

void G::addPointToPolygon(double px, double py)
{
    px *= scaleX;
    py *= scaleY;
    // The pen moves to the first point before the fill begins, so the shape starts there and not
    // at the origin, where beginPolygon left the pen. The scaled point is kept for the closing
    // line.
    if (pointCounter == 0) {
        firstX = px;
        firstY = py;
        if (graphics) {
            graphics->moveTo(x + px, y + py);
            if (!drawPoly) graphics->beginFill(uint32_t(fillColor), alpha);
        }
    }
    ++pointCounter;
    if (graphics) graphics->lineTo(x + px, y + py);
}

void G::endDrawingPolygon()
{
    if (graphics) {
        // Two or more points get a line back to the first; a single point has nothing to close.
        if (pointCounter >= 2) graphics->lineTo(x + firstX, y + firstY);
        // A fill begun by the first point ends here, closed or not.
        if (!drawPoly && pointCounter >= 1) graphics->endFill();
    }
    if (polygonShifted_) {
        x -= Engine::cameraX;
        y -= Engine::cameraY;
        // Cleared so that a second call does not subtract the shift again.
        polygonShifted_ = false;
    }
    if (graphics) graphics->lineStyle();
}

void G::drawImage(const std::shared_ptr<fw::BitmapData>& img, double px, double py, double angle)
{
    if (!img) return;
    const double sx = scaleX * px, sy = scaleY * py;
    rect = {0, 0, double(img->width()), double(img->height())};
    point = {x + sx, y + sy};
    if (shiftApplies()) {
        point.x += Engine::cameraX;
        point.y += Engine::cameraY;
    }
    if (!canvas) return;
    fw::Tilesheet sheet(img);
    // The whole image is the only tile, hence index 0 in the tile data. With point2 at (0, 0) as
    // the tile's centre, the image's top-left lands on point and is also the pivot of the
    // rotation.
    sheet.addTileRect(rect, point2);
    // The list must match the flags: x, y, tile index, the angle only if rotation is on, then the
    // alpha. An alpha of 0.5 goes in as 127/255.
    data.assign({point.x, point.y, 0});
    int flags = fw::Tilesheet::TILE_ALPHA;
    if (!std::isnan(angle) && angle != 0) {
        data.push_back(angle);
        flags |= fw::Tilesheet::TILE_ROTATION;
    }
    // The tile alpha is the context's opacity in whole 1/255 steps.
    data.push_back(std::trunc(alpha * 255) / 255);
    sheet.drawTiles(canvas->graphics, data, Config::getBool("antialias"), flags);
}

void G::drawString(const std::string& text, double px, double py)
{
    if (!font) font = defaultFont;
    double dx = x + scaleX * px, dy = y + scaleY * py;
    if (shiftApplies()) {
        dx += Engine::cameraX;
        dy += Engine::cameraY;
    }
    // Emptied before the checks, so a call that cannot draw leaves no glyphs of an earlier string
    // behind.
    drawData.clear();
    if (!font || !font->font || !graphics) return;
    // The casts drop the fraction toward zero, so text starts on a whole pixel: 10.7 becomes 10.
    font->font->render(drawData, text, 0, alpha, int32_t(dx), int32_t(dy), font->letterSpacing, font->fontScale, false);
    font->font->drawText(*graphics, drawData);
}

// Unsigned arithmetic keeps the shift into the top byte well defined. The alpha is added, not
// merged, so rgb should have an empty top byte: 0x123456 with 255 gives 0xFF123456.
int32_t G::toARGB(int32_t rgb, int32_t a) { return int32_t(uint32_t(rgb) + (uint32_t(a) << 24)); }

const fw::ClassInfo& G::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        fw::ClassInfo i =
        fw::ClassBuilder<G>("com.brisane.graphics.G", &fw::Object::staticClassInfo())
            .ctor()
            .field("defaultFont", &G::defaultFont)
            .field("canvas", &G::canvas)
            .field("x", &G::x)
            .field("y", &G::y)
            .field("scaleX", &G::scaleX)
            .field("scaleY", &G::scaleY)
            .field("alpha", &G::alpha)
            .field("strokeSize", &G::strokeSize)
            .field("fillColor", &G::fillColor)
            .field("strokeColor", &G::strokeColor)
            .field("font", &G::font)
            .field("drawPoly", &G::drawPoly)
            .field("pointCounter", &G::pointCounter)
            .field("firstX", &G::firstX)
            .field("firstY", &G::firstY)
            .field("drawActor", &G::drawActor)
            .field("actor", &G::actor)
            .field("fontData", &G::fontData)
            .field("mtx", &G::mtx)
            .staticField("fontCache", &G::fontCache)
            .method("resetGraphicsSettings", &G::resetGraphicsSettings)
            .method("setFont", &G::setFont)
            .method("startGraphics", &G::startGraphics)
            .method("endGraphics", &G::endGraphics)
            .method("translate", &G::translate)
            .method("moveTo", &G::moveTo)
            .method("translateToScreen", &G::translateToScreen)
            .method("translateToActor", &G::translateToActor)
            .method("drawString", &G::drawString)
            .method("drawLine", &G::drawLine)
            .method("fillPixel", &G::fillPixel)
            .method("drawRect", &G::drawRect)
            .method("fillRect", &G::fillRect)
            .method("drawRoundRect", &G::drawRoundRect)
            .method("fillRoundRect", &G::fillRoundRect)
            .method("drawCircle", &G::drawCircle)
            .method("fillCircle", &G::fillCircle)
            .method("beginFillPolygon", &G::beginFillPolygon)
            .method("endDrawingPolygon", &G::endDrawingPolygon)
            .method("beginDrawPolygon", &G::beginDrawPolygon)
            .method("addPointToPolygon", &G::addPointToPolygon)
            .method("drawImage", &G::drawImage)
            .method("toARGB", &G::toARGB)
            .method("resetFont", &G::resetFont)
            .build();
        // The blend mode by its name ("NORMAL"); the scratch lists as copies.
        i.addField("blendMode",
                   {[](fw::Object& o) { return fw::Dynamic(fw::blendModeName(static_cast<G&>(o).blendMode)); },
                    [](fw::Object& o, const fw::Dynamic& v) {
                        // A name that blendModeFromName does not know selects NORMAL instead of
                        // failing.
                        static_cast<G&>(o).blendMode =
                            fw::blendModeFromName(v.isNull() ? "" : v.toString()).value_or(fw::BlendMode::NORMAL);
                    }});
        // There is no setter, and changing the returned array leaves the context's own list as it
        // was.
        i.addField("data", {[](fw::Object& o) { return fw::Dynamic(toArray(static_cast<G&>(o).data)); }, {}});
        i.addField("drawData", {[](fw::Object& o) { return fw::Dynamic(toArray(static_cast<G&>(o).drawData)); }, {}});
        return i;
    }();
    return info;
}

} // namespace brisane
