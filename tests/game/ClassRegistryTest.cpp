// The game's data and its class registry agree both ways: every class the
// data names (the behaviour list's classes, each listed scene's script, the
// actor types' scripts, the asset loader) is registered, and every class
// registered under "scripts." is named by the data; each actor-type script
// is that of its own type; the out-of-play list names only scene classes.
//
// Deliberate exceptions: the engine showcase's behaviours (sample/),
// registered beside the game's, are named by the showcase's own data and are
// checked against that instead; and three listed scenes have no scene script
// in the game (the block gallery, the movement test scene and the puzzle
// level, whose puzzle is its behaviours'), so no "scripts.SceneEvents_<ID>"
// exists for them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Data.h"
#include "framework/rt/Object.h"
#include "game/assets/SceneList.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGame = YORVANE_GAME_DIR;
const fs::path kSample = YORVANE_SHOWCASE_DIR;

// The classes registered when the program's registration was done, before
// any test adds classes of its own.
std::vector<std::string> gRegistered;

class RegistrySnapshot : public testing::Environment {
public:
    void SetUp() override { gRegistered = fw::Registry::get().names("scripts."); }
};
[[maybe_unused]] testing::Environment* const kSnapshot = testing::AddGlobalTestEnvironment(new RegistrySnapshot);

// One runnable folder's data: behaviour ID to class, and what names them.
struct FolderData {
    std::map<int, std::string> behaviorClass;       // behaviors.xml
    std::map<int, std::vector<int>> sceneBehaviors; // scene ID -> the behaviours its description attaches
    std::map<int, int> actorEvents;                 // actor type ID -> its event behaviour's ID (resources.xml)
    std::vector<std::pair<int, int>> attached;      // (actor type ID, behaviour ID) of every type's and placed actor's list
    std::vector<std::string> faults;                // unreadable files

    static FolderData read(const fs::path& folder)
    {
        FolderData d;
        const fs::path data = folder / "assets/data";
        pugi::xml_document doc;
        if (!doc.load_file((data / "behaviors.xml").c_str())) {
            d.faults.push_back((data / "behaviors.xml").string() + ": cannot be read");
        } else {
            for (const pugi::xml_node& b : doc.document_element().children())
                if (b.attribute("id")) d.behaviorClass[b.attribute("id").as_int()] = b.attribute("class").value();
        }
        pugi::xml_document resources;
        if (!resources.load_file((data / "resources.xml").c_str())) {
            d.faults.push_back((data / "resources.xml").string() + ": cannot be read");
        } else {
            for (const pugi::xml_node& r : resources.document_element().children("actor")) {
                if (const int event = r.attribute("eventsnippetid").as_int(-1); event >= 0)
                    d.actorEvents[r.attribute("id").as_int()] = event;
                for (const pugi::xml_node& snip : r.child("snippets").children("snip"))
                    d.attached.emplace_back(r.attribute("id").as_int(), snip.attribute("id").as_int());
            }
        }
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string file = e.path().filename().string();
            if (!file.starts_with("scene-") || e.path().extension() != ".xml") continue;
            pugi::xml_document scene;
            if (!scene.load_file(e.path().c_str())) {
                d.faults.push_back(e.path().string() + ": cannot be read");
                continue;
            }
            // "scene-<ID>.xml": the scene's own behaviours, its event script among them.
            const int sceneID = std::stoi(file.substr(6));
            const pugi::xml_node root = scene.document_element();
            std::vector<int>& attached = d.sceneBehaviors[sceneID];
            for (const pugi::xml_node& snip : root.child("snippets").children("snip"))
                attached.push_back(snip.attribute("id").as_int());
            for (const pugi::xml_node& a : root.child("actors").children("actor"))
                for (const pugi::xml_node& snip : a.child("snippets").children("snip"))
                    d.attached.emplace_back(a.attribute("id").as_int(), snip.attribute("id").as_int());
            if (const int event = root.attribute("eventsnippetid").as_int(-1); event >= 0) attached.push_back(event);
        }
        return d;
    }

    std::set<std::string> classes() const
    {
        std::set<std::string> out;
        for (const auto& [id, cls] : behaviorClass) out.insert(cls);
        return out;
    }
};

const std::set<int> kScenesWithoutAScript = {7, 46, 53};

bool registered(const std::string& name) { return fw::Registry::get().find(name) != nullptr; }

TEST(ClassRegistry, EveryClassTheGameDataNamesIsRegistered)
{
    FolderData game = FolderData::read(kGame);
    EXPECT_THAT(game.faults, testing::IsEmpty());
    ASSERT_FALSE(game.behaviorClass.empty());
    for (const auto& [id, cls] : game.behaviorClass) {
        EXPECT_TRUE(cls.starts_with("scripts.")) << "behaviour " << id << ": " << cls;
        EXPECT_TRUE(registered(cls)) << "behaviour " << id << " names " << cls;
    }
    EXPECT_TRUE(registered(brisane::Data::LOADER_CLASS)) << "the asset loader";
    // Each listed scene has its script, and its description names it.
    for (const auto& scene : scripts::SceneList::entries()) {
        const std::string cls = "scripts.SceneEvents_" + std::to_string(scene.id);
        if (kScenesWithoutAScript.contains(scene.id)) {
            EXPECT_FALSE(registered(cls)) << cls << " exists: take scene " << scene.id << " off the exceptions";
            continue;
        }
        EXPECT_TRUE(registered(cls)) << cls << " (scene \"" << scene.name << "\")";
        bool attached = false;
        for (int id : game.sceneBehaviors[scene.id]) {
            auto b = game.behaviorClass.find(id);
            if (b == game.behaviorClass.end())
                ADD_FAILURE() << "scene " << scene.id << " attaches the missing behaviour " << id;
            else if (b->second == cls)
                attached = true;
        }
        EXPECT_TRUE(attached) << "scene " << scene.id << " \"" << scene.name << "\" does not attach " << cls;
    }
    // Each actor type's script is a behaviour of the list, of a registered class.
    EXPECT_FALSE(game.actorEvents.empty()) << "resources.xml read as naming no actor-type script";
    for (const auto& [type, id] : game.actorEvents) {
        auto b = game.behaviorClass.find(id);
        if (b == game.behaviorClass.end()) {
            ADD_FAILURE() << "actor type " << type << " names the missing behaviour " << id;
            continue;
        }
        EXPECT_TRUE(b->second.starts_with("scripts.ActorEvents_")) << "actor type " << type << ": " << b->second;
        EXPECT_TRUE(registered(b->second)) << "actor type " << type << ": " << b->second;
    }
}

// The content's own hazards that borrow the game's contact kill as their
// event script: no type of the game both moves and kills at a touch (the
// thorns, 1490, and the spikes, 2116, stand still and carry their own), and
// the lava's surface kills without a picture of its own, the lava's tiles
// showing where it is.
const std::map<int, const char*> kBorrowedContactKill = {
    {8320, "scripts.ActorEvents_1490"},  // the lava's surface in Volcano 02
    {8305, "scripts.ActorEvents_1490"},  // Mountain02's rolling boulder
    {8307, "scripts.ActorEvents_1490"},  // Mountain02's falling rock
    {12402, "scripts.ActorEvents_1490"}, // Temple Room 08's pursuing spirit
    {8052, "scripts.ActorEvents_1490"},  // the lava's unseen heat, in the shared legend's lava
    {8318, "scripts.ActorEvents_2116"},  // Volcano 01's fireball
    {3815, "scripts.ActorEvents_2116"},  // the skeleton's arms in Boss 03
    {4416, "scripts.ActorEvents_2116"},  // the boulders that drop in Boss04
};

// "scripts.ActorEvents_<N>" is the script of actor type N: type N carries it
// as its event script, and no other of the game's types does, neither as its
// event script (but for the moving hazards above) nor in its or a placed
// actor's behaviour list.
TEST(ClassRegistry, EachActorTypeScriptIsTheScriptOfItsOwnType)
{
    ASSERT_FALSE(gRegistered.empty());
    const FolderData game = FolderData::read(kGame);
    const std::set<std::string> showcase = FolderData::read(kSample).classes();
    const std::string prefix = "scripts.ActorEvents_";
    for (const auto& [type, id] : game.actorEvents) {
        auto b = game.behaviorClass.find(id);
        if (b == game.behaviorClass.end() || !b->second.starts_with(prefix)) continue;
        if (auto borrowed = kBorrowedContactKill.find(type); borrowed != kBorrowedContactKill.end()) {
            EXPECT_EQ(b->second, borrowed->second) << "actor type " << type;
            continue;
        }
        EXPECT_EQ(b->second, prefix + std::to_string(type)) << "actor type " << type << " carries another type's script";
    }
    for (const auto& [type, id] : game.attached) {
        // A placement with a list of its own names its type's event script again.
        if (auto own = game.actorEvents.find(type); own != game.actorEvents.end() && own->second == id) continue;
        auto b = game.behaviorClass.find(id);
        if (b == game.behaviorClass.end() || !b->second.starts_with(prefix)) continue;
        EXPECT_EQ(b->second, prefix + std::to_string(type)) << "an actor of type " << type << " is given " << b->second;
    }
    for (const std::string& cls : gRegistered) {
        if (!cls.starts_with(prefix) || showcase.contains(cls)) continue;
        const int type = std::stoi(cls.substr(prefix.size()));
        auto carried = game.actorEvents.find(type);
        const bool own = carried != game.actorEvents.end() && game.behaviorClass.contains(carried->second) &&
                         game.behaviorClass.at(carried->second) == cls;
        EXPECT_TRUE(own) << "actor type " << type << " does not carry " << cls;
    }
}

// The scripts whose own rules take their actor out of the scene before it is
// ever drawn: the touch controls' button and its behaviour (on a computer the
// button leaves as it starts), and the checkpoint marker, which lives only
// while the game is paused and which nothing creates while it is.
const std::set<std::string> kGoneBeforeSeen = {"scripts.ActorEvents_271", "scripts.Design_21_21_VirtualButton",
                                               "scripts.ActorEvents_1688"};

// The classes that no replay can meet (tests/data/game/out-of-play.txt): one
// registered class and the reason a line, none twice, and none of the
// behaviours and actor-type scripts (whose behaviour files lie in the
// content's player, progress, blocks and creatures folders): those belong
// in a scene that a player reaches.
TEST(ClassRegistry, TheOutOfPlayListNamesSceneClassesEachWithItsReason)
{
    const fs::path data = YORVANE_TEST_DATA;
    const fs::path list = data / "game/out-of-play.txt";
    std::ifstream in(list);
    ASSERT_TRUE(in) << list;
    std::set<std::string> behaviours;
    for (const char* folder : {"player", "progress", "blocks", "creatures"})
        for (const auto& e : fs::directory_iterator(data.parent_path().parent_path() / "content/behaviours" / folder)) {
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(e.path().c_str())) << e.path();
            for (const pugi::xml_node& b : doc.document_element().children("behavior"))
                behaviours.insert(b.attribute("class").value());
        }
    ASSERT_FALSE(behaviours.empty());
    std::set<std::string> listed;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t gap = line.find(' ');
        const std::string cls = line.substr(0, gap);
        SCOPED_TRACE(testing::Message() << list.filename() << ":" << number << " " << cls);
        EXPECT_TRUE(gap != std::string::npos && line.find_first_not_of(' ', gap) != std::string::npos) << "no reason";
        EXPECT_TRUE(cls.starts_with("scripts.") && registered(cls)) << "not a registered class";
        EXPECT_FALSE((behaviours.contains(cls) || cls.starts_with("scripts.ActorEvents_")) &&
                     !kGoneBeforeSeen.contains(cls))
            << "a behaviour or actor-type script is placed where a player meets it, not listed out of play";
        EXPECT_TRUE(listed.insert(cls).second) << "listed twice";
    }
    EXPECT_FALSE(listed.empty());
}

TEST(ClassRegistry, EveryRegisteredScriptClassIsNamedByTheData)
{
    ASSERT_FALSE(gRegistered.empty());
    const FolderData game = FolderData::read(kGame), sample = FolderData::read(kSample);
    EXPECT_THAT(sample.faults, testing::IsEmpty());
    std::set<std::string> named = game.classes();
    named.insert(brisane::Data::LOADER_CLASS);
    const std::set<std::string> showcase = sample.classes();
    std::vector<std::string> unnamed;
    for (const std::string& cls : gRegistered)
        if (!named.contains(cls) && !showcase.contains(cls)) unnamed.push_back(cls);
    EXPECT_THAT(unnamed, testing::IsEmpty()) << "registered under scripts. but named by no data";
    // The showcase's classes are the showcase's: none is a game class too.
    for (const std::string& cls : showcase) {
        EXPECT_TRUE(registered(cls)) << "the showcase names " << cls;
        EXPECT_FALSE(named.contains(cls)) << cls << " is named by both the game and the showcase";
    }
}

} // namespace
