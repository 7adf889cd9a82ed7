#pragma once
// A picture or frame animation shown by a background layer, optionally tiled
// to cover the screen and with parallax factors.
//
// Frame i of the background with ID n is the picture
// "assets/graphics/<asset scale>/background-<n>-<i>.png", kept in the game
// data's asset cache under "<n>-<i>.png" while the background's atlas is
// loaded. A background without frame durations has one frame. A repeating
// background tiles each frame once, when it is loaded, into a picture at
// least as large as the screen.

#include <memory>
#include <vector>

#include "engine/models/Background.h"
#include "engine/models/Resource.h"

namespace fw {
class BitmapData;
}

namespace brisane {

class BackgroundLayer;

class ImageBackground : public Resource, public Background {
    FW_CLASS_INFO
public:
    int currFrame = 0;
    double currTime = 0;
    std::shared_ptr<fw::BitmapData> img;                 // the first frame as shown; null when missing
    std::vector<std::shared_ptr<fw::BitmapData>> frames; // one picture per frame (null: missing file)
    std::vector<int> durations;                          // milliseconds per frame; may be empty
    double parallaxX = 0, parallaxY = 0;
    bool repeats = false;
    bool repeated = false; // `img` already covers the screen

    ImageBackground(int ID, int atlasID, std::string name, std::vector<int> durations, double parallaxX,
                    double parallaxY, bool repeats);

    void loadGraphics() override;
    void unloadGraphics() override;
    // Tiles `img` over w x h screen pixels: the picture is repeated into a
    // new one whose sides are the next whole multiples of the picture's
    // above w and h (a side already covered keeps the picture's). A missing
    // or empty picture is left as it is.
    virtual void drawRepeated(BackgroundLayer* layer, int w, int h);

    // The cache key and file of frame i.
    std::string frameKey(int i) const;
    std::string framePath(int i) const;
};

} // namespace brisane
