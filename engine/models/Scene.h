#pragma once
// One scene of the game. The game model creates every scene from the scene
// list holding only its ID and name; loading the scene fills the rest from
// its description and tile-layer file, unloading drops it again. A scene
// is loaded on every visit.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Dynamic.h"
#include "engine/models/scene/PlacedActors.h"
#include "framework/rt/IntMultiMap.h"

class b2Shape;

namespace brisane {

class Background;
class RegularLayer;
class Wireframe;
class RegionDef;
class TerrainDef;
struct JointDef;
class Tile;

class Scene : public fw::Object {
    FW_CLASS_INFO
public:
    static int MAX_VERTICES; // 200

    int ID = 0;
    std::string name;
    int sceneWidth = 0, sceneHeight = 0;
    int tileWidth = 0, tileHeight = 0;
    double gravityX = 0, gravityY = 0;
    int eventID = 0;
    std::shared_ptr<Background> colorBackground;
    fw::IntMultiMap<std::shared_ptr<RegularLayer>> layers;
    PlacedActors actors; // by ID
    fw::StringMapPtr behaviorValues; // behaviour ID text to BehaviorInstance
    std::vector<int> atlases;
    bool retainsAtlases = false;
    std::vector<std::shared_ptr<Wireframe>> wireframes;
    std::map<int, std::shared_ptr<JointDef>> joints;
    std::map<int, std::shared_ptr<RegionDef>> regions;
    std::map<int, std::shared_ptr<TerrainDef>> terrainRegions;
    std::vector<std::shared_ptr<Tile>> animatedTiles;
    // Working values while regions and terrain are read.
    std::vector<std::shared_ptr<b2Shape>> shapeList;
    double currX = 0, currY = 0, currW = 0, currH = 0;

    Scene(int ID, std::string name) : ID(ID), name(std::move(name)) {}

    int getID() const { return ID; }
    // Reads the scene's description and tile layers (SceneReader); a fault
    // raises a DataFileError naming the file and the scene.
    virtual void load();
    // Drops what `load` read; ID, name, sizes, gravity, eventID and the
    // atlases stay.
    virtual void unload();
};

} // namespace brisane
