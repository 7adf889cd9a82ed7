// Each cave room, house and the dungeon loads and runs three hundred frames
// with the player in it, without a complaint, its scene script registered
// by its dotted name.

#include "LevelFixture.h"

namespace game_test {

namespace {
struct SceneCase {
    int scene;
    int player; // the placed actor that is the player
    int playerType;
};

class EachCaveHouseScene : public LevelFixture, public ::testing::WithParamInterface<SceneCase> {};
} // namespace

TEST_P(EachCaveHouseScene, LoadsAndRunsThreeHundredFramesWithThePlayerInIt)
{
    const SceneCase c = GetParam();
    const std::string name = "scripts.SceneEvents_" + std::to_string(c.scene);
    EXPECT_NE(fw::Registry::get().find(name), nullptr) << name;
    start(c.scene);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].sceneID, c.scene);
    const auto player = actor(c.player);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->typeID, c.playerType);
    step(300);
    EXPECT_TRUE(player->isAlive());
    EXPECT_TRUE(switches.empty()) << "the player stays in the scene";
    EXPECT_FALSE(paused());
    complaintsFree();
}

INSTANTIATE_TEST_SUITE_P(CavesAndHouses, EachCaveHouseScene,
                         ::testing::Values(SceneCase{20, 198, 0}, SceneCase{117, 198, 608}, SceneCase{118, 1, 608},
                                           SceneCase{31, 198, 0}, SceneCase{119, 198, 0}, SceneCase{120, 198, 0},
                                           SceneCase{25, 13, 0}, SceneCase{27, 13, 0}, SceneCase{87, 43, 0}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

} // namespace game_test
