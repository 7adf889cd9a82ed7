// Makes the game's runnable folder from its content set:
//   yorvane_contentgen <content> <default font folder> <runnable folder>
// or writes the content table (ContentTable) into a README in place of the one it holds:
//   yorvane_contentgen --table <content> <README>
// The content's source files become the game data files, its sprites,
// tilesets, coloured backgrounds and sounds are drawn and synthesised, the engine's default font is
// taken from <default font folder>, every picture the game's asset loader
// asks for and the content does not draw gets a placeholder, and all of it is
// copied into the runnable folder with its asset manifest, and the content
// table beside it (<runnable folder>-table.md), which the tests compare with
// the README's. It ends with one line saying what it made.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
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

namespace {

// Writes `text` to `file` through a file beside it, so that a failure leaves the old file whole.
bool writeWhole(const fs::path& file, const std::string& text)
{
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", part.c_str());
            return false;
        }
    }
    std::error_code e;
    fs::rename(part, file, e);
    if (e) {
        std::fprintf(stderr, "%s: cannot be written (%s)\n", file.c_str(), e.message().c_str());
        fs::remove(part, e);
        return false;
    }
    return true;
}

// Writes the content table of `src` into `readme` in place of the one it holds.
int writeTable(const fs::path& src, const fs::path& readme)
{
    content::ContentSet set;
    std::map<std::string, fs::path> files;
    const fs::path work = fs::temp_directory_path() / ("yorvane-content-table-" + std::to_string(std::random_device{}()));
    const bool made = set.read(src) && set.write(work, files);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (!made) return 1;
    std::ifstream in(readme, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", readme.c_str());
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (!content::ContentTable::replace(text, set.table())) {
        std::fprintf(stderr, "%s: holds no content table (the lines \"%s\" and \"%s\", in that order)\n",
                     readme.c_str(), content::ContentTable::BEGIN, content::ContentTable::END);
        return 1;
    }
    if (!writeWhole(readme, text)) return 1;
    std::printf("%s: the content table is written\n", readme.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--table") return writeTable(argv[2], argv[3]);
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: %s <content folder> <default font folder> <runnable folder>\n"
                     "       %s --table <content folder> <README>\n",
                     argv[0], argv[0]);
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
    if (!writeWhole(out.parent_path() / (out.filename().string() + "-table.md"), set.table()))
        return 1;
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
