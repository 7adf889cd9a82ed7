#pragma once
// Ogg Vorbis decoded a little at a time while it plays, for music: only the
// encoded file stays in memory. The mixer's thread pulls samples through
// fill(), already converted to the sound device's format; the main thread
// reads the position and whether the stream has ended.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _SDL_AudioStream;

namespace fw {

class VorbisStream {
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

    // True when the bytes start like an Ogg file.
    static bool looksLikeOgg(const Bytes& bytes);
    // A decoder over `bytes` that plays `plays` times from `startMs`,
    // converting to `frequency` frames per second of 16-bit stereo; null
    // (and the reason in `why`) when the bytes are no Ogg Vorbis.
    static std::unique_ptr<VorbisStream> open(Bytes bytes, double startMs, int plays, int frequency, std::string& why);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    double lengthMs() const { return lengthMs_; }
    // Milliseconds into the sound of what has been handed to the mixer.
    double positionMs() const;
    // Every play has been handed over.
    bool ended() const { return ended_.load(std::memory_order_acquire); }

    // Mixer thread: writes `len` bytes of samples to `out`, silence past the end.
    void fill(uint8_t* out, int len);

private:
    VorbisStream() = default;
    bool restart(); // back to the start position for the next play

    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    _SDL_AudioStream* convert_ = nullptr;
    double startMs_ = 0;
    double lengthMs_ = 0;
    int playsLeft_ = 1;
    int frequency_ = 0;
    bool flushed_ = false;
    std::atomic<uint64_t> played_{0}; // bytes handed over in this play
    std::atomic<bool> ended_{false};
};

} // namespace fw
