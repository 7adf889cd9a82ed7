#pragma once
// One of the engine's 32 sound channels. A channel plays at most one sound
// at a time, at its own volume times the master volume of all channels.
//
// States: free (currentSound null) -> playing (playSound) or looping
// (loopSound) -> paused (setPause(true): the sound is stopped but stays in
// currentSound, so the channel is not free) -> playing again (setPause(false),
// from the saved position) -> free (stopSound, or the end of a sound that
// does not loop, reported to the engine's sound listeners first).

#include <memory>

#include "framework/rt/Dynamic.h"

namespace fw {
class Sound;
class SoundChannel;
class SoundTransform;
} // namespace fw

namespace brisane {

class Engine;
class Sound;

class SoundChannel : public fw::Object {
    FW_CLASS_INFO
public:
    std::shared_ptr<fw::Sound> currentSource;       // the source started last, or null
    std::shared_ptr<fw::SoundChannel> currentSound; // the playing or paused sound; null while free
    std::shared_ptr<Sound> currentClip;             // the resource started last
    double volume = 1;                              // the channel's own volume
    int channelNum = 0;
    bool looping = false;  // the current sound was started with loopSound
    double position = 0;   // milliseconds, kept while paused
    Engine* engine = nullptr;
    std::shared_ptr<fw::SoundTransform> transform; // volume and pan applied to the playing sound

    static double masterVolume; // multiplies every channel's volume
    static bool muted;          // kept for scripts; the channels do not read it
    static void resetStatics(); // tests

    SoundChannel(Engine* engine, int channelNum);
    ~SoundChannel() override;

    // Stops what plays and plays `clip` once (loopSound: for good); returns
    // the sound now playing, or null. A null clip only stops the current
    // sound, which stays current (the channel is not freed) and is returned.
    virtual std::shared_ptr<fw::SoundChannel> playSound(const std::shared_ptr<Sound>& clip);
    virtual std::shared_ptr<fw::SoundChannel> loopSound(const std::shared_ptr<Sound>& clip);
    // true: remembers the position and stops the sound, keeping the channel;
    // false: plays the clip again from there (a looping one then loops anew).
    virtual void setPause(bool pause);
    // Sound-complete handlers: after a resumed loop, and at the end of a sound.
    virtual void looped(const fw::Dynamic& event);
    virtual void stopped(const fw::Dynamic& event);
    virtual void stopSound();
    // Tween the playing volume up to 1, or down to 0, over `time` seconds,
    // whatever the channel's level; a later setVolume sets the level again.
    virtual void fadeInSound(double time);
    virtual void fadeOutSound(double time);
    // The fade's step: applies the transform to the playing sound.
    virtual void onUpdate();
    virtual void setVolume(double volume);

private:
    std::shared_ptr<fw::SoundChannel> start(const std::shared_ptr<Sound>& clip, bool loop);
    void fadeTo(double level, double time);
    // The handlers as listener values, made once so that they can be removed.
    fw::Dynamic loopedListener_, stoppedListener_;
};

} // namespace brisane
