/*
 * Follows one playback from start to end and tells its position, taken from the framework's clock,
 * from the stream or from the count of mixed bytes. It begins as PLAYING and leaves that state
 * once, through stop() or through complete(), which Audio::pollEvents calls. Both give up the
 * mixing channel number, and only complete() sends an event.
 */
#include "framework/audio/SoundChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "framework/audio/Audio.h"
#include "framework/audio/SoundTransform.h"
#include "framework/audio/VorbisStream.h"
#include "framework/display/Event.h"
#include "framework/rt/Reflect.h"
#include "framework/system/Clock.h"

namespace fw {

SoundChannel::SoundChannel(std::shared_ptr<Mix_Chunk> chunk, double startMs, int plays, int frequency,
                           int frameBytes, double volume, double pan)
    : chunk_(std::move(chunk)), startMs_(startMs), plays_(plays), frequency_(frequency), frameBytes_(frameBytes),
      volume_(volume), pan_(pan)
{
}

double SoundChannel::toMs(uint64_t bytes) const
{
    if (frameBytes_ <= 0 || frequency_ <= 0) return 0;
    return double(bytes / uint64_t(frameBytes_)) * 1000.0 / frequency_;
}

double SoundChannel::playLength() const
{
    if (stream_) return std::max(0.0, stream_->lengthMs() - startMs_);
    return toMs(chunk_ ? chunk_->alen : 0);
}

// Covers all plays together: 3 plays of 500 ms are over 1500 ms after the start.
bool SoundChannel::playedOutBy(int now) const { return double(now - startClock_) >= playLength() * plays_; }

double SoundChannel::position() const
{
    if (clockTimed_) {
        const double length = playLength();
        const double elapsed = state_ == State::STOPPED ? stopClock_ - startClock_ : Clock::now() - startClock_;
        // The end is tested before fmod, which would wrap it back to the start. From 200 ms with 2
        // plays of 800 ms, 1000 elapsed gives 400, and 1600 gives 1000.
        if (state_ == State::COMPLETE || length <= 0 || elapsed >= length * plays_) return startMs_ + length;
        return startMs_ + std::fmod(std::max(0.0, elapsed), length);
    }
    if (stream_) return state_ == State::COMPLETE ? stream_->lengthMs() : stream_->positionMs();
    const uint64_t length = chunk_ ? chunk_->alen : 0;
    // Relaxed order is enough, since no other data depends on the counter.
    const uint64_t played = played_.load(std::memory_order_relaxed);
    if (state_ == State::COMPLETE || length == 0 || played >= length * uint64_t(plays_))
        return startMs_ + toMs(length);
    // With 176400 bytes a play at 44100 Hz and 4 bytes a frame, 220500 played leaves 44100, or 250
    // ms into the second play.
    return startMs_ + toMs(played % length);
}

std::shared_ptr<SoundTransform> SoundChannel::soundTransform() const
{
    return std::make_shared<SoundTransform>(volume_, pan_);
}

void SoundChannel::setSoundTransform(const std::shared_ptr<SoundTransform>& transform)
{
    if (!transform) return;
    volume_ = transform->volume;
    pan_ = transform->pan;
    // Values are kept as given; Audio clamps them when it applies them.
    if (state_ == State::PLAYING) Audio::setLevels(channel_, this, volume_, pan_);
}

void SoundChannel::stop()
{
    if (state_ != State::PLAYING) return;
    // Also silences a sound still waiting in Audio's completeLater list: its complete() then
    // returns at the state check.
    state_ = State::STOPPED;
    stopClock_ = Clock::now();
    const int channel = channel_;
    channel_ = -1;
    Audio::halt(channel, this); // may drop the mixer's reference to this channel: nothing after it
}

void SoundChannel::complete()
{
    if (state_ != State::PLAYING) return;
    // Set before dispatching, so listeners see the final position and a stop() from one of them
    // does nothing.
    state_ = State::COMPLETE;
    channel_ = -1;
    auto event = std::make_shared<Event>(SOUND_COMPLETE);
    dispatchEvent(*event);
}

const ClassInfo& SoundChannel::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<SoundChannel>("openfl.media.SoundChannel", &EventDispatcher::staticClassInfo())
            .property("position", &SoundChannel::position)
            .property("soundTransform", &SoundChannel::soundTransform, &SoundChannel::setSoundTransform)
            .method("stop", &SoundChannel::stop)
            .build();
    return info;
}

} // namespace fw
