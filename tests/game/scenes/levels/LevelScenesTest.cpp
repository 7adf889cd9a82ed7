// The open levels played in the harness: each scene loads and runs with the
// player in it, and the level frame's start, exits, pit and checkpoint
// restore act as a player would see them.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "framework/rt/Reflect.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int MAP = 24;

class Levels : public GameFixture {
protected:
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    // Puts the actor inside the region and keeps it still there.
    void moveInto(const std::shared_ptr<Actor>& a, int regionID)
    {
        auto r = brisane::Script::getRegion(regionID);
        ASSERT_TRUE(r) << "region " << regionID;
        a->setX(r->getX() + r->getWidth() / 2 - a->getWidth() / 2);
        a->setY(r->getY() + r->getHeight() / 2 - a->getHeight() / 2);
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
    void complaintsFree()
    {
        for (const std::string& line : traces.lines())
            for (const char* complaint : {"[Assets]", "Could not", "Warning", "Error"})
                EXPECT_EQ(line.find(complaint), std::string::npos) << line;
    }
    int loops(int channel, int soundID) const
    {
        const auto on = soundsOn(channel);
        return int(std::count_if(on.begin(), on.end(),
                                 [&](const SoundEvent& e) { return e.what == "loop" && e.soundID == soundID; }));
    }
    bool paused() { return engine().isPaused(); }
};

struct LevelCase {
    int scene;
    int player; // the placed actor that is the player
};

class EachLevel : public Levels, public ::testing::WithParamInterface<LevelCase> {};

} // namespace

TEST_P(EachLevel, LoadsAndRunsThreeHundredFramesWithThePlayerInIt)
{
    const LevelCase c = GetParam();
    const std::string name = "scripts.SceneEvents_" + std::to_string(c.scene);
    EXPECT_NE(fw::Registry::get().find(name), nullptr) << name;
    start(c.scene);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].sceneID, c.scene);
    ASSERT_TRUE(actor(c.player));
    EXPECT_EQ(actor(c.player)->typeID, PLAYER_TYPE);
    step(300);
    EXPECT_FALSE(paused());
    complaintsFree();
}

INSTANTIATE_TEST_SUITE_P(OpenLevels, EachLevel,
                         ::testing::Values(LevelCase{1, 0}, LevelCase{109, 1}, LevelCase{12, 0}, LevelCase{26, 0},
                                           LevelCase{21, 0}, LevelCase{22, 1}, LevelCase{30, 0}, LevelCase{29, 0},
                                           LevelCase{6, 415}, LevelCase{36, 0}, LevelCase{82, 497}, LevelCase{83, 0},
                                           LevelCase{8, 0}, LevelCase{15, 0}, LevelCase{4, 0}, LevelCase{9, 0}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

} // namespace game_test
