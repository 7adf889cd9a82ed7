#pragma once
// An autotile format of the game description: which corner layout (variant)
// each of the 256 neighbour flag sets shows. Layouts are told apart by
// identity: one Corners object per listed layout, shared by the flag sets it
// serves. Variants are numbered in the order their layouts first occur from
// flag set 0 upwards.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/scene/Corners.h"
#include "framework/rt/Object.h"

namespace brisane {

class AutotileFormat : public fw::Object {
    FW_CLASS_INFO
public:
    static constexpr int FLAG_SETS = 256;

    int autotileArrayLength = 0;   // number of variants
    int defaultAnimationIndex = 0; // variant of flag set 255
    std::string name;
    int id = 0;
    int tilesAcross = 0;
    int tilesDown = 0;
    std::array<int, FLAG_SETS> animIndex{};                  // flag set to variant
    std::vector<std::shared_ptr<Corners>> animCorners;       // variant to layout (null for flag sets given none)

    // `cornersByFlag` is indexed by flag set; shorter arrays and empty
    // entries stand for "no layout", which counts as one layout of its own.
    AutotileFormat(std::string name, int id, int tilesAcross, int tilesDown,
                   const std::vector<std::shared_ptr<Corners>>& cornersByFlag);
};

} // namespace brisane
