#pragma once
// One tile of a tileset: its collision shape ID, free text for scripts, the
// frame of its picture in the tileset picture, its frame durations and,
// for an autotile, its format and one variant tile per corner layout.
//
// Animated tiles and autotiles have a picture of their own, a strip of
// frames side by side ("tileset-<tileset ID>-<tile ID>.png"), with a tile
// sheet over it (`data`, one rectangle per frame). An autotile's strip is
// the source picture of its quarter pieces; each variant gets a strip built
// from it.

#include <memory>
#include <string>
#include <vector>

#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/rt/Dynamic.h"

namespace fw {
class BitmapData;
class Tilesheet;
} // namespace fw

namespace brisane {

class AutotileFormat;
class Tileset;

class Tile : public fw::Object {
    FW_CLASS_INFO
public:
    // The size of one quarter piece after createAutotileAnimations, and the
    // piece sourceRect names last.
    static fw::Rect rect;

    int tileID = 0;
    int collisionID = 0; // negative: not solid
    std::string metadata;
    int frameIndex = 0;
    Tileset* parent = nullptr; // the owning tileset, not owned
    std::shared_ptr<AutotileFormat> autotileFormat;
    std::vector<std::shared_ptr<Tile>> autotiles; // one per variant; empty for an ordinary tile
    fw::IntMapPtr autotileMergeSet;               // kept only on autotiles
    std::shared_ptr<fw::BitmapData> pixels;       // the tile's own frame strip, or null
    std::vector<int> durations;                   // one entry: not animated
    int currFrame = 0;
    int currTime = 0;
    bool updateSource = false; // the frame changed since the tile layers last looked
    std::shared_ptr<fw::Tilesheet> data; // over `pixels`, one rectangle per frame

    Tile(int tileID, int collisionID, std::string metadata, int frameIndex, std::vector<int> durations,
         std::shared_ptr<AutotileFormat> autotileFormat, fw::IntMapPtr autotileMergeSet, Tileset* parent);

    // Advances the animation by `elapsed` milliseconds: at most one frame per
    // call, the surplus carried into the next frame; nothing while paused or
    // for a negative or not finite time.
    virtual void update(double elapsed);
    // The current frame in the tile's own strip, for tiles of w x h game pixels.
    virtual fw::Rect getSource(int w, int h) const;
    // Fetches the tile's strip (animated tiles and autotiles) and builds the
    // variants' strips from it.
    virtual void loadGraphics();
    virtual void unloadGraphics();
    // Takes `img` as the tile's strip with one sheet rectangle per frame;
    // nothing for null. Leaves `currFrame` at the last frame.
    virtual void loadAnimationPixels(const std::shared_ptr<fw::BitmapData>& img);
    // One strip per variant of `format`, in variant order, assembled from the
    // quarter pieces of the source picture `img` (one block of
    // tilesAcross x tilesDown tiles per frame, side by side). Strips start
    // transparent; a variant without a corner layout keeps an empty strip.
    virtual std::vector<std::shared_ptr<fw::BitmapData>> createAutotileAnimations(const fw::BitmapData& img,
                                                                                  const AutotileFormat& format);
    // `rect` moved to the quarter piece at `corner` (in quarter sizes), plus
    // `offset` pixels to the right.
    virtual const fw::Rect& sourceRect(const fw::Point& corner, int offset);

    bool isAnimated() const { return durations.size() > 1; }
    bool isAutotile() const { return !autotiles.empty(); }
    // The variant to draw for a cell's autotile index: the format's default
    // variant for an index out of range; null for an ordinary tile.
    Tile* variantFor(int index) const;
    // Asset cache key and path of the tile's strip.
    std::string stripKey() const;
    std::string stripPath() const;
};

} // namespace brisane
