// Every scene of the game's scene list played for three seconds: the player
// (where the scene has one) walking right and jumping, every other scene
// fed the same keys. Nothing it reaches, the scenes it switches to included,
// may trace a complaint, and it may not leave the engine paused with no way
// for the player to go on.

#include <gmock/gmock.h>

#include <cctype>
#include <sstream>

#include "Complaints.h"
#include "GameFixture.h"
#include "engine/Engine.h"
#include "game/assets/SceneList.h"

namespace scripts {
// Read in test names and failure messages.
inline void PrintTo(const SceneList::Entry& e, std::ostream* out) { *out << e.id << " \"" << e.name << "\""; }
} // namespace scripts

namespace game_test {

namespace {

constexpr int kFrames = 300;
constexpr int kJumpEvery = 50; // "action1" pressed at each multiple, held for
constexpr int kJumpHeld = 20;  // this many steps

std::string caseName(const testing::TestParamInfo<scripts::SceneList::Entry>& info)
{
    std::string name = "Scene" + std::to_string(info.param.id) + "_";
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

class EveryScene : public GameFixture, public testing::WithParamInterface<scripts::SceneList::Entry> {
protected:
    // The scenes loaded so far, in order, for failure messages.
    std::string played() const
    {
        std::ostringstream out;
        out << "scenes loaded:";
        for (const SceneLoad& l : loads) out << ' ' << l.sceneID << "@" << l.step;
        return out.str();
    }

    // What a player can do about a paused engine: wait for a pending task
    // or transition, then press the keys that leave a menu ("enter" closes
    // the pause menus, "action1" chooses their first row, "action2" backs
    // out of the others). Whether the engine ran again or another scene
    // loaded.
    bool aWayOut()
    {
        release("right");
        release("action1");
        const size_t loaded = loads.size();
        auto goesOn = [&] { return !engine().isPaused() || loads.size() > loaded; };
        if (stepUntil(goesOn, 300)) return true;
        for (const char* key : {"enter", "action1", "action2"}) {
            press(key);
            step();
            release(key);
            if (stepUntil(goesOn, 150)) return true;
        }
        return false;
    }
};

TEST_P(EveryScene, PlaysWithoutAComplaintAndLeavesTheWayOpen)
{
    begin(GetParam().id);
    const int from = now();
    pressAt(from + 1, "right");
    for (int at = from + kJumpEvery; at < from + kFrames; at += kJumpEvery) {
        pressAt(at, "action1");
        releaseAt(at + kJumpHeld, "action1");
    }
    step(kFrames);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.front().sceneID, GetParam().id) << "the scene list's scene is the one loaded";
    if (engine().isPaused()) {
        EXPECT_TRUE(aWayOut()) << "paused at step " << now() << " with no way on; " << played();
    }
    EXPECT_THAT(complaints(traces), testing::IsEmpty()) << played();
}

INSTANTIATE_TEST_SUITE_P(SceneList, EveryScene, testing::ValuesIn(scripts::SceneList::entries().begin(),
                                                                  scripts::SceneList::entries().end()),
                         caseName);

} // namespace

} // namespace game_test
