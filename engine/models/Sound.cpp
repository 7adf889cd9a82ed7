/*
 * Loads a sound's data, starts it on a mixing channel and stops it again. play and loop both go
 * through start and differ in the repeat count. src is the shared state: a non-streaming sound
 * sets it at construction and drops it in unloadGraphics, while a streaming one replaces it at
 * each start. stopInstances compares src with the current source of each engine channel.
 */
#include "engine/models/Sound.h"

#include "engine/Engine.h"
#include "engine/SoundChannel.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundChannel.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {
// Repetitions of a looping sound: the engine's large sentinel number.
constexpr int kLoopForever = 100000000;
} // namespace

Sound::Sound(int ID, std::string name, bool streaming, bool looping, double panning, double volume,
             const std::string& /*ext*/)
    : Resource(ID, std::move(name), -1), streaming(streaming), looping(looping), panning(panning), volume(volume)
{
    // The base part has set ID and ext already holds its default, so assetPath works here. Inside
    // a constructor this call reaches Sound's own version, even when a derived class overrides it.
    loadGraphics();
}

std::string Sound::assetPath() const
{
    return std::string(streaming ? "assets/music/sound-" : "assets/sfx/sound-") + std::to_string(ID) + "." + ext;
}

void Sound::loadGraphics()
{
    if (streaming) return;
    src = fw::Sound::fromAsset(assetPath());
}

void Sound::unloadGraphics()
{
    if (streaming) return;
    if (src) {
        // Must run before src is dropped, since stopInstances finds the channels by comparing
        // their source with src.
        stopInstances();
        src->close();
    }
    src = nullptr;
}

// Shared path of play and loop. line is the caller's __LINE__, so the trace shows which of the two
// was asked. panning and volume are not applied here.
std::shared_ptr<fw::SoundChannel> Sound::start(int channelNum, double position, int loops, int line)
{
    if (streaming) src = fw::Sound::fromAsset(assetPath());
    if (!src) {
        fw::trace(fw::Pos{"Sound", line}, "Trying to play uninitialized sound: " + name + " - " + std::to_string(ID));
        return nullptr;
    }
    return src->play(position, loops, nullptr, channelNum);
}

std::shared_ptr<fw::SoundChannel> Sound::play(int channelNum, double position)
{
    // Zero repetitions: the sound is heard once.
    return start(channelNum, position, 0, __LINE__);
}

std::shared_ptr<fw::SoundChannel> Sound::loop(int channelNum, double position)
{
    return start(channelNum, position, kLoopForever, __LINE__);
}

void Sound::stopInstances()
{
    if (!src || !Engine::engine) return;
    // A stopped channel may be replaced meanwhile by a listener: index, not iterator.
    auto& channels = Engine::engine->channels;
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i] && channels[i]->currentSource == src) channels[i]->stopSound();
}

const fw::ClassInfo& Sound::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Sound>("com.brisane.models.Sound", &Resource::staticClassInfo())
                                          .field("streaming", &Sound::streaming)
                                          .field("looping", &Sound::looping)
                                          .field("panning", &Sound::panning)
                                          .field("volume", &Sound::volume)
                                          .field("ext", &Sound::ext)
                                          .field("src", &Sound::src)
                                          .method("play", &Sound::play)
                                          .method("loop", &Sound::loop)
                                          .method("stopInstances", &Sound::stopInstances)
                                          .build();
    return info;
}

} // namespace brisane
