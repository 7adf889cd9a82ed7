#pragma once
// Makes the sample's sprite sheets and its bitmap font, for each asset scale
// of the sample game (1x, 2x, 3x).
//
// Sprite "Hero" (resource 1), frames of 16 x 24 game pixels unless noted:
//   assets/graphics/<scale>/sprite-1-0.png  "Idle": 2 frames, 2 across
//   assets/graphics/<scale>/sprite-1-1.png  "Walk": 4 frames, 4 across
//   assets/graphics/<scale>/sprite-1-2.png  "Jump": 3 frames in a 2 x 2 grid
//   assets/graphics/<scale>/sprite-1-3.png  "Duck": 1 frame of 16 x 16
// The resource list must give these sheet sizes and grids.
//
// Font "Small Font" (resource 5): the default font's glyphs, enlarged to
// the scale and coloured, with an AngelCode descriptor:
//   assets/graphics/<scale>/font-5.png, font-5.fnt

#include <filesystem>
#include <map>
#include <string>

namespace sample {

class SpriteGen {
public:
    // Writes every generated file under `folder` and enters it in `files`
    // (path relative to the game folder -> file written). The font is made
    // from the default font found in `files`. False, with the reason on
    // standard error, when a file cannot be read or written.
    static bool write(const std::filesystem::path& folder, std::map<std::string, std::filesystem::path>& files);
};

} // namespace sample
