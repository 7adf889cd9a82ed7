/*
 * Turns XML sound descriptions into mono Ogg Vorbis files. For each element, the writer
 * synthesises float samples from the tone attributes, compresses them in memory and hands the
 * bytes to saveText with a path built from the id. An empty byte string is the encoder's failure
 * signal. The first failure ends the run, so later sounds are not made.
 */
#include "tools/assetgen/ToneGen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>

#include <vorbis/vorbisenc.h>

#include "tools/assetgen/GenFiles.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Used for both synthesis and encoding; if the two rates differed, pitch and length would shift on
// playback.
constexpr int kRate = 22050;

std::vector<double> pitches(const std::string& text)
{
    std::vector<double> out;
    std::stringstream s(text);
    // Text that atof cannot read gives 0 and is dropped, so "440,x,660" yields 440 and 660.
    for (std::string part; std::getline(s, part, ',');)
        if (double f = std::atof(part.c_str()); f > 0) out.push_back(f);
    if (out.empty()) out.push_back(440);
    return out;
}

} // namespace

std::vector<float> ToneGen::samples(pugi::xml_node sound, int rate)
{
    const std::vector<double> tones = pitches(sound.attribute("tone").value());
    // Samples per pitch, rounded down: 150 ms at 22050 Hz gives 3307.
    const int each = std::max(1, sound.attribute("ms").as_int(150)) * rate / 1000;
    const std::string wave = sound.attribute("wave").value();
    // The fixed seed makes noise repeat the same sequence on each call.
    std::mt19937 noise(1);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::vector<float> out;
    out.reserve(size_t(each) * tones.size());
    for (double f : tones)
        for (int i = 0; i < each; ++i) {
            // Position within the cycle, from 0 up to 1. At 440 Hz and rate 22050, sample 25 is at
            // 0.499 (square high) and sample 26 at 0.519 (low).
            const double phase = std::fmod(i * f / rate, 1.0);
            double v = wave == "square" ? (phase < 0.5 ? 1 : -1) : wave == "noise" ? unit(noise)
                                                                                   : std::sin(phase * 2 * M_PI);
            // Each pitch starts from zero and fades almost to zero, so neighbouring pitches join
            // without a jump.
            const double envelope = std::min(1.0, i / (rate * 0.005)) * (1.0 - double(i) / each); // click-free, decaying
            out.push_back(float(0.4 * v * envelope));
        }
    return out;
}

std::string ToneGen::encode(const std::vector<float>& samples, int rate)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.1f) != 0) {
        // Only info has been set up at this point, so nothing else needs clearing.
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    // Pageout yields a page once enough data has gathered; flush also forces out a partly filled
    // one.
    auto pages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis requires audio to begin on a fresh page after the headers.
    pages(true);

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                pages(false);
            }
        }
    };
    constexpr size_t kChunk = 1024;
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        const size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        std::memcpy(buffer[0], samples.data() + at, n * sizeof(float));
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    // Writing zero samples marks the end of the stream, letting the encoder release its last
    // blocks.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    pages(true);

    // Info goes last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

bool ToneGen::write(const std::vector<pugi::xml_node>& sounds, const fs::path& work,
                    std::map<std::string, fs::path>& files)
{
    for (pugi::xml_node sound : sounds) {
        const std::string id = sound.attribute("id").value();
        // A true stream attribute files a plain sound under music too.
        const bool music = std::string(sound.name()) == "music" || sound.attribute("stream").as_bool();
        const std::string rel = std::string(music ? "assets/music/" : "assets/sfx/") + "sound-" + id + ".ogg";
        const std::string bytes = encode(samples(sound, kRate), kRate);
        if (bytes.empty()) {
            std::fprintf(stderr, "sound %s: the Vorbis encoder refused the tone\n", id.c_str());
            return false;
        }
        if (!saveText(bytes, work, rel, files)) return false;
    }
    return true;
}

} // namespace assetgen
