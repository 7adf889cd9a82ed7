#pragma once
// How an actor shows one of its animations: a sprite displaying one frame of
// a tile sheet at a time, timed by FrameAnimation. It can be tinted, or drawn
// with an additive, multiplicative or screen blend.

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/FrameAnimation.h"
#include "framework/display/Sprite.h"

namespace fw {
class Tilesheet;
}

namespace brisane {

class SheetAnimation : public fw::Sprite, public FrameAnimation {
    FW_CLASS_INFO
public:
    bool tint = false;
    double redValue = 0, greenValue = 0, blueValue = 0; // tint factors (1 = unchanged)
    std::string blendName = "NORMAL";                   // NORMAL, ADD, MULTIPLY or SCREEN
    int32_t framesAcross = 0;                           // set by the creator
    int32_t frameWidth = 0, frameHeight = 0;
    std::shared_ptr<fw::Tilesheet> tilesheet;          // tile i is frame i
    std::vector<double> data{0, 0, 0};                  // tile data handed to the tile drawing

    SheetAnimation(std::shared_ptr<fw::Tilesheet> tilesheet, std::vector<int> durations, int32_t frameWidth,
                   int32_t frameHeight, bool looping, std::shared_ptr<Animation> model);

    // Redraws the current frame into the sprite's own graphics.
    void updateBitmap() override;
    void draw(G& g, double x, double y, double angle, double alpha) override;
    std::shared_ptr<fw::BitmapData> getCurrentImage() override;
    // The tile sheet's whole image.
    virtual std::shared_ptr<fw::BitmapData> getBitmap();

    // A tile sheet on `image` with `frameCount` frames of frameWidth x
    // frameHeight, read row by row, `framesAcross` to a row.
    static std::shared_ptr<fw::Tilesheet> makeSheet(std::shared_ptr<fw::BitmapData> image, int32_t frameCount,
                                                     int32_t framesAcross, int32_t frameWidth, int32_t frameHeight);

    // The drawn frame's box (the frame at the sprite's origin).
    fw::Rect contentBounds() const override;
};

} // namespace brisane
