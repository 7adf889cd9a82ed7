#pragma once
// A sound, in one of two forms. A sound effect is decoded once, whole, into
// the sound device's format (WAV, Ogg Vorbis and the other formats SDL_mixer
// reads). Music (an Ogg Vorbis file loaded with `stream`) keeps only its
// encoded file and is decoded a little at a time while it plays. Each play()
// starts an independent SoundChannel; what it plays stays alive while any
// channel plays it, even after close().

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
    // needed; null when they cannot be decoded (lastError says why). With
    // `stream`, Ogg Vorbis bytes are kept encoded and played as a stream
    // (other formats are decoded whole all the same).
    static std::shared_ptr<Sound> fromBytes(std::span<const uint8_t> bytes, bool stream = false);
    // The same for a file's bytes as read (none: it could not be read).
    static std::shared_ptr<Sound> fromFile(const std::optional<std::vector<uint8_t>>& bytes, bool stream = false);
    // The sound asset `id` of the default asset library, read afresh (no
    // cache): streamed when the library records it as music. Null when
    // there is no such asset; null with a trace naming the asset and its
    // file when that cannot be read or decoded.
    static std::shared_ptr<Sound> fromAsset(const std::string& id);
    static const std::string& lastError();

    // Length in milliseconds; 0 when closed.
    double length() const;
    bool isLoaded() const { return chunk_ || encoded_; }
    bool isStreamed() const { return bool(encoded_); }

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
    std::shared_ptr<SoundChannel> playStream(double startTime, int loops,
                                             const std::shared_ptr<SoundTransform>& transform, int channel);

    std::shared_ptr<Mix_Chunk> chunk_;
    std::shared_ptr<const std::vector<uint8_t>> encoded_; // a streamed sound's file
    double streamLengthMs_ = 0;
    int frequency_ = 0;
    int frameBytes_ = 0;
};

} // namespace fw
