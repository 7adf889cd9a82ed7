// The scripting interface: pictures made, edited and shown by game scripts.
//
// Positions and sizes from scripts are game units; each operation turns
// them into pixels once, int(v * Engine::SCALE). Pixel edits run on the
// CPU; scaled, blended and text drawing go through the framework's
// off-screen drawing. Sizes read from scripts or texts are checked before a
// picture is made.

#include <cmath>
#include <limits>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/WebRequest.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/utils/Encodings.h"
#include "framework/display/Stage.h"
#include "framework/rt/Trace.h"
#include "framework/tween/Actuate.h"

namespace brisane {

namespace {

using Image = std::shared_ptr<fw::BitmapData>;
using Wrapper = std::shared_ptr<BitmapWrapper>;

// Pictures made from script values stay within these.
constexpr int kMaxSide = 16384;
// 2^26 is 67,108,864 pixels, or 256 MiB at four bytes each. It is tighter than the side limit
// alone: 8192 x 8192 just fits, 16384 x 16384 does not.
constexpr int64_t kMaxPixels = int64_t(1) << 26;

// The sides are tested before the product, so w * h is at most 2^28 when it is computed and can't
// overflow, even for huge numbers read from a text.
bool saneSize(int64_t w, int64_t h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels; }

// Converting NaN or an out-of-range double to int is undefined in C++, so NaN becomes 0 and large
// values, infinities included, stop at the int limits. Others are cut toward zero: 2.7 gives 2 and
// -2.7 gives -2.
int truncated(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}

// Game units to pixels.
int px(double v) { return truncated(v * Engine::SCALE); }

// The full area of a picture in its own pixels, used as the fill area and as the copy source.
fw::Rect whole(const fw::BitmapData& img) { return {0, 0, double(img.width()), double(img.height())}; }

// A pixel is one 32-bit value with alpha in the top byte and red, green and blue below it; the
// masks 0xFF000000 and 0xFFFFFF further down rely on this order.
uint32_t alphaOf(uint32_t p) { return p >> 24; }

bool antialias() { return Config::getBool("antialias"); }

// Raises the script error for a null object. Calls that use it fail loudly on a missing picture,
// while most edits and order changes simply return.
void needs(const void* p)
{
    if (!p) fw::throwNullObject();
}

// Takes pixels, so callers convert first. The antialias setting is read at this moment; a picture
// already placed isn't updated here when the setting changes.
void place(const Wrapper& img, double x, double y)
{
    img->set_imgX(x);
    img->set_imgY(y);
    img->set_smoothing(antialias());
}

// Common path of the image tweens: a null picture throws before a tween is made. The tween is
// returned by reference so that moveImageTo can add its update callback.
fw::Tween& tweenImage(const Wrapper& img, double duration, fw::Tween::Properties properties, const fw::Dynamic& easing)
{
    needs(img.get());
    return fw::Actuate::tween(img, duration, properties, true).ease(easing);
}

} // namespace

// ---- obtaining image data -----------------------------------------------------------------------

Image Script::captureScreenshot()
{
    // A missing stage is an error, but a stage size outside the limits, such as a width of 0, only
    // gives null.
    needs(Engine::stage);
    const int w = Engine::stage->stageWidth(), h = Engine::stage->stageHeight();
    if (!saneSize(w, h)) return nullptr;
    // The picture has the stage's size in pixels, so its width and height are not divided by the
    // game scale.
    auto out = std::make_shared<fw::BitmapData>(w, h);
    out->draw(*Engine::stage);
    return out;
}

Image Script::getImageForActor(fw::Ref<Actor> actor)
{
    Image current = actor->getCurrentImage();
    if (!current) return nullptr;
    // A copy of the same size and transparency, so the script's edits don't change the picture the
    // actor is showing. Equal sizes also keep the copied pixel buffer in step with width and
    // height.
    auto copy = std::make_shared<fw::BitmapData>(current->width(), current->height(), current->transparent(), 0);
    copy->mutablePixels() = current->pixels();
    return copy;
}

Image Script::getExternalImage(const std::string& fileName)
{
    // Built before the checks because the traces quote it. The name test refuses ".." anywhere, so
    // "a..png" is turned down as well as "../a.png"; names in subfolders pass.
    const std::string path = "assets/data/" + fileName;
    // Only files of the data folder: no way up and out of it.
    if (fileName.empty() || fileName.front() == '/' || fileName.find("..") != std::string::npos) {
        fw::trace(fw::Pos{"Script", __LINE__}, "Could not load image \"" + path + "\": not a file of assets/data");
        return nullptr;
    }
    Image img = fw::BitmapData::fromFile(path);
    // The error text is read right after the failed load, since it is kept by the class and not by
    // the picture.
    if (!img)
        fw::trace(fw::Pos{"Script", __LINE__}, "Could not load image \"" + path + "\": " + fw::BitmapData::lastError());
    return img;
}

void Script::loadImageFromURL(const std::string& url, fw::Callable onComplete)
{
    // The callback is taken out as a value so that the lambda below can own a copy; a null
    // callback throws before a request is started.
    const fw::Dynamic fn = onComplete.value;
    if (fn.isNull()) fw::throwNullObject();
    std::string error;
    // fn and url are captured by value because the answer may come after this function has
    // returned and its parameters are gone. error is filled for the start itself, a failed answer
    // brings its own text in r.error.
    const bool started = WebRequest::start(
        url, std::nullopt,
        [fn, url](const WebRequest::Result& r) {
            Image img;
            // A successful request can still hold something that is no picture; img then stays
            // null and the trace names the decoder's error instead of the request's.
            if (r.ok) img = fw::BitmapData::fromBytes(std::vector<uint8_t>(r.data.begin(), r.data.end()));
            if (!img) {
                fw::trace(fw::Pos{"Script", __LINE__},
                          "Could not load image from \"" + url + "\": " +
                              (r.ok ? "not a picture (" + fw::BitmapData::lastError() + ")" : r.error));
                // The script's callback runs only with a picture. On failure it isn't called, and
                // the trace is the only sign.
                return;
            }
            fn(fw::Conv<Image>::to(img));
        },
        error);
    // When the request can't even start, the callback isn't called either.
    if (!started) fw::trace(fw::Pos{"Script", __LINE__}, "Could not load image: " + error);
}

Image Script::getSubImage(const Image& img, double x, double y, double w, double h)
{
    // All four values are scaled: at scale 2, the area 5, 5, 10, 10 is the pixel area 10, 10, 20,
    // 20.
    const int X = px(x), Y = px(y), W = px(w), H = px(h);
    // A missing picture, a corner outside it or an unusable size gives a new 1 x 1 picture instead
    // of null, so callers can't detect failure by a null test. Only the corner must lie inside;
    // width and height may reach past the edge.
    if (!img || X < 0 || Y < 0 || X >= img->width() || Y >= img->height() || !saneSize(W, H))
        return std::make_shared<fw::BitmapData>(1, 1);
    auto out = std::make_shared<fw::BitmapData>(W, H);
    // dummyRect and dummyPoint are scratch space shared with drawImageOnImage; they are filled
    // right before use and hold nothing between calls.
    dummyRect = fw::Rect{double(X), double(Y), double(W), double(H)};
    dummyPoint = fw::Point{0, 0};
    out->copyPixels(*img, dummyRect, dummyPoint, false);
    return out;
}

Image Script::resizeImage(const Image& img, double xScale, double yScale, bool smoothing)
{
    if (!img) return nullptr;
    // Sizes are cut to whole pixels: 33 wide at 0.5 is 16.5 and becomes 16.
    const double w = std::trunc(img->width() * xScale), h = std::trunc(img->height() * yScale);
    // The test is written as a negated "greater than 0" because comparisons with NaN are false, so
    // a NaN scale is refused together with zero and negative ones. A size that was cut to 0 is
    // refused too.
    if (!(w > 0 && h > 0 && saneSize(int64_t(w), int64_t(h)))) {
        fw::trace(fw::Pos{"Script", __LINE__}, "resizeImage: no picture of that size");
        return nullptr;
    }
    auto out = std::make_shared<fw::BitmapData>(int(w), int(h), true, 0);
    fw::Matrix m;
    // The matrix keeps the exact scale, not the rounded size, so in the case of 16.5 the last half
    // pixel falls outside the picture.
    m.scale(xScale, yScale);
    out->draw(img, m, fw::BlendMode::NORMAL, std::nullopt, smoothing);
    return out;
}

Image Script::imageFromText(const std::string& text)
{
    std::vector<std::string> pieces;
    // Splits at every comma; the last piece runs to the end of the text. Even an empty text gives
    // one empty piece.
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Reads a piece as a decimal number. A missing piece or one without digits gives 0, which
    // saneSize then refuses; reading stops at the first other character, so "12px" counts as 12.
    auto number = [&](size_t i) -> int64_t {
        if (i >= pieces.size()) return 0;
        const char* s = pieces[i].c_str();
        char* end = nullptr;
        const long long v = std::strtoll(s, &end, 10);
        return end == s ? 0 : int64_t(v);
    };
    const int64_t w = number(0), h = number(1);
    const std::vector<uint8_t> bytes = Encodings::fromBase64(pieces.size() > 2 ? pieces[2] : std::string());
    // The size is checked first, so w * h * 4 can't overflow. The byte count must match exactly: 2
    // x 1 needs 8 bytes, and 7 or 9 are refused.
    if (!saneSize(w, h) || int64_t(bytes.size()) != w * h * 4) {
        fw::trace(fw::Pos{"Script", __LINE__},
                  "imageFromText: a " + std::to_string(w) + " x " + std::to_string(h) + " image needs " +
                      (saneSize(w, h) ? std::to_string(w * h * 4) : std::string("a sane size and its")) +
                      " bytes, the text holds " + std::to_string(bytes.size()));
        return nullptr;
    }
    auto out = std::make_shared<fw::BitmapData>(int(w), int(h), true, 0);
    std::vector<uint32_t>& p = out->mutablePixels();
    // Four bytes make a pixel, in the order alpha, red, green, blue: FF 10 20 30 becomes
    // 0xFF102030. Each byte is widened to 32 unsigned bits first, as shifting a promoted int by 24
    // could reach its sign bit.
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = uint32_t(bytes[4 * i]) << 24 | uint32_t(bytes[4 * i + 1]) << 16 | uint32_t(bytes[4 * i + 2]) << 8 |
               uint32_t(bytes[4 * i + 3]);
    return out;
}

// Writes the "width,height,base64" form that imageFromText reads. Base64 contains no comma, so the
// splitting there finds exactly three pieces. No size limit applies here, so a picture above the
// limits can be written but not read back.
std::string Script::imageToText(const Image& img)
{
    needs(img.get());
    std::vector<uint8_t> bytes;
    bytes.reserve(img->pixels().size() * 4);
    // The shifts 24, 16, 8, 0 put out alpha first whatever the machine's byte order; imageFromText
    // depends on this order.
    for (uint32_t p : img->pixels())
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(p >> shift));
    return std::to_string(img->width()) + "," + std::to_string(img->height()) + "," + Encodings::toBase64(bytes);
}

// ---- showing image instances ------------------------------------------------------------------

void Script::attachImageToActor(const Wrapper& img, fw::Ref<Actor> actor, double x, double y, int pos)
{
    if (!img) return;
    Actor& a = *actor;
    // Position 2 puts the picture at index 0, behind the actor's other children; any other value
    // puts it on top.
    if (pos == 2) a.addChildAt(img, 0);
    else a.addChild(img);
    // The actor's size is taken times the scale twice.
    const double S = Engine::SCALE;
    // Half the actor's size is subtracted so that x and y count from its centre. Width 40 and x 10
    // give 10 - 20 = -10 at scale 1, and 20 - 80 = -60 at scale 2.
    place(img, px(x) - a.getWidth() * S * S * 0.5, px(y) - a.getHeight() * S * S * 0.5);
    // The list is made with the first picture. removeImage takes entries out again, so both must
    // box the wrapper the same way for the search to find it.
    if (!a.attachedImages) a.attachedImages = fw::newArray();
    a.attachedImages->push_back(fw::Conv<Wrapper>::to(img));
}

void Script::attachImageToHUD(const Wrapper& img, double x, double y)
{
    if (!img) return;
    Engine& e = theEngine();
    // A missing HUD layer throws here, before the picture is added anywhere.
    needs(e.hudLayer.get());
    e.hudLayer->addChild(img);
    place(img, px(x), px(y));
}

void Script::attachImageToLayer(const Wrapper& img, int selector, const std::string& value, double x, double y,
                                int pos)
{
    if (!img) return;
    std::shared_ptr<RegularLayer> layer = theEngine().getLayer(selector, value);
    needs(layer.get());
    // Same rule as for actors: 2 means behind the other children. Here the position counts from
    // the layer's origin, with no centring.
    if (pos == 2) layer->addChildAt(img, 0);
    else layer->addChild(img);
    place(img, px(x), px(y));
}

void Script::removeImage(const Wrapper& img)
{
    if (!img) return;
    fw::DisplayObjectContainer* parent = img->parent();
    // A picture that is not attached throws, while a null picture was already let through above.
    needs(parent);
    // An actor also keeps its pictures in attachedImages; the entry must go too, or the list would
    // still hold a picture that is no longer shown. Other parents have no such list.
    if (auto* actor = dynamic_cast<Actor*>(parent); actor && actor->attachedImages) {
        fw::Array& list = *actor->attachedImages;
        const int at = fw::indexOf(list, fw::Conv<Wrapper>::to(img));
        if (at >= 0) list.erase(list.begin() + at);
    }
    parent->removeChild(img);
}

int Script::getOrderForImage(const Wrapper& img)
{
    // -1 stands for "not shown anywhere", since real orders start at 0.
    if (!img || !img->parent()) return -1;
    return img->parent()->getChildIndex(img.get());
}

void Script::setOrderForImage(const Wrapper& img, int order)
{
    if (!img || !img->parent()) return;
    // Orders outside 0 to count - 1 are ignored, not clamped. The four calls below rely on this:
    // moving the rearmost picture back asks for -1 and changes nothing, as does moving the front
    // one forward.
    if (order >= 0 && order < img->parent()->numChildren()) img->parent()->setChildIndex(img, order);
}

void Script::bringImageBack(const Wrapper& img)
{
    if (img && img->parent()) setOrderForImage(img, getOrderForImage(img) - 1);
}

void Script::bringImageForward(const Wrapper& img)
{
    if (img && img->parent()) setOrderForImage(img, getOrderForImage(img) + 1);
}

void Script::bringImageToBack(const Wrapper& img) { setOrderForImage(img, 0); }

void Script::bringImagetoFront(const Wrapper& img)
{
    // The parent is read here to find the top index, so it needs its own check; bringImageToBack
    // can leave that to setOrderForImage.
    if (img && img->parent()) setOrderForImage(img, img->parent()->numChildren() - 1);
}

void Script::setXForImage(const Wrapper& img, double x)
{
    // Keeps the fraction, unlike the attach calls, which go through px: 10.3 at scale 2 is 20.6
    // here and 20 there.
    if (img) img->set_imgX(x * Engine::SCALE);
}

void Script::setYForImage(const Wrapper& img, double y)
{
    if (img) img->set_imgY(y * Engine::SCALE);
}

void Script::setOriginForImage(const Wrapper& img, double x, double y)
{
    needs(img.get());
    // The origin is passed on as given, with no scaling at this point, and a null picture throws,
    // unlike in the two setters above.
    img->setOrigin(x, y);
}

void Script::clearFiltersForImage(const Wrapper& img)
{
    // Sets a new empty list rather than null.
    if (img) img->filters = fw::newArray();
}
void Script::setFilterForImage(const Wrapper&, const fw::Dynamic&) {}
void Script::filterImage(const Wrapper&, const fw::Dynamic&) {}

// ---- tweens of image instances ----------------------------------------------------------------

void Script::fadeImageTo(const Wrapper& img, double value, double duration, const fw::Dynamic& easing)
{
    tweenImage(img, duration, {{"alpha", value}}, easing);
}

void Script::growImageTo(const Wrapper& img, double scaleX, double scaleY, double duration, const fw::Dynamic& easing)
{
    tweenImage(img, duration, {{"scaleX", scaleX}, {"scaleY", scaleY}}, easing);
}

void Script::spinImageTo(const Wrapper& img, double angle, double duration, const fw::Dynamic& easing)
{
    tweenImage(img, duration, {{"rotation", angle}}, easing);
}

void Script::spinImageBy(const Wrapper& img, double angle, double duration, const fw::Dynamic& easing)
{
    needs(img.get());
    // The target is fixed when the call is made: 90 more from rotation 30 aims at 120. A second
    // call while the first is at 60 aims at 150, not 210.
    spinImageTo(img, img->rotation + angle, duration, easing);
}

void Script::moveImageTo(const Wrapper& img, double x, double y, double duration, const fw::Dynamic& easing)
{
    const double S = Engine::SCALE;
    // The callback holds only a weak pointer, so it doesn't keep the picture alive by itself; once
    // the picture is gone the update does nothing.
    std::weak_ptr<BitmapWrapper> weak = img;
    tweenImage(img, duration, {{"imgX", x * S}, {"imgY", y * S}}, easing).onUpdate(std::function<void()>([weak] {
        // The wrapper's position follows its image position.
        if (auto w = weak.lock()) {
            // Writing the value back looks idle, but it runs the setter, which is what moves the
            // wrapper.
            w->set_imgX(w->get_imgX());
            w->set_imgY(w->get_imgY());
        }
    }));
}

void Script::moveImageBy(const Wrapper& img, double dx, double dy, double duration, const fw::Dynamic& easing)
{
    needs(img.get());
    const double S = Engine::SCALE;
    // moveImageTo expects game units and multiplies by the scale, so the current pixel position is
    // divided first: 100 pixels at scale 2 plus 10 gives 60, which becomes 120 pixels.
    moveImageTo(img, img->get_imgX() / S + dx, img->get_imgY() / S + dy, duration, easing);
}

// ---- editing image data ------------------------------------------------------------------------

void Script::clearImage(const Image& img)
{
    // The value 0 clears alpha as well as colour.
    if (img) img->fillRect(whole(*img), 0);
}

void Script::clearImagePartially(const Image& img, double x, double y, double w, double h)
{
    // Each value is cut on its own: at scale 1, x 1.5 and width 1.5 give start 1 and width 1, so
    // only column 1 is cleared.
    if (img) img->fillRect(fw::Rect{double(px(x)), double(px(y)), double(px(w)), double(px(h))}, 0);
}

void Script::fillImage(const Image& img, int color)
{
    // Bits above the lower 24 are dropped and alpha is set to full, so the filled picture is
    // opaque whatever the script passes: 0xFF0000 is stored as 0xFFFF0000.
    if (img) img->fillRect(whole(*img), (uint32_t(color) & 0xFFFFFFu) | 0xFF000000u);
}

int Script::imageGetPixel(const Image& img, double x, double y)
{
    // Reads one pixel, the top-left of the game pixel, and drops its alpha so the result is not
    // negative. A missing picture gives 0, the same as black.
    return img ? int(img->getPixel32(px(x), px(y)) & 0xFFFFFFu) : 0;
}

void Script::imageSetPixel(const Image& img, double x, double y, int color)
{
    if (!img) return;
    // Every pixel of the game pixel: from int(x * S) up to (not including)
    // int((x + 1) * S), at least one.
    const int X = px(x), Y = px(y);
    // The end comes from the next game pixel's start, so neighbours meet without gaps at uneven
    // scales. At scale 1.5, x 0 covers pixel 0 and x 1 covers pixels 1 and 2. At scale 0.5, x 0
    // would cover nothing without the minimum of one.
    const int X2 = std::max(X + 1, px(x + 1)), Y2 = std::max(Y + 1, px(y + 1));
    const uint32_t rgb = uint32_t(color) & 0xFFFFFFu;
    // The loops are clipped to the picture, so a position partly or fully outside is allowed. Each
    // pixel keeps its alpha: a transparent one takes the colour but stays invisible.
    for (int j = std::max(Y, 0); j < std::min(Y2, img->height()); ++j)
        for (int i = std::max(X, 0); i < std::min(X2, img->width()); ++i)
            img->setPixel32(i, j, (img->getPixel32(i, j) & 0xFF000000u) | rgb);
}

void Script::imageSwapColor(const Image& img, int oldColor, int newColor)
{
    if (!img) return;
    // Both colours are made opaque, so only fully opaque pixels can match; a half-transparent
    // pixel of the same colour is left alone.
    const uint32_t from = uint32_t(oldColor) | 0xFF000000u, to = uint32_t(newColor) | 0xFF000000u;
    for (uint32_t& p : img->mutablePixels())
        if (p == from) p = to;
}

namespace {
// Mirrors the picture in place, across (horizontal) or down.
void mirror(fw::BitmapData& img, bool across)
{
    const int w = img.width(), h = img.height();
    std::vector<uint32_t>& p = img.mutablePixels();
    if (across) {
        // Pixels are stored row after row, so row y starts at y * w and reversing each row mirrors
        // the picture across.
        for (int y = 0; y < h; ++y)
            std::reverse(p.begin() + std::ptrdiff_t(y) * w, p.begin() + std::ptrdiff_t(y + 1) * w);
    } else {
        // Only the upper half is walked, as each swap settles two rows; going through all of them
        // would swap everything back. With 5 rows, 0 and 4 then 1 and 3 trade places and row 2
        // stays.
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(p.begin() + std::ptrdiff_t(y) * w, p.begin() + std::ptrdiff_t(y + 1) * w,
                             p.begin() + std::ptrdiff_t(h - 1 - y) * w);
    }
}
} // namespace

void Script::flipImageHorizontal(const Image& img)
{
    if (img) mirror(*img, true);
}

void Script::flipImageVertical(const Image& img)
{
    if (img) mirror(*img, false);
}

void Script::drawImageOnImage(const Image& source, const Image& destination, double x, double y,
                              fw::BlendMode blendMode)
{
    if (!source || !destination) return;
    const int X = px(x), Y = px(y);
    dummyRect = whole(*source);
    dummyPoint = fw::Point{double(X), double(Y)};
    // The normal mode copies pixels directly at whole positions; other modes need the drawing
    // path, because copyPixels takes no blend mode.
    if (blendMode == fw::BlendMode::NORMAL) {
        destination->copyPixels(*source, dummyRect, dummyPoint, true);
        return;
    }
    // On this path the position is taken times the scale a second time.
    const double S = Engine::SCALE;
    fw::Matrix m;
    // At scale 2, x 10 gives X 20: the normal mode puts the source at 20, this path at 40.
    m.translate(X * S, Y * S);
    destination->draw(source, m, blendMode, std::nullopt, false);
}

void Script::drawTextOnImage(const Image& img, const std::string& text, double x, double y,
                             const std::shared_ptr<Font>& font)
{
    if (!img) return;
    // A missing picture is skipped, but a missing font is an error.
    if (!font || !font->font) fw::throwNullObject();
    const int X = px(x), Y = px(y);
    // The flag is shared by all bitmap fonts, so it is set through an object whose destructor
    // clears it, even if rendering throws. It stays set until the function ends and is then false,
    // whatever it was before.
    struct SkipFlags {
        SkipFlags() { fonts::BitmapFont::skipFlags = true; }
        ~SkipFlags() { fonts::BitmapFont::skipFlags = false; }
    } skip;
    std::vector<double> data;
    // Turns the text into a list of numbers at the font's own scale; drawText below uses that list
    // to fill the sprite.
    font->font->render(data, text, 0, 1, 0, 0, 0, font->fontScale, false);
    // A copy of the list for scripts, in a new array, so an array taken after an earlier call
    // keeps its contents.
    drawData = fw::newArray();
    for (double v : data) drawData->push_back(v);
    auto sprite = std::make_shared<fw::Sprite>();
    font->font->drawText(sprite->graphics, data, true, 0);
    // The shared matrix is reset before the shift is set, so scaling or rotation from earlier use
    // can't reach the text.
    ma = fw::Matrix{};
    ma.tx = X;
    ma.ty = Y;
    img->draw(*sprite, ma);
}

namespace {

// Calls f(destination pixel, mask pixel) for every mask pixel whose place,
// with the mask's top-left at (X, Y), lies inside the destination; f returns
// the destination's new pixel.
template <class F> void throughMask(fw::BitmapData& destination, fw::BitmapData& mask, int X, int Y, F f)
{
    for (int my = 0; my < mask.height(); ++my)
        for (int mx = 0; mx < mask.width(); ++mx) {
            const int dx = X + mx, dy = Y + my;
            // The position may be negative: with X = -2, mask columns 0 and 1 are skipped and
            // column 2 lands on destination column 0. Destination pixels the mask doesn't cover
            // stay as they are.
            if (dx < 0 || dy < 0 || dx >= destination.width() || dy >= destination.height()) continue;
            const uint32_t p = destination.getPixel32(dx, dy);
            const uint32_t q = f(p, mask.getPixel32(mx, my));
            if (q != p) destination.setPixel32(dx, dy, q);
        }
}

} // namespace

void Script::clearImageUsingMask(const Image& destination, const Image& mask, double x, double y)
{
    if (!destination || !mask) return;
    throughMask(*destination, *mask, px(x), px(y), [](uint32_t p, uint32_t m) {
        // Scales alpha by the mask's transparency, rounded to nearest by the added 127. Alpha 200
        // under mask 128 gives (200 * 127 + 127) / 255 = 100. Mask 0 keeps alpha unchanged, mask
        // 255 makes it 0.
        const uint32_t a = (alphaOf(p) * (255 - alphaOf(m)) + 127) / 255;
        return (a << 24) | (p & 0xFFFFFFu);
    });
}

void Script::retainImageUsingMask(const Image& destination, const Image& mask, double x, double y)
{
    if (!destination || !mask) return;
    // The mask's alpha replaces the old one instead of being multiplied with it, so a transparent
    // pixel under an opaque mask becomes visible in its stored colour.
    throughMask(*destination, *mask, px(x), px(y),
                [](uint32_t p, uint32_t m) { return (m & 0xFF000000u) | (p & 0xFFFFFFu); });
}

// ---- by-name table ---------------------------------------------------------------------------

namespace {
// Default for scales and durations given by name; only null becomes 1, so a script's 0 stays 0.
double orOne(const fw::Dynamic& v) { return v.isNull() ? 1.0 : v.toFloat(); }

// A blend mode by name is its text ("add", "ADD"); null is NORMAL.
fw::BlendMode blendOf(const fw::Dynamic& v)
{
    if (v.isNull()) return fw::BlendMode::NORMAL;
    // An unknown name counts as NORMAL without an error, so a misspelt mode draws plainly.
    if (auto m = fw::blendModeFromName(v.toString())) return *m;
    return fw::BlendMode::NORMAL;
}
} // namespace

void Script::declareImages(Builder& b)
{
    // Entries without a lambda take the script's arguments as they are; the lambdas fill in
    // defaults for null, which the C++ methods themselves don't do.
    b.staticMethod("captureScreenshot", &Script::captureScreenshot)
        .staticMethod("getImageForActor", &Script::getImageForActor)
        .staticMethod("getExternalImage", &Script::getExternalImage)
        .staticMethod("loadImageFromURL", &Script::loadImageFromURL)
        .staticMethod("getSubImage", &Script::getSubImage)
        .staticMethod("resizeImage",
                      +[](const Image& img, const fw::Dynamic& xs, const fw::Dynamic& ys, const fw::Dynamic& smooth) {
                          // With all three null this gives a smoothed copy at the original size.
                          return resizeImage(img, orOne(xs), orOne(ys), smooth.isNull() ? true : smooth.toBool());
                      })
        .staticMethod("imageFromText", &Script::imageFromText)
        .staticMethod("imageToText", &Script::imageToText)
        .staticMethod("attachImageToActor", &Script::attachImageToActor)
        .staticMethod("attachImageToHUD", &Script::attachImageToHUD)
        .staticMethod("attachImageToLayer", &Script::attachImageToLayer)
        .staticMethod("removeImage", &Script::removeImage)
        .staticMethod("getOrderForImage", &Script::getOrderForImage)
        .staticMethod("setOrderForImage", &Script::setOrderForImage)
        .staticMethod("bringImageBack", &Script::bringImageBack)
        .staticMethod("bringImageForward", &Script::bringImageForward)
        .staticMethod("bringImageToBack", &Script::bringImageToBack)
        .staticMethod("bringImagetoFront", &Script::bringImagetoFront)
        .staticMethod("setXForImage", &Script::setXForImage)
        .staticMethod("setYForImage", &Script::setYForImage)
        .staticMethod("setOriginForImage", &Script::setOriginForImage)
        .staticMethod("clearFiltersForImage", &Script::clearFiltersForImage)
        .staticMethod("setFilterForImage", &Script::setFilterForImage)
        .staticMethod("filterImage", &Script::filterImage)
        .staticMethod("fadeImageTo",
                      +[](const Wrapper& img, double value, const fw::Dynamic& duration, const fw::Dynamic& easing) {
                          // Only the duration has a default; the target value must be given, and
                          // easing is passed on even when null. The other tween entries do the
                          // same.
                          fadeImageTo(img, value, orOne(duration), easing);
                      })
        .staticMethod("growImageTo",
                      +[](const Wrapper& img, const fw::Dynamic& sx, const fw::Dynamic& sy, const fw::Dynamic& duration,
                          const fw::Dynamic& easing) { growImageTo(img, orOne(sx), orOne(sy), orOne(duration), easing); })
        .staticMethod("spinImageTo",
                      +[](const Wrapper& img, double angle, const fw::Dynamic& duration, const fw::Dynamic& easing) {
                          spinImageTo(img, angle, orOne(duration), easing);
                      })
        .staticMethod("spinImageBy",
                      +[](const Wrapper& img, double angle, const fw::Dynamic& duration, const fw::Dynamic& easing) {
                          spinImageBy(img, angle, orOne(duration), easing);
                      })
        .staticMethod("moveImageTo",
                      +[](const Wrapper& img, double x, double y, const fw::Dynamic& duration,
                          const fw::Dynamic& easing) { moveImageTo(img, x, y, orOne(duration), easing); })
        .staticMethod("moveImageBy",
                      +[](const Wrapper& img, double x, double y, const fw::Dynamic& duration,
                          const fw::Dynamic& easing) { moveImageBy(img, x, y, orOne(duration), easing); })
        .staticMethod("clearImage", &Script::clearImage)
        .staticMethod("clearImagePartially", &Script::clearImagePartially)
        .staticMethod("fillImage", &Script::fillImage)
        .staticMethod("imageGetPixel", &Script::imageGetPixel)
        .staticMethod("imageSetPixel", &Script::imageSetPixel)
        .staticMethod("imageSwapColor", &Script::imageSwapColor)
        .staticMethod("flipImageHorizontal", &Script::flipImageHorizontal)
        .staticMethod("flipImageVertical", &Script::flipImageVertical)
        .staticMethod("drawImageOnImage",
                      +[](const Image& src, const Image& dst, double x, double y, const fw::Dynamic& mode) {
                          // The name becomes a mode here, and that choice also decides which of
                          // drawImageOnImage's two paths runs; null takes the direct copy.
                          drawImageOnImage(src, dst, x, y, blendOf(mode));
                      })
        .staticMethod("drawTextOnImage", &Script::drawTextOnImage)
        .staticMethod("clearImageUsingMask", &Script::clearImageUsingMask)
        .staticMethod("retainImageUsingMask", &Script::retainImageUsingMask);
}

} // namespace brisane
