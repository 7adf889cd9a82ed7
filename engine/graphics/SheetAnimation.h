#pragma once
// How an actor shows one of its animations: a sprite displaying one frame of
// a tile sheet at a time. Frames are timed by per-frame durations in
// milliseconds; the animation loops or stops at its end, or follows the
// shared clock of its animation resource so that every actor showing that
// animation shows the same frame. It can be tinted, or drawn with an
// additive, multiplicative or screen blend.

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/AbstractAnimation.h"
#include "framework/display/Sprite.h"

namespace fw {
class Tilesheet;
}

namespace brisane {

class Animation;

class SheetAnimation : public fw::Sprite, public AbstractAnimation {
    FW_CLASS_INFO
public:
    bool tint = false;
    double redValue = 0, greenValue = 0, blueValue = 0; // tint factors (1 = unchanged)
    std::string blendName = "NORMAL";                   // NORMAL, ADD, MULTIPLY or SCREEN
    int32_t frameIndex = 0;                             // the frame shown, also its tile number
    bool looping = false;
    double timer = 0;                                   // milliseconds spent in the current frame
    bool finished = false;                              // a one-shot animation ran past its end
    bool needsUpdate = false;                           // the drawn frame is out of date
    int32_t framesAcross = 0;                           // set by the creator
    int32_t frameWidth = 0, frameHeight = 0;
    std::shared_ptr<fw::Tilesheet> tilesheet;          // tile i is frame i
    std::vector<int> durations;                         // milliseconds per frame
    bool individualDurations = false;
    int32_t numFrames = 0;
    std::vector<double> data{0, 0, 0};                  // tile data handed to the tile drawing
    std::shared_ptr<Animation> model;                   // the shared clock followed, or null

    SheetAnimation(std::shared_ptr<fw::Tilesheet> tilesheet, std::vector<int> durations, int32_t frameWidth,
                   int32_t frameHeight, bool looping, std::shared_ptr<Animation> model);

    void update(double elapsed) override;
    int32_t getCurrentFrame() override { return frameIndex; }
    int32_t getNumFrames() override { return numFrames; }
    void setFrame(int32_t frame) override;
    bool isFinished() override { return finished; }
    bool needsBitmapUpdate() override { return needsUpdate; }
    void reset() override;
    // Redraws the current frame into the sprite's own graphics.
    void updateBitmap() override;
    void draw(G& g, double x, double y, double angle, double alpha) override;
    std::vector<int> getFrameDurations() override { return durations; }
    void setFrameDurations(int32_t duration) override;
    void setFrameDuration(int32_t index, int32_t duration) override;
    std::shared_ptr<fw::BitmapData> getCurrentImage() override;
    // The tile sheet's whole image.
    virtual std::shared_ptr<fw::BitmapData> getBitmap();

    // One update of a frame animation's clock, shared by the sheet and
    // bitmap animations: with a model and looping, the model's shared clock
    // is copied; otherwise the own timer runs and moves on at most one frame,
    // once it is strictly past the frame's duration (0 outside `durations`).
    static void advance(double elapsed, const Animation* model, bool looping, const std::vector<int>& durations,
                        int32_t numFrames, double& timer, int32_t& frameIndex, bool& finished, bool& needsUpdate);

    // A tile sheet on `image` with `frameCount` frames of frameWidth x
    // frameHeight, read row by row, `framesAcross` to a row.
    static std::shared_ptr<fw::Tilesheet> makeSheet(std::shared_ptr<fw::BitmapData> image, int32_t frameCount,
                                                     int32_t framesAcross, int32_t frameWidth, int32_t frameHeight);

    // The drawn frame's box (the frame at the sprite's origin).
    fw::Rect contentBounds() const override;
};

} // namespace brisane
