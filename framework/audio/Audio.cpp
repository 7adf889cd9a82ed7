#include "framework/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

#include "framework/audio/SoundChannel.h"
#include "framework/audio/VorbisStream.h"
#include "framework/system/Clock.h"

namespace fw {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

struct State {
    bool open = false;
    int frequency = 0;
    int frameBytes = 0;
    std::string error;
    // The channel each mixer channel plays for (main thread only); kept
    // until its sound has been reported finished or stopped.
    std::shared_ptr<SoundChannel> owners[Audio::CHANNELS];
    // The silence a streamed sound's channel loops while the stream fills it.
    Mix_Chunk* silence = nullptr;
    std::vector<uint8_t> silenceBytes;
    // Sounds that complete without playing (main thread only).
    std::vector<std::shared_ptr<SoundChannel>> completeLater;
    // Mixer channels reported finished, filled on the mixer's thread.
    std::mutex finishedMutex;
    std::vector<int> finished;
    bool clockTimed = false; // sounds started now end by the framework's clock
};

State& state()
{
    static State s;
    return s;
}

// Called by the mixer, on its thread or inside Mix_HaltChannel.
void onChannelFinished(int channel)
{
    State& s = state();
    std::lock_guard lock(s.finishedMutex);
    s.finished.push_back(channel);
}

// Counts the bytes mixed for a channel: the play position.
void countBytes(int, void*, int len, void* counter)
{
    static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(uint64_t(len), std::memory_order_relaxed);
}

// Mixer thread: a streamed sound's samples in place of the silence its channel plays.
void fillFromStream(int, void* stream, int len, void* source)
{
    static_cast<VorbisStream*>(source)->fill(static_cast<uint8_t*>(stream), len);
}

bool valid(int channel) { return channel >= 0 && channel < Audio::CHANNELS; }

bool isFree(int channel) { return !state().owners[channel] && !Mix_Playing(channel); }

void applyLevels(int channel, double volume, double pan)
{
    const double v = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    const double p = std::isnan(pan) ? 0.0 : std::clamp(pan, -1.0, 1.0);
    Mix_Volume(channel, int(std::lround(v * MIX_MAX_VOLUME)));
    // Panning right lowers the left side and the other way round.
    const auto left = Uint8(std::lround(255 * (p > 0 ? 1 - p : 1.0)));
    const auto right = Uint8(std::lround(255 * (p < 0 ? 1 + p : 1.0)));
    Mix_SetPanning(channel, left, right);
}

// Opens the mixer on the audio driver named by the environment.
bool openMixer(std::string& why)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts to the device, so the format is known.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

bool Audio::open()
{
    State& s = state();
    if (isOpen()) return true;
    if (s.open) shutdown(); // SDL was shut down under us: start afresh

    std::string why;
    if (!openMixer(why)) {
        std::fprintf(stderr, "No sound device (%s); running without sound\n", why.c_str());
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openMixer(why)) {
            s.error = "Could not open the sound device: " + why;
            return false;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(CHANNELS);
    Mix_ChannelFinished(onChannelFinished);
    s.frequency = kFrequency;
    s.frameBytes = 2 * kOutputChannels;
    s.open = true;
    return true;
}

bool Audio::isOpen() { return state().open && SDL_WasInit(SDL_INIT_AUDIO); }
int Audio::frequency() { return state().open ? state().frequency : 0; }
int Audio::frameBytes() { return state().open ? state().frameBytes : 0; }
const std::string& Audio::lastError() { return state().error; }

void Audio::shutdown()
{
    State& s = state();
    if (!s.open) return;
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
    }
    Mix_CloseAudio(); // also when SDL was shut down without us: the mixer still counts itself open
    Mix_Quit();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    for (auto& o : s.owners) o.reset();
    if (s.silence) Mix_FreeChunk(s.silence); // the bytes are ours, not the chunk's
    s.silence = nullptr;
    s.completeLater.clear();
    {
        std::lock_guard lock(s.finishedMutex);
        s.finished.clear();
    }
    s.open = false;
    s.frequency = s.frameBytes = 0;
}

void Audio::setClockTimed(bool on) { state().clockTimed = on; }
bool Audio::isClockTimed() { return state().clockTimed; }

int Audio::startStream(const std::shared_ptr<SoundChannel>& owner, VorbisStream* stream, int preferred, double volume,
                       double pan)
{
    State& s = state();
    if (!isOpen() || !stream) return -1;
    if (!s.silence) {
        s.silenceBytes.assign(size_t(kBufferFrames) * size_t(s.frameBytes), 0);
        s.silence = Mix_QuickLoad_RAW(s.silenceBytes.data(), Uint32(s.silenceBytes.size()));
        if (!s.silence) return -1;
    }
    return start(owner, s.silence, -1, preferred, volume, pan, stream);
}

int Audio::start(const std::shared_ptr<SoundChannel>& owner, Mix_Chunk* chunk, int loops, int preferred,
                 double volume, double pan, VorbisStream* stream)
{
    State& s = state();
    if (!isOpen() || !chunk) return -1;
    int channel = valid(preferred) && isFree(preferred) ? preferred : -1;
    for (int c = 0; channel < 0 && c < CHANNELS; ++c)
        if (isFree(c)) channel = c;
    if (channel < 0) return -1;
    // Effects go before the start so that no sample is mixed unseen; a free
    // channel has none left from an earlier sound.
    Mix_UnregisterAllEffects(channel);
    // A stream's samples go in first, so that the levels apply to them.
    if (stream) Mix_RegisterEffect(channel, fillFromStream, nullptr, stream);
    Mix_RegisterEffect(channel, countBytes, nullptr, &owner->played_);
    applyLevels(channel, volume, pan);
    if (Mix_PlayChannel(channel, chunk, loops) < 0) {
        Mix_UnregisterAllEffects(channel);
        return -1;
    }
    s.owners[channel] = owner;
    owner->clockTimed_ = s.clockTimed;
    owner->startClock_ = Clock::now();
    return channel;
}

void Audio::completeLater(const std::shared_ptr<SoundChannel>& owner) { state().completeLater.push_back(owner); }

void Audio::halt(int channel, const SoundChannel* owner)
{
    State& s = state();
    if (!valid(channel) || s.owners[channel].get() != owner) return;
    auto keep = std::move(s.owners[channel]); // the caller may hold the last reference
    if (isOpen()) Mix_HaltChannel(channel);
}

void Audio::setLevels(int channel, const SoundChannel* owner, double volume, double pan)
{
    if (valid(channel) && state().owners[channel].get() == owner && isOpen()) applyLevels(channel, volume, pan);
}

void Audio::pollEvents()
{
    State& s = state();
    // A stream that has ended leaves its channel looping silence: stop it,
    // which reports the channel finished like any other sound. One timed by
    // the clock plays silence until its time is up.
    if (isOpen())
        for (int c = 0; c < CHANNELS; ++c)
            if (s.owners[c] && !s.owners[c]->clockTimed_ && s.owners[c]->stream_ && s.owners[c]->stream_->ended())
                Mix_HaltChannel(c);
    std::vector<int> finished;
    {
        std::lock_guard lock(s.finishedMutex);
        finished.swap(s.finished);
    }
    std::vector<std::shared_ptr<SoundChannel>> done;
    for (int c : finished) {
        // A report can be late: the channel may have been stopped or given
        // to a new sound since. Only a channel still held and silent is done;
        // a sound timed by the clock keeps its channel until its time is up.
        if (valid(c) && s.owners[c] && !s.owners[c]->clockTimed_ && !Mix_Playing(c))
            done.push_back(std::move(s.owners[c]));
    }
    const int now = Clock::now();
    for (int c = 0; c < CHANNELS; ++c) {
        if (!s.owners[c] || !s.owners[c]->clockTimed_ || !s.owners[c]->playedOutBy(now)) continue;
        done.push_back(std::move(s.owners[c]));
        if (isOpen()) Mix_HaltChannel(c); // its report finds the channel no longer held
    }
    for (auto& o : s.completeLater) done.push_back(std::move(o));
    s.completeLater.clear();
    for (auto& o : done) o->complete();
}

} // namespace fw
