#pragma once
// One playing sound, made by Sound::play. It holds one of the device's
// mixing channels until the sound has played to its end, which it reports
// with a "soundComplete" event (delivered by Audio::pollEvents on the main
// thread), or until stop(), which reports nothing.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/display/EventDispatcher.h"

struct Mix_Chunk;

namespace fw {

class SoundTransform;
class VorbisStream;

class SoundChannel : public EventDispatcher {
    FW_CLASS_INFO
public:
    static inline const std::string SOUND_COMPLETE = "soundComplete";

    // Made by Sound::play: `chunk` is the part of the sound to play `plays`
    // times, starting `startMs` into the sound; `frequency` and `frameBytes`
    // give its format.
    SoundChannel(std::shared_ptr<Mix_Chunk> chunk, double startMs, int plays, int frequency, int frameBytes,
                 double volume, double pan);

    // Milliseconds into the sound: where it plays now (each repetition starts
    // again at the start position), where it was stopped, or its end once
    // complete.
    double position() const;
    // A copy of the volume and pan in use.
    std::shared_ptr<SoundTransform> soundTransform() const;
    // Takes the volume and pan of `transform` (null is ignored).
    void setSoundTransform(const std::shared_ptr<SoundTransform>& transform);
    // Stops the sound for good and frees its mixing channel; no event follows.
    void stop();
    // Playing: neither stopped nor complete.
    bool isPlaying() const { return state_ == State::PLAYING; }
    // The mixing channel in use, or -1.
    int mixerChannel() const { return channel_; }

private:
    friend class Audio;
    friend class Sound;
    enum class State { PLAYING, STOPPED, COMPLETE };

    // The sound played to its end: dispatches SOUND_COMPLETE once.
    void complete();
    double toMs(uint64_t bytes) const;
    // Milliseconds one play lasts, from the start position to the end.
    double playLength() const;
    // Timed by the clock: every play is over at clock time `now`.
    bool playedOutBy(int now) const;

    std::shared_ptr<Mix_Chunk> chunk_;
    std::shared_ptr<VorbisStream> stream_; // what a streamed sound plays, or null
    double startMs_;
    int plays_;
    int frequency_, frameBytes_;
    double volume_, pan_;
    int channel_ = -1;
    State state_ = State::PLAYING;
    std::atomic<uint64_t> played_{0}; // bytes mixed, counted on the mixer's thread
    bool clockTimed_ = false;         // ends, and tells its position, by the framework's clock
    int startClock_ = 0, stopClock_ = 0; // the clock when it started and when it was stopped
};

} // namespace fw
