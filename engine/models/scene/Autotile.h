#pragma once
// The neighbour flags of autotiling. A cell's flag set is the OR of the
// flags of the directions in which its neighbour holds another tile (an
// empty cell counts as another tile; a cell outside the grid as the same):
// 0 when all eight neighbours match, 255 when none does.

#include "framework/rt/Object.h"

namespace brisane {

class Autotile : public fw::Object {
    FW_CLASS_INFO
public:
    static constexpr int NO_AUTOTILE_DATA = 0;
    static constexpr int CORNER_TL = 1;
    static constexpr int CORNER_TR = 2;
    static constexpr int CORNER_BR = 4;
    static constexpr int CORNER_BL = 8;
    static constexpr int SIDE_L = 16;
    static constexpr int SIDE_T = 32;
    static constexpr int SIDE_R = 64;
    static constexpr int SIDE_B = 128;
};

} // namespace brisane
