/*
 * Loads, tiles and frees the frames of a background picture. loadGraphics gets each frame from
 * Data and, for a repeating background, passes it through img to drawRepeated, which replaces img
 * when the picture is too small for the screen. unloadGraphics puts in a placeholder and removes
 * the frames from Data's cache under the keys used for loading.
 */
#include "engine/models/ImageBackground.h"

#include <algorithm>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

ImageBackground::ImageBackground(int ID, int atlasID, std::string name, std::vector<int> durations, double parallaxX,
                                 double parallaxY, bool repeats)
    : Resource(ID, std::move(name), atlasID), durations(std::move(durations)), parallaxX(parallaxX),
      parallaxY(parallaxY), repeats(repeats)
{
    if (isAtlasActive()) loadGraphics();
    repeated = false;
}

std::string ImageBackground::frameKey(int i) const { return std::to_string(ID) + "-" + std::to_string(i) + ".png"; }

std::string ImageBackground::framePath(int i) const
{
    return "assets/graphics/" + Engine::IMG_BASE + "/background-" + std::to_string(ID) + "-" + std::to_string(i) +
           ".png";
}

void ImageBackground::loadGraphics()
{
    auto data = Data::get();
    // Without durations there is still frame 0 to load; unloadGraphics counts the same way when it
    // clears the cache.
    const int count = std::max<int>(1, int(durations.size()));
    frames.clear();
    const int sw = int(Engine::screenWidth * Engine::SCALE), sh = int(Engine::screenHeight * Engine::SCALE);
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<fw::BitmapData> picture = data->getGraphicAsset(frameKey(i), framePath(i));
        if (repeats && picture) {
            // drawRepeated works on img, so img carries each frame in and out. Tiling draws into a
            // new bitmap and leaves the one from Data as it was.
            img = picture;
            drawRepeated(nullptr, sw, sh);
            picture = img;
        }
        frames.push_back(picture);
    }
    // The loop can leave img at a later frame, so it is set back to the first.
    img = frames.front();
    // Only a repeating picture that is there has been tiled.
    repeated = repeats && img && repeated;
}

void ImageBackground::unloadGraphics()
{
    // One 1 x 1 picture is shared by img and the timed frames.
    img = std::make_shared<fw::BitmapData>(1, 1);
    currFrame = 0;
    repeated = false;
    frames.assign(durations.size(), img);
    if (!Data::instance || !Data::instance->resourceAssets) return;
    const int count = std::max<int>(1, int(durations.size()));
    for (int i = 0; i < count; ++i) Data::instance->resourceAssets->remove(frameKey(i));
}

void ImageBackground::drawRepeated(BackgroundLayer* /*layer*/, int w, int h)
{
    // This also keeps a zero width or height out of the divisions below.
    if (!img || img->width() <= 0 || img->height() <= 0) return;
    const int iw = img->width(), ih = img->height();
    if (iw >= w && ih >= h) {
        repeated = true;
        return;
    }
    // A picture 300 wide on a screen 640 wide gives 640 + 300 - 40 = 900, three whole tiles. An
    // exact fit still gains one: 320 on 640 gives 960.
    if (iw < w) w = w + iw - w % iw;
    if (ih < h) h = h + ih - h % ih;
    auto tiled = std::make_shared<fw::BitmapData>(std::max(w, iw), std::max(h, ih), true, 0);
    const fw::Rect whole{0, 0, double(iw), double(ih)};
    // The bound is inclusive so that a side already covered, where h / ih can be 0, still gets its
    // one tile.
    for (int row = 0; row <= h / ih; ++row)
        for (int col = 0; col <= w / iw; ++col)
            tiled->copyPixels(*img, whole, fw::Point{double(col * iw), double(row * ih)}, true);
    img = tiled;
    repeated = true;
}

const fw::ClassInfo& ImageBackground::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ImageBackground>("com.brisane.models.background.ImageBackground", &Resource::staticClassInfo())
            .field("currFrame", &ImageBackground::currFrame)
            .field("currTime", &ImageBackground::currTime)
            .field("img", &ImageBackground::img)
            .field("parallaxX", &ImageBackground::parallaxX)
            .field("parallaxY", &ImageBackground::parallaxY)
            .field("repeats", &ImageBackground::repeats)
            .field("repeated", &ImageBackground::repeated)
            .method("loadGraphics", &ImageBackground::loadGraphics)
            .method("unloadGraphics", &ImageBackground::unloadGraphics)
            .build();
    return info;
}

} // namespace brisane
