// The Cave 01 rooms played in the harness: the lantern latch, the followers,
// the moves between rooms with the music playing on, the restarts, the
// lift, the fade-out regions, the hidden room's entrances and the light.

#include <gmock/gmock.h>

#include <cmath>

#include "LevelFixture.h"
#include "engine/models/scene/layers/RegularLayer.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {
// The id fits the rooms where the player is placed as actor 198. The type fits the left wing's
// rooms 117 and 118 only; in 20, 119 and 120 actor 198 has type 0.
constexpr int CAVE_PLAYER = 198, CAVE_PLAYER_TYPE = 608;
constexpr int LEFT_MUSIC = 706, RIGHT_MUSIC = 711;
constexpr const char* FADE_OUT = "com.brisane.graphics.transitions.FadeOutTransition";
constexpr const char* FADE_IN = "com.brisane.graphics.transitions.FadeInTransition";

// Scene 118 places its player under another id than 198, so tests there look it up by type through
// cavePlayer.
class Caves : public LevelFixture {
protected:
    // The first live actor of the left wing's player type.
    std::shared_ptr<Actor> cavePlayer()
    {
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == CAVE_PLAYER_TYPE && a->isAlive()) return a;
        return nullptr;
    }
    // A missing layer gives -1, which no fade can reach, so a test expecting 0 or 1 fails instead
    // of passing by accident.
    double lightAlpha()
    {
        const auto layer = engine().getLayer(0, "1");
        return layer ? layer->alpha : -1;
    }
};
} // namespace

TEST_F(Caves, TheLanternLatchStopsTheFollowersAndMovesTheDarknessAway)
{
    struct Case {
        int scene;
        const char* entry; // in "Level Specific List"
        bool latches;
    };
    // Scene 20 latches on the plain lantern alone, scene 117 on either one, and an unrelated entry
    // such as the map does nothing.
    for (const Case& c : {Case{20, "Lantern Used", true}, Case{20, "Cursed Lantern Used", false},
                          Case{117, "Lantern Used", true}, Case{117, "Cursed Lantern Used", true},
                          Case{117, "Map", false}}) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.entry);
        start(c.scene, {{"Level Specific List", list({c.entry})}});
        EXPECT_EQ(sceneField(c.scene, "_LanternInScene").asBool(), c.latches);
        EXPECT_EQ(actor(1744)->getY() == 1000 && actor(1745)->getY() == 1000, c.latches);
        // Both positions are read before anything moves, because the expectations below are
        // offsets from these starting values.
        const double leaderX = actor(282)->getX(), followerX = actor(50)->getX();
        EXPECT_EQ(followerX, leaderX - 120) << "kept in place until the latch";
        actor(282)->setX(leaderX + 100);
        actor(1757)->setX(actor(1757)->getX() + 100);
        step(2);
        // Actor 50 trails 282 by 120. With the leader moved by 100, an unlatched follower ends at
        // leaderX + 100 - 120 = leaderX - 20, while a latched one stays where it was.
        EXPECT_EQ(actor(50)->getX(), c.latches ? followerX : leaderX - 20);
        // Actor 233 keeps 80 ahead of the leader: leaderX + 180 once it has followed the move,
        // leaderX + 80 if the latch held it back.
        EXPECT_EQ(actor(233)->getX(), c.latches ? leaderX + 80 : leaderX + 180);
        EXPECT_EQ(actor(291)->getX(), actor(1757)->getX() - 80) << "291 follows whatever the lantern";
        restart();
    }
}

TEST_F(Caves, ALanternUsedDuringTheVisitLatchesAtTheNextStep)
{
    start(117, {{"Level Specific List", list({})}});
    EXPECT_FALSE(sceneField(117, "_LanternInScene").asBool());
    // The entry is pushed into the list the game attribute already holds, so the scene has to look
    // at the contents again while running; a check made only at loading would miss it.
    game("Level Specific List").asArray()->push_back(fw::Dynamic("Cursed Lantern Used"));
    step(1);
    EXPECT_TRUE(sceneField(117, "_LanternInScene").asBool());
    EXPECT_EQ(actor(1745)->getY(), 1000);
}

// Leaves scene 117 through region 2 and follows the move into 118. The stored X of 60 matters
// twice: it is where 118 places the player, and it is too low for that room to start the music
// itself.
TEST_F(Caves, TheRoomMoveStoresThePlaceAndCoinsPausesAndTheMusicPlaysOn)
{
    start(117);
    EXPECT_EQ(loops(1, LEFT_MUSIC), 1);
    setGame("Coin", 7);
    moveInto(actor(CAVE_PLAYER), 2);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 10));
    EXPECT_EQ(game("Player X").asInt(), 60);
    EXPECT_EQ(game("Player Y").asInt(), 300);
    EXPECT_EQ(game("Saved Coins").asInt(), 7);
    EXPECT_TRUE(paused());
    const SceneSwitch s = switches[0];
    EXPECT_EQ(s.sceneID, 118);
    EXPECT_EQ(s.leave, FADE_OUT);
    EXPECT_EQ(s.enter, FADE_IN);
    EXPECT_DOUBLE_EQ(s.leaveSeconds, 1);
    EXPECT_DOUBLE_EQ(s.enterSeconds, 2);
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 400));
    EXPECT_EQ(loads[1].sceneID, 118);
    EXPECT_FALSE(paused()) << "the next room unpauses";
    step(10);
    // The count runs across both rooms, so a second start of the same music in 118 would make it
    // 2.
    EXPECT_EQ(loops(1, LEFT_MUSIC), 1) << "the music of the first room plays on";
    EXPECT_EQ(count(1, "stop", LEFT_MUSIC) + count(1, "fade out", LEFT_MUSIC), 0);
    EXPECT_EQ(game("Coin").asInt(), 7) << "the left wing's second room keeps the coins";
    ASSERT_TRUE(cavePlayer());
    EXPECT_EQ(cavePlayer()->getX(), 60) << "placed by the scene, not moved";
}

TEST_F(Caves, TheRightWingsSecondRoomResetsTheCoinsAndKeepsTheMusic)
{
    start(119);
    EXPECT_EQ(game("Player X").asInt(), 2400) << "the scene's width without a checkpoint";
    setGame("Coin", 4);
    moveInto(actor(CAVE_PLAYER), 3);
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 400));
    EXPECT_EQ(loads[1].sceneID, 120);
    EXPECT_FALSE(paused());
    // The four coins survive only as the saved count; unlike 118 in the left wing, this room sets
    // the running count back to zero.
    EXPECT_EQ(game("Coin").asInt(), 0);
    EXPECT_EQ(game("Saved Coins").asInt(), 4);
    EXPECT_EQ(loops(1, RIGHT_MUSIC), 1) << "5840 is not below 5800";
    EXPECT_EQ(game("Player X").asInt(), 6016);
    EXPECT_EQ(actor(CAVE_PLAYER)->getX(), 5840);
}

// Each second room decides from the stored X whether the player arrived from next door. Scene 118
// starts its music only for a number above 70, scene 120 only for one below 5800. The limits
// themselves stay silent, and so do text and an absent value.
TEST_F(Caves, TheSecondRoomsStartTheirOwnMusicOnlyForTheirOwnPlaces)
{
    struct Case {
        int scene;
        fw::Dynamic playerX;
        bool music;
    };
    for (const Case& c : {Case{118, 300, true}, Case{118, 70.5, true}, Case{118, 70, false},
                          Case{118, "300", false}, Case{118, {}, false}, Case{120, 300, true},
                          Case{120, 5799.5, true}, Case{120, 5800, false}, Case{120, {}, false}}) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.playerX.toString());
        begin(c.scene, {{"Player X", c.playerX}, {"Player Y", 200}}); // null: absent
        EXPECT_EQ(loops(1, c.scene == 118 ? LEFT_MUSIC : RIGHT_MUSIC), c.music ? 1 : 0);
        if (c.scene == 118) {
            ASSERT_TRUE(cavePlayer());
            // A stored X is rounded half up, so 70.5 becomes 71, and the stored Y of 200 is raised
            // by 20 to 180. Without a usable X the player stands at 60, 376.
            EXPECT_EQ(cavePlayer()->getX(), c.music ? std::floor(c.playerX.toFloat() + 0.5) : 60);
            EXPECT_EQ(cavePlayer()->getY(), c.music ? 180 : 376);
        } else {
            // The order matters: were 6016 written first, a stored 300 would no longer be below
            // 5800 and the music would stay off.
            EXPECT_EQ(game("Player X").asInt(), 6016) << "overwritten after the music test";
        }
        restart();
    }
}

TEST_F(Caves, TheCheckpointRestoreLightsTheCaveAndKeepsTheStoredPlace)
{
    begin(119, {{"Checkpoint", true}, {"Player X", 500}, {"Player Y", 400}});
    EXPECT_EQ(actor(CAVE_PLAYER)->getX(), 500);
    EXPECT_EQ(actor(CAVE_PLAYER)->getY(), 380);
    EXPECT_EQ(game("Player X").asInt(), 500);
    step(110);
    EXPECT_DOUBLE_EQ(lightAlpha(), 1);
    restart();
    // With the checkpoint off, the same stored place is ignored: the player stays at 120 and the
    // stored X is replaced by the scene's width.
    begin(119, {{"Checkpoint", false}, {"Player X", 500}, {"Player Y", 400}});
    EXPECT_EQ(actor(CAVE_PLAYER)->getX(), 120);
    EXPECT_EQ(game("Player X").asInt(), 2400);
    restart();
    // The left wing's first room moves the live players of its type.
    begin(117, {{"Checkpoint", 1}, {"Player X", 900}, {"Player Y", 300}});
    EXPECT_EQ(actor(CAVE_PLAYER)->getX(), 900);
    EXPECT_EQ(actor(CAVE_PLAYER)->getY(), 280);
}

TEST_F(Caves, TheLiftRisesHalfASecondAfterThePlayerTouchesIt)
{
    start(119);
    const auto lift = actor(308);
    const auto box = Script::createRecycledActor(Script::getActorType(3008), lift->getX() + 24, lift->getY() - 40,
                                                 Script::FRONT);
    step(100);
    EXPECT_EQ(lift->getYVelocity(), 0) << "a box on the lift does not set it off";
    // The box has to go before the player arrives, so that the rise can only be put down to her.
    Script::recycleActor(box);
    const auto hero = actor(CAVE_PLAYER);
    hero->setX(lift->getX() + 28);
    hero->setY(lift->getY() - 41);
    ASSERT_TRUE(stepUntil([&] { return lift->getYVelocity() != 0; }, 100));
    // Y grows downwards, so a negative speed means rising.
    EXPECT_DOUBLE_EQ(lift->getYVelocity(), -50);
    const int risen = now();
    hero->setX(100);
    step(100);
    EXPECT_DOUBLE_EQ(lift->getYVelocity(), -50) << "nothing stops it again";
    EXPECT_GE(risen, 50);
}

TEST_F(Caves, TheFadeOutRegionFadesAndRemovesOnlyThePlayer)
{
    start(20);
    const auto box = Script::createRecycledActor(Script::getActorType(3008), 0, 0, Script::FRONT);
    // The box must be simulated wherever the region lies, or its unchanged alpha would prove
    // nothing.
    box->makeAlwaysSimulate();
    moveInto(box, 2);
    step(3);
    EXPECT_DOUBLE_EQ(box->alpha, 1);
    const auto hero = actor(CAVE_PLAYER);
    moveInto(hero, 2);
    // At about a hundred steps a second, 60 steps leave her mostly faded but still alive; the next
    // 150 carry the total past two seconds.
    step(60);
    EXPECT_LT(hero->alpha, 0.5);
    EXPECT_TRUE(hero->isAlive());
    step(150);
    EXPECT_FALSE(hero->isAlive()) << "removed two seconds after it entered";
    EXPECT_TRUE(box->isAlive());
    restart();
    // The second room tests the player's type instead of actor 198.
    start(118);
    // The handle is kept from before the fade, because cavePlayer skips dead actors and could not
    // find her afterwards.
    const auto player = cavePlayer();
    ASSERT_TRUE(player);
    moveInto(player, 2);
    step(210);
    EXPECT_FALSE(player->isAlive());
}

TEST_F(Caves, TheHiddenRoomIsEnteredThroughWhiteFades)
{
    struct Case {
        int scene, region;
        bool keepsMusic;
    };
    // The left wing's rooms fade out every channel on leaving, while the right wing's rooms fade
    // channel 1 in and silence nothing.
    for (const Case& c : {Case{117, 1, false}, Case{20, 1, false}, Case{119, 4, true}, Case{120, 1, true}}) {
        SCOPED_TRACE(c.scene);
        start(c.scene);
        moveInto(actor(CAVE_PLAYER), c.region);
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 10));
        const SceneSwitch s = switches[0];
        EXPECT_EQ(s.sceneID, 30);
        EXPECT_EQ(s.leave, FADE_OUT);
        EXPECT_EQ(s.enter, FADE_IN);
        EXPECT_DOUBLE_EQ(s.leaveSeconds, 1);
        EXPECT_DOUBLE_EQ(s.enterSeconds, 1);
        EXPECT_FALSE(paused());
        int fadesOut = 0, fadesIn = 0;
        for (const SoundEvent& e : sounds) {
            // Only sounds from the very step of the switch count, which leaves out whatever the
            // room played while starting.
            if (e.step != s.step) continue;
            fadesOut += e.what == "fade out";
            fadesIn += e.what == "fade in" && e.channel == 1;
        }
        EXPECT_EQ(fadesOut, c.keepsMusic ? 0 : Script::CHANNELS);
        EXPECT_EQ(fadesIn, c.keepsMusic ? 1 : 0);
        restart();
    }
}

TEST_F(Caves, TouchingTheStepTakesTheWallAway)
{
    start(117);
    const auto hero = actor(CAVE_PLAYER);
    hero->setX(actor(307)->getX() + 20);
    hero->setY(actor(307)->getY() - 41);
    ASSERT_TRUE(stepUntil([&] { return !actor(307) || !actor(307)->isAlive(); }, 50));
    // A removed actor may either be gone from the lookup or still be found dead, and both count as
    // removed.
    EXPECT_TRUE(!actor(275) || !actor(275)->isAlive());
}

TEST_F(Caves, AWatchedActorComingIntoViewFadesTheLightLayer)
{
    start(20);
    EXPECT_DOUBLE_EQ(lightAlpha(), 0);
    const auto hero = actor(CAVE_PLAYER);
    hero->setX(actor(629)->getX() - 100); // the camera follows her: 629 comes into view
    // 260 steps are about 2.6 of the 5 seconds, so alpha should be near 0.52. Another 260 pass the
    // end of the fade.
    step(260);
    EXPECT_GT(lightAlpha(), 0.4);
    EXPECT_LT(lightAlpha(), 0.6) << "linear over 5 s";
    step(260);
    EXPECT_DOUBLE_EQ(lightAlpha(), 1);
    hero->setX(actor(560)->getX() - 180); // short of the hidden room's entrance
    // Bringing 560 into view fades the light back out, and 520 steps again cover the full five
    // seconds.
    step(520);
    EXPECT_DOUBLE_EQ(lightAlpha(), 0);
}

} // namespace game_test
