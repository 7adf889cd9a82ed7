// Makes the runnable game folder from the readable sample sources:
//   yorvane_samplegen <sample/data> <build/game>
// Every file under the source folder is copied to the same relative path in
// the game folder and listed in the asset manifest ("manifest", the run
// time's serialised array of {id, path, type} records, id = path).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "framework/rt/Dynamic.h"
#include "framework/rt/Serializer.h"
#include "sample/AssetGen.h"
#include "sample/SceneGen.h"
#include "sample/SpriteGen.h"
#include "sample/TileGen.h"

namespace fs = std::filesystem;

namespace {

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

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sample data folder> <game folder>\n", argv[0]);
        return 2;
    }
    const fs::path src = argv[1], out = argv[2];
    if (!fs::is_directory(src)) {
        std::fprintf(stderr, "%s: not a folder\n", src.c_str());
        return 1;
    }
    std::map<std::string, fs::path> files; // sorted: a stable manifest
    for (const auto& e : fs::recursive_directory_iterator(src))
        if (e.is_regular_file()) files[fs::relative(e.path(), src).generic_string()] = e.path();
    // Tile pictures and binary tile layers are generated, not committed.
    if (!sample::TileGen::write(out.parent_path() / "sample-generated", files)) return 1;
    if (!sample::SpriteGen::write(out.parent_path() / "sample-generated", files)) return 1;
    if (!sample::SceneGen::write(out.parent_path() / "sample-generated", files)) return 1;
    // Placeholders for the game's asset list (files already listed are kept) and the game's scene list.
    if (!sample::AssetGen::write(out.parent_path() / "sample-generated", files)) return 1;

    auto records = fw::newArray();
    for (const auto& [rel, path] : files) {
        if (!copyIfChanged(path, out / rel)) {
            std::fprintf(stderr, "%s: could not copy to %s\n", path.c_str(), (out / rel).c_str());
            return 1;
        }
        records->push_back(fw::newAnon({{"id", rel}, {"path", rel}, {"type", assetType(rel)}}));
    }
    std::ofstream manifest(out / "manifest", std::ios::binary | std::ios::trunc);
    manifest << fw::Serializer::run(records);
    if (!manifest) {
        std::fprintf(stderr, "%s: could not write the manifest\n", (out / "manifest").c_str());
        return 1;
    }
    return 0;
}
