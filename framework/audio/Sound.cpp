/*
 * Turns the bytes of a sound file into a playable object and starts playbacks of it. Loading sets
 * either chunk_, the samples decoded whole, or encoded_, a copy of the file, and whichever is set
 * decides the path length() and play() take. A failed load returns null and leaves its reason in a
 * text kept per thread. play() settles the start position and number of plays, makes a
 * SoundChannel and hands it to Audio, whose answer is a mixing channel or -1.
 */
#include "framework/audio/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/audio/Audio.h"
#include "framework/audio/SoundChannel.h"
#include "framework/audio/SoundTransform.h"
#include "framework/audio/VorbisStream.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/system/Assets.h"

namespace fw {

namespace {
std::string& errorText()
{
    static thread_local std::string text; // loads also run on the asset worker
    return text;
}
} // namespace

// A later success does not clear the text, so it means something only right after a null result,
// on the thread that got it.
const std::string& Sound::lastError() { return errorText(); }

std::shared_ptr<Sound> Sound::fromFile(const std::optional<std::vector<uint8_t>>& bytes, bool stream)
{
    if (!bytes) {
        errorText() = "the file could not be read";
        return nullptr;
    }
    return fromBytes(*bytes, stream);
}

std::shared_ptr<Sound> Sound::fromBytes(std::span<const uint8_t> bytes, bool stream)
{
    // The device must be open first: samples are decoded into its format, and Audio::frequency()
    // and frameBytes() give 0 while it is closed.
    if (!Audio::open()) {
        errorText() = Audio::lastError();
        return nullptr;
    }
    // Security check: SDL reads sizes as int.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
        errorText() = bytes.empty() ? "the file is empty" : "the file is too large";
        return nullptr;
    }
    // The size test keeps memcmp inside the buffer. Bytes without this mark fall through to whole
    // decoding.
    if (stream && bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        // The span does not own its bytes, so they are copied once; every later play shares this
        // copy.
        auto encoded = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
        // Opened once here to check the file and learn its length.
        std::string why;
        auto probe = VorbisStream::open(encoded, 0, 1, Audio::frequency(), why);
        if (!probe) {
            errorText() = why;
            return nullptr;
        }
        auto sound = std::make_shared<Sound>();
        sound->encoded_ = std::move(encoded);
        sound->streamLengthMs_ = probe->lengthMs();
        sound->frequency_ = Audio::frequency();
        sound->frameBytes_ = Audio::frameBytes();
        return sound;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes the mixer close rw, on failure too.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        errorText() = Mix_GetError();
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    sound->chunk_ = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    sound->frequency_ = Audio::frequency();
    sound->frameBytes_ = Audio::frameBytes();
    return sound;
}

std::shared_ptr<Sound> Sound::fromAsset(const std::string& id)
{
    auto lib = Assets::library();
    if (!lib || !lib->exists(id, AssetType::SOUND)) {
        errorText() = "there is no sound asset \"" + id + "\"";
        return nullptr;
    }
    auto sound = lib->getSound(id);
    if (!sound) {
        trace(Pos{"Sound", __LINE__}, "[Assets] Could not read SOUND asset \"" + id + "\" from \"" +
                                          lib->getPath(id).value_or("") + "\": " + errorText());
    }
    return sound;
}

double Sound::length() const
{
    if (encoded_) return streamLengthMs_;
    if (!chunk_ || frameBytes_ <= 0 || frequency_ <= 0) return 0;
    // Whole frames only: at 44100 Hz and 4 bytes a frame, 176400 bytes are 44100 frames, or 1000
    // ms.
    return double(chunk_->alen / Uint32(frameBytes_)) * 1000.0 / frequency_;
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, const std::shared_ptr<SoundTransform>& transform,
                                          int channel)
{
    if (encoded_) return playStream(startTime, loops, transform, channel);
    if (!chunk_ || !Audio::isOpen()) return nullptr;
    const uint32_t frames = chunk_->alen / Uint32(frameBytes_);
    // Rounds down to a whole frame: 10.5 ms at 44100 Hz is 463.05, so frame 463. NaN is replaced
    // here because clamp would let it through, and the clamp comes before the cast because an
    // out-of-range double has no defined integer value.
    const double wanted = std::isnan(startTime) ? 0.0 : std::floor(startTime * frequency_ / 1000.0);
    const auto first = uint32_t(std::clamp(wanted, 0.0, double(frames)));
    // Computed back from the frame, so that position() counts from the first sample really played.
    const double startMs = double(first) * 1000.0 / frequency_;
    const int plays = std::max(loops, 1);
    const double volume = transform ? transform->volume : 1.0;
    const double pan = transform ? transform->pan : 0.0;

    // A later start plays a view into the decoded samples, which it keeps alive.
    std::shared_ptr<Mix_Chunk> part = chunk_;
    if (first > 0 && first < frames) {
        // The view points into chunk_'s buffer without copying. Its offset is a multiple of the
        // frame size, which keeps left and right samples in their places.
        Mix_Chunk* view = Mix_QuickLoad_RAW(chunk_->abuf + size_t(first) * frameBytes_,
                                            (frames - first) * Uint32(frameBytes_));
        if (!view) return nullptr;
        // Mix_FreeChunk frees just the view's header here; the captured `whole` owns the samples.
        part = std::shared_ptr<Mix_Chunk>(view, [whole = chunk_](Mix_Chunk* c) { Mix_FreeChunk(c); });
    }
    auto ch = std::make_shared<SoundChannel>(part, startMs, plays, frequency_, frameBytes_, volume, pan);
    if (first >= frames) {
        // Without a chunk the play length is 0, so position() stays at the end. With it, a 1000 ms
        // sound started at its end would report 2000.
        ch->chunk_ = nullptr;
        Audio::completeLater(ch);
        return ch;
    }
    // The mixer counts repeats after the first play: loops of 3 gives 3 plays and passes 2, while
    // 0 gives 1 play and passes 0.
    ch->channel_ = Audio::start(ch, part.get(), plays - 1, channel, volume, pan);
    return ch->channel_ < 0 ? nullptr : ch;
}

std::shared_ptr<SoundChannel> Sound::playStream(double startTime, int loops,
                                                const std::shared_ptr<SoundTransform>& transform, int channel)
{
    if (!Audio::isOpen()) return nullptr;
    const double startMs = std::isnan(startTime) ? 0.0 : std::clamp(startTime, 0.0, streamLengthMs_);
    const int plays = std::max(loops, 1);
    const double volume = transform ? transform->volume : 1.0;
    const double pan = transform ? transform->pan : 0.0;
    std::string why;
    // Each play opens its own decoder over the shared file, so simultaneous plays advance
    // independently.
    std::shared_ptr<VorbisStream> stream = VorbisStream::open(encoded_, startMs, plays, frequency_, why);
    if (!stream) return nullptr;
    auto ch = std::make_shared<SoundChannel>(nullptr, startMs, plays, frequency_, frameBytes_, volume, pan);
    // Set before the start: the mixer's thread pulls from a raw pointer, and this reference, held
    // through the owner Audio keeps, is what keeps the stream alive. pollEvents also reads it to
    // notice the end.
    ch->stream_ = stream;
    if (startMs >= streamLengthMs_) {
        Audio::completeLater(ch);
        return ch;
    }
    ch->channel_ = Audio::startStream(ch, stream.get(), channel, volume, pan);
    return ch->channel_ < 0 ? nullptr : ch;
}

// Drops this object's references only. Afterwards length() is 0 and play() returns null.
void Sound::close()
{
    chunk_.reset();
    encoded_.reset();
}

const ClassInfo& Sound::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<Sound>("openfl.media.Sound", &Object::staticClassInfo())
            .ctor()
            .property("length", &Sound::length)
            .rawMethod("play",
                       [](Sound& self, std::span<const Dynamic> a) {
                           // Three arguments are passed on, so `channel` keeps its default of -1
                           // and Audio picks the first free one.
                           return Conv<std::shared_ptr<SoundChannel>>::to(
                               self.play(detail::argAt(a, 0).toFloat(), detail::argAt(a, 1).toInt(),
                                         detail::argAt(a, 2).as<SoundTransform>()));
                       })
            .method("close", &Sound::close)
            .build();
    return info;
}

} // namespace fw
