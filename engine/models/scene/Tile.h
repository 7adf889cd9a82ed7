#pragma once
// One tile of a tileset: its collision shape ID, free text for scripts, the
// frame of its picture in the tileset picture, its frame durations and,
// for an autotile, its format and one variant tile per corner layout.

#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Dynamic.h"

namespace brisane {

class AutotileFormat;
class Tileset;

class Tile : public fw::Object {
    FW_CLASS_INFO
public:
    int tileID = 0;
    int collisionID = 0; // negative: not solid
    std::string metadata;
    int frameIndex = 0;
    Tileset* parent = nullptr; // the owning tileset, not owned
    std::shared_ptr<AutotileFormat> autotileFormat;
    std::vector<std::shared_ptr<Tile>> autotiles; // one per variant; empty for an ordinary tile
    fw::IntMapPtr autotileMergeSet;               // kept only on autotiles
    std::vector<int> durations;                   // one entry: not animated
    int currFrame = 0;
    int currTime = 0;
    bool updateSource = false;

    Tile(int tileID, int collisionID, std::string metadata, int frameIndex, std::vector<int> durations,
         std::shared_ptr<AutotileFormat> autotileFormat, fw::IntMapPtr autotileMergeSet, Tileset* parent);

    // The tile's own frame strip (animated tiles and autotiles).
    virtual void loadGraphics() {}
    virtual void unloadGraphics() {}
};

} // namespace brisane
