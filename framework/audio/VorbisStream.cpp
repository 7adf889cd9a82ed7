/*
 * Decodes Ogg Vorbis from memory in small blocks and passes them through an SDL audio stream,
 * which converts the rate and channel count. open() builds the decoder and converter and seeks to
 * the start. fill() then drains the converter, feeds it when it runs dry, and calls restart()
 * between plays. Only played_ and ended_ are atomic, because another thread reads them; the rest
 * of the playing state belongs to fill() once open() has returned.
 */
#include "framework/audio/VorbisStream.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace fw {

namespace {
constexpr int kOutputFrameBytes = 4; // 16-bit stereo

// The encoded file in memory, read through vorbisfile's callbacks.
struct Memory {
    VorbisStream::Bytes bytes;
    // Stays between 0 and the size, so the subtraction in readMemory cannot wrap.
    size_t at = 0;
};

// Follows fread: the result counts whole items, and 0 tells vorbisfile that the data has ended.
size_t readMemory(void* to, size_t size, size_t count, void* source)
{
    auto* m = static_cast<Memory*>(source);
    const size_t want = size * count, left = m->bytes->size() - m->at;
    const size_t n = std::min(want, left);
    std::memcpy(to, m->bytes->data() + m->at, n);
    m->at += n;
    return size ? n / size : 0;
}

// A refused seek leaves the position alone. The size itself is a valid target, since vorbisfile
// seeks to the end to find the length.
int seekMemory(void* source, ogg_int64_t offset, int whence)
{
    auto* m = static_cast<Memory*>(source);
    const auto size = ogg_int64_t(m->bytes->size());
    ogg_int64_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? ogg_int64_t(m->at) + offset : size + offset;
    if (to < 0 || to > size) return -1;
    m->at = size_t(to);
    return 0;
}

long tellMemory(void* source) { return long(static_cast<Memory*>(source)->at); }
} // namespace

// vorbisfile keeps the address of `memory`, so a Decoder must stay where it was built; the stream
// holds it by pointer.
struct VorbisStream::Decoder {
    Memory memory;
    OggVorbis_File file{};
    bool open = false;
    ~Decoder()
    {
        if (open) ov_clear(&file);
    }
};

bool VorbisStream::looksLikeOgg(const Bytes& bytes)
{
    return bytes && bytes->size() >= 4 && std::memcmp(bytes->data(), "OggS", 4) == 0;
}

std::unique_ptr<VorbisStream> VorbisStream::open(Bytes bytes, double startMs, int plays, int frequency,
                                                 std::string& why)
{
    if (!looksLikeOgg(bytes)) {
        why = "the file is not Ogg Vorbis";
        return nullptr;
    }
    std::unique_ptr<VorbisStream> s(new VorbisStream());
    s->decoder_ = std::make_unique<Decoder>();
    Decoder& d = *s->decoder_;
    d.memory.bytes = std::move(bytes);
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&d.memory, &d.file, nullptr, 0, callbacks) != 0) {
        why = "the file is not Ogg Vorbis";
        return nullptr;
    }
    d.open = true;
    const vorbis_info* info = ov_info(&d.file, -1);
    const double seconds = ov_time_total(&d.file, -1);
    if (!info || info->rate <= 0 || seconds < 0) {
        why = "the Ogg Vorbis stream has no length";
        return nullptr;
    }
    s->convert_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(std::min(info->channels, 255)), int(info->rate),
                                     AUDIO_S16SYS, 2, frequency);
    if (!s->convert_) {
        why = std::string("its sample format cannot be converted: ") + SDL_GetError();
        return nullptr;
    }
    s->lengthMs_ = seconds * 1000.0;
    // A start past the end becomes the end, and a negative one becomes 0.
    s->startMs_ = std::clamp(startMs, 0.0, s->lengthMs_);
    s->playsLeft_ = std::max(plays, 1);
    s->frequency_ = frequency;
    if (!s->restart()) {
        why = "the Ogg Vorbis stream cannot be read from its start";
        return nullptr;
    }
    return s;
}

VorbisStream::~VorbisStream()
{
    if (convert_) SDL_FreeAudioStream(convert_);
}

// Also starts the first play. Clearing the converter drops leftover samples, and zeroing played_
// takes the position back to startMs_.
bool VorbisStream::restart()
{
    SDL_AudioStreamClear(convert_);
    flushed_ = false;
    played_.store(0, std::memory_order_relaxed);
    return ov_time_seek(&decoder_->file, startMs_ / 1000.0) == 0;
}

// At 44100 frames per second, 176400 bytes are 44100 frames, so the position is startMs_ plus 1000
// ms.
double VorbisStream::positionMs() const
{
    if (frequency_ <= 0) return startMs_;
    const uint64_t frames = played_.load(std::memory_order_relaxed) / kOutputFrameBytes;
    return std::min(startMs_ + double(frames) * 1000.0 / frequency_, lengthMs_);
}

void VorbisStream::fill(uint8_t* out, int len)
{
    char decoded[8192];
    int written = 0;
    while (written < len && !ended()) {
        const int ready = SDL_AudioStreamAvailable(convert_);
        if (ready > 0) {
            const int got = SDL_AudioStreamGet(convert_, out + written, std::min(ready, len - written));
            if (got <= 0) break;
            written += got;
            played_.fetch_add(uint64_t(got), std::memory_order_relaxed);
            continue;
        }
        // Reached only when the converter is empty, so the flushed tail has been handed over
        // before the play counts as finished.
        if (flushed_) {
            // This play is all handed over: the next one, or the end.
            if (--playsLeft_ > 0 && restart()) continue;
            ended_.store(true, std::memory_order_release);
            break;
        }
        int section = 0;
        // OV_HOLE marks a gap in the data, and the loop simply reads on.
        const long n = ov_read(&decoder_->file, decoded, sizeof decoded, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1,
                               &section);
        if (n > 0) {
            SDL_AudioStreamPut(convert_, decoded, int(n));
        } else if (n != OV_HOLE) {
            // The end of the file, or damage past which nothing can be read.
            SDL_AudioStreamFlush(convert_);
            // The flush releases samples the converter was holding back; the next pass collects
            // them.
            flushed_ = true;
        }
    }
    if (written < len) std::memset(out + written, 0, size_t(len - written));
}

} // namespace fw
