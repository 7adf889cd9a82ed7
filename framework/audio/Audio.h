#pragma once
// The sound device over SDL_mixer: 32 mixing channels, one for each of the
// engine's sound channels. The device opens on first use (a sound being
// decoded); SDL_AUDIODRIVER chooses the driver, and when no device can be
// opened the silent "dummy" driver stands in, so the game keeps its timing.
//
// The mixer reports finished sounds on its own thread. pollEvents(), called
// by the application once per frame, delivers them on the main thread as
// "soundComplete" events of their SoundChannel.
//
// Under a clock that is not real time (the fixed-step hook, the game test
// harness) the mixer still plays in real time while the game's time runs
// faster or slower, so which sounds have ended, and which mixing channels
// are free, would differ from run to run. With setClockTimed(true), a sound
// started from then on ends when the framework's clock (getTimer) has run
// its length since it started: pollEvents halts it, frees its channel and
// reports it complete, the mixer's own report is ignored, and its position
// is read from the clock as well.

#include <memory>
#include <string>

struct Mix_Chunk;

namespace fw {

class SoundChannel;
class VorbisStream;

class Audio {
public:
    static constexpr int CHANNELS = 32;

    // Opens the device when it is not open; false (see lastError) when even
    // the silent driver fails.
    static bool open();
    static bool isOpen();
    // The opened format: sample frames per second and bytes per frame (0 when closed).
    static int frequency();
    static int frameBytes();
    // Delivers the sounds that finished since the last call.
    static void pollEvents();
    // Times the sounds started from now on by the framework's clock (see
    // above); off by default.
    static void setClockTimed(bool on);
    static bool isClockTimed();
    // Stops every sound and closes the device. Call before SDL_Quit.
    static void shutdown();
    static const std::string& lastError();

private:
    friend class Sound;
    friend class SoundChannel;

    // Starts `chunk` for `owner` on mixer channel `preferred` when that is
    // free, else on the first free one; the owner holds the channel until it
    // finishes or stops. Volume (0..1) and pan (-1..1) are set before the
    // first sample is mixed. Returns the channel, or -1 when none is free.
    static int start(const std::shared_ptr<SoundChannel>& owner, Mix_Chunk* chunk, int loops, int preferred,
                     double volume, double pan, VorbisStream* stream = nullptr);
    // The same for a stream, which the mixer pulls from while it plays; it
    // is done (and its owner completes) once the stream has ended.
    static int startStream(const std::shared_ptr<SoundChannel>& owner, VorbisStream* stream, int preferred,
                           double volume, double pan);
    // A sound with nothing to play: its owner completes at the next poll.
    static void completeLater(const std::shared_ptr<SoundChannel>& owner);
    // Stops mixer channel `channel` when `owner` holds it.
    static void halt(int channel, const SoundChannel* owner);
    // Sets volume and pan of mixer channel `channel` when `owner` holds it.
    static void setLevels(int channel, const SoundChannel* owner, double volume, double pan);
};

} // namespace fw
