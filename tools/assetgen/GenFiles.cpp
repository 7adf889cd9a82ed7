/*
 * Turns generated pictures and texts into a runnable folder in two stages. The save functions
 * write each result under a working folder and, once it is written, enter it in the caller's map
 * from relative path to file. The install step then walks that map, copies each file to the output
 * folder and lists it in the manifest. The rectangle helpers paint pictures before they are saved,
 * turning game pixels into scaled ones.
 */
#include "tools/assetgen/GenFiles.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "framework/display/BitmapData.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/Serializer.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Extensions match by exact case, so ".PNG" gives BINARY. Sound files are split by folder:
// "assets/music/a.ogg" is MUSIC, any other .ogg is SOUND.
std::string assetType(const std::string& rel)
{
    std::string ext = fs::path(rel).extension().string();
    if (ext == ".png" || ext == ".jpg") return "IMAGE";
    if (ext == ".ttf" || ext == ".otf") return "FONT";
    if (ext == ".ogg" || ext == ".wav" || ext == ".mp3")
        return rel.rfind("assets/music/", 0) == 0 ? "MUSIC" : "SOUND";
    if (ext == ".xml" || ext == ".fnt" || ext == ".txt" || ext == ".glslx" || ext == ".json") return "TEXT";
    return "BINARY";
}

// Contents are not compared: a copy of equal size and no older than its source counts as
// unchanged.
bool copyIfChanged(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    if (fs::exists(to, ec) && fs::file_size(to, ec) == fs::file_size(from, ec) &&
        fs::last_write_time(to, ec) >= fs::last_write_time(from, ec))
        return true;
    fs::create_directories(to.parent_path(), ec);
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

} // namespace

void rect(fw::BitmapData& b, int s, int x, int y, int w, int h, uint32_t argb)
{
    b.fillRect(fw::Rect{double(x * s), double(y * s), double(w * s), double(h * s)}, argb);
}

// At scale 1.5 and w = 1, x = 0 fills column 0 and x = 1 fills columns 1 and 2. A rectangle that
// rounds to nothing is skipped.
void fill(fw::BitmapData& b, double scale, double x, double y, double w, double h, uint32_t argb)
{
    const double left = std::floor(x * scale), top = std::floor(y * scale);
    const double right = std::floor((x + w) * scale), bottom = std::floor((y + h) * scale);
    if (right > left && bottom > top) b.fillRect(fw::Rect{left, top, right - left, bottom - top}, argb);
}

bool save(const fw::BitmapData& b, const fs::path& folder, const std::string& rel,
          std::map<std::string, fs::path>& files)
{
    const fs::path path = folder / rel;
    std::error_code ec;
    // The error is not checked here: without the folder, the write below fails and reports it.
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
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "%s: could not write\n", path.c_str());
        return false;
    }
    files[rel] = path;
    return true;
}

bool install(const std::map<std::string, fs::path>& files, const fs::path& out)
{
    auto records = fw::newArray();
    for (const auto& [rel, path] : files) {
        if (!copyIfChanged(path, out / rel)) {
            std::fprintf(stderr, "%s: could not copy to %s\n", path.c_str(), (out / rel).c_str());
            return false;
        }
        records->push_back(fw::newAnon({{"id", rel}, {"path", rel}, {"type", assetType(rel)}}));
    }
    // Opened only after all copies succeeded, so a failed copy leaves an earlier manifest as it
    // was.
    std::ofstream manifest(out / "manifest", std::ios::binary | std::ios::trunc);
    manifest << fw::Serializer::run(records);
    if (!manifest) {
        std::fprintf(stderr, "%s: could not write the manifest\n", (out / "manifest").c_str());
        return false;
    }
    return true;
}

} // namespace assetgen
