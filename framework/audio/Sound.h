#pragma once
// A sound decoded once, whole, into the sound device's format (WAV, Ogg
// Vorbis and the other formats SDL_mixer reads). Each play() starts an
// independent SoundChannel; the decoded samples stay alive while any channel
// plays them, even after close().

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/rt/Object.h"

struct Mix_Chunk;

namespace fw {

class SoundChannel;
class SoundTransform;

class Sound : public Object {
    FW_CLASS_INFO
public:
    // An empty sound: plays nothing.
    Sound() = default;

    // Decodes the bytes of a sound file, opening the sound device when
    // needed; null when they cannot be decoded (lastError says why).
    static std::shared_ptr<Sound> fromBytes(std::span<const uint8_t> bytes);
    // The sound asset `id` of the default asset library, read and decoded
    // afresh (no cache). Null when there is no such asset; null with a trace
    // naming the asset and its file when that cannot be read or decoded.
    static std::shared_ptr<Sound> fromAsset(const std::string& id);
    static const std::string& lastError();

    // Length in milliseconds; 0 when closed.
    double length() const;
    bool isLoaded() const { return bool(chunk_); }

    // Starts the sound `startTime` milliseconds in (the end or beyond: it
    // completes at the next poll without sound), played `loops` times in all
    // (0 counts as 1), each time from `startTime`, with the transform's
    // volume and pan (full volume, centred, without one). Uses mixing channel
    // `channel` when that is free, else the first free one. Null when closed
    // or when no mixing channel is free.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const std::shared_ptr<SoundTransform>& transform = nullptr, int channel = -1);
    // Releases the decoded samples; channels playing them play on.
    void close();

private:
    std::shared_ptr<Mix_Chunk> chunk_;
    int frequency_ = 0;
    int frameBytes_ = 0;
};

} // namespace fw
