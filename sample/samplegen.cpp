// Makes the runnable game folder from the readable sample sources:
//   yorvane_samplegen <sample/data> <build/game> <game lists>
// Every file under the source folder is copied to the same relative path in
// the game folder and listed in the asset manifest ("manifest", the run
// time's serialised array of {id, path, type} records, id = path). The game
// lists file (written by yorvane_gamelists) names the files the game's asset
// loader asks for and the game's scenes.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sample/SceneGen.h"
#include "sample/SpriteGen.h"
#include "sample/TileGen.h"
#include "tools/assetgen/GenFiles.h"
#include "tools/assetgen/Placeholders.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <sample data folder> <game folder> <game lists>\n", argv[0]);
        return 2;
    }
    const fs::path src = argv[1], out = argv[2], lists = argv[3];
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
    std::vector<assetgen::Placeholders::File> list;
    std::vector<assetgen::Placeholders::Scene> scenes;
    if (!assetgen::Placeholders::readLists(lists, list, scenes) ||
        !assetgen::Placeholders::write(list, scenes, out.parent_path() / "sample-generated", files))
        return 1;

    return assetgen::install(files, out) ? 0 : 1;
}
