#pragma once
// A frame animation shown as a bitmap display object: it owns one
// frame-sized picture and copies the current frame out of the sheet into it
// whenever the frame changes. Timing, looping, the shared clock and the
// duration operations are those of SheetAnimation. Scripts create it by
// name; the engine itself does not.

#include <memory>
#include <vector>

#include "engine/graphics/AbstractAnimation.h"
#include "framework/display/Bitmap.h"

namespace brisane {

class Animation;

class BitmapAnimation : public fw::Bitmap, public AbstractAnimation {
    FW_CLASS_INFO
public:
    std::shared_ptr<Animation> model; // the shared clock followed, or null
    int32_t frameIndex = 0;
    bool looping = false;
    double timer = 0;                   // milliseconds spent in the current frame
    std::shared_ptr<fw::BitmapData> sheet; // every frame, row by row
    std::vector<int> durations;         // milliseconds per frame
    bool individualDurations = false;
    int32_t numFrames = 0;
    int32_t across = 1, down = 1;       // the sheet's grid
    int32_t frameWidth = 0, frameHeight = 0; // sheet pixels
    fw::Rect region;                    // the current frame in the sheet
    fw::Point pt;                       // where the frame lands in the frame picture
    bool finished = false;              // true from the start for one frame or none
    bool needsUpdate = false;

    // `across` and `down` below 1 count as 1; a null sheet counts as empty.
    BitmapAnimation(std::shared_ptr<fw::BitmapData> sheet, int32_t numFrames, int32_t across, int32_t down,
                    std::vector<int> durations, bool looping, std::shared_ptr<Animation> model);

    void update(double elapsed) override;
    int32_t getCurrentFrame() override { return frameIndex; }
    int32_t getNumFrames() override { return numFrames; }
    void setFrame(int32_t frame) override;
    bool isFinished() override { return finished; }
    bool needsBitmapUpdate() override { return needsUpdate; }
    void reset() override;
    // Copies the current frame into the frame picture.
    void updateBitmap() override;
    // As the drawing context's drawImage of the frame picture; `alpha` is not
    // used (the context's own alpha applies).
    void draw(G& g, double x, double y, double angle, double alpha) override;
    std::vector<int> getFrameDurations() override { return durations; }
    void setFrameDurations(int32_t duration) override;
    void setFrameDuration(int32_t index, int32_t duration) override;
    // The frame picture itself, not a copy.
    std::shared_ptr<fw::BitmapData> getCurrentImage() override { return bitmapData; }
};

} // namespace brisane
