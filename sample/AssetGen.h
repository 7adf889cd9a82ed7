#pragma once
// Makes placeholder files for the game's asset list and writes the game's
// scene list.
//
// Pictures and font descriptions: every file the game's asset loader asks
// for (game/assets/AssetList), in every asset-scale folder the sample game
// can run at: the scales its game description enables for the desktop, "1x"
// (the screen set-up's last resort) and "3x" (the configured image base).
// Each picture is a small square in a colour of its own with a darker
// border; each font is a description of the printable ASCII characters as
// plain boxes with its glyph page. A file already in the list (committed
// sample data, or made by another generator) is left as it is.
//
// The scene list assets/data/scenes.xml: the game's scenes (game/assets/
// SceneList) with their IDs and names, followed by the scenes of the
// sample's own scene list that the game's list lacks.

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace sample {

class AssetGen {
public:
    // Writes every generated file under `folder` and enters it in `files`
    // (path relative to the game folder -> file written). False, with the
    // reason on standard error, when a file cannot be read or written.
    static bool write(const std::filesystem::path& folder, std::map<std::string, std::filesystem::path>& files);
    // The asset-scale folders a game can run at: those its game description
    // (assets/data/game.xml in `files`) enables for the desktop, "1x" and "3x".
    static std::set<std::string> scaleFolders(const std::map<std::string, std::filesystem::path>& files);
};

} // namespace sample
