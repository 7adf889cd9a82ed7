#pragma once
// The content's standard tileset: one set of 32 x 32 tiles that every
// tileset of the content draws in its own colours, so that a level's
// characters mean the same tiles whatever its look.
//
// A <tileset id=".." name=".."> without <tile> children is completed here:
// its size (tw, th 32; 8 across, 3 down) and one <tile> per standard tile,
// with the tile's name as its data text. Its colours are attributes, each
// "#RRGGBB" with a default: earth, grass, stone, ledge, water, lava, plant,
// flower, backdrop. style="field" (the default), "forest", "shore",
// "mountain", "volcano", "cave", "house" or "temple" gives its ground,
// stone and backdrop that kind of place's textures: moss and roots, sand
// ripples and sea-worn rock, snow and strata, ash and glowing cracks, bare
// boulders, floorboards and plaster, lacquered beams and gilded pillars.
// Pictures, at every asset scale:
//   assets/graphics/<scale>/tileset-<ID>.png          every tile, 8 across
//   assets/graphics/<scale>/tileset-<ID>-<tile>.png   the frame strip of each animated tile
//
// Collision IDs, the shapes of the game description's <collisions>:
// 0 a full square, 1 a slope rising to the right (solid below the diagonal
// from bottom-left to top-right), 2 a slope falling to the right; 3 to 6
// the halves of a gentle slope, in the order of the tiles 20 to 23 (the low
// and high halves of one rising to the right, the high and low halves of
// one falling to the right); -1 none. A steep slope rises faster than the
// player's walk can climb: she gets up one or two cells of it on the speed
// she brings; she walks up a gentle one from a standstill.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace assetgen {

class TileArt {
public:
    static constexpr int SIDE = 32, ACROSS = 8, DOWN = 3;
    static constexpr int SQUARE = 0, SLOPE_UP = 1, SLOPE_DOWN = 2, NO_COLLISION = -1;
    static constexpr int GENTLE_UP_LOW = 3, GENTLE_UP_HIGH = 4, GENTLE_DOWN_HIGH = 5, GENTLE_DOWN_LOW = 6;
    struct Tile {
        int id;
        const char* name;
        int collision;
        int frames; // of its animation; 1 for a still tile
    };
    // The standard tiles, by ID:
    //   0-3  "ground", "ground-left", "ground-right", "ground-sides": earth,
    //        with a darker rim on the open sides
    //   4-7  "top", "top-left", "top-right", "top-sides": the same under a
    //        band of grass
    //   8, 9 "slope-up", "slope-down": earth under a grassy diagonal
    //   10   "stone": a bevelled block
    //   11   "ledge": a plank along the top of the cell, not solid (a
    //        one-way ledge actor stands on it)
    //   12, 13 "water", "water-top": animated, not solid; the top one with
    //        its surface a quarter down
    //   14, 15 "lava", "lava-top": the same in lava
    //   16-18 "grass", "flower", "bush": decorations, not solid
    //   19   "backdrop": a dark wall for layers behind the play
    //   20-23 "gentle-up-low", "gentle-up-high", "gentle-down-high",
    //        "gentle-down-low": a gentle slope, rising one cell over two, in
    //        two halves (rising to the right: the low half, then the high)
    static const std::vector<Tile>& tiles();
    // The ID of the tile named `name`, or -1.
    static int find(const std::string& name);

    // Fills in a tileset given only its ID, name and colours (see above).
    static void complete(pugi::xml_node tileset);
    // Draws the pictures of completed tilesets at every scale folder under
    // `work` and enters them in `files`.
    static bool write(const std::vector<pugi::xml_node>& tilesets, const std::set<std::string>& scales,
                      const std::filesystem::path& work, std::map<std::string, std::filesystem::path>& files);
};

} // namespace assetgen
