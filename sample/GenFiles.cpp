/*
 * Draws scaled rectangles and writes generated pictures and texts to disk. Both writers follow the
 * same path: make the folders, write, then record the file in the caller's map, so a failed write
 * adds no entry.
 */
#include "sample/GenFiles.h"

#include <cstdio>
#include <fstream>

#include "framework/display/BitmapData.h"

namespace fs = std::filesystem;

namespace sample {

void rect(fw::BitmapData& b, int s, int x, int y, int w, int h, uint32_t argb)
{
    // At scale 3 the rectangle (2, 1, 4, 5) becomes (6, 3, 12, 15).
    b.fillRect(fw::Rect{double(x * s), double(y * s), double(w * s), double(h * s)}, argb);
}

bool save(const fw::BitmapData& b, const fs::path& folder, const std::string& rel,
          std::map<std::string, fs::path>& files)
{
    const fs::path path = folder / rel;
    std::error_code ec;
    // The error code is not read here; a folder that could not be made shows up as a failed write
    // below.
    fs::create_directories(path.parent_path(), ec);
    if (!b.savePNG(path.string())) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), fw::BitmapData::lastError().c_str());
        return false;
    }
    files[rel] = path;
    return true;
}

bool saveText(const std::string& text, const fs::path& folder, const std::string& rel,
              std::map<std::string, fs::path>& files)
{
    const fs::path path = folder / rel;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // Binary mode keeps line ends as given on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "%s: could not write\n", path.c_str());
        return false;
    }
    files[rel] = path;
    return true;
}

} // namespace sample
