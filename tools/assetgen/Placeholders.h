#pragma once
// Makes placeholder files for a game's asset list and writes its scene list.
//
// Pictures and font descriptions: every file of the asset list (what the
// game's asset loader asks for), in every asset-scale folder the game can
// run at: the scales its game description enables for the desktop, "1x"
// (the screen set-up's last resort) and "3x" (the configured image base).
// Each picture is a small square in a colour of its own with a darker
// border; each font is a description of the printable ASCII characters as
// plain boxes with its glyph page. A file already in the list (committed
// sample data, or made by another generator) is left as it is.
//
// The scene list assets/data/scenes.xml: the given scenes with their IDs
// and names, followed by the scenes of the folder's own scene list (already
// in the files) that the given list lacks.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

class Placeholders {
public:
    struct File {
        std::string key;  // what tells the placeholders apart: "1-32.png"
        std::string name; // file name inside the asset-scale folder: "sprite-1-32.png"
        bool text;        // a font description; otherwise a picture
    };
    struct Scene {
        int id;
        std::string name;
    };

    // Writes every generated file under `folder` and enters it in `files`
    // (path relative to the game folder -> file written). False, with the
    // reason on standard error, when a file cannot be read or written.
    static bool write(const std::vector<File>& list, const std::vector<Scene>& scenes,
                      const std::filesystem::path& folder, std::map<std::string, std::filesystem::path>& files);
    // The lists as a small XML file, <lists> of <file key name text> and
    // <scene id name>, for a tool that cannot include the game's own lists;
    // and read back (false, with the file and the fault on standard error,
    // when it is unreadable).
    static std::string listsText(const std::vector<File>& list, const std::vector<Scene>& scenes);
    static bool readLists(const std::filesystem::path& file, std::vector<File>& list, std::vector<Scene>& scenes);
    // The asset-scale folders a game can run at: those its game description
    // (assets/data/game.xml in `files`) enables for the desktop, "1x" and "3x".
    static std::set<std::string> scaleFolders(const std::map<std::string, std::filesystem::path>& files);
};

} // namespace assetgen
