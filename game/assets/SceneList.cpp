/*
 * Holds the scene table as constant data and hands it out as a view. MyAssets::loadScenes copies
 * it into the engine's map and takes each entry's position as its progress step, so the length of
 * the table matters as well as its content.
 */
#include "game/assets/SceneList.h"

namespace scripts {

namespace {
// The IDs ascend but have gaps, so an ID is not an index: scene 4 stands at index 1. There are 87
// entries, the number MyAssets::sceneProgress divides by; adding or removing one means changing
// that divisor too.
const SceneList::Entry kScenes[] = {
    {1, "Field 01"}, {4, "Sea01"}, {6, "Mountain01"}, {7, "All Blocks"}, {8, "Sea02"}, {9, "Forest 01"},
    {12, "Field 02"}, {13, "Undecided 01"}, {14, "Temple Room 05"}, {15, "Forest 02"}, {18, "Logo Splash Screen"},
    {20, "Cave 01 LEFT"}, {21, "Volcano 01"}, {22, "Volcano 02"}, {24, "Map"}, {25, "House 02 Main"},
    {26, "House 02 Goal"}, {27, "House 02 Main ALT"}, {29, "Cave 02"}, {30, "Cave 01 SECRET"},
    {31, "Cave 01 RIGHT"}, {33, "Town 02"}, {34, "Boss01"}, {35, "Boss01 Intro"}, {36, "Mountain02"},
    {37, "Boss02"}, {38, "Boss02 Intro"}, {39, "Boss03"}, {41, "Boss04"}, {44, "Title and Menu"},
    {45, "Boss04 Intro"}, {46, "TESTS"}, {47, "Temple Hallway"}, {49, "Zizi Dodivar Forest"},
    {50, "Zizi Dodivar House"}, {51, "Zizi Dodivar Sky"}, {53, "Puzzle Level 01"}, {64, "MiniGameMenu"},
    {66, "Temple Room 01"}, {67, "Temple Room 02"}, {68, "Temple Room 03"}, {69, "Temple Room 04"},
    {70, "Temple Room 06"}, {71, "Town01"}, {72, "Town 03"}, {73, "Sound Test"}, {75, "Record Store"},
    {76, "Item Store"}, {77, "Onibaba Cave"}, {78, "Temple Entrance"}, {79, "Opening Pt2"},
    {80, "Onibaba Cave Inside"}, {81, "Temple Room 10"}, {82, "Forest 04"}, {83, "Forest 04 2"}, {84, "Festival"},
    {85, "Opening Pt1"}, {86, "Load Screen"}, {87, "House Dungeon 01"}, {88, "Boss House Intro"},
    {89, "Boss House"}, {90, "Temple Room 08"}, {91, "Temple Room 09"}, {93, "Opening Pt2 Replay"},
    {94, "Boss03 Intro"}, {95, "Boss04 V2"}, {96, "GlitchScreen"}, {97, "Boss04 V2 Intro"}, {98, "Credits"},
    {100, "Secret Credits"}, {101, "Ending 01"}, {102, "Stat Room"}, {103, "Temple Room 05 NEW"},
    {104, "Temple Room 07"}, {107, "Temple Break"}, {108, "Dance Floor"}, {109, "Field 01 Secret"},
    {110, "Zizi Dodivar Sky Copy"}, {112, "Result Screen"}, {113, "Temple Gold Cat"}, {114, "Reward Screen"},
    {115, "Temple Gold Cat Copy"}, {116, "Bad Store"}, {117, "Cave 01 LEFT 01"}, {118, "Cave 01 LEFT 02"},
    {119, "Cave 01 RIGHT 01"}, {120, "Cave 01 RIGHT 02"},
};
} // namespace

// The span owns nothing, but the array and its string literals last for the whole program, so
// callers may keep it.
std::span<const SceneList::Entry> SceneList::entries() { return kScenes; }

} // namespace scripts
