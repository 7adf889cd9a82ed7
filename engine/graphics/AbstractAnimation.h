#pragma once
// What an actor asks of the animation it shows: frames, timing, redrawing
// and drawing into a drawing context. Sheet and bitmap animations implement it.

#include <cstdint>
#include <memory>
#include <vector>

namespace fw {
class BitmapData;
}

namespace brisane {

class G;

class AbstractAnimation {
public:
    virtual ~AbstractAnimation() = default;

    // Advances the animation by `elapsed` milliseconds.
    virtual void update(double elapsed) = 0;
    virtual int32_t getCurrentFrame() = 0;
    virtual int32_t getNumFrames() = 0;
    virtual void setFrame(int32_t frame) = 0;
    virtual bool isFinished() = 0;
    virtual void reset() = 0;
    // True when the frame changed since the last redraw.
    virtual bool needsBitmapUpdate() = 0;
    virtual void updateBitmap() = 0;
    // Draws the current frame into the context at (x, y), turned by `angle` radians.
    virtual void draw(G& g, double x, double y, double angle, double alpha) = 0;
    virtual std::vector<int> getFrameDurations() = 0;
    virtual void setFrameDurations(int32_t duration) = 0;
    virtual void setFrameDuration(int32_t index, int32_t duration) = 0;
    // A copy of the current frame.
    virtual std::shared_ptr<fw::BitmapData> getCurrentImage() = 0;
};

} // namespace brisane
