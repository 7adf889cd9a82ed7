/*
 * Turns the game description that Data has read into one shared GameModel and answers which groups
 * collide. The first get() reads the sections in a fixed order: atlases come before the count of
 * their active members, and groups and collision pairs come before the collision map built from
 * them. The map is static and indexed by group ID, while groupsCollidesWith keeps pairs as lists
 * and can also hold negative IDs. Scenes are read separately by loadScenes. Both paths empty
 * Data's XML handle once they succeed and raise a script error again as a DataFileError with the
 * file's name.
 */
#include "engine/models/GameModel.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/io/DataFileError.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/Atlas.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Corners.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

std::shared_ptr<GameModel> GameModel::instance;
// The map belongs to the class and not to a model, so each readDescription replaces it for every
// caller of collides().
std::vector<std::vector<bool>> GameModel::collisionMap;

namespace {

// Reports an entry that is skipped while the rest of the file is still read. The caller passes its
// own __LINE__, so the trace points at the check that refused the entry.
void traceFile(int line, const XmlAccess& e, const std::string& text)
{
    fw::trace(fw::Pos{"GameModel", line}, e.file() + ": " + e.describe() + " " + text);
}

} // namespace

bool GameModel::collides(int group1, int group2)
{
    // The sign is tested before the cast to size_t, since a negative ID such as REGION_ID (-2)
    // would become a huge index. Before the map is built, and after reset(), there are no rows and
    // the answer is false.
    if (group1 < 0 || size_t(group1) >= collisionMap.size()) return false;
    const auto& row = collisionMap[size_t(group1)];
    return group2 >= 0 && size_t(group2) < row.size() && row[size_t(group2)];
}

std::shared_ptr<GameModel> GameModel::get()
{
    if (instance) return instance;
    auto data = Data::get();
    XmlAccess root = data->gameXML;
    if (!root) throw DataFileError(Data::GAME_FILE, "the game description is not loaded");
    // The model is built in a local and stored in instance only after readDescription returns, so
    // a faulty description leaves no half-read model behind.
    auto model = std::make_shared<GameModel>();
    try {
        model->readDescription(root);
    } catch (const fw::ScriptError& e) {
        throw DataFileError(root.file(), e.what());
    }
    instance = model;
    // Data gives up the parsed description here. After reset(), get() therefore needs Data to have
    // loaded it again, or the check above throws.
    data->gameXML = XmlAccess();
    return instance;
}

void GameModel::reset()
{
    instance.reset();
    collisionMap.clear();
}

void GameModel::readDescription(const XmlAccess& root)
{
    name = root.att("name");
    width = root.attInt("width");
    height = root.attInt("height");
    actualWidth = root.attInt("awidth");
    actualHeight = root.attInt("aheight");
    scale = root.attInt("scale");
    defaultSceneID = root.has("defaultSceneID") ? root.attInt("defaultSceneID") : 0;
    shapes = readShapes(root.node("collisions").elements());
    atlases = readAtlases(root.node("atlases").elements());
    // countActive adds to what it finds, so a repeated read has to start from an empty table.
    activeHolders.clear();
    for (const auto& [id, atlas] : atlases)
        if (atlas && atlas->active) countActive(*atlas, +1);
    autotileFormats = readAutotileFormats(root.node("autotileFormats").elements());
    groups = readGroups(root.node("groups").elements());
    // The built-in groups must be in place before buildCollisionMap, which takes its size from the
    // largest ID in groups. With no declared ID above 3, the map has rows 0 to 3.
    groups.push_back({REGION_ID, "Regions"});
    groups.push_back({PLAYER_ID, "Players"});
    groups.push_back({TERRAIN_ID, "Terrain"});
    groups.push_back({DOODAD_ID, "Doodads"});
    groups.push_back({ACTOR_ID, "Actors"});
    // buildCollisionMap appends to these lists and does not empty them itself.
    groupsCollidesWith.clear();
    XmlAccess cgroups = root.node("cgroups");
    collisionGroups = readCollisionGroups(cgroups.elements());
    buildCollisionMap();
    gameAttributes = readGameAttributes(root.node("attributes").elements());
}

void GameModel::buildCollisionMap()
{
    // Starting at 0 keeps the negative REGION_ID from affecting the size. With a largest ID of 7,
    // count is 8 and the map gets 8 rows of 8 entries, false at first.
    int size = 0;
    for (const GroupDef& g : groups) size = std::max(size, g.ID);
    const size_t count = size_t(size) + 1;
    collisionMap.assign(count, std::vector<bool>(count, false));
    // Without physics each group, the region group included, is paired with REGION_ID. These pairs
    // have to be appended before the loop below walks collisionGroups.
    if (Engine::NO_PHYSICS)
        for (const GroupDef& g : groups) collisionGroups.push_back({g.ID, REGION_ID});

    for (const CollisionGroupDef& pair : collisionGroups) {
        const int g1 = pair.group1, g2 = pair.group2;
        // A negative ID has no row in the map. Without physics such a pair still goes into the
        // lists; with physics it is traced and dropped.
        const bool regionPair = Engine::NO_PHYSICS && (g1 < 0 || g2 < 0);
        if (!regionPair && (g1 < 0 || g2 < 0 || size_t(g1) >= count || size_t(g2) >= count)) {
            fw::trace(fw::Pos{"GameModel", __LINE__},
                      std::string(Data::GAME_FILE) + ": collision pair " + std::to_string(g1) + ", " +
                          std::to_string(g2) + " names a group without a row in the collision map; pair ignored");
            continue;
        }
        // std::map keeps references to its values valid when another key is inserted, so list1
        // survives the lookup that may create list2. Pairing group 5 with itself puts 5 in its
        // list twice, and a repeated pair repeats its list entries, while the map entry is just
        // set again.
        std::vector<int>& list1 = groupsCollidesWith[g1];
        std::vector<int>& list2 = groupsCollidesWith[g2];
        if (!regionPair) {
            collisionMap[size_t(g1)][size_t(g2)] = true;
            collisionMap[size_t(g2)][size_t(g1)] = true;
        }
        list1.push_back(g2);
        list2.push_back(g1); // the same list for a pair of a group with itself
    }
}

const std::vector<int>* GameModel::collidesWith(int groupID) const
{
    // The pointer leads into groupsCollidesWith, so it must not be kept past another
    // readDescription or the end of the model. The list can name a group more than once.
    auto it = groupsCollidesWith.find(groupID);
    return it == groupsCollidesWith.end() ? nullptr : &it->second;
}

void GameModel::loadScenes()
{
    auto data = Data::get();
    // A copy of the handle: readScenes empties the one in Data, while this one still gives the
    // file name for an error.
    XmlAccess list = data->sceneListXML;
    if (!list) return; // already read
    try {
        scenes = readScenes(list);
    } catch (const fw::ScriptError& e) {
        throw DataFileError(list.file(), e.what());
    }
}

std::map<int, std::shared_ptr<Scene>> GameModel::readScenes(const XmlAccess& list)
{
    std::map<int, std::shared_ptr<Scene>> out;
    for (const XmlAccess& e : list.elements()) {
        int id = e.attInt("id");
        // When two scenes share an ID, the later one replaces the earlier.
        out[id] = std::make_shared<Scene>(id, e.att("name"));
    }
    auto data = Data::get();
    // The XML is let go only after the whole list was read. A script error in the loop leaves it
    // in Data, so loadScenes can be tried again.
    data->scenesXML = nullptr;
    data->sceneListXML = XmlAccess();
    return out;
}

std::map<int, std::shared_ptr<b2PolygonShape>> GameModel::readShapes(const std::vector<XmlAccess>& children)
{
    std::map<int, std::shared_ptr<b2PolygonShape>> out;
    for (const XmlAccess& e : children) {
        std::vector<b2Vec2> vertices;
        // Points are x,y pairs joined by #, so 10,20#30,20 gives two vertices, the first at (31,
        // 62) after the factor 3.1.
        for (const std::string& piece : XmlAccess::split(e.att("pts"), '#')) {
            std::vector<std::string> xy = XmlAccess::split(piece, ',');
            double x = XmlAccess::toFloat(xy[0]);
            double y = xy.size() > 1 ? XmlAccess::toFloat(xy[1]) : XmlAccess::toFloat("");
            vertices.emplace_back(float(x * 3.1), float(y * 3.1));
        }
        SpriteReader::EnsureCorrectVertexDirection(vertices);
        std::string why;
        auto shape = SpriteReader::makePolygon(vertices, why);
        int id = e.attInt("id");
        // A refused polygon costs only its own entry; the remaining shapes are still read.
        if (!shape) {
            traceFile(__LINE__, e, "tile collision shape skipped: " + why);
            continue;
        }
        out[id] = shape;
    }
    return out;
}

std::map<int, std::shared_ptr<Atlas>> GameModel::readAtlases(const std::vector<XmlAccess>& children)
{
    std::map<int, std::shared_ptr<Atlas>> out;
    for (const XmlAccess& e : children) {
        int id = e.attInt("id");
        std::string atlasName = e.att("name");
        // The allScenes attribute decides when it is present, and start is consulted only without
        // it.
        bool allScenes = e.has("allScenes") ? e.attBool("allScenes") : e.attBool("start");
        std::vector<int> members;
        std::string text = e.att("members");
        // For the text "4,7," the pieces are 4, 7 and an empty one. All three are converted and
        // the last is popped, which leaves 4 and 7. An empty text gives an atlas without members.
        if (!text.empty()) {
            // The list is written with a comma after every ID, so the piece
            // after the last comma is dropped whatever it holds: a list
            // written without the final comma loses its last ID.
            for (const std::string& p : XmlAccess::split(text, ',')) members.push_back(XmlAccess::toInt(p));
            members.pop_back();
        }
        out[id] = std::make_shared<Atlas>(id, atlasName, allScenes, std::move(members));
    }
    return out;
}

void GameModel::countActive(const Atlas& atlas, int change, std::vector<int>* released)
{
    for (int member : atlas.members) {
        // A member without an entry starts at 0. For a resource held by two active atlases, the
        // first deactivation lowers 2 to 1 and keeps it; the second reaches 0, drops the entry and
        // reports the resource as released.
        auto it = activeHolders.try_emplace(member, 0).first;
        it->second += change;
        if (it->second > 0) continue;
        // Entries at zero or below have to go, because isHeldByActiveAtlas asks only whether an
        // entry exists.
        activeHolders.erase(it);
        if (released) released->push_back(member);
    }
}

std::map<int, std::shared_ptr<AutotileFormat>> GameModel::readAutotileFormats(const std::vector<XmlAccess>& children)
{
    std::map<int, std::shared_ptr<AutotileFormat>> out;
    for (const XmlAccess& e : children) {
        std::string formatName = e.att("name");
        int id = e.attInt("id");
        int across = e.attInt("across");
        int down = e.attInt("down");
        std::vector<std::shared_ptr<Corners>> byFlag;
        for (const XmlAccess& c : e.elements()) {
            std::vector<std::string> pts = XmlAccess::split(c.att("corners"), ' ');
            // One layout is four points separated by spaces; points after the fourth are ignored.
            if (pts.size() < 4) {
                traceFile(__LINE__, c, "corners \"" + c.att("corners") + "\" needs four points; layout skipped");
                continue;
            }
            auto corners = std::make_shared<Corners>(readPoint(pts[0]), readPoint(pts[1]), readPoint(pts[2]),
                                                     readPoint(pts[3]));
            // Stores the current layout for the flags from..to, both ends included. Flags below 0
            // or past the last set are cut off. The vector grows as needed, and slots that no
            // layout names stay null.
            auto setFlags = [&](int from, int to) {
                const int last = AutotileFormat::FLAG_SETS - 1;
                if (to > last)
                    traceFile(__LINE__, c, "flag " + std::to_string(to) + " is past the last flag set " +
                                               std::to_string(last) + "; skipped");
                for (int i = std::max(from, 0); i <= std::min(to, last); ++i) {
                    if (size_t(i) >= byFlag.size()) byFlag.resize(size_t(i) + 1);
                    byFlag[size_t(i)] = corners;
                }
            };
            // The text mixes single numbers and ranges: 2-4,7 fills slots 2, 3, 4 and 7 with the
            // same Corners object. A later layout that names a flag again replaces the earlier
            // one.
            for (const std::string& item : XmlAccess::split(c.att("flag"), ',')) {
                if (item.find('-') == std::string::npos) {
                    int i = XmlAccess::toInt(item);
                    setFlags(i, i);
                } else {
                    std::vector<std::string> range = XmlAccess::split(item, '-');
                    setFlags(XmlAccess::toInt(range[0]), XmlAccess::toInt(range[1]));
                }
            }
        }
        out[id] = std::make_shared<AutotileFormat>(formatName, id, across, down, byFlag);
    }
    return out;
}

fw::Point GameModel::readPoint(const std::string& text)
{
    std::vector<std::string> xy = XmlAccess::split(text, ',');
    // Coordinates are read as whole numbers, unlike those in readShapes, and a missing y counts as
    // 0.
    return fw::Point{double(XmlAccess::toInt(xy[0])), xy.size() > 1 ? double(XmlAccess::toInt(xy[1])) : 0.0};
}

std::vector<GroupDef> GameModel::readGroups(const std::vector<XmlAccess>& children)
{
    std::vector<GroupDef> out;
    for (const XmlAccess& e : children) {
        GroupDef g{e.attInt("id"), e.att("name")};
        // The map has a row and a column for each ID up to the largest, so it grows with the
        // square of that ID: 4095 already means 4096 x 4096 entries.
        if (g.ID > MAX_GROUP_ID) {
            traceFile(__LINE__, e, "group ID is past the largest group ID " + std::to_string(MAX_GROUP_ID) +
                                       "; group skipped");
            continue;
        }
        out.push_back(std::move(g));
    }
    return out;
}

std::vector<CollisionGroupDef> GameModel::readCollisionGroups(const std::vector<XmlAccess>& children)
{
    std::vector<CollisionGroupDef> out;
    // IDs are taken as written here; buildCollisionMap decides which pairs it can use.
    for (const XmlAccess& e : children) out.push_back({e.attInt("g1"), e.attInt("g2")});
    return out;
}

fw::StringMapPtr GameModel::readGameAttributes(const std::vector<XmlAccess>& children)
{
    fw::StringMapPtr out = fw::newStringMap();
    for (const XmlAccess& e : children) {
        fw::Dynamic value;
        // The element's own name goes to readValue beside the element. When it returns false the
        // attribute gets no key, and a repeated name keeps the later value.
        if (ActorTypeReader::readValue(e, e.name(), value)) out->set(e.att("name"), value);
    }
    return out;
}

const fw::ClassInfo& GameModel::staticClassInfo()
{
    // Built on the first call and shared afterwards. Groups, atlases and the collision tables are
    // not among the members listed for access by name.
    static const fw::ClassInfo info =
        fw::ClassBuilder<GameModel>("com.brisane.models.GameModel", &fw::Object::staticClassInfo())
            .field("name", &GameModel::name)
            .field("width", &GameModel::width)
            .field("height", &GameModel::height)
            .field("actualWidth", &GameModel::actualWidth)
            .field("actualHeight", &GameModel::actualHeight)
            .field("scale", &GameModel::scale)
            .field("defaultSceneID", &GameModel::defaultSceneID)
            .field("gameAttributes", &GameModel::gameAttributes)
            .method("loadScenes", &GameModel::loadScenes)
            .staticMethod("get", &GameModel::get)
            .staticConst("INHERIT_ID", INHERIT_ID)
            .staticConst("REGION_ID", REGION_ID)
            .staticConst("PLAYER_ID", PLAYER_ID)
            .staticConst("TERRAIN_ID", TERRAIN_ID)
            .staticConst("DOODAD_ID", DOODAD_ID)
            .staticConst("ACTOR_ID", ACTOR_ID)
            .build();
    return info;
}

} // namespace brisane
