#pragma once
// Levels drawn as grids: a <scene> of the content may hold tile layers
// written as rows of characters, one character a cell, which this reader
// makes into the scene's binary tile layers, its generated <actor> entries
// and the outlines of its solid tiles (the physics terrain). The format is
// described in content/README.md; in short:
//
//   <scene id=".." name=".." tilew="32" tileh="32" gravx="0" gravy="100">
//     <legend tileset="8001"> ... entries of this scene ... </legend>
//     <grid layer="0">
//       ..........
//       ..P..o..G.
//       ####..####
//     </grid>
//     <layers><layer id="0" .../></layers>
//   </scene>
//
// The legend maps characters to tiles (<tile char tile [tileset]>) and to
// actors (<actor char id [aid | aids] [group] [place] [dx] [dy] [tile] ...>);
// the shared defaults are the content's one <legend> (content/tiles/), which
// a scene's own <legend> extends and overrides entry by entry.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "content/tool/Reach.h"

namespace content {

// What carries her up: the cave lift, the mud riser, the lava lift, the
// geyser's vent, jet and platform, the temple's mover (actor types).
inline const std::set<int> kLiftTypes = {4301, 6704, 8312, 8310, 8311, 8316, 4724};
// The behaviour of the horizontal mover (a raft, a boat), which carries her
// along its track.
constexpr int kHorizontalMover = 1140;

// A grid scene's cells as the player meets them (solid, slopes, one-way
// ledges, open), row by row, for the content table.
struct GridLayout {
    int cols = 0, rows = 0, tileWidth = 32, tileHeight = 32;
    std::vector<Reach::Cell> cells;
    std::vector<bool> sinks; // water and lava, which she sinks into
};

// What a grid scene needs to know of the rest of the content.
struct Catalogue {
    std::map<int, pugi::xml_node> tilesets;         // by resource ID, with their <tile> children
    std::map<int, std::pair<int, int>> actorSizes;  // actor type -> its sprite's width and height
    std::map<int, int> actorGroups;                 // actor type -> its group
    std::set<int> solidTypes;                       // actor types with a solid body, which the player stands on
};

class GridScene {
public:
    // Whether the scene is drawn with grids.
    static bool hasGrids(pugi::xml_node scene) { return bool(scene.child("grid")); }

    // Makes the grids of `scene` (a copy of `source`, changed in place) into its tile
    // layers: sets its size and depth, appends the placed actors to <actors>
    // and the solid outlines to <terrain>, drops the <grid> and <legend>
    // elements, and gives the bytes of its .scn file and the number of tiles
    // placed. `shared` is the content's legend (may be empty), read from
    // `sharedFile`; `layout`, when given, gets the scene's cells. False, with the scene file (and the line, row and column
    // where a cell is at fault) on standard error, on a fault.
    static bool build(pugi::xml_node scene, pugi::xml_node source, const std::filesystem::path& file, pugi::xml_node shared,
                      const std::filesystem::path& sharedFile, const Catalogue& catalogue, std::vector<uint8_t>& scn,
                      int& tiles, GridLayout* layout = nullptr);
};

} // namespace content
