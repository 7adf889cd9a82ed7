/*
 * Runs a tile's animation clock and prepares the pictures it is drawn from. The constructor
 * creates an autotile's variants first and then loads graphics if the tileset's atlas is active;
 * loadGraphics fetches the strip and either uses it directly or cuts it into one strip per variant
 * through createAutotileAnimations. Both ways end in loadAnimationPixels, which lays a tile sheet
 * over the strip. Later, update moves currFrame on and raises updateSource for the layers that
 * draw the tile.
 */
#include "engine/models/scene/Tile.h"

#include <algorithm>
#include <cmath>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Tileset.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// Shared by all tiles as scratch space: its size is set once per createAutotileAnimations call,
// its position by each sourceRect call.
fw::Rect Tile::rect;

// The parameters hide the members of the same name, and metadata and durations have been moved
// from by the time the body runs, hence the this-> in it.
Tile::Tile(int tileID, int collisionID, std::string metadata, int frameIndex, std::vector<int> durations,
           std::shared_ptr<AutotileFormat> autotileFormat, fw::IntMapPtr autotileMergeSet, Tileset* parent)
    : tileID(tileID), collisionID(collisionID), metadata(std::move(metadata)), frameIndex(frameIndex),
      parent(parent), durations(std::move(durations))
{
    const auto& atlases = GameModel::get()->atlases;
    auto atlas = parent ? atlases.find(parent->atlasID) : atlases.end();
    if (autotileFormat) {
        this->autotileFormat = std::move(autotileFormat);
        this->autotileMergeSet = std::move(autotileMergeSet);
        // Variants are made with a null format, so they create no variants of their own. They
        // share the tile ID and parent, and therefore the strip key.
        const int variants = this->autotileFormat->autotileArrayLength;
        autotiles.reserve(size_t(std::max(0, variants)));
        for (int i = 0; i < variants; ++i)
            autotiles.push_back(std::make_shared<Tile>(this->tileID, this->collisionID, this->metadata,
                                                       this->frameIndex, this->durations, nullptr, nullptr, parent));
    }
    // Must come after the variants exist, because loadGraphics hands each of them its strip.
    if (atlas != atlases.end() && atlas->second->active) loadGraphics();
    // Loading leaves currFrame at the last frame, so the animation is set back to its start here.
    currFrame = 0;
    currTime = 0;
    updateSource = false;
}

std::string Tile::stripKey() const
{
    return std::to_string(parent ? parent->ID : 0) + "-" + std::to_string(tileID) + ".png";
}

std::string Tile::stripPath() const
{
    return "assets/graphics/" + Engine::IMG_BASE + "/tileset-" + stripKey();
}

// The range test also rejects NaN, and its upper limit keeps the conversion to int in range.
void Tile::update(double elapsed)
{
    const int frames = int(durations.size());
    if (frames <= 1 || Engine::paused || !(elapsed >= 0 && elapsed < 1e9)) return;
    // Fractions of a millisecond are dropped: 16.9 counts as 16.
    currTime += int(std::floor(elapsed));
    // A negative duration (a damaged file) counts as 0 rather than piling up time.
    const int d = currFrame >= 0 && currFrame < frames ? std::max(0, durations[size_t(currFrame)]) : 0;
    // With a duration of 100 and currTime at 95, 16 ms make 111: the next frame starts with 11
    // already used. Exactly 100 still shows the old frame.
    if (currTime > d) {
        currTime -= d;
        updateSource = true;
        if (++currFrame >= frames || currFrame < 0) currFrame = 0;
    }
}

// The strip is measured in scaled pixels: frame 2 of a 32 pixel wide tile at scale 2 starts at x =
// 128 and is 64 wide.
fw::Rect Tile::getSource(int w, int h) const
{
    const double s = Engine::SCALE;
    return {currFrame * w * s, 0, w * s, h * s};
}

void Tile::loadGraphics()
{
    if (!isAnimated() && !autotileFormat) return; // no strip: drawn from the tileset picture
    std::shared_ptr<fw::BitmapData> strip = parent ? Data::get()->getGraphicAsset(stripKey(), stripPath()) : nullptr;
    if (!autotileFormat) {
        loadAnimationPixels(strip);
        return;
    }
    // Without its source picture an autotile's variants stay without strips
    // and are drawn from the tileset picture like a plain tile.
    if (!strip) return;
    // The list is empty when the picture or format gives no usable tile size; the variants then
    // keep what they had.
    std::vector<std::shared_ptr<fw::BitmapData>> strips = createAutotileAnimations(*strip, *autotileFormat);
    for (size_t i = 0; i < strips.size() && i < autotiles.size(); ++i) autotiles[i]->loadAnimationPixels(strips[i]);
}

// Variants are cleared directly and the cached strip is removed once, since they share this tile's
// key.
void Tile::unloadGraphics()
{
    pixels = nullptr;
    data = nullptr;
    for (const auto& v : autotiles) {
        v->pixels = nullptr;
        v->data = nullptr;
    }
    if ((isAnimated() || isAutotile()) && Data::instance && Data::instance->resourceAssets)
        Data::instance->resourceAssets->remove(stripKey());
}

void Tile::loadAnimationPixels(const std::shared_ptr<fw::BitmapData>& img)
{
    if (!img) return;
    pixels = img;
    data = std::make_shared<fw::Tilesheet>(img);
    const int w = parent ? parent->tileWidth : 0, h = parent ? parent->tileHeight : 0;
    for (size_t i = 0; i < durations.size(); ++i) {
        // getSource reads currFrame, so the loop steps the member itself to get one rectangle per
        // frame.
        currFrame = int(i);
        data->addTileRect(getSource(w, h));
    }
}

// For a 384 x 128 picture with 2 frames and a format of 3 x 2 tiles, a tile is 64 x 64 and a
// quarter 32 x 32, so each variant's strip is 128 x 64.
std::vector<std::shared_ptr<fw::BitmapData>> Tile::createAutotileAnimations(const fw::BitmapData& img,
                                                                            const AutotileFormat& format)
{
    std::vector<std::shared_ptr<fw::BitmapData>> out;
    const int frames = int(durations.size());
    if (frames == 0 || format.tilesAcross <= 0 || format.tilesDown <= 0) return out;
    const int w = int(double(img.width()) / frames / format.tilesAcross);
    const int h = int(double(img.height()) / format.tilesDown);
    if (w <= 0 || h <= 0) return out;
    const int qw = int(w * 0.5), qh = int(h * 0.5);
    rect.width = qw;
    rect.height = qh;
    out.reserve(format.animCorners.size());
    for (const auto& c : format.animCorners) {
        // Filled opaque white: a column no quarter covers (odd sizes) shows white.
        auto strip = std::make_shared<fw::BitmapData>(w * frames, h, true, 0xFFFFFFFF);
        if (c) {
            for (int f = 0; f < frames; ++f) {
                // Start of this frame's block in the source: in the example above, 3 * 64 * 1 =
                // 192 for the second frame.
                const int off = format.tilesAcross * w * f;
                const double x = double(f * w);
                // sourceRect returns the shared rect, so each piece has to be copied before the
                // next one is asked for.
                strip->copyPixels(img, sourceRect(c->tl, off), {x, 0});
                strip->copyPixels(img, sourceRect(c->tr, off), {x + qw, 0});
                strip->copyPixels(img, sourceRect(c->br, off), {x + qw, double(qh)});
                strip->copyPixels(img, sourceRect(c->bl, off), {x, double(qh)});
            }
        }
        // A variant without a layout still takes its place in the list, so that strip i belongs to
        // variant i.
        out.push_back(std::move(strip));
    }
    return out;
}

// Needs the quarter size already in rect. With 32 x 32 quarters, corner (2, 1) and offset 192 give
// x = 256 and y = 32.
const fw::Rect& Tile::sourceRect(const fw::Point& corner, int offset)
{
    rect.x = rect.width * corner.x + offset;
    rect.y = rect.height * corner.y;
    return rect;
}

// If the format's default is out of range as well, variant 0 is used, so an autotile gets a
// non-null result. The pointer stays owned by autotiles.
Tile* Tile::variantFor(int index) const
{
    if (autotiles.empty()) return nullptr;
    if (index < 0 || size_t(index) >= autotiles.size()) {
        index = autotileFormat ? autotileFormat->defaultAnimationIndex : 0;
        if (index < 0 || size_t(index) >= autotiles.size()) index = 0;
    }
    return autotiles[size_t(index)].get();
}

const fw::ClassInfo& Tile::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Tile>("com.brisane.models.scene.Tile", &fw::Object::staticClassInfo())
                                          .field("tileID", &Tile::tileID)
                                          .field("collisionID", &Tile::collisionID)
                                          .field("metadata", &Tile::metadata)
                                          .field("frameIndex", &Tile::frameIndex)
                                          .field("parent", &Tile::parent)
                                          .field("autotileFormat", &Tile::autotileFormat)
                                          .field("autotileMergeSet", &Tile::autotileMergeSet)
                                          .field("pixels", &Tile::pixels)
                                          .field("currFrame", &Tile::currFrame)
                                          .field("currTime", &Tile::currTime)
                                          .field("updateSource", &Tile::updateSource)
                                          .field("data", &Tile::data)
                                          .method("update", &Tile::update)
                                          .method("loadGraphics", &Tile::loadGraphics)
                                          .method("unloadGraphics", &Tile::unloadGraphics)
                                          .method("loadAnimationPixels", &Tile::loadAnimationPixels)
                                          .build();
    return info;
}

} // namespace brisane
