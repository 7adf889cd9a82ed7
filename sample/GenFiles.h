#pragma once
// What the sample's generators share: drawing a rectangle at an asset scale
// and writing a generated file into the game folder.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace fw {
class BitmapData;
}

namespace sample {

// Fills the rectangle (x, y, w, h), given at 1x, at asset scale `s`.
void rect(fw::BitmapData& b, int s, int x, int y, int w, int h, uint32_t argb);

// Writes `b` as a PNG, or `text`, to `folder`/`rel` (making its folders) and
// enters it in `files` (path relative to the game folder -> file written).
// False, with the file and the reason on standard error, when it cannot be written.
bool save(const fw::BitmapData& b, const std::filesystem::path& folder, const std::string& rel,
          std::map<std::string, std::filesystem::path>& files);
bool saveText(const std::string& text, const std::filesystem::path& folder, const std::string& rel,
              std::map<std::string, std::filesystem::path>& files);

} // namespace sample
