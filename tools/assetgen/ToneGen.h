#pragma once
// Makes the content's sounds: short tones encoded as Ogg Vorbis, the format
// the engine plays. A <sound> (or <music>) element describes its tone with
//   tone="440"      the pitch in hertz (several, "440,660", play in turn)
//   ms="150"        the length of each pitch in milliseconds
//   wave="square"   "sine" (the default), "square" or "noise"
// and is written to assets/sfx/sound-<ID>.ogg (music: assets/music/).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace assetgen {

class ToneGen {
public:
    static bool write(const std::vector<pugi::xml_node>& sounds, const std::filesystem::path& work,
                      std::map<std::string, std::filesystem::path>& files);
    // The samples of one described tone, mono at `rate`, in [-1, 1].
    static std::vector<float> samples(pugi::xml_node sound, int rate);
    // Ogg Vorbis bytes of mono samples; empty on a failure of the encoder.
    static std::string encode(const std::vector<float>& samples, int rate);
};

} // namespace assetgen
