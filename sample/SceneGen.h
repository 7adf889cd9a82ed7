#pragma once
// Makes the pictures of the sample scenes' backgrounds, for each asset scale
// of the sample game (1x, 2x, 3x):
//   assets/graphics/<scale>/background-7-0.png    "Sky": a repeating band of
//                                                 sky with hills, 200 x 110
//   assets/graphics/<scale>/background-8-0.png,   "Clouds": two frames of a
//   assets/graphics/<scale>/background-8-1.png    self-scrolling cloud strip,
//                                                 300 x 60, mostly transparent
// The scene descriptions (sample/data/assets/data/scene-*.xml) show them.

#include <filesystem>
#include <map>
#include <string>

namespace sample {

class SceneGen {
public:
    // Writes every generated file under `folder` and enters it in `files`
    // (path relative to the game folder -> file written). False, with the
    // reason on standard error, when a file cannot be written.
    static bool write(const std::filesystem::path& folder, std::map<std::string, std::filesystem::path>& files);
};

} // namespace sample
