#pragma once
// The content table: per scene drawn with grids, its size in screens and
// what the player meets in it (pits and the widest, crossings, one-way
// ledges, hazards, creatures by kind, coins, cats, tapes and bones,
// checkpoints), written as a Markdown table into content/README.md between
// two marker lines, so that the road's difficulty reads at a glance. The
// open levels come first in the order the map opens them, the temple's
// rooms next in the order of its doors, the other scenes last by ID. A
// second table sums the open levels (a level is one scene or several) in
// the map's order: the widest jump, the creatures, the hazards per screen.

#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "content/tool/GridScene.h"

namespace content {

// What the table knows of an actor type.
struct ActorKind {
    std::string name;
    int group = -1;
    bool figure = false; // its sprite draws a creature's or hazard's silhouette
    bool solid = false;  // a body she stands on
    int width = 0;       // its sprite's width, in pixels
};

struct SceneCounts {
    int id = 0;
    std::string name;
    double screensWide = 0, screensHigh = 0;
    int pits = 0, widestPit = 0;           // jumps between footholds, in cells
    int crossings = 0, widestCrossing = 0; // water, lava or a drop crossed on a raft, boat or lift
    int ledges = 0, hazards = 0, coins = 0, cats = 0, tapes = 0, bones = 0, checkpoints = 0;
    std::map<std::string, int> creatures; // by the type's name
    int creatureCount() const;
};

// One open level of the road, summed over its scenes.
struct LevelCounts {
    std::string name;
    std::vector<int> scenes;
    double screens = 0; // its area, in screens
    int widestPit = 0, widestCrossing = 0, creatures = 0, hazards = 0;
    double hazardsPerScreen() const { return screens > 0 ? hazards / screens : 0; }
};

class ContentTable {
public:
    // The view the camera shows, in game pixels.
    static constexpr int SCREEN_W = 400, SCREEN_H = 220;

    // Counts a built scene (its <actors> placed, `layout` its cells).
    static SceneCounts count(int id, const std::string& name, pugi::xml_node scene, const GridLayout& layout,
                             const std::map<int, ActorKind>& kinds);

    // The open levels in the map's order, summed from `scenes` (a level
    // whose scenes are not all there is left out).
    static std::vector<LevelCounts> levels(const std::vector<SceneCounts>& scenes);

    // The tables' Markdown, from the first marker line to the last.
    static std::string print(std::vector<SceneCounts> scenes);

    // The table in `text` (its marker lines included), or "" when it has none.
    static std::string find(const std::string& text);
    // `text` with its table replaced by `table`; false when `text` has no
    // table (both marker lines, in order).
    static bool replace(std::string& text, const std::string& table);

    static const char* const BEGIN;
    static const char* const END;
};

} // namespace content
