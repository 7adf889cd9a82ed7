// The boss scenes and their intros played in the harness: each loads and
// runs, the intros' timelines end in their switches, the fights are won the
// way their scripts count, and the exits record a first clear once.

#include <gmock/gmock.h>

#include <algorithm>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "framework/rt/Reflect.h"
#include "../../Complaints.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int MAP = 24;
constexpr const char* CIRCLE = "com.brisane.graphics.transitions.CircleTransition";
// Together with an enter time of 0 seconds this gives a hard cut from an intro to its fight.
constexpr const char* CROSSFADE = "com.brisane.graphics.transitions.CrossfadeTransition";
constexpr const char* FADE_OUT = "com.brisane.graphics.transitions.FadeOutTransition";
constexpr const char* FADE_IN = "com.brisane.graphics.transitions.FadeInTransition";

class BossScenes : public GameFixture {
protected:
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    static fw::Dynamic list(std::initializer_list<const char*> flags)
    {
        auto l = fw::newArray();
        for (const char* f : flags) l->push_back(fw::Dynamic(std::string(f)));
        return fw::Dynamic(l);
    }
    int countIn(const char* listName, const std::string& flag)
    {
        // The attribute must hold a list here, since it is read without a check. Copies are
        // counted, so a flag recorded twice is seen as 2.
        const auto l = game(listName).asArray();
        return int(std::count_if(l->begin(), l->end(),
                                 [&](const fw::Dynamic& v) { return v.isString() && v.asString() == flag; }));
    }
    void moveInto(const std::shared_ptr<Actor>& a, int regionID)
    {
        auto r = Script::getRegion(regionID);
        // On a missing region this returns from the helper alone, and the test goes on with the
        // actor unmoved.
        ASSERT_TRUE(r) << "region " << regionID;
        // Centre on centre: a region at x 300, 40 wide, puts an actor 16 wide at 300 + 20 - 8 =
        // 312.
        a->setX(r->getX() + r->getWidth() / 2 - a->getWidth() / 2);
        a->setY(r->getY() + r->getHeight() / 2 - a->getHeight() / 2);
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
    void complaintsFree()
    {
        EXPECT_THAT(complaints(traces), testing::IsEmpty());
    }
    int liveOfType(int typeID)
    {
        // The table of actors can hold empty entries and actors already recycled, so an entry
        // counts only if it is there, of the type and alive.
        int n = 0;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) ++n;
        return n;
    }
    std::shared_ptr<Actor> createOfType(int typeID, double x, double y)
    {
        return Script::createRecycledActor(Script::getActorType(typeID), x, y, Script::FRONT);
    }
    // An attribute of the scene's own script, by display name.
    fw::Dynamic sceneValue(int scene, const char* name)
    {
        // The names are display names with spaces, such as "Oni HP", and must be spelled as the
        // script shows them.
        return Script::getValueForScene("SceneEvents_" + std::to_string(scene), name);
    }
    int loops(int channel, int soundID) const
    {
        // Volume changes and fade-outs land on the same channel, so only the events that start a
        // loop are counted.
        const auto on = soundsOn(channel);
        return int(std::count_if(on.begin(), on.end(),
                                 [&](const SoundEvent& e) { return e.what == "loop" && e.soundID == soundID; }));
    }
    void restart()
    {
        // Loops call this at the end of a pass and so leave a fresh engine behind, which the
        // framework's own TearDown closes. The recorders are emptied in between, so nothing from
        // the old run is seen in the next.
        TearDown();
        sounds.clear();
        strings.clear();
        switches.clear();
        loads.clear();
        pauses.clear();
        attributes.clear();
        saves.clear();
        SetUp();
    }
};

} // namespace

// ---- every scene ---------------------------------------------------------------------------

class EachBossScene : public BossScenes, public ::testing::WithParamInterface<int> {};

TEST_P(EachBossScene, IsRegisteredLoadsAndRunsThreeHundredFrames)
{
    const int scene = GetParam();
    EXPECT_NE(fw::Registry::get().find("scripts.SceneEvents_" + std::to_string(scene)), nullptr);
    // The list is given as empty and not left out, so the scripts find a list when they look for
    // their flags.
    start(scene, {{"Game List", list({})}});
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].sceneID, scene);
    step(300);
    // Nobody touches the controls, so a switch within these three seconds would be the scene
    // leaving on its own.
    EXPECT_TRUE(switches.empty());
    complaintsFree();
}

// A new boss scene gets the load check by being added here; the name function keeps the test names
// readable and distinct.
INSTANTIATE_TEST_SUITE_P(Scenes, EachBossScene, ::testing::Values(34, 35, 37, 38, 39, 41, 45, 88, 89, 94, 95, 97),
                         [](const ::testing::TestParamInfo<int>& info) { return "Scene" + std::to_string(info.param); });

// ---- the foot's intros --------------------------------------------------------------------

struct IntroCase {
    int scene;
    // Also decides whether "Running" is switched off with the other controls: it is where she
    // looks up and stays on where she does not.
    bool looksUp; // the Boss01 intro has its player look up; the Boss House intro does not
};

class FootIntro : public BossScenes, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(FootIntro, PastXTwoTwentyTheFootArrivesAndTheArenaFollowsSevenSecondsLater)
{
    const IntroCase c = GetParam();
    start(c.scene);
    const auto hero = actor(7), foot = actor(23);
    EXPECT_FALSE(hero->isBehaviorEnabled("Camera Follow Player"));
    // The mark is tried at 220 and then at 221, so the trigger must ask for more than 220 and not
    // for 220 itself.
    hero->setX(220);
    step(2);
    EXPECT_TRUE(hero->isBehaviorEnabled("Walking")) << "x 220 itself does not start it";
    hero->setX(221);
    step(1);
    const int trigger = now();
    // She is set back onto the mark on the step that starts the scene, so she stands at the same
    // place whatever her speed was.
    EXPECT_EQ(hero->getX(), 220);
    EXPECT_FALSE(hero->isBehaviorEnabled("Walking"));
    EXPECT_FALSE(hero->isBehaviorEnabled("Jumping"));
    EXPECT_EQ(hero->isBehaviorEnabled("Running"), !c.looksUp);
    if (c.looksUp) {
        EXPECT_TRUE(isTrue(sceneValue(c.scene, "Looking Up")));
    }
    // 299 steps and then 2 more bracket the three-second mark: nothing has been made before it,
    // and one actor of each of the three types after it.
    step(299);
    EXPECT_EQ(liveOfType(106) + liveOfType(108) + liveOfType(110), 0);
    step(2);
    EXPECT_EQ(actor(24)->getX(), 240);
    EXPECT_EQ(liveOfType(106), 1);
    EXPECT_EQ(liveOfType(108), 1);
    EXPECT_EQ(liveOfType(110), 1);
    EXPECT_EQ(hero->getAnimation(), c.looksUp ? "Look Up Right" : "Idle Right");
    // The foot is already waiting but still above y -80, out of the picture until it starts to
    // fall a second later.
    EXPECT_LT(foot->getY(), -80);
    step(100);
    EXPECT_GT(foot->getYVelocity(), 0) << "the foot comes down at 4 s";
    step(50);
    EXPECT_EQ(liveOfType(860), 1);
    step(200);
    // At 6.5 s the foot has come down and been stopped, so its height is exact and no tolerance is
    // needed.
    EXPECT_EQ(foot->getY(), -80) << "held at -80";
    EXPECT_TRUE(switches.empty());
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 60));
    // The recorded step is compared and not the present time, so the check is exact.
    EXPECT_EQ(switches[0].step, trigger + 700);
    EXPECT_EQ(switches[0].sceneID, 34);
    EXPECT_EQ(switches[0].leave, "");
    EXPECT_EQ(switches[0].enter, CROSSFADE);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 0);
    // Waiting for the load as well shows that the arena can be entered from here and that the
    // change itself brings no complaint.
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 20));
    EXPECT_EQ(loads[1].sceneID, 34);
    complaintsFree();
}

INSTANTIATE_TEST_SUITE_P(Intros, FootIntro, ::testing::Values(IntroCase{35, true}, IntroCase{88, false}),
                         [](const ::testing::TestParamInfo<IntroCase>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

// ---- the foot's arenas ---------------------------------------------------------------------

class FootArena : public BossScenes, public ::testing::WithParamInterface<int> {};

TEST_P(FootArena, TheThirdBandageInAnyOrderDefeatsTheFootOnce)
{
    const int scene = GetParam();
    // The win places one actor by the bone flag, so the whole fight is played once without it and
    // once with it.
    for (const bool bone : {false, true}) {
        SCOPED_TRACE(bone ? "with Bone01" : "without Bone01");
        start(scene, {{"Game List", bone ? list({"Bone01"}) : list({})}});
        EXPECT_EQ(loops(1, 735), 1);
        // The place is noted before the fight, because without the bone the actor has to be
        // exactly there afterwards.
        const double x64 = actor(64)->getX();
        // The bandages go in the order 49, 46, 48 and not in the order of their numbers, so a
        // script that counted on a fixed order would fail.
        Script::recycleActor(actor(49));
        Script::recycleActor(actor(46));
        step(1);
        // Two of three are gone and the fight still runs; these checks catch a win that comes one
        // bandage early.
        EXPECT_EQ(Script::asNumber(sceneValue(scene, "Stage")), 1);
        EXPECT_TRUE(actor(23)->isBehaviorEnabled("Ashiarai Yashki Behaviour"));
        EXPECT_FALSE(isTrue(sceneValue(scene, "Boss Defeated")));
        Script::recycleActor(actor(48));
        // No step is taken after the third bandage goes, so the win must run inside that very call
        // and not wait for the next update.
        EXPECT_EQ(Script::asNumber(sceneValue(scene, "Stage")), 0);
        for (const char* name : {"Bandage One Killed", "Bandage Two Killed", "Bandage Three Killed", "Boss Defeated"})
            EXPECT_TRUE(isTrue(sceneValue(scene, name))) << name;
        EXPECT_FALSE(actor(23)->isBehaviorEnabled("Ashiarai Yashki Behaviour"));
        EXPECT_FALSE(actor(24)->isBehaviorEnabled("Ashiarai Shadow Behaviour"));
        EXPECT_NEAR(actor(23)->getYVelocity(), -30, 1e-6);
        // A y equal to the scene's height puts the four actors just below its lower edge, out of
        // play.
        for (int id : {25, 26, 27, 32}) EXPECT_EQ(actor(id)->getY(), Script::getSceneHeight()) << id;
        EXPECT_EQ(actor(61)->getX(), 300);
        // Actor 61 is brought to x 300 in both runs, actor 64 only when "Bone01" is in the list.
        EXPECT_EQ(actor(64)->getX(), bone ? 300 : x64);
        const auto fades = soundsOn(1);
        EXPECT_TRUE(std::any_of(fades.begin(), fades.end(), [](const SoundEvent& e) { return e.what == "fade out"; }));
        // The shadow fades over about a second; ten more steps make sure that it has ended.
        step(110);
        EXPECT_NEAR(actor(24)->alpha, 0, 1e-6) << "the shadow faded out";
        restart();
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, FootArena, ::testing::Values(34, 89),
                         [](const ::testing::TestParamInfo<int>& info) { return "Scene" + std::to_string(info.param); });

// ---- boss exits: the first clear is counted once ---------------------------------------------

struct ExitCase {
    // The player's actor number is not the same in all arenas: it is 2 in scene 37 and 0 in the
    // others.
    int scene, region, player;
    const char* flag;
    // A scene with a key leaves that key in "Cutscene" and does not add its flag to "Game List"
    // here. The exit must therefore look at both to know whether the clear is new.
    const char* cutscene; // "" : the scene records its flag itself
    bool pauses;
};

class BossExit : public BossScenes, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(BossExit, RecordsTheFirstClearOnceSavesAndWalksThePlayerOut)
{
    const ExitCase c = GetParam();
    const bool cut = *c.cutscene != 0;
    struct Before {
        const char* what;
        fw::Dynamic gameList, cutscene;
        // Tells whether "Exit Count" may rise from 4 to 5. For the scene without a key the third
        // case is the same as the first, so it counts there.
        bool counts;
    };
    const Before cases[] = {
        {"first clear", list({}), fw::Dynamic(std::string("Blank")), true},
        {"beaten already", list({c.flag}), fw::Dynamic(std::string("Blank")), false},
        // Cleared, but the map has not played the reveal yet: its key still waits.
        {"reveal pending", list({}), fw::Dynamic(std::string(cut ? c.cutscene : "Blank")), !cut},
    };
    for (const Before& b : cases) {
        SCOPED_TRACE(b.what);
        // The count starts at 4 and not at 0, so a script that sets it to 1 is told apart from one
        // that adds 1.
        start(c.scene, {{"Game List", b.gameList}, {"Cutscene", b.cutscene}, {"Exit Count", 4}});
        const auto hero = actor(c.player);
        moveInto(hero, c.region);
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 5));
        EXPECT_EQ(game("Exit Count").asInt(), b.counts ? 5 : 4);
        if (cut) {
            // The key is there either because this exit put it there or because it was still
            // waiting. After an earlier clear "Blank" must stay, or the map would play the reveal
            // again.
            const bool keyWaits = b.counts || b.cutscene.asString() == c.cutscene;
            EXPECT_EQ(game("Cutscene").asString(), keyWaits ? c.cutscene : "Blank");
        }
        // With a key, the list must be as it was: 0 entries on a first clear, 1 if beaten already,
        // 0 while the reveal is pending. Without a key it ends at exactly 1, whether the flag was
        // there before or not.
        EXPECT_EQ(countIn("Game List", c.flag), cut ? (b.counts ? 0 : b.gameList.asArray()->size()) : 1);
        EXPECT_EQ(saves.size(), 1u);
        EXPECT_EQ(engine().isPaused(), c.pauses);
        EXPECT_EQ(switches[0].sceneID, MAP);
        EXPECT_EQ(switches[0].leave, CIRCLE);
        EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 2);
        EXPECT_EQ(hero->getAnimation(), "Walk Right");
        EXPECT_FALSE(hero->isBehaviorEnabled("Jumping"));
        EXPECT_EQ(hero->isBehaviorEnabled("Running"), c.scene != 37) << "only the oni arena stops running too";
        // Walking back in before the map has come changes nothing more.
        moveInto(hero, c.region);
        step(3);
        // Going to x 0 takes her out of the region, so the next move is a real second entry and
        // not just a longer stay.
        hero->setX(0);
        step(2);
        moveInto(hero, c.region);
        step(3);
        EXPECT_EQ(game("Exit Count").asInt(), b.counts ? 5 : 4);
        restart();
    }
}

// Scenes 34 and 89 share a flag, but only 34 goes through a key. Scene 37 alone pauses the game on
// its exit.
INSTANTIATE_TEST_SUITE_P(Exits, BossExit,
                         ::testing::Values(ExitCase{34, 1, 0, "Boss 01 Beat", "Boss 01 CUT", false},
                                           ExitCase{89, 1, 0, "Boss 01 Beat", "", false},
                                           ExitCase{37, 0, 2, "Boss 02 Beat", "Boss 02 CUT", true},
                                           ExitCase{39, 0, 0, "Boss 03 Beat", "Boss 03 CUT", false}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

// ---- the oni arena and its intro -------------------------------------------------------------

TEST_F(BossScenes, TheOniTakesThreeStompsAndTheWinRunsOnce)
{
    start(37, {{"Game List", list({})}});
    const auto hero = actor(2), oni = actor(253);
    // The places are noted before the first hit, since the actors are moved by steps relative to
    // them or must not be moved at all.
    const double x350 = actor(350)->getX(), x351 = actor(351)->getX(), x377 = actor(377)->getX();
    const double x378 = actor(378)->getX();
    // A touch from the side is no hit.
    hero->setX(oni->getX() - hero->getWidth() - 1);
    hero->setY(oni->getY() + 4);
    hero->setXVelocity(20);
    step(20);
    // Twenty steps of walking against its side leave the hit points at 3, so the hits below can
    // only come from above.
    EXPECT_EQ(Script::asNumber(sceneValue(37, "Oni HP")), 3);
    // The eased view catches up with her at the top of the shaft, where the
    // oni is simulated.
    step(150);
    struct After {
        // Expected after a stomp: the hit points, and how far actors 350 and 351 have been shifted
        // in all from where they began.
        double hp, dx350, dx351;
    };
    // The counter goes 3, 2, 1 and then to 5, not to 0. Actor 350 moves 80 to the right with each
    // stomp; actor 351 starts with the second and moves 80 to the left each time, so it ends at
    // -160.
    for (const After& a : {After{2, 80, 0}, After{1, 160, -80}, After{5, 240, -160}}) {
        const double hpBefore = Script::asNumber(sceneValue(37, "Oni HP"));
        hero->setX(oni->getX() + 12);
        hero->setY(oni->getY() - hero->getHeight() - 4);
        hero->setXVelocity(0);
        hero->setYVelocity(10);
        // The wait is for any change of the hit points. One that waited for a smaller value would
        // miss the last stomp, which raises it.
        ASSERT_TRUE(stepUntil([&] { return Script::asNumber(sceneValue(37, "Oni HP")) != hpBefore; }, 40));
        // Every step of contact is a hit of its own: lift her clear at once.
        hero->setY(oni->getY() - 120);
        EXPECT_EQ(Script::asNumber(sceneValue(37, "Oni HP")), a.hp);
        EXPECT_EQ(actor(350)->getX(), x350 + a.dx350);
        EXPECT_EQ(actor(351)->getX(), x351 + a.dx351);
            // Leaves time between two stomps; after the third, these 30 steps belong to the wait
            // for the win's next event.
            step(30);
    }
    EXPECT_EQ(oni->getAnimation(), "Hit");
    for (int id : {376, 343, 356, 355}) EXPECT_EQ(actor(id)->getY(), 2000) << id;
    for (int id : {363, 364}) EXPECT_EQ(actor(id)->getX(), 400) << id;
    for (int id : {260, 261}) EXPECT_FALSE(actor(id) && actor(id)->isAlive()) << id << " recycled";
    const auto hits = started();
    // One sound for each stomp: a fourth would mean that a single contact had been counted twice.
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(), [](const SoundEvent& e) { return e.soundID == 2239; }), 3);
    EXPECT_TRUE(engine().isShaking);
    // With the 30 steps taken at the end of the loop this makes 200, two seconds after the last
    // stomp.
    step(170);
    EXPECT_EQ(actor(377)->getX(), 260) << "two seconds after the win";
    EXPECT_EQ(actor(378)->getX(), x378) << "no Bone02";
    // Shows that actor 377 was not at x 260 from the start, which would make the check of its
    // place worthless.
    EXPECT_NE(x377, 260);
    step(110);
    EXPECT_EQ(oni->getAnimation(), "Normal");
}

TEST_F(BossScenes, TheOniArenaStartsFromItsCheckpointAndCountsItsLoads)
{
    // The stored number is 4 before the load and is raised by it, so this is the fifth, the one
    // that brings actor 509 to x 240.
    begin(37, {{"Checkpoint", true}, {"Player Y", 300}, {"Previous Temple Room Number", 4}});
    EXPECT_EQ(actor(1)->getY(), 1640);
    EXPECT_EQ(actor(3)->getY(), 1640);
    EXPECT_EQ(actor(160)->getY(), 300);
    EXPECT_EQ(actor(509)->getX(), 240) << "the fifth load";
    EXPECT_EQ(game("Previous Temple Room Number").asInt(), 5);
    restart();
    // The opposite of the first half in both respects: no checkpoint, so block 1 starts at y 500,
    // and one load too few for actor 509.
    begin(37, {{"Checkpoint", false}, {"Previous Temple Room Number", 3}});
    EXPECT_EQ(actor(1)->getY(), 500);
    EXPECT_NE(actor(509)->getX(), 240) << "the fourth load";
    step(1);
    EXPECT_LT(actor(2)->getYVelocity(), 0) << "launched upwards";
}

TEST_F(BossScenes, TheDeadlyBandUnderBlockOneEndsTheClimb)
{
    start(37);
    const auto hero = actor(2), block = actor(1);
    // One hundred pixels under the top of block 1 is inside the deadly band; her speed is zeroed
    // so that she is still there when the step looks.
    hero->setY(block->getY() + 100);
    hero->setYVelocity(0);
    step(1);
    EXPECT_FALSE(isTrue(sceneValue(37, "Player Alive?")));
    // Her death takes her to the lower edge of the scene on the same step; two pixels are allowed
    // for her own movement.
    EXPECT_GE(hero->getY(), Script::getSceneHeight() - 2);
    step(1);
    EXPECT_EQ(block->getYVelocity(), 0) << "the blocks stand still from then on";
}

TEST_F(BossScenes, TheOniIntroStopsThePlayerLiftsHerAndLeadsIntoTheArena)
{
    // The intro sets the number back to 0, so the count of arena loads starts anew each time she
    // comes through here.
    start(38, {{"Previous Temple Room Number", 7}});
    EXPECT_EQ(game("Previous Temple Room Number").asInt(), 0);
    const auto hero = actor(3);
    hero->setX(400);
    step(1);
    EXPECT_NEAR(soundsOn(1).back().volume, 1, 1e-9) << "the music is full at x 400";
    // The mark lies between 780.4 and 780.5, where rounding to whole pixels goes from 780 to 781.
    // Once it has started she is put back to 780.
    hero->setX(780.4);
    step(1);
    EXPECT_FALSE(isTrue(sceneValue(38, "Start Cutscene")));
    hero->setX(780.5);
    step(1);
    EXPECT_TRUE(isTrue(sceneValue(38, "Start Cutscene")));
    EXPECT_EQ(hero->getX(), 780);
    EXPECT_EQ(actor(17)->getAnimation(), "Open");
    EXPECT_FALSE(hero->isBehaviorEnabled("Running"));
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Pause"));
    // By a second and a half she looks up and the view shakes; the lifts must wait until 3 s,
    // which the next 150 steps reach.
    step(150);
    EXPECT_EQ(hero->getAnimation(), "Look Up Right");
    EXPECT_TRUE(engine().isShaking);
    step(150);
    EXPECT_LT(actor(1)->getYVelocity(), 0);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 300)) << "the lift carries her into region 1";
    step(20); // the scene runs on under the circle
    EXPECT_EQ(actor(1)->getY(), 80) << "the lifts stop at y 80";
    EXPECT_EQ(actor(2)->getY(), 80);
    EXPECT_EQ(switches[0].sceneID, 37);
    EXPECT_EQ(switches[0].leave, CIRCLE);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 1);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 1);
    // A pause here would stop the lifts halfway, and they could not reach y 80 under the circle.
    EXPECT_FALSE(engine().isPaused());
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    // The intro left 0 and the arena's first load made it 1, so the two scenes agree on the count.
    EXPECT_EQ(game("Previous Temple Room Number").asInt(), 1);
    complaintsFree();
}

// ---- Boss03 and its intro ----------------------------------------------------------------------

TEST_F(BossScenes, Boss03PlacesTwoActorsByTheThirdBone)
{
    begin(39, {{"Game List", list({"Bone03"})}});
    EXPECT_EQ(actor(108)->getX(), 2560);
    EXPECT_EQ(actor(103)->getX(), 3600);
    restart();
    // Two other bones are in the list, so it is "Bone03" itself that places the actors and not the
    // number of bones.
    begin(39, {{"Game List", list({"Bone01", "Bone02"})}});
    EXPECT_EQ(actor(108)->getX(), 3400);
    EXPECT_EQ(actor(103)->getX(), 3776);
}

TEST_F(BossScenes, Boss03IntroStopsAtTheMarkAndCutsToTheBossFiveSecondsLater)
{
    start(94);
    const auto hero = actor(2);
    EXPECT_EQ(actor(9)->getAnimation(), "Idle Left");
    EXPECT_EQ(liveOfType(131), 2);
    // Two triggers lie next to each other: the companion starts at x 260, the cutscene only beyond
    // it.
    hero->setX(260);
    step(1);
    EXPECT_FALSE(isTrue(sceneValue(94, "Cutscene")));
    EXPECT_NEAR(actor(111)->getXVelocity(), 20, 1e-6) << "the companion runs from x 260 exactly";
    hero->setX(261);
    step(1);
    const int trigger = now();
    EXPECT_TRUE(isTrue(sceneValue(94, "Cutscene")));
    // Both actors of the type that stood here at the start are gone on the very step the cutscene
    // begins.
    EXPECT_EQ(liveOfType(131), 0);
    const auto on5 = soundsOn(5);
    ASSERT_FALSE(on5.empty());
    EXPECT_EQ(on5.back().soundID, 2418);
    EXPECT_FALSE(hero->isBehaviorEnabled("Dust"));
    // The rider is placed 10 pixels left of the companion; two pixels are allowed because the
    // companion moves on within the step.
    EXPECT_NEAR(actor(102)->getX(), actor(111)->getX() - 10, 2) << "the rider keeps to the running companion";
    step(100);
    EXPECT_TRUE(isTrue(sceneValue(94, "Looking Up")));
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 500));
    // Five seconds from the trigger, exactly, read from the step stored with the request.
    EXPECT_EQ(switches[0].step, trigger + 500);
    EXPECT_EQ(switches[0].sceneID, 39);
    EXPECT_EQ(switches[0].enter, CROSSFADE);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 0);
}

// ---- Boss04 V2 and its intro ----------------------------------------------------------------

class FinalFight : public BossScenes {
protected:
    // Brings the boss on screen and a hitter of the type, showing "Solid", to x.
    std::shared_ptr<Actor> hitterAt(int type, double x)
    {
        auto ball = createOfType(type, x, 300);
        // The boss reacts to the animation as well as to the type: a hitter of the right type that
        // shows "Ball" does nothing.
        ball->setAnimation("Solid");
        return ball;
    }
    std::shared_ptr<Actor> boss() { return actor(24); }
    int hitSounds()
    {
        // Counting the sound tells one hit from several, which the boss's animation alone would
        // not.
        const auto all = started();
        return int(std::count_if(all.begin(), all.end(), [](const SoundEvent& e) { return e.soundID == 2419; }));
    }
};

TEST_F(FinalFight, TheBossFadesInAndIsHurtOnlyInsideTheBand)
{
    start(95, {{"Game List", list({})}});
    EXPECT_EQ(boss()->alpha, 0);
    EXPECT_EQ(actor(25)->alpha, 0);
    // The ball is put inside the band before the boss is there. Nothing may happen until the boss
    // comes on screen, which makes the two conditions visible one after the other.
    auto ball = hitterAt(282, 450);
    step(2);
    EXPECT_EQ(boss()->getAnimation(), "Alive") << "no hit while the boss is off screen";
    boss()->setX(280);
    // The boss's update that follows the move sees it on screen.
    ASSERT_TRUE(stepUntil([&] { return boss()->getAnimation() == "Injured"; }, 3));
    EXPECT_GT(boss()->alpha, 0);
    EXPECT_EQ(boss()->getAnimation(), "Injured");
    // A hit sends it left at 10, ten steps later it comes back right at 10, and when it is alive
    // again it stands still.
    EXPECT_NEAR(boss()->getXVelocity(), -10, 1e-6);
    EXPECT_EQ(hitSounds(), 1);
    ball->setX(100); // else it hits again as soon as the boss is alive
    step(10);
    EXPECT_NEAR(boss()->getXVelocity(), 10, 1e-6);
    ASSERT_TRUE(stepUntil([&] { return boss()->getAnimation() == "Alive"; }, 50));
    EXPECT_EQ(boss()->getXVelocity(), 0);
    step(700); // 25 fades in from 2 s, 26 and 27 from 4 s, over 3 s each
    EXPECT_NEAR(actor(25)->alpha, 1, 1e-6);
    EXPECT_NEAR(actor(27)->alpha, 1, 1e-6);
    EXPECT_EQ(actor(43)->getX(), 180);
    struct Case {
        double x;
        bool hits;
    };
    // The band is open at both ends: 440 and 460 do not hit, 441 and 459 do.
    for (const Case& c : {Case{440, false}, Case{441, true}, Case{459, true}, Case{460, false}}) {
        SCOPED_TRACE(c.x);
        // The hit of the pass before may have shifted the boss, so place and speed are set again;
        // otherwise the edges would be measured against a boss that stands elsewhere.
        boss()->setX(280);
        boss()->setXVelocity(0);
        ball->setX(c.x);
        ball->setXVelocity(0);
        step(2);
        EXPECT_EQ(boss()->getAnimation(), c.hits ? "Injured" : "Alive");
        ball->setX(100);
        // Long enough for the boss to be alive again, without which the next pass would still see
        // "Injured".
        step(60);
    }
    ball->setX(450);
    // At x 450 a solid ball would hit, so the animation is the one thing that keeps this ball from
    // hurting.
    ball->setAnimation("Ball");
    step(2);
    EXPECT_EQ(boss()->getAnimation(), "Alive") << "only a solid ball hurts";
    EXPECT_TRUE(switches.empty());
}

TEST_F(FinalFight, AFinalBlowWhileActorSevenStandsLowWaitsUntilItClimbs)
{
    // Starting from a checkpoint puts actor 7 at y 380, below the height it must climb to, and
    // gives the blow a checkpoint to clear.
    start(95, {{"Game List", list({})}, {"Checkpoint", true}, {"Player X", 60}, {"Player Y", 380}});
    boss()->setX(280);
    step(1);
    // A hitter of type 637 strikes the final blow; those of type 282 only injure the boss for a
    // while.
    hitterAt(637, 450);
    step(1);
    EXPECT_EQ(boss()->getAnimation(), "Injured");
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Pause"));
    // The checkpoint goes with the blow and not with the completion, so the save made later no
    // longer holds it.
    EXPECT_FALSE(game("Checkpoint").asBool());
    EXPECT_EQ(Script::asNumber(game("Player X")), 0);
    EXPECT_EQ(liveOfType(2116), 0);
    EXPECT_EQ(actor(375)->getY(), 240);
    EXPECT_EQ(countIn("Game List", "Game Complete"), 0) << "actor 7 stands at y 240 or below";
    step(50);
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(boss()->getAnimation(), "Injured") << "never alive again";
    const auto hero = actor(7);
    hero->setX(250);
    // Moves actor 7 above y 240. This alone completes the game, on the next step, although the
    // blow was struck half a second earlier.
    hero->setY(199);
    hero->setYVelocity(0);
    step(1);
    EXPECT_EQ(countIn("Game List", "Game Complete"), 1);
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 101);
    EXPECT_EQ(switches[0].leave, FADE_OUT);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 5);
    EXPECT_EQ(switches[0].enter, FADE_IN);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 3);
    // The scene runs on under the fade of 5 s with actor 7 still high up, so the condition stays
    // true and must not act again.
    step(100);
    EXPECT_EQ(countIn("Game List", "Game Complete"), 1) << "the game is completed once";
    EXPECT_EQ(saves.size(), 1u);
    // A new start of the fight after the final blow has no checkpoint.
    Script::loadGame("mySave");
    EXPECT_FALSE(game("Checkpoint").asBool());
}

TEST_F(FinalFight, TheFifthLoadSinceTheIntroMovesActor373)
{
    for (const int loadsBefore : {3, 4}) {
        begin(95, {{"Previous Temple Room Number", loadsBefore}});
        // With 3 loads before, this is the fourth and the actor stays elsewhere; with 4 it is the
        // fifth. Comparing two truth values checks both directions in one line.
        EXPECT_EQ(actor(373)->getX() == 340, loadsBefore == 4);
        restart();
    }
}

struct SpeechCase {
    double bones;
    // Whether "Boss 04 Encountered" is in the list at the start. It changes the speech only when
    // there are bones enough for the fight.
    bool encountered;
    const char* lines[3];
    int next;
};

class V2Intro : public BossScenes, public ::testing::WithParamInterface<SpeechCase> {};

TEST_P(V2Intro, TheBossSpeaksBySetAndTheFightOrTheMapFollows)
{
    const SpeechCase c = GetParam();
    start(97, {{"Total Bones", c.bones},
               {"Game List", c.encountered ? list({"Boss 04 Encountered"}) : list({})},
               {"Previous Temple Room Number", 6}});
    EXPECT_EQ(Script::asNumber(game("Previous Temple Room Number")), 0);
    const auto hero = actor(7);
    // The script looks at her centre, so half her width is taken off: for a width of 16, x 182
    // puts the centre at 190.
    hero->setX(190 - hero->getWidth() / 2);
    step(2);
    EXPECT_FALSE(isTrue(sceneValue(97, "Cutscene Started"))) << "a centre at x 190 does not trigger";
    hero->setX(200 - hero->getWidth() / 2);
    step(1);
    const int trigger = now();
    EXPECT_TRUE(isTrue(sceneValue(97, "Cutscene Started")));
    EXPECT_FALSE(hero->isBehaviorEnabled("Walking"));
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Pause"));
    // The first line appears one second after the trigger; one step later it is the only string
    // drawn.
    step(101);
    auto drawn = stringsAt(now());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, c.lines[0]);
    EXPECT_EQ(drawn[0].fontID, 2101);
    EXPECT_EQ(drawn[0].y, 60);
    // 301 steps after the trigger all three lines stand at once, the earlier ones having stayed.
    step(200);
    drawn = stringsAt(now());
    ASSERT_EQ(drawn.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn[size_t(i)].text, c.lines[i]);
        // The lines are 10 pixels apart: 60, 70 and 80.
        EXPECT_EQ(drawn[size_t(i)].y, 60 + 10 * i);
        EXPECT_LT(drawn[size_t(i)].x, Script::getScreenWidth() / 2.0) << "centred";
    }
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 500));
    // Both ways out come seven seconds after the trigger; they differ in scene, length of the fade
    // and whether the game is saved.
    EXPECT_EQ(switches[0].step, trigger + 700);
    EXPECT_EQ(switches[0].sceneID, c.next);
    EXPECT_EQ(switches[0].leave, FADE_OUT);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, c.next == 95 ? 1 : 2);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, c.next == 95 ? 1 : 2);
    EXPECT_EQ(saves.size(), c.next == 95 ? 0u : 1u) << "only the way back to the map saves";
    // A first meeting that leads into the fight does not record the flag here, so it counts 0.
    // Sent home with the flag already there, it must count 1 and not 2.
    EXPECT_EQ(countIn("Game List", "Boss 04 Encountered"), c.encountered || c.next == MAP ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Speech, V2Intro,
    ::testing::Values(
        SpeechCase{3, true, {"i thank you kind child", "your kindness i will repay", "please stay, forever"}, 95},
        SpeechCase{3, false, {"you have what is mine", "now i'll take you apart too", "like they did to me. "}, 95},
        SpeechCase{2, false, {"parts of me they stole", "bring at least 3 of them", "then you can go home."}, MAP},
        SpeechCase{2, true, {"parts of me they stole", "bring at least 3 of them", "then you can go home."}, MAP}),
    [](const ::testing::TestParamInfo<SpeechCase>& info) {
        // Bones and meeting together give four different names, such as "3BonesMet"; two equal
        // names would be refused by the framework.
        return std::to_string(int(info.param.bones)) + "Bones" + (info.param.encountered ? "Met" : "New");
    });

TEST_F(BossScenes, TheV2IntroExitTakesOnlyActorSeven)
{
    start(97);
    auto box = createOfType(3008, 0, 0);
    // The box is simulated wherever it is, so the exit's silence cannot come from its having been
    // left out of the updates.
    box->makeAlwaysSimulate();
    moveInto(box, 0);
    step(3);
    EXPECT_TRUE(switches.empty());
    moveInto(actor(7), 0);
    step(2);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, MAP);
    EXPECT_EQ(switches[0].leave, CIRCLE);
}

// ---- Boss04 and its intro --------------------------------------------------------------------

TEST_F(BossScenes, Boss04IntroLeadsToTheFightOnlyWithTheThreeBones)
{
    for (const bool allBones : {true, false}) {
        SCOPED_TRACE(allBones ? "three bones" : "no Bone03");
        start(45, {{"Game List", allBones ? list({"Bone01", "Bone02", "Bone03"}) : list({"Bone01", "Bone02"})}});
        const auto hero = actor(1);
        // One position on each side of the mark, tried before it, since the trigger cannot be
        // undone within a pass.
        for (const double x : {170.0, 190.0}) {
            hero->setX(x);
            step(1);
            EXPECT_FALSE(isTrue(sceneValue(45, "Cutscene Started"))) << x;
        }
        hero->setX(180);
        step(1);
        const int trigger = now();
        EXPECT_TRUE(isTrue(sceneValue(45, "Cutscene Started")));
        EXPECT_FALSE(hero->isBehaviorEnabled("Jumping"));
        const auto darkness = Script::getLayer(1, "Darkness");
        // The layer is read again after the switch, so the test must stop here if it is missing.
        ASSERT_TRUE(darkness);
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 600));
        EXPECT_EQ(switches[0].step, trigger + 500);
        // With the three bones the darkness has gone by the time of the switch; without "Bone03"
        // it stays complete, and she is sent back to the map.
        EXPECT_NEAR(darkness->alpha, allBones ? 0 : 1, 1e-6);
        EXPECT_EQ(switches[0].sceneID, allBones ? 41 : MAP);
        EXPECT_EQ(switches[0].enter, allBones ? CROSSFADE : FADE_IN);
        restart();
    }
}

// The boss starts on its shelf under the roof, out of reach of a win: a
// landing on its head there throws her off and turns it about, and walking
// into its side gets her punched away. It walks off the shelf and comes
// down; only then do the boulders under the shelf drop, fatal to a player
// under them.
TEST_F(BossScenes, Boss04sOniIsDodgedOnItsShelfAndItsDescentDropsTheBoulders)
{
    start(41, {{"Game List", list({})}, {"Exit Count", 4}});
    const auto hero = actor(1), boss = actor(32);
    EXPECT_EQ(boss->typeID, 4413);
    EXPECT_LT(boss->getY(), 260);
    EXPECT_EQ(boss->getAnimation(), "Walk Left");
    step(100);
    EXPECT_LT(boss->getY(), 260) << "it walks its shelf a while";
    // The boulder does not move while the boss is on its shelf, so its later fall belongs to the
    // descent.
    EXPECT_NEAR(actor(35)->getYVelocity(), 0, 1e-6);
    // Landed on up there: thrown off, the boss turned about, no win.
    hero->setX(boss->getX() + 12);
    // She is dropped from 4 pixels above its head, moving down, so the contact comes from above.
    hero->setY(boss->getY() - hero->getHeight() - 4);
    hero->setXVelocity(0);
    hero->setYVelocity(10);
    ASSERT_TRUE(stepUntil([&] { return boss->getAnimation() == "Hit Left" || boss->getAnimation() == "Hit Right"; }, 40));
    // She is moving upwards right after the contact although she came down at 10, so the landing
    // did throw her off.
    EXPECT_LT(hero->getYVelocity(), 0);
    step(5);
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(switches.empty());
    // Walked into from the side: a punch, her walking taken away a while.
    ASSERT_TRUE(stepUntil([&] { return boss->getAnimation() == "Walk Left" || boss->getAnimation() == "Walk Right"; }, 100));
    const bool right = boss->getAnimation() == "Walk Right";
    // She is put one pixel in front of it, on the side it walks towards, and then walks at it;
    // behind its back she would not be in the way of the punch.
    hero->setX(right ? boss->getX() + boss->getWidth() + 1 : boss->getX() - hero->getWidth() - 1);
    hero->setY(boss->getY() + boss->getHeight() - hero->getHeight());
    hero->setXVelocity(right ? -10 : 10);
    hero->setYVelocity(0);
    // The loss of "Walking" marks the punch. The test waits for it to come back before it moves
    // her under the boulder.
    ASSERT_TRUE(stepUntil([&] { return !hero->isBehaviorEnabled("Walking"); }, 20));
    EXPECT_EQ(boss->getAnimation(), right ? "Punch Right" : "Punch Left");
    // Left alone, it comes down to the floor, and the boulders fall: one
    // lands on her, standing on the floor under it.
    ASSERT_TRUE(stepUntil([&] { return hero->isBehaviorEnabled("Walking"); }, 100));
    const auto boulder = actor(35);
    hero->setX(boulder->getX());
    // The floor is at y 384; she is set one pixel above it, so that she does not begin inside it.
    hero->setY(384 - hero->getHeight() - 1);
    hero->setXVelocity(0);
    // The same height as in the first check: past y 260 the boss has left the shelf, which is what
    // releases the boulders.
    ASSERT_TRUE(stepUntil([&] { return boss->getY() > 260; }, 1500));
    step(1);
    EXPECT_NEAR(actor(35)->getYVelocity(), 100, 1e-6);
    EXPECT_NEAR(actor(36)->getYVelocity(), 100, 1e-6);
    ASSERT_TRUE(stepUntil([&] { return hero->getAnimation() == "Death"; }, 30)) << "the boulder passed her by";
    complaintsFree();
}

TEST_F(BossScenes, Boss04IsWonOnTopOfTheLowOniAndTheFestivalLeadsOnToTheCredits)
{
    start(41, {{"Game List", list({})}, {"Exit Count", 4}});
    const auto hero = actor(1), boss = actor(32);
    // Low down and without vertical speed means that it stands on the floor. The height alone
    // would also be true in the middle of its fall.
    ASSERT_TRUE(stepUntil([&] { return boss->getY() > 340 && std::abs(boss->getYVelocity()) < 0.01; }, 2500));
    EXPECT_NEAR(actor(35)->getYVelocity(), 100, 1e-6);
    EXPECT_NEAR(actor(36)->getYVelocity(), 100, 1e-6);
    // From the side: nothing.
    hero->setX(boss->getX() - hero->getWidth() - 2);
    hero->setY(boss->getY() - 4);
    hero->setXVelocity(10);
    step(20);
    // Contact from the side on the floor is no win either, so what follows rests on the landing
    // alone.
    EXPECT_TRUE(saves.empty());
    // From above.
    hero->setX(boss->getX() + 4);
    hero->setY(boss->getY() - hero->getHeight() - 4);
    hero->setXVelocity(0);
    hero->setYVelocity(10);
    // Unlike the landing on the shelf, this one wins at once: the same contact counts only while
    // the boss is low.
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 40));
    EXPECT_EQ(countIn("Game List", "Boss 04 Beat"), 1);
    EXPECT_EQ(game("Exit Count").asInt(), 5);
    EXPECT_FALSE(saves.empty());
    EXPECT_EQ(switches[0].sceneID, 84);
    EXPECT_EQ(switches[0].leave, FADE_OUT);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 5);
    EXPECT_EQ(switches[0].enter, FADE_IN);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 2);
    EXPECT_TRUE(engine().isPaused());
    // She is still on its head, so a win that did not lock itself would be recorded again on these
    // steps.
    step(20);
    EXPECT_EQ(countIn("Game List", "Boss 04 Beat"), 1) << "standing on it records the win once";
    EXPECT_EQ(game("Exit Count").asInt(), 5);
    // The festival starts running, and its timers lead on to the credits.
    ASSERT_TRUE(stepUntil([&] { return !loads.empty() && loads.back().sceneID == 84; }, 600));
    // The win left the game paused. The festival has to lift that, or its timers would never reach
    // the credits.
    EXPECT_FALSE(engine().isPaused());
    const auto region = Script::getRegion(0);
    ASSERT_TRUE(region);
    // Earlier requests are still in the recorder, so a new one is seen by the number growing and
    // then read from the end.
    const size_t before = switches.size();
    // Ten pixels into the region is enough to set off the festival's timers, which have a little
    // over three seconds to ask for the next scene.
    actor(2)->setX(region->getX() + 10);
    ASSERT_TRUE(stepUntil([&] { return switches.size() > before; }, 320));
    EXPECT_EQ(switches.back().sceneID, 98);
}

} // namespace game_test
