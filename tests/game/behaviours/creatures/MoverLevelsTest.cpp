// The five test levels of the movers, riders, guides and talkers load and
// play without a complaint.

#include "MoverFixture.h"

namespace game_test {

class MoverLevels : public MoverFixture, public testing::WithParamInterface<int> {};

TEST_P(MoverLevels, LoadAndPlayWithoutAComplaint)
{
    start(GetParam());
    step(300);
    for (const std::string& line : traces.lines())
        for (const char* complaint : {"[Assets]", "Could not", "Warning", "rror"})
            EXPECT_EQ(line.find(complaint), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Creatures, MoverLevels,
                         testing::Values(MOVER_LEVEL, GUIDE_LEVEL, CHASER_LEVEL, RIDER_LEVEL, TALKER_LEVEL));

} // namespace game_test
