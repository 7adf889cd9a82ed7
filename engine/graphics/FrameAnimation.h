#pragma once
// The frame clock and state shared by the sheet and bitmap animations:
// per-frame durations in milliseconds, looping or stopping at the end, or
// following the shared clock of an animation resource so that every actor
// showing it shows the same frame. Subclasses draw the frame.

#include <memory>
#include <vector>

#include "engine/graphics/AbstractAnimation.h"
#include "framework/rt/Reflect.h"

namespace brisane {

class Animation;

class FrameAnimation : public AbstractAnimation {
public:
    std::shared_ptr<Animation> model; // the shared clock followed, or null
    int32_t frameIndex = 0;           // the frame shown
    bool looping = false;
    double timer = 0;                 // milliseconds spent in the current frame
    std::vector<int> durations;       // milliseconds per frame
    bool individualDurations = false;
    int32_t numFrames = 0;
    bool finished = false;            // a one-shot animation ran past its end
    bool needsUpdate = false;         // the drawn frame is out of date

    FrameAnimation(std::vector<int> durations, bool looping, std::shared_ptr<Animation> model);

    // With a model and looping, the model's shared clock is copied; otherwise
    // the own timer runs and moves on at most one frame, once it is strictly
    // past the frame's duration (0 outside `durations`).
    void update(double elapsed) override;
    int32_t getCurrentFrame() override { return frameIndex; }
    int32_t getNumFrames() override { return numFrames; }
    // A frame outside the animation counts as frame 0.
    void setFrame(int32_t frame) override;
    bool isFinished() override { return finished; }
    bool needsBitmapUpdate() override { return needsUpdate; }
    void reset() override;
    std::vector<int> getFrameDurations() override { return durations; }
    void setFrameDurations(int32_t duration) override;
    void setFrameDuration(int32_t index, int32_t duration) override;

    // Declares the members above by name on class C's builder.
    template <class C> static void declare(fw::ClassBuilder<C>& b);
};

template <class C> void FrameAnimation::declare(fw::ClassBuilder<C>& b)
{
    using F = FrameAnimation;
    b.field("model", static_cast<std::shared_ptr<Animation> C::*>(&F::model))
        .field("frameIndex", static_cast<int32_t C::*>(&F::frameIndex))
        .field("looping", static_cast<bool C::*>(&F::looping))
        .field("timer", static_cast<double C::*>(&F::timer))
        .field("individualDurations", static_cast<bool C::*>(&F::individualDurations))
        .field("numFrames", static_cast<int32_t C::*>(&F::numFrames))
        .field("finished", static_cast<bool C::*>(&F::finished))
        .field("needsUpdate", static_cast<bool C::*>(&F::needsUpdate))
        .method("update", static_cast<void (C::*)(double)>(&F::update))
        .method("getCurrentFrame", static_cast<int32_t (C::*)()>(&F::getCurrentFrame))
        .method("getNumFrames", static_cast<int32_t (C::*)()>(&F::getNumFrames))
        .method("setFrame", static_cast<void (C::*)(int32_t)>(&F::setFrame))
        .method("isFinished", static_cast<bool (C::*)()>(&F::isFinished))
        .method("needsBitmapUpdate", static_cast<bool (C::*)()>(&F::needsBitmapUpdate))
        .method("reset", static_cast<void (C::*)()>(&F::reset))
        .rawMethod("getFrameDurations",
                   [](C& a, std::span<const fw::Dynamic>) {
                       auto list = fw::newArray();
                       for (int d : a.durations) list->push_back(d);
                       return fw::Dynamic(list);
                   },
                   0)
        .method("setFrameDurations", static_cast<void (C::*)(int32_t)>(&F::setFrameDurations))
        .method("setFrameDuration", static_cast<void (C::*)(int32_t, int32_t)>(&F::setFrameDuration));
}

} // namespace brisane
