#pragma once
// The scenery backdrops behind the front end, the stores and the story
// scenes, each drawn in flat shapes on a clear picture `w` x `h` game pixels
// at asset scale `s`, in the background's `colour` and its `accent`:
//   stars     scattered stars, a few of them larger crosses;
//   roofs     a row of houses with pointed roofs along the bottom, their
//             windows lit in the accent;
//   trees     a row of round-crowned trees along the bottom, trunks darker;
//   cave      rocks hanging from the top and lying along the bottom;
//   shelves   three shelf boards across the wall, goods of many colours on
//             them (a store's wall);
//   lanterns  two strings of round lanterns (the accent) across the top and
//             stall awnings along the bottom (a festival);
//   curtain   stage curtains on both sides and a scalloped pelmet on top;
//   rays      wedges of light turning round the middle;
//   noise     scattered blocks and bands of colour (a broken picture);
//   clouds    puffy clouds at several heights;
//   meadow    trees, bushes, tufts and flowers (the accent) scattered all
//             over (wild land seen from above).

#include <cstdint>
#include <string>

namespace fw {
class BitmapData;
}

namespace assetgen {

class SceneryArt {
public:
    // True when `shape` names one of the shapes above.
    static bool knows(const std::string& shape);
    // Draws `shape` into `b` (cleared, w * s by h * s pixels).
    static void draw(const std::string& shape, fw::BitmapData& b, double s, int w, int h, uint32_t colour,
                     uint32_t accent);
};

} // namespace assetgen
