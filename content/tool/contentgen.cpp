// Makes the game's runnable folder from its content set:
//   yorvane_contentgen <content> <default font folder> <runnable folder>
// The content's source files become the game data files, its sprites,
// tilesets, coloured backgrounds and sounds are drawn and synthesised, the engine's default font is
// taken from <default font folder>, every picture the game's asset loader
// asks for and the content does not draw gets a placeholder, and all of it is
// copied into the runnable folder with its asset manifest. It ends with one
// line saying what it made.

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "content/tool/ContentSet.h"
#include "content/tool/GameLists.h"
#include "tools/assetgen/BackdropArt.h"
#include "tools/assetgen/GenFiles.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/Placeholders.h"
#include "tools/assetgen/SpriteArt.h"
#include "tools/assetgen/TileArt.h"
#include "tools/assetgen/ToneGen.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <content folder> <default font folder> <runnable folder>\n", argv[0]);
        return 2;
    }
    const fs::path src = argv[1], fonts = argv[2], out = argv[3];
    const fs::path work = out.parent_path() / (out.filename().string() + "-generated");
    std::map<std::string, fs::path> files; // sorted: a stable manifest
    for (const char* font : {"default-font.fnt", "default-font.png"}) {
        if (!fs::is_regular_file(fonts / font)) {
            std::fprintf(stderr, "%s: missing\n", (fonts / font).c_str());
            return 1;
        }
        files[std::string("assets/graphics/") + font] = fonts / font;
    }
    content::ContentSet set;
    if (!set.read(src) || !set.write(work, files)) return 1;
    assetgen::PixelFont font;
    const std::set<std::string> scales = assetgen::Placeholders::scaleFolders(files);
    if (!font.read(files) || !assetgen::SpriteArt::write(set.sprites(), font, scales, work, files) ||
        !font.writeFonts(set.fonts(), scales, work, files) ||
        !assetgen::TileArt::write(set.tilesets(), scales, work, files) ||
        !assetgen::BackdropArt::write(set.backgrounds(), scales, work, files))
        return 1;
    if (!assetgen::ToneGen::write(set.sounds(), work, files)) return 1;
    if (!assetgen::Placeholders::write(content::GameLists::files(), content::GameLists::scenes(), work, files))
        return 1;
    if (!assetgen::install(files, out)) return 1;
    int pictures = 0, sounds = 0;
    for (const auto& [rel, path] : files) {
        const std::string ext = fs::path(rel).extension().string();
        pictures += ext == ".png";
        sounds += ext == ".ogg";
    }
    std::printf("%s: %d scenes (%d drawn with grids, %d tiles placed), %d pictures, %d sounds\n", out.c_str(),
                set.scenesWritten(), set.gridScenes(), set.tilesPlaced(), pictures, sounds);
    return 0;
}
