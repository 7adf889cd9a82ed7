// The temple rooms played with the controls alone: in every room, holding
// "right" and nothing else drops the player into a pool or pit (the room
// restarts and is never won); in rooms 02 to 04, walking right and jumping
// at the room's gaps, ledges and creatures reaches the goal, records the
// room's flag, saves and returns to the hallway (the rooms the cats open
// are won by the temple's replay, levels/47.input).

#include "TempleScenes.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int HALLWAY = 47, GOLDEN_CAT = 113;

struct Walk {
    const char* name;
    int scene;
    const char* flag;
};

const Walk kWalks[] = {
    {"Room01", 66, "Temple 01 BEAT"}, {"Room02", 67, "Temple 02 BEAT"}, {"Room03", 68, "Temple 03 BEAT"},
    {"Room04", 69, "Temple 04 BEAT"}, {"Room05", 14, "Temple 05 BEAT"}, {"Room06", 70, "Temple 06 BEAT"},
    {"Room07", 104, "Temple 07 BEAT"}, {"Room08", 90, "Temple 08 BEAT"}, {"Room09", 91, "Temple 09 BEAT"},
    {"Room10", 81, "Temple 10 BEAT"}, {"Room05New", 103, "Temple 05 BEAT"},
};

struct Room {
    const char* name;
    int scene;
    const char* flag;
    int wait;                  // steps after the room starts before she sets off (the kappa's pace)
    std::vector<double> jumps; // the player's centre x at which she jumps, holding "right"
};

// As the temple's replay plays them: over the pools and pits, up onto the
// ledges, over the kappa and the spikes.
const Room kRooms[] = {
    {"Room02", 67, "Temple 02 BEAT", 79, {277, 587, 1187, 1422, 1627}},
    {"Room03", 68, "Temple 03 BEAT", 142, {357, 587, 1112, 1357}},
    {"Room04", 69, "Temple 04 BEAT", 144, {302, 516, 854, 1025, 1417, 1584, 1840}},
};

bool holds(brisane::Engine& engine, const char* flag)
{
    const auto l = engine.getGameAttribute("Game List");
    if (!l.isArray()) return false;
    for (const auto& v : *l.asArray())
        if (v.toString() == flag) return true;
    return false;
}

class TempleWalk : public GameFixture, public ::testing::WithParamInterface<Walk> {};

class TempleChallenge : public GameFixture, public ::testing::WithParamInterface<Room> {
protected:
    std::shared_ptr<Actor> hero() { return actor(27); }
    double heroX() { return hero()->getX() + hero()->getWidth() / 2; }
    bool onGround() { return isTrue(value(hero(), "On Ground?")); }
};

} // namespace

TEST_P(TempleWalk, WalkingRightAloneFallsIntoAPitAndNeverWins)
{
    const Walk& r = GetParam();
    start(r.scene, {{"Game List", fw::Dynamic(fw::newArray())}});
    const size_t loadsBefore = loads.size();
    press("right");
    ASSERT_TRUE(stepUntil([&] { return loads.size() > loadsBefore; }, 1500)) << "she never falls";
    EXPECT_EQ(loads.back().sceneID, r.scene) << "the room restarts";
    step(600);
    release("right");
    EXPECT_FALSE(holds(engine(), r.flag));
    for (const SceneSwitch& s : switches) {
        EXPECT_NE(s.sceneID, HALLWAY);
        EXPECT_NE(s.sceneID, GOLDEN_CAT);
    }
}

INSTANTIATE_TEST_SUITE_P(Temple, TempleWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& i) { return std::string(i.param.name); });

TEST_P(TempleChallenge, JumpingItsGapsWinsIt)
{
    const Room& r = GetParam();
    start(r.scene, {{"Game List", fw::Dynamic(fw::newArray())}});
    const size_t loadsBefore = loads.size();
    step(r.wait);
    press("right");
    for (double at : r.jumps) {
        ASSERT_TRUE(stepUntil([&] { return heroX() >= at && onGround(); }, 800)) << "never at " << at;
        press("action1");
        ASSERT_TRUE(stepUntil([&] { return !onGround(); }, 20));
        ASSERT_TRUE(stepUntil([&] { return onGround() || loads.size() > loadsBefore; }, 300));
        release("action1");
        ASSERT_EQ(loads.size(), loadsBefore) << "fell after the jump at " << at;
    }
    ASSERT_TRUE(stepUntil([&] { return !switches.empty() && switches.back().sceneID == HALLWAY; }, 1500))
        << "the goal is never reached; she is at " << heroX();
    release("right");
    EXPECT_EQ(loads.size(), loadsBefore) << "no fall on the way";
    EXPECT_TRUE(holds(engine(), r.flag));
    EXPECT_FALSE(saves.empty());
}

INSTANTIATE_TEST_SUITE_P(Temple, TempleChallenge, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<Room>& i) { return std::string(i.param.name); });

} // namespace game_test

namespace game_test {

namespace {
class GoldenCat : public GameFixture {};
} // namespace

// From a save without the costume: the player walks to the golden cat's gift
// and takes it; the costume is recorded and saved, the Reward Screen and the
// room after the gift follow, and its exit saves and returns to the map.
TEST_F(GoldenCat, WalkingToTheGiftRecordsTheCostumeAndTheRoomAfterItLeadsToTheMap)
{
    start(113, {{"Game List", fw::Dynamic(fw::newArray())}});
    press("right");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 800)) << "the gift is never taken";
    release("right");
    const auto list = engine().getGameAttribute("Game List").asArray();
    ASSERT_TRUE(list);
    EXPECT_EQ(std::count_if(list->begin(), list->end(), [](const fw::Dynamic& v) { return v.toString() == "Dudu Costume"; }),
              1);
    EXPECT_FALSE(saves.empty());
    EXPECT_EQ(switches.back().sceneID, 114);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 115; }, 3000)) << "the Reward Screen never goes on";
    step(150);
    saves.clear();
    press("right");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty() && switches.back().sceneID == 24; }, 800));
    release("right");
    EXPECT_FALSE(saves.empty());
}

} // namespace game_test

namespace game_test {

namespace {

struct Hazard {
    const char* name;
    int scene, player, hazardType; // the player is set down on the first of the hazards
};

const Hazard kHazards[] = {
    {"Room05Spikes", 14, 1, 2116},
    {"Room09Spikes", 91, 27, 2116},
    {"Room10Spikes", 81, 1, 2116},
    {"Room08Spirit", 90, 27, 12402},
};

class TempleHazard : public GameFixture, public ::testing::WithParamInterface<Hazard> {};

} // namespace

// A touch of the spikes, or of Room 08's pursuing spirit, puts her in her
// death pose, and the room restarts within a few seconds: she is never left
// dead on the floor.
TEST_P(TempleHazard, ADeathOnTheHazardRestartsTheRoom)
{
    const Hazard& h = GetParam();
    start(h.scene, {{"Game List", fw::Dynamic(fw::newArray())}});
    std::shared_ptr<Actor> spikes;
    for (const auto& a : *brisane::Script::getActorsOfType(brisane::Script::getActorType(h.hazardType)))
        if (!spikes || a->getX() < spikes->getX()) spikes = a;
    ASSERT_TRUE(spikes);
    const size_t loadsBefore = loads.size();
    actor(h.player)->setX(spikes->getX());
    actor(h.player)->setY(spikes->getY() - 30);
    ASSERT_TRUE(stepUntil([&] { return actor(h.player)->getAnimation() == "Death"; }, 50)) << "never hurt";
    ASSERT_TRUE(stepUntil([&] { return loads.size() > loadsBefore; }, 500)) << "left dead on the floor";
    EXPECT_EQ(loads.back().sceneID, h.scene);
}

INSTANTIATE_TEST_SUITE_P(Temple, TempleHazard, ::testing::ValuesIn(kHazards),
                         [](const ::testing::TestParamInfo<Hazard>& i) { return std::string(i.param.name); });

} // namespace game_test
