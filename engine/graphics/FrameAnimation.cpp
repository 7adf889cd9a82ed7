/*
 * Advances a frame index either from its own millisecond timer or by copying a model's shared
 * clock, and raises needsUpdate when the picture must be redrawn. Clearing that flag is left to
 * the subclass, which also sets numFrames; until then update() only adds up time.
 */
#include "engine/graphics/FrameAnimation.h"

#include "engine/models/Animation.h"

namespace brisane {

FrameAnimation::FrameAnimation(std::vector<int> frameDurations, bool loops, std::shared_ptr<Animation> clock)
    : model(std::move(clock)), looping(loops), durations(std::move(frameDurations))
{
}

void FrameAnimation::update(double elapsed)
{
    if (model && looping) {
        const int32_t before = frameIndex;
        timer = model->sharedTimer;
        frameIndex = model->sharedFrameIndex;
        if (frameIndex != before) needsUpdate = true;
        return;
    }
    timer += elapsed;
    if (numFrames <= 0) return;
    const double d = frameIndex >= 0 && size_t(frameIndex) < durations.size() ? durations[size_t(frameIndex)] : 0;
    if (timer <= d) return;
    const int32_t before = frameIndex;
    // The surplus carries over, so timing does not drift: with a duration of 100, a timer of 90
    // and 25 elapsed, the next frame starts at 15.
    timer -= d;
    ++frameIndex;
    if (frameIndex >= numFrames) {
        if (looping) {
            frameIndex = 0;
        } else {
            finished = true;
            frameIndex = before;
        }
    }
    if (frameIndex != before) needsUpdate = true;
}

void FrameAnimation::setFrame(int32_t frame)
{
    if (frame < 0 || frame >= numFrames) frame = 0;
    if (frame != frameIndex) {
        frameIndex = frame;
        needsUpdate = true;
    }
    finished = false;
    timer = 0;
    // Written back so that a looping follower does not jump to the old shared frame at its next
    // update.
    if (model) model->sharedFrameIndex = frame;
}

void FrameAnimation::reset()
{
    timer = 0;
    frameIndex = 0;
    finished = false;
    needsUpdate = true;
}

void FrameAnimation::setFrameDurations(int32_t duration)
{
    durations.assign(durations.size(), duration);
    individualDurations = true;
}

void FrameAnimation::setFrameDuration(int32_t index, int32_t duration)
{
    individualDurations = true;
    if (index >= 0 && size_t(index) < durations.size()) durations[size_t(index)] = duration;
}

} // namespace brisane
