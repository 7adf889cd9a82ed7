// Movers, riders, guides and talkers played in their test levels.

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"

namespace game_test {

namespace {
constexpr int MOVERS = 3700, GUIDE = 3701, CHASER = 3702, RIDER = 3703, TALKERS = 3704;
} // namespace

class Movers : public GameFixture {};

TEST_F(Movers, EveryTestLevelLoadsWithoutAComplaint)
{
    for (int scene : {MOVERS, GUIDE, CHASER, RIDER, TALKERS}) {
        start(scene);
        step(50);
        // "rror" finds the word with a capital or a small e.
        for (const std::string& line : traces.lines())
            for (const char* complaint : {"[Assets]", "Could not", "Warning", "Error", "rror"})
                EXPECT_EQ(line.find(complaint), std::string::npos) << scene << ": " << line;
        // Rebuilds the fixture by hand between scenes, so that each one starts fresh; the closing
        // SetUp() also leaves a fixture for the TearDown() that the framework runs itself.
        TearDown();
        SetUp();
    }
}

} // namespace game_test
