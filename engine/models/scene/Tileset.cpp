/*
 * Fetches and releases a tileset picture and builds the padded sheet its tiles are drawn from.
 * Loading gets the picture from the asset cache, lets each defined tile load its own graphics,
 * then rebuilds the sheet from the picture. `convertPixels` writes the padded copy and
 * `getImageSourceForTile` computes rectangles in it, so both must keep the same spacing: the
 * scaled tile size plus two pixels, starting at one.
 */
#include "engine/models/scene/Tileset.h"

#include <algorithm>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/scene/Tile.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

namespace brisane {

Tileset::Tileset(int ID, int atlasID, std::string name, int framesAcross, int framesDown, int tileWidth,
                 int tileHeight, std::vector<std::shared_ptr<Tile>> tiles)
    : Resource(ID, std::move(name), atlasID), framesAcross(framesAcross), framesDown(framesDown),
      tileWidth(tileWidth), tileHeight(tileHeight), tiles(std::move(tiles))
{
    // With an inactive atlas the object holds only its measurements and tile records until
    // `loadGraphics` is called.
    if (isAtlasActive()) loadGraphics();
}

std::string Tileset::pictureKey() const { return std::to_string(ID) + ".png"; }

std::string Tileset::picturePath() const
{
    return "assets/graphics/" + Engine::IMG_BASE + "/tileset-" + std::to_string(ID) + ".png";
}

void Tileset::loadGraphics()
{
    pixels = Data::get()->getGraphicAsset(pictureKey(), picturePath());
    for (const auto& t : tiles)
        if (t) t->loadGraphics();
    // Comes last because the sheet is cut from `pixels`, which must be fetched first.
    if (!tiles.empty()) setupTilesheet();
}

void Tileset::unloadGraphics()
{
    pixels = nullptr;
    tilesheet = nullptr;
    for (const auto& t : tiles)
        if (t) t->unloadGraphics();
    // `instance` is tested directly, so unloading also works when there is no game data or no
    // asset cache. The key must be the one `loadGraphics` fetched with.
    if (Data::instance && Data::instance->resourceAssets) Data::instance->resourceAssets->remove(pictureKey());
}

void Tileset::setupTilesheet()
{
    sheetMap.clear();
    data.assign(3, 0.0);
    // Without a picture the map stays empty, so no tile ID leads to a rectangle.
    if (!pixels) return;
    tilesheet = std::make_shared<fw::Tilesheet>(convertPixels(*pixels));
    int counter = 0;
    for (const auto& t : tiles) {
        if (!t) continue;
        tilesheet->addTileRect(getImageSourceForTile(t->tileID, tileWidth, tileHeight));
        // The counter moves only for defined tiles, in step with `addTileRect`. With tiles 1 and 3
        // defined, the map holds 1 to 0 and 3 to 1.
        sheetMap[t->tileID] = counter++;
    }
}

fw::Rect Tileset::getImageSourceForTile(int index, int w, int h) const
{
    const double s = Engine::SCALE;
    fw::Rect r{0, 0, w * s, h * s};
    if (index >= 0 && size_t(index) < tiles.size() && tiles[size_t(index)]) {
        const int f = tiles[size_t(index)]->frameIndex;
        // A row count below 1 would make the division and remainder below fail.
        const int across = std::max(1, framesAcross);
        const int col = f % across, row = f / across;
        // Each frame to the left or above adds two border pixels, and the frame's own border adds
        // one. With 32-pixel tiles at scale 1 and 4 frames across, frame 6 is column 2, row 1, so
        // x = 64 + 4 + 1 = 69 and y = 32 + 2 + 1 = 35.
        r.x = col * w * s + 2 * col + 1;
        r.y = row * h * s + 2 * row + 1;
    }
    return r;
}

std::shared_ptr<fw::BitmapData> Tileset::convertPixels(const fw::BitmapData& img) const
{
    const int tw = int(tileWidth * Engine::SCALE), th = int(tileHeight * Engine::SCALE);
    // A tile size that scales to 0 gives no columns, which avoids dividing by zero. A 70-pixel
    // picture with 32-pixel tiles gives 2 columns and a copy 74 pixels wide; the last 6 source
    // columns are not copied.
    const int across = tw > 0 ? img.width() / tw : 0;
    const int down = th > 0 ? img.height() / th : 0;
    const int outW = img.width() + 2 * across;
    auto out = std::make_shared<fw::BitmapData>(outW, img.height() + 2 * down, true, 0);
    std::vector<uint32_t>& dst = out->mutablePixels();
    const std::vector<uint32_t>& src = img.pixels();
    const size_t inW = size_t(img.width()), ow = size_t(outW);
    for (int r = 0; r < down; ++r) {
        for (int c = 0; c < across; ++c) {
            const size_t x0 = size_t(c * (tw + 2) + 1), y0 = size_t(r * (th + 2) + 1);
            const size_t sx = size_t(c * tw), sy = size_t(r * th);
            // The block itself, then its left and right border columns.
            for (size_t y = 0; y < size_t(th); ++y) {
                const uint32_t* from = &src[(sy + y) * inW + sx];
                uint32_t* to = &dst[(y0 + y) * ow + x0];
                std::copy(from, from + tw, to);
                // Stays inside the row because `x0` is at least 1.
                to[-1] = from[0];
                to[tw] = from[tw - 1];
            }
            // Top and bottom border rows, without the corners.
            std::copy_n(&dst[y0 * ow + x0], size_t(tw), &dst[(y0 - 1) * ow + x0]);
            std::copy_n(&dst[(y0 + size_t(th) - 1) * ow + x0], size_t(tw), &dst[(y0 + size_t(th)) * ow + x0]);
        }
    }
    return out;
}

const fw::ClassInfo& Tileset::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Tileset>("com.brisane.models.scene.Tileset", &Resource::staticClassInfo())
            .field("framesAcross", &Tileset::framesAcross)
            .field("framesDown", &Tileset::framesDown)
            .field("tileWidth", &Tileset::tileWidth)
            .field("tileHeight", &Tileset::tileHeight)
            .field("pixels", &Tileset::pixels)
            .field("tilesheet", &Tileset::tilesheet)
            .method("setupTilesheet", &Tileset::setupTilesheet)
            .build();
    return info;
}

} // namespace brisane
