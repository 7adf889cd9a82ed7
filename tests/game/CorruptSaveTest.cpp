// A corrupt "mySave" as the game meets it: the splash screen's first load,
// the world map's and the temple hallway's reloads. Each reports it, goes on
// from exactly the state it has with no save, and keeps the old file aside
// byte for byte; the game's next save is written beside it.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "framework/system/SharedObject.h"
#include "framework/system/Files.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

class CorruptSave : public GameFixture {
protected:
    // Plays `sceneID` for `steps` steps; the game attributes it ends with.
    std::map<std::string, std::string> play(int sceneID, int steps)
    {
        begin(sceneID);
        step(steps);
        std::map<std::string, std::string> out;
        for (const auto& [name, v] : engine().gameAttributes->entries()) out[name] = v.toString();
        return out;
    }
    void restart()
    {
        TearDown();
        SetUp();
        traces.clear();
    }
};

TEST_F(CorruptSave, IsReportedKeptAsideAndTheGameStartsClean)
{
    struct Case {
        int sceneID;
        int steps; // long enough for the scene's load of the save
    };
    const Case cases[] = {{18, 320}, {24, 20}, {47, 20}};
    // Cut short, a wrong kind at the top, and bytes of no format at all.
    const std::string saves[] = {"oy11:Game%20Listay17:Field%2001%20Beat", "ai1i2h", std::string("\x00\xff" "oy", 4)};
    for (const Case& c : cases) {
        const auto clean = play(c.sceneID, c.steps);
        for (const std::string& bytes : saves) {
            restart();
            std::ofstream(saveFolder() / "mySave.sol", std::ios::binary) << bytes;
            const auto after = play(c.sceneID, c.steps);
            const std::string where = "scene " + std::to_string(c.sceneID) + ", save \"" + bytes + "\"";
            EXPECT_TRUE(traces.contains("Could not unserialize SharedObject: mySave")) << where;
            EXPECT_TRUE(traces.contains("is unreadable")) << where;
            EXPECT_EQ(after, clean) << where;
            EXPECT_EQ(fw::Files::readText((saveFolder() / "mySave.sol.corrupt").string()), bytes) << where;

            brisane::Script::saveGame("mySave");
            EXPECT_EQ(fw::Files::readText((saveFolder() / "mySave.sol.corrupt").string()), bytes) << where;
            auto reread = fw::SharedObject::getLocal("mySave");
            EXPECT_EQ(reread->state(), fw::SharedObject::State::Loaded) << where;
        }
        restart();
    }
}

} // namespace

} // namespace game_test
