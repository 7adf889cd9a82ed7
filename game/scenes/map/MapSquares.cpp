/*
 * Supplies what the map scene needs to know about a square once the figure stands in it. The
 * region number ties the tables together: SceneEvents_24 tests the figure against a row's region,
 * then enters the scene, writes the name or draws the marks from that row. The flags are plain
 * strings looked up in "Game List", so they have to match the ones pushed there exactly.
 */
#include "game/scenes/map/MapSquares.h"

namespace scripts::map {

std::span<const SquareEntry> squareEntries()
{
    // previousScene is also the key into returnPositions, so a new square needs a row there as
    // well. "Town 03 Beat" and "Garden Unlocked" are earned just by entering their squares.
    static const std::vector<SquareEntry> table = {
        {0, "House 01", {10}, nullptr, 78, 1.5, 1.5},
        {6, "House 02", {10}, nullptr, 87, 1.5, 1.5},
        {3, "Forest 01", {3}, nullptr, 9, 1.5, 1.5},
        {4, "Forest 02", {3}, nullptr, 15, 1.5, 1.5},
        {25, "Forest 03", {3}, nullptr, 82, 1.5, 1.5},
        {1, "Field 01", {2}, nullptr, 1, 1.5, 1.5},
        {2, "Field 02", {2}, nullptr, 12, 1.5, 1.5},
        {7, "Sea 01", {4}, nullptr, 4, 1.5, 1.5},
        {8, "Sea 02", {4}, nullptr, 8, 1.5, 1.5},
        {14, "Mountain 01", {6}, nullptr, 6, 1.5, 1.5},
        {15, "Mountain 02", {6}, nullptr, 36, 1.5, 1.5},
        {10, "Town 01", {9}, nullptr, 71, 1.5, 1.5},
        {9, "Town 02", {9}, nullptr, 33, 1.5, 1.5},
        {26, "Town 03", {12, 9, 10}, "Town 03 Beat", 72, 1.5, 1.5},
        {12, "Volcano 01", {8}, nullptr, 21, 1.5, 1.5},
        {11, "Volcano 02", {8}, nullptr, 22, 1.5, 1.5},
        {13, "Cave 01 Left", {5}, nullptr, 117, 1.5, 1.5},
        {24, "Cave 01 Right", {5}, nullptr, 119, 1.5, 1.5},
        {5, "Cave 02", {5}, nullptr, 29, 1.5, 1.5},
        {16, "Boss 01", {11}, nullptr, 35, 1.5, 1.5},
        {17, "Boss 02", {11}, nullptr, 38, 1.5, 1.5},
        {18, "Boss 03", {11}, nullptr, 94, 1.5, 1.5},
        {19, "Boss 04", {11}, nullptr, 97, 1.5, 1.5},
        {21, "Prologue", {}, nullptr, 93, 1.5, 1.5},
        {20, "Item Store", {12}, nullptr, 76, 1.0, 0.5},
        {22, "Hint", {12}, nullptr, 77, 1.0, 0.5},
        {23, "Record Store", {12}, nullptr, 75, 1.0, 0.5},
        {27, "Garden", {10}, "Garden Unlocked", 102, 1.0, 0.5},
        {28, "Secret Shop", {12}, nullptr, 116, 1.0, 0.5},
    };
    return table;
}

std::span<const SquareArea> squareAreas()
{
    // Region 19 has its name at y 79 instead of 19 to follow the panel, which drops by 60 when the
    // figure is high on the map (19 + 60 = 79). Both entrances of Cave 01 need "Cave 01 SECRET"
    // besides their own flag.
    static const std::vector<SquareArea> table = {
        {0, "kin-neko-ji_temple", 19, {"House 01 Beat"}},
        {6, "haikyo_house", 19, {"House 02 Beat"}},
        {3, "kappa_bashi_forest", 19, {"Forest 01 Beat", "Forest 01 SECRET"}},
        {4, "jinmenju_woods", 19, {"Forest 02 Beat"}},
        {25, "kasa_kasa_grove", 19, {"Forest 03 Beat"}},
        {1, "warashi_plains", 19, {"Field 01 Beat"}},
        {2, "doro_doro_field", 19, {"Field 02 Beat", "Field 02 SECRET"}},
        {7, "nori_nori_beach", 19, {"Sea 01 Beat"}},
        {8, "ryuto_pier", 19, {"Sea 02 Beat"}},
        {14, "giri_giri_pass", 19, {"Mountain 01 Beat"}},
        {15, "daitengu_mountain", 19, {"Mountain 02 Beat"}},
        {10, "tanuki_town", 19, {"Town 01 Beat", "Town 01 SECRET"}},
        {9, "kage_village", 19, {"Town 02 Beat"}},
        {26, "hyakki_yagyo_square", 19, {}},
        {12, "kotengu_volcano", 19, {"Volcano 01 Beat"}},
        {11, "onbu_onsen", 19, {"Volcano 02 Beat"}},
        {13, "chochin_cave_west", 19, {"Cave 01 LEFT", "Cave 01 SECRET"}},
        {24, "chochin_cave_east", 19, {"Cave 01 RIGHT", "Cave 01 SECRET"}},
        {5, "nurikabe_grotto", 19, {"Cave 02 Beat", "Cave 02 SECRET"}},
        {16, "ashigawa_sento", 19, {"Boss 01 Beat"}},
        {17, "sukui_falls", 19, {"Boss 02 Beat"}},
        {18, "kubinashi_station", 19, {"Boss 03 Beat"}},
        {19, "oyakoyama_peak", 79, {"Boss 04 Beat"}},
        {21, "yurei_hill", 19, {"Prologue Beat"}},
        {20, "tesso's_shop", 19, {}},
        {22, "onibaba_cave", 19, {}},
        {23, "club_futakuchi", 19, {}},
        {27, "temple gardens", 19, {}},
        {28, "forgotten bathhouse", 19, {}},
    };
    return table;
}

std::span<const int> completionOrder()
{
    // Leaves out regions 20, 22, 23, 26, 27 and 28, whose completion lists are empty. The reader's
    // test for "every flag found" is true for an empty list, so a square without flags would show
    // the mark from the start if it were listed here.
    static constexpr int order[] = {21, 1, 2, 3, 4, 25, 10, 9, 7, 8, 13, 24, 5, 12, 11, 14, 15, 0, 6, 16, 17, 18, 19};
    return order;
}

const SquareArea* areaOf(int region)
{
    // Searched row by row, because a row's position is not its region: the second row is region 6.
    for (const SquareArea& a : squareAreas())
        if (a.region == region) return &a;
    return nullptr;
}

std::span<const SquareMarks> squareMarks()
{
    using B = SquareMarks::BoneAt;
    // Regions 0, 27 and 28 have no row and so no marks. A row with both cats and a bone uses
    // SecondLine, since "C" and a first-line "B" are drawn at the same spot; the bones on the
    // first line belong to rows without cats. Region 19 names boneAt only to reach tapeY behind
    // it, and its 77 is the first line's 17 plus the panel's drop of 60.
    static const std::vector<SquareMarks> table = {
        {21, {"Neko01"}, nullptr, nullptr},
        {1, {"Neko01", "Neko02", "Neko03"}, "Tape01", nullptr},
        {2, {"Neko04", "Neko05", "Neko06"}, "Tape02", nullptr},
        {3, {"Neko08", "Neko09", "Neko10"}, "Tape03", nullptr},
        {4, {"Neko14", "Neko15", "Neko16"}, "Tape05", nullptr},
        {25, {"Neko11", "Neko12", "Neko13"}, "Tape04", nullptr},
        {10, {"Neko17", "Neko18", "Neko19"}, "Tape06", nullptr},
        {9, {"Neko20", "Neko21", "Neko22"}, "Tape07", nullptr},
        {26, {"Neko23", "Neko24", "Neko25"}, "Tape08", nullptr},
        {7, {"Neko26", "Neko27", "Neko28"}, "Tape09", nullptr},
        {8, {"Neko29", "Neko30", "Neko31"}, "Tape10", nullptr},
        {13, {"Neko33"}, "Tape12", nullptr},
        {24, {"Neko35", "Neko34"}, nullptr, nullptr},
        {5, {"Neko36", "Neko37", "Neko38"}, "Tape13", nullptr},
        {12, {"Neko39", "Neko40", "Neko41"}, "Tape14", nullptr},
        {11, {"Neko42", "Neko43", "Neko44"}, "Tape15", nullptr},
        {14, {"Neko45", "Neko46", "Neko47"}, "Tape16", nullptr},
        {15, {"Neko48", "Neko49", "Neko50"}, "Tape17", nullptr},
        {6, {"Neko51", "Neko52", "Neko53"}, "Tape19", "Bone05", B::SecondLine},
        {16, {}, "Tape20", "Bone01", B::FirstLine},
        {17, {}, "Tape21", "Bone02", B::FirstLine},
        {18, {}, "Tape22", "Bone03", B::FirstLine},
        {19, {}, "Tape23", nullptr, B::FirstLine, 77},
        {20, {"Neko58"}, "Tape26", "Bone04", B::SecondLine},
        {22, {"Neko59"}, "Tape27", nullptr},
        {23, {"Neko60"}, "Tape28", nullptr},
    };
    return table;
}

} // namespace scripts::map
