#pragma once
// A frame animation shown as a bitmap display object: it owns one
// frame-sized picture and copies the current frame out of the sheet into it
// whenever the frame changes. Timing, looping, the shared clock and the
// duration operations are those of FrameAnimation. Scripts create it by
// name; the engine itself does not.

#include <memory>
#include <vector>

#include "engine/graphics/FrameAnimation.h"
#include "framework/display/Bitmap.h"

namespace brisane {

class BitmapAnimation : public fw::Bitmap, public FrameAnimation {
    FW_CLASS_INFO
public:
    std::shared_ptr<fw::BitmapData> sheet; // every frame, row by row
    int32_t across = 1, down = 1;       // the sheet's grid
    int32_t frameWidth = 0, frameHeight = 0; // sheet pixels
    fw::Rect region;                    // the current frame in the sheet
    fw::Point pt;                       // where the frame lands in the frame picture

    // `across` and `down` below 1 count as 1; a null sheet counts as empty.
    BitmapAnimation(std::shared_ptr<fw::BitmapData> sheet, int32_t numFrames, int32_t across, int32_t down,
                    std::vector<int> durations, bool looping, std::shared_ptr<Animation> model);

    // Copies the current frame into the frame picture.
    void updateBitmap() override;
    // As the drawing context's drawImage of the frame picture; `alpha` is not
    // used (the context's own alpha applies).
    void draw(G& g, double x, double y, double angle, double alpha) override;
    // The frame picture itself, not a copy.
    std::shared_ptr<fw::BitmapData> getCurrentImage() override { return bitmapData; }
};

} // namespace brisane
