#pragma once
// The game model: the game description (name, size, groups, collision groups
// and which pairs of them collide, tile collision shapes, atlases, autotile
// formats, initial game attributes) and the list of scenes. One object, built
// on first use from the game description that Data has read.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/XmlAccess.h"
#include "engine/models/CollisionGroupDef.h"
#include "engine/models/GroupDef.h"
#include "framework/display/Point.h"
#include "framework/rt/Dynamic.h"

class b2PolygonShape;

namespace brisane {

class Atlas;
class AutotileFormat;
class Scene;

class GameModel : public fw::Object {
    FW_CLASS_INFO
public:
    // Collision group IDs.
    static constexpr int INHERIT_ID = -1000; // a fixture of this group takes its body's group
    static constexpr int REGION_ID = -2;
    static constexpr int PLAYER_ID = 0;
    static constexpr int TERRAIN_ID = 1;
    static constexpr int DOODAD_ID = 2;
    static constexpr int ACTOR_ID = 3;
    // Group IDs size the collision map; larger ones are refused.
    static constexpr int MAX_GROUP_ID = 4095;

    static std::shared_ptr<GameModel> instance;
    // Row g1, column g2 is true when the groups collide; symmetric. Negative
    // IDs have no row.
    static std::vector<std::vector<bool>> collisionMap;
    // The map's entry, false outside the table or a row.
    static bool collides(int group1, int group2);

    std::string name;
    int width = 0, height = 0;
    int actualWidth = 0, actualHeight = 0;
    int scale = 0;
    int defaultSceneID = 0;
    std::vector<GroupDef> groups; // declared groups, then the five built-in ones
    std::map<int, std::vector<int>> groupsCollidesWith;
    std::vector<CollisionGroupDef> collisionGroups;
    fw::StringMapPtr gameAttributes;
    std::map<int, std::shared_ptr<b2PolygonShape>> shapes;
    std::map<int, std::shared_ptr<Atlas>> atlases;
    // For each resource, how many active atlases hold it (a member listed
    // twice counts twice); no entry when none does. Built with the atlases
    // (those loaded in every scene start active) and kept by Data's
    // loadAtlas and unloadAtlas.
    std::unordered_map<int, int> activeHolders;
    std::map<int, std::shared_ptr<Scene>> scenes;
    std::map<int, std::shared_ptr<AutotileFormat>> autotileFormats;

    // The model, built from Data's game description on the first call. A
    // fault in the description raises a DataFileError naming the file, and
    // no model is kept.
    static std::shared_ptr<GameModel> get();
    // Drops the model and the collision map (tests).
    static void reset();

    GameModel() = default;
    // Builds the model from the game description's root element.
    void readDescription(const XmlAccess& root);
    // Counts the members of an atlas that became active (+1) or inactive
    // (-1) in activeHolders; adds to `released`, when given, each resource
    // that no active atlas holds any more.
    void countActive(const Atlas& atlas, int change, std::vector<int>* released = nullptr);
    // Whether an active atlas holds the resource.
    bool isHeldByActiveAtlas(int resourceID) const { return activeHolders.count(resourceID) != 0; }

    // The groups that `groupID` collides with, or null for a group without
    // an entry.
    const std::vector<int>* collidesWith(int groupID) const;

    virtual void loadScenes();
    virtual std::map<int, std::shared_ptr<Scene>> readScenes(const XmlAccess& list);
    virtual std::map<int, std::shared_ptr<b2PolygonShape>> readShapes(const std::vector<XmlAccess>& children);
    virtual std::map<int, std::shared_ptr<Atlas>> readAtlases(const std::vector<XmlAccess>& children);
    virtual std::map<int, std::shared_ptr<AutotileFormat>> readAutotileFormats(const std::vector<XmlAccess>& children);
    virtual fw::Point readPoint(const std::string& text);
    virtual std::vector<GroupDef> readGroups(const std::vector<XmlAccess>& children);
    virtual std::vector<CollisionGroupDef> readCollisionGroups(const std::vector<XmlAccess>& children);
    static fw::StringMapPtr readGameAttributes(const std::vector<XmlAccess>& children);

private:
    void buildCollisionMap();
};

} // namespace brisane
