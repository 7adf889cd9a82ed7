#pragma once
// The game's generated list of picture and font files, one asset scale at a
// time: which files each resource brings, in the order they are loaded, and
// the short key under which each is kept in the game data's asset map.
// Depends on the standard library only, so the sample tool can build the same
// files the loader asks for.

#include <string>
#include <vector>

namespace scripts {

class AssetList {
public:
    struct File {
        std::string key;  // "1-32.png", "529-0.png", "2.png", "51.fnt"
        std::string name; // file name inside the asset-scale folder: "sprite-1-32.png"
        bool text;        // a font description, read as text; otherwise a picture
    };

    // Resources walked by the loader, one progress step each.
    static constexpr int RESOURCE_COUNT = 1113;
    // The divisor of the progress step (not the resource count).
    static constexpr int PROGRESS_DIVISOR = 2262;

    // The files of each resource that has files of its own, in ascending ID
    // order; they take the first places of the walk, and the resources without
    // files (sounds, actor types and the like) fill the rest of it.
    static const std::vector<std::vector<File>>& resources();
    // Every file of the list, in load order.
    static std::vector<File> files();
};

} // namespace scripts
