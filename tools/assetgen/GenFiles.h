#pragma once
// What the generators of runnable folders share (the showcase's and the
// game's): drawing a rectangle at an asset scale, writing a generated file,
// and installing the files with their asset manifest.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace fw {
class BitmapData;
}

namespace assetgen {

// Fills the rectangle (x, y, w, h), given at 1x, at asset scale `s`.
void rect(fw::BitmapData& b, int s, int x, int y, int w, int h, uint32_t argb);
// Fills the rectangle (x, y, w, h), given in game pixels, at any asset scale:
// the scaled pixels from floor(x * scale) up to floor((x + w) * scale), so
// that neighbouring rectangles meet without a gap or an overlap.
void fill(fw::BitmapData& b, double scale, double x, double y, double w, double h, uint32_t argb);

// Writes `b` as a PNG, or `text`, to `folder`/`rel` (making its folders) and
// enters it in `files` (path relative to the game folder -> file written).
// False, with the file and the reason on standard error, when it cannot be written.
bool save(const fw::BitmapData& b, const std::filesystem::path& folder, const std::string& rel,
          std::map<std::string, std::filesystem::path>& files);
bool saveText(const std::string& text, const std::filesystem::path& folder, const std::string& rel,
              std::map<std::string, std::filesystem::path>& files);

// Copies every file of `files` (path relative to the runnable folder -> file)
// into `out` (unchanged copies are skipped) and writes the asset manifest
// "manifest": the run time's serialised array of {id, path, type} records,
// id = path. False, with the reason on standard error, on a failure.
bool install(const std::map<std::string, std::filesystem::path>& files, const std::filesystem::path& out);

} // namespace assetgen
