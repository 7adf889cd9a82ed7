// The story scenes played in the harness: the opening and its hand-over to
// the prologue, the prologue's sky, hints and closing, the replay, the
// ending, the credits, the secret credits, and the progress board of the
// statistics room and the temple break.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "framework/rt/Reflect.h"
#include "game/scenes/frontend/SceneEvents_100.h"
#include "game/scenes/frontend/SceneEvents_98.h"
#include "../../Complaints.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

// Transition class names are compared as text with the leave and enter names of a recorded switch,
// so they must match the dotted names the scene scripts pass on, letter for letter.
constexpr const char* kFade = "com.brisane.graphics.transitions.FadeOutTransition";
constexpr const char* kFadeIn = "com.brisane.graphics.transitions.FadeInTransition";
constexpr const char* kCircle = "com.brisane.graphics.transitions.CircleTransition";
// One attribute with two uses in these tests: the prologue raises it by one for a fall, while the
// exits of scene 102 leave a room number in it, 20 or 0.
constexpr const char* kCount = "Previous Temple Room Number";

class Story : public GameFixture {
protected:
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    // Puts the actor inside the region and keeps it still there.
    void moveInto(const std::shared_ptr<Actor>& a, int regionID)
    {
        // The centres of actor and region are made to coincide. A region at x 100 that is 60 wide
        // and an actor 20 wide give 100 + 30 - 10 = 120.
        auto r = Script::getRegion(regionID);
        // A failed ASSERT returns from this helper alone. The calling test runs on with the actor
        // where it was, so this message comes before any failure that follows from it.
        ASSERT_TRUE(r) << "region " << regionID;
        a->setX(r->getX() + r->getWidth() / 2 - a->getWidth() / 2);
        a->setY(r->getY() + r->getHeight() / 2 - a->getHeight() / 2);
        // Without this an actor that was walking or falling could carry its speed out of the
        // region before the region is checked.
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
    void complaintsFree()
    {
        EXPECT_THAT(complaints(traces), testing::IsEmpty());
    }
    // An attribute of the scene's own script.
    static fw::Dynamic sceneValue(int sceneID, const char* field)
    {
        // The script is looked up by its class name, "SceneEvents_79" for scene 79. The tests here
        // pass field names with the leading underscore, such as "_SunLevel".
        return Script::getValueForScene("SceneEvents_" + std::to_string(sceneID), field);
    }
    // The engine reports opacity in percent; dividing by 100 gives the 0 to 1 scale on which the
    // tests state their alphas.
    double layerAlpha(int layerID) { return Script::getTileLayerOpacity(0, std::to_string(layerID)) / 100; }
    int gameListCount(const std::string& entry)
    {
        // Copies are counted rather than presence tested, so an entry recorded twice shows up as
        // 2. An attribute that holds no list counts as 0.
        const fw::Dynamic list = game("Game List");
        if (!list.isArray()) return 0;
        return int(std::count_if(list.asArray()->begin(), list.asArray()->end(),
                                 [&](const fw::Dynamic& d) { return d.isString() && d.asString() == entry; }));
    }
    std::vector<DrawnString> drawn(const std::string& text) const
    {
        // The match is on the whole text and covers what was drawn since the recorder was last
        // emptied. Tests that need the strings of a single frame clear the recorder and take one
        // step first.
        std::vector<DrawnString> out;
        for (const DrawnString& s : strings)
            if (s.text == text) out.push_back(s);
        return out;
    }
    // A fresh engine and empty recorders, for a table of starts in one test.
    void restart()
    {
        // The recorders are emptied between the two calls: what the old engine records while going
        // down is dropped, and what the new one records in SetUp is kept. The test framework's own
        // SetUp and TearDown still pair up around the test.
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
    bool paused() { return engine().isPaused(); }
    // The first scene switch asked for: its scene and its transitions.
    void expectSwitch(int sceneID, const char* leave, double leaveSeconds, const char* enter, double enterSeconds)
    {
        ASSERT_FALSE(switches.empty());
        // Index 0 is the earliest request since the recorder was emptied; later requests are not
        // looked at. Tests in which a second request would be wrong check the count themselves.
        const SceneSwitch& s = switches[0];
        EXPECT_EQ(s.sceneID, sceneID);
        EXPECT_EQ(s.leave, leave);
        EXPECT_DOUBLE_EQ(s.leaveSeconds, leaveSeconds);
        EXPECT_EQ(s.enter, enter);
        EXPECT_DOUBLE_EQ(s.enterSeconds, enterSeconds);
    }
    // A figure that is not the player, made inside the region.
    std::shared_ptr<Actor> strangerIn(int regionID)
    {
        // It is created at the origin first because centring it in the region needs its width and
        // height.
        auto a = Script::createRecycledActor(Script::getActorType(4806), 0, 0, Script::FRONT);
        moveInto(a, regionID);
        return a;
    }
    static double widthIn(int fontID, const std::string& text)
    {
        // The font measures in scaled pixels; dividing by the engine's scale gives the units in
        // which the x of a drawn string is compared.
        return Script::getFont(fontID)->font->getTextWidth(text) / brisane::Engine::SCALE;
    }
    static fw::Dynamic listOf(std::initializer_list<const char*> entries)
    {
        auto list = fw::newArray({});
        // The explicit std::string makes the entry a string value, the kind gameListCount counts.
        for (const char* e : entries) list->push_back(fw::Dynamic(std::string(e)));
        return fw::Dynamic(list);
    }
};

// ---- every scene loads and runs ----------------------------------------------------------

class EachStoryScene : public Story, public ::testing::WithParamInterface<int> {};

// Runs once for each scene number in the list below. A scene that logs a complaint in its first
// three seconds, at 100 steps a second, fails here before the tests of its story do.
TEST_P(EachStoryScene, LoadsAndRunsThreeHundredFramesWithoutAComplaint)
{
    const int scene = GetParam();
    const std::string name = "scripts.SceneEvents_" + std::to_string(scene);
    // Scripts are found by name at run time, so a class that was never registered would not show
    // when the program is linked. This check goes on after a failure and so names the script even
    // if the start fails as well.
    EXPECT_NE(fw::Registry::get().find(name), nullptr) << name;
    start(scene);
    // Exactly one load means that the start went straight to the scene asked for, without passing
    // through another.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].sceneID, scene);
    step(300);
    complaintsFree();
}

// A scene gets this check by being listed here. The name function turns 85 into "Scene85", since
// test names may hold just letters, digits and underscores and must differ from one another.
INSTANTIATE_TEST_SUITE_P(StoryScenes, EachStoryScene, ::testing::Values(85, 79, 93, 101, 98, 100, 102, 107),
                         [](const ::testing::TestParamInfo<int>& info) { return "Scene" + std::to_string(info.param); });

TEST(StoryClasses, ThePlainCameraIsRegisteredByItsDottedName)
{
    // The lookup goes by text, so renaming the class or its package breaks scenes that use it
    // without any compile error.
    EXPECT_NE(fw::Registry::get().find("scripts.Design_4800_4800_PlainCamera"), nullptr);
}

// ---- the opening ----------------------------------------------------------------------------

TEST_F(Story, TheOpeningResetsTheRunAndKeepsItsTimeline)
{
    // The three attributes start with values unlike the ones expected afterwards; otherwise the
    // reset would pass without having happened.
    begin(85, {{"Coin", 7}, {"Checkpoint", true}, {kCount, 5}});
    step();
    EXPECT_EQ(game("Coin").toFloat(), 0);
    EXPECT_FALSE(isTrue(game("Checkpoint")));
    EXPECT_EQ(game(kCount).toFloat(), 0);
    auto heroine = actor(93), passer = actor(101), bystander = actor(100);
    EXPECT_EQ(heroine->getAnimation(), "Idle Face BG Left");
    EXPECT_EQ(passer->alpha, 0);

    // The music loops on channel 1 from half a second on.
    ASSERT_TRUE(stepUntil([&] { return !started().empty(); }, 100));
    // Half a second is step 50, as a step is a hundredth of a second; two steps of play are
    // allowed.
    EXPECT_NEAR(now(), 50, 2);
    EXPECT_EQ(started()[0].channel, 1);
    EXPECT_EQ(started()[0].soundID, 862);
    EXPECT_EQ(started()[0].what, "loop");

    // Stepping by the difference lands on an absolute time. If the music began at step 51, this
    // takes 749 steps, so a small shift in the music does not move the later checks.
    step(800 - now()); // 8 s: the second character shows at x 700
    EXPECT_NEAR(passer->getX(), 700, 1);
    step(50);
    EXPECT_DOUBLE_EQ(passer->alpha, 1);
    step(50); // 9 s: it walks right
    EXPECT_EQ(passer->getAnimation(), "Walk Right");
    EXPECT_GT(passer->getXVelocity(), 0);
    step(100); // 10 s: put back at the left; the bystander turns
    // It was near x 700 and walking right a second before, so an x below 10 can come only from
    // being set back.
    EXPECT_LT(passer->getX(), 10);
    EXPECT_EQ(bystander->getAnimation(), "Facing BG Look Right");
    // The heroine never showed "Idle Face BG", so the drawing listener left her alone.
    EXPECT_NE(heroine->getAnimation(), "Idle Right");
}

TEST_F(Story, TheCameraPassingTheHeroineHandsOverAndTheGameMovesToThePrologue)
{
    start(85);
    auto heroine = actor(93), camera = actor(94);
    // 1.5 pixels a step never puts the camera's centre exactly on hers.
    ASSERT_TRUE(stepUntil([&] { return isTrue(sceneValue(85, "_ReadytoPlay")); }, 1000));
    EXPECT_GT(camera->getXCenter(), heroine->getXCenter()); // passed her, never equal
    // The gap is less than one camera step, so the script noticed the crossing on the very step it
    // happened. A test for equal centres would have missed it.
    EXPECT_LT(camera->getXCenter() - heroine->getXCenter(), 1.5);
    EXPECT_FALSE(camera->isBehaviorEnabled("Plain Camera"));
    // Kept to show that the camera stands still through the whole wait and not just on the step of
    // the hand-over.
    const double stoppedAt = camera->getX();
    const int handOver = now();
    // Five steps short of three seconds after the hand-over; the ten steps further down then cross
    // that mark, so the two checks bracket the moment she starts.
    step(295);
    EXPECT_DOUBLE_EQ(camera->getX(), stoppedAt);
    EXPECT_EQ(heroine->getXVelocity(), 0);
    step(10); // 3 s later she walks right, at 15 from the same step on
    EXPECT_EQ(heroine->getAnimation(), "Walk Right");
    EXPECT_DOUBLE_EQ(heroine->getXVelocity(), 15);
    // Now that she walks, the view has to be centred on her although the camera actor's own
    // behaviour is off.
    EXPECT_NEAR(Script::getScreenXCenter(), heroine->getXCenter(), 2);

    // The music: silent left of x 200, full from x 400, never outside [0, 1].
    const auto levels = soundsOn(1);
    ASSERT_FALSE(levels.empty());
    for (const SoundEvent& e : levels) {
        EXPECT_GE(e.volume, 0);
        EXPECT_LE(e.volume, 1);
    }
    // The camera has gone beyond x 400 by now, so the last volume set must be the full one.
    EXPECT_EQ(levels.back().volume, 1);

    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 400));
    EXPECT_GE(heroine->getX(), 1110);
    // The first 300 steps are her wait after the hand-over; the walk to x 1110 has to take more
    // than another second.
    EXPECT_GT(now(), handOver + 300 + 100);
    expectSwitch(79, kFade, 1, kFadeIn, 1);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 79; }, 300));
    // Accepted requests are counted, not all of them: one that is repeated while the first change
    // runs may be recorded, but must not be taken.
    EXPECT_EQ(std::count_if(switches.begin(), switches.end(), [](const SceneSwitch& s) { return s.accepted; }), 1);
}

TEST_F(Story, TheMusicFollowsTheCameraActorAlsoWhenItHasStopped)
{
    start(85);
    auto camera = actor(94);
    // With its behaviour off the camera stays where the test puts it, so the volume can follow
    // from its position alone.
    camera->disableBehavior("Plain Camera");
    camera->setX(350);
    step();
    // The volume rises in a line from x 200 to x 400: (350 - 200) / 200 = 0.75.
    EXPECT_DOUBLE_EQ(soundsOn(1).back().volume, 0.75);
}

// ---- the prologue ---------------------------------------------------------------------------

TEST_F(Story, ThePrologueSkyFollowsTheBestSunLevelAndStaysInRange)
{
    start(79, {{"Coin", 4}});
    EXPECT_EQ(game("Coin").toFloat(), 0);
    EXPECT_EQ(soundsOn(1).back().soundID, 862);
    auto heroine = actor(19), sun = actor(134);
    // The rows share one engine and depend on their order. The sun level keeps its highest value,
    // so the row at x 300 expects 75 just because the row at x 1500 came before it.
    const struct {
        double x;       // where she is put
        double level;   // the sun level after it
        double alpha;   // layers 24 and 15
    } cases[] = {
        {500, 25, 0.5},   // x / 20
        {1500, 75, 1.0},  // 1.5 kept at full
        {300, 75, 1.0},   // walking back keeps the best
        {1600, 80, 1.0},
    };
    for (const auto& c : cases) {
        heroine->setX(c.x);
        step(2);
        EXPECT_NEAR(sceneValue(79, "_SunLevel").toFloat(), c.level, 0.2) << c.x;
        // The alpha is the level divided by 50 and held at 1: level 25 gives 0.5, level 75 would
        // give 1.5 and stays at 1.
        EXPECT_NEAR(layerAlpha(24), c.alpha, 0.01) << c.x;
        EXPECT_NEAR(layerAlpha(15), c.alpha, 0.01) << c.x;
        // The sun sinks by a third of the level: 25 gives 8, 75 gives 25 and 80 gives 27 after
        // rounding, with one pixel allowed.
        EXPECT_NEAR(sun->getY(), std::round(c.level / 3), 1) << c.x;
    }
    EXPECT_EQ(actor(170)->getY(), 120); // dropped in once she passed x 380
}

TEST_F(Story, ThePrologueSunNeverSinksBehindTheCoinCounter)
{
    // The counter's panel starts at its coin icon, x 320, along the top of
    // the screen; the sun, fixed on the screen, sinks left of it.
    start(79);
    const auto heroine = actor(19), sun = actor(134);
    // The positions rise because the sun level does not go back; after x 1900 a smaller x would
    // look at the same sun again.
    for (double x : {100.0, 900.0, 1900.0}) {
        heroine->setX(x);
        step(2);
        EXPECT_LT(sun->getScreenX() + sun->getWidth(), 320) << "with her at " << x;
    }
}

TEST_F(Story, TheHeroineIsDrawnOverThePrologueSceneryBandAndItsClosing)
{
    // Layers are drawn in their order, the highest last: the heroine's
    // layer lies over the sky, the sun, the hills' band and the closing's
    // village, lanterns and gate, in the prologue and in its replay.
    for (int scene : {79, 93}) {
        SCOPED_TRACE(scene);
        // The fixture has already made a fresh engine for the first scene, so only the second
        // needs a restart.
        if (scene != 79) restart();
        start(scene);
        // The drawing order is compared and not the layer's id. Ids such as 24 and 3 do not tell
        // which layer lies on top.
        const int heroine = engine().getOrderOfLayer(0, std::to_string(actor(19)->getLayerID()));
        int scenery = 0;
        for (int layer : {24, 3, 15, 17, 9, 25}) {
            // The two scenes need not have all six layers. A missing one is skipped here and made
            // up for by the count below.
            if (!engine().getLayer(0, std::to_string(layer))) continue;
            ++scenery;
            EXPECT_GT(heroine, engine().getOrderOfLayer(0, std::to_string(layer))) << "layer " << layer;
        }
        // Without this a scene that had none of the layers would pass with nothing compared.
        EXPECT_GE(scenery, 5);
        // Orders count from 0, so the topmost layer has the number of layers less one.
        EXPECT_EQ(heroine, engine().getNumberOfLayers() - 1);
    }
}

TEST_F(Story, TheGuideHintsByTheNumberOfFalls)
{
    // The rows sit at the changes: the guide appears at 2 falls, the hint differs at 3, 4 and 6,
    // and the taunt is there at 7 but not yet at 6.
    const struct {
        int falls;
        const char* hint;  // in the hint box, "" for none
        const char* taunt; // below the guide, "" for none
    } cases[] = {
        {0, "", ""},
        {1, "", ""},
        {2, "(don't_touch_the_coin!!<)", ""},
        {3, "(the_block_number_is_the_coin_limit!<)", ""},
        {4, "(the_coins_make_the_blocks_disappear!<)", ""},
        {6, "(don't_touch_the_coin!!>)", ""},
        {7, "(don't_touch_the_coin!!>)", "(baka!!<)"},
    };
    for (const auto& c : cases) {
        restart();
        start(79, {{kCount, c.falls}});
        auto heroine = actor(19), guide = actor(192);
        if (c.falls >= 2) {
            EXPECT_EQ(guide->getY(), 100) << c.falls;
            EXPECT_EQ(guide->getAnimation(), "Float Left") << c.falls;
        } else {
            EXPECT_EQ(guide->getY(), 500) << c.falls; // out of sight below the scene
        }
        // In the hint box: just left of the guide, standing on the ground.
        heroine->setX(guide->getXCenter() - 40 - heroine->getWidth() / 2);
        // What was drawn at her old position must not count, so the recorder holds the next step
        // alone.
        strings.clear();
        step();
        // The hint is found by its font and not by its text, so a wrong hint is caught as well,
        // also in the rows that expect none.
        const auto hint = std::find_if(strings.begin(), strings.end(), [](const DrawnString& d) { return d.fontID == 1650; });
        if (*c.hint == 0) {
            EXPECT_EQ(hint, strings.end()) << c.falls;
        } else {
            // This has to stop the test, since the lines below read through the iterator.
            ASSERT_NE(hint, strings.end()) << c.falls;
            EXPECT_EQ(hint->text, c.hint);
            EXPECT_EQ(hint->y, 70);
            std::string measured = c.hint; // measured with its mark as ">"
            // Just the last "<" is exchanged. The hints for 6 and 7 falls have none, so they are
            // measured as they stand.
            if (const auto at = measured.rfind('<'); at != std::string::npos) measured[at] = '>';
            // The text is set flush right, ending 60 pixels right of the guide's left edge. With
            // the guide at screen x 200, a hint 90 wide starts at 170.
            EXPECT_NEAR(hint->x, guide->getScreenX() + 60 - widthIn(1650, measured), 1e-9) << c.falls;
        }
        // Below the guide, fallen through the pit beside it (under its counting region).
        heroine->setX(708);
        heroine->setY(245);
        strings.clear();
        step();
        const bool taunted = !drawn("(baka!!<)").empty();
        EXPECT_EQ(taunted, *c.taunt != 0) << c.falls;
    }
}

TEST_F(Story, OnlyTheHeroineCountsFallsAndFindsTheSecretWay)
{
    start(79, {{kCount, 0}});
    // Both regions are tried with a stranger first, while the count is 0 and no switch is
    // recorded, so a wrong reaction of either one shows.
    strangerIn(2);
    strangerIn(1);
    step(3);
    EXPECT_EQ(game(kCount).toFloat(), 0);
    EXPECT_TRUE(switches.empty());
    moveInto(actor(19), 2);
    step(2);
    // She spends two steps inside the region and still counts one fall, so it is the entry that
    // counts and not the time spent there.
    EXPECT_EQ(game(kCount).toFloat(), 1);

    moveInto(actor(19), 1);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 5));
    EXPECT_TRUE(paused());
    expectSwitch(100, kFade, 1, kFadeIn, 1);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 100; }, 300));
    // The pause set on leaving is still on when the new scene loads; the new scene has to lift it
    // or nothing in it would move.
    EXPECT_FALSE(paused()); // the secret credits unpause
}

TEST_F(Story, TheGuideLeavesOnceTheHeroineHasPassedIt)
{
    // With fewer than 2 falls the guide would already be at y 500, and the last check would pass
    // without its having left.
    start(79, {{kCount, 2}});
    auto guide = actor(192);
    actor(19)->setX(800);
    step(10);
    // It fades first and is moved away afterwards, so ten steps in it is partly transparent.
    EXPECT_LT(guide->alpha, 1);
    step(200);
    EXPECT_EQ(guide->getY(), 500);
}

TEST_F(Story, TheClosingWalksHerOffRecordsThePrologueOnceSavesAndGoesToTheMap)
{
    // The entry is there from an earlier clear. Recording it again would make two, which the count
    // of 1 at the end rules out.
    start(79, {{"Game List", listOf({"Prologue Beat"})}});
    auto heroine = actor(19);
    step(5);
    heroine->setX(2100);
    step();
    EXPECT_TRUE(isTrue(sceneValue(79, "_Cutscene")));
    // With any of these left on, the player's keys or the animation manager could override the
    // walk that the closing sets.
    for (const char* name : {"Animation Manager", "Footsteps Behaviour", "Walking", "Running", "Jumping", "Ducking",
                             "Die In Pit", "Camera Follow Player"})
        EXPECT_FALSE(heroine->isBehaviorEnabled(name)) << name;
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Coin Counter"));
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Player Death In Hole"));
    for (int type : {1311, 825}) {
        auto live = Script::getActorsOfType(Script::getActorType(type));
        // The lookup may give no list at all; an empty one stands in for it, and then there is
        // nothing alive to find.
        const auto listed = live ? *live : std::vector<std::shared_ptr<Actor>>{};
        EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [](const auto& a) { return a && a->isAlive(); })) << type;
    }
    EXPECT_EQ(heroine->getAnimation(), "Walk Right");
    // Set to 10 on every step; her own slowdown, left on, takes a little off after it.
    EXPECT_GT(heroine->getXVelocity(), 5);
    const double x = heroine->getX();
    step(10);
    EXPECT_GT(heroine->getX(), x + 5);
    EXPECT_EQ(heroine->getAnimation(), "Walk Right");
    // The closing began ten steps ago. The times below are counted from that step, not from the
    // start of the scene.
    const int from = now() - 10;

    step(from + 300 + 200 + 5 - now()); // layer 17 over 2 s from 3 s
    EXPECT_DOUBLE_EQ(layerAlpha(17), 1);
    // Layer 9 does not start before 8 s, so at about 5 s it cannot be full.
    EXPECT_LT(layerAlpha(9), 1);
    step(from + 1005 - now()); // 9 at 8 s over 1 s, 25 at 9 s over 1 s
    EXPECT_DOUBLE_EQ(layerAlpha(9), 1);
    step(from + 1105 - now());
    EXPECT_DOUBLE_EQ(layerAlpha(25), 1);
    // The save belongs to the end of the closing. One made while she still walks would come before
    // the clear is recorded.
    EXPECT_TRUE(saves.empty());

    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 600));
    EXPECT_NEAR(now(), from + 1600, 5);
    EXPECT_EQ(gameListCount("Prologue Beat"), 1);
    ASSERT_EQ(saves.size(), 1u);
    expectSwitch(24, kFade, 1, kCircle, 1);
}

TEST_F(Story, ANewGamePlaysFromTheOpeningThroughThePrologueOntoTheMap)
{
    // No attributes are given, as in a new game. What the map needs at the end must have been set
    // up by the scenes on the way.
    start(85);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 79; }, 2000));
    step(100);
    auto heroine = actor(19);
    ASSERT_TRUE(heroine);
    EXPECT_EQ(heroine->typeID, PLAYER_TYPE);
    press("right");
    step(100);
    EXPECT_GT(heroine->getX(), 100); // under the player's control
    release("right");
    // She is put close to the end to save the walk; the closing starts from her position and runs
    // its full time.
    heroine->setX(2100);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 24; }, 2000));
    step(200);
    EXPECT_EQ(gameListCount("Prologue Beat"), 1);
    EXPECT_FALSE(paused());
    complaintsFree();
}

// ---- the replay -------------------------------------------------------------------------------

TEST_F(Story, TheReplaySavesAndReturnsToTheMapWhenTheHeroineLeaves)
{
    start(93, {{"Coin", 3}});
    EXPECT_EQ(game("Coin").toFloat(), 0);
    EXPECT_EQ(soundsOn(1).back().soundID, 862);
    // The exit must not react to just any actor inside it, so a stranger stands there for three
    // steps before she does.
    strangerIn(0);
    step(3);
    EXPECT_TRUE(switches.empty());
    moveInto(actor(19), 0);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 5));
    EXPECT_TRUE(paused());
    ASSERT_EQ(saves.size(), 1u);
    expectSwitch(24, kCircle, 2, kCircle, 2);
    // Unlike the prologue itself, the replay saves without recording a clear.
    EXPECT_EQ(gameListCount("Prologue Beat"), 0);
}

// ---- the ending -------------------------------------------------------------------------------

TEST_F(Story, TheEndingLandsTheHeroineBringsHerCompanionAndFadesToTheFestival)
{
    start(101);
    auto heroine = actor(2), companion = actor(3);
    EXPECT_EQ(heroine->getAnimation(), "Fall Right");
    // The last frame of the fall is set by hand, so a single step shows whether the animation
    // jumps back into its loop.
    heroine->setCurrentFrame(29);
    step();
    EXPECT_LE(heroine->getCurrentFrame(), 5); // the fall repeats frames 4 to 29
    EXPECT_TRUE(heroine->isBehaviorEnabled("Camera Follow Player"));

    ASSERT_TRUE(stepUntil([&] { return !isTrue(sceneValue(101, "_Falling")); }, 1000));
    // The fall ends by her height: the flag drops once she is below y 679.
    EXPECT_GT(heroine->getY(), 679);
    EXPECT_EQ(heroine->getAnimation(), "Idle Right");
    EXPECT_FALSE(heroine->isBehaviorEnabled("Camera Follow Player"));
    const int landed = now();
    step(55);
    EXPECT_EQ(heroine->getAnimation(), "Idle Face BG Right");
    step(150);
    EXPECT_EQ(companion->getAnimation(), "Walk Right");
    EXPECT_GT(companion->getXVelocity(), 0);

    // The flag stays set while the companion walks in and drops on its arrival, which is past x
    // 160.
    ASSERT_TRUE(stepUntil([&] { return !isTrue(sceneValue(101, "_Ruvako")); }, 1000));
    EXPECT_GT(companion->getX(), 160);
    EXPECT_GT(now(), landed + 200);
    EXPECT_EQ(companion->getAnimation(), "Idle Right");
    EXPECT_EQ(companion->getXVelocity(), 0);
    const int arrived = now();
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 200));
    EXPECT_NEAR(now(), arrived + 100, 2);
    expectSwitch(84, kFade, 4, kFadeIn, 4);
    // The scene runs on under the fade. Its timeline goes on for 3 s after the arrival, 2 s of
    // them after the switch was asked for.
    step(arrived + 305 - now()); // inside the 4-second fade she walks away
    EXPECT_EQ(heroine->getAnimation(), "Walk Left");
    // Still the first load: the fade of 4 s has not ended, so her walk is seen in this scene.
    EXPECT_EQ(loads.size(), 1u);
}

// ---- the credits ------------------------------------------------------------------------------

TEST_F(Story, TheCreditsScrollTheirLinesPlayTheTuneOnceAndEndAtTheirTime)
{
    // The test stops here if lines are missing, since the positions of later lines depend on those
    // before them.
    ASSERT_EQ(scripts::SceneEvents_98::creditLines()->size(), 279u);
    start(98);
    // Times are counted from the step on which the scene loaded, so the length of the start does
    // not matter.
    const int from = loads[0].step;
    ASSERT_TRUE(stepUntil([&] { return !started().empty(); }, 300));
    EXPECT_NEAR(now(), from + 200, 3);
    EXPECT_EQ(started()[0].channel, 2);
    EXPECT_EQ(started()[0].soundID, 137);
    EXPECT_EQ(started()[0].what, "play");

    strings.clear();
    step();
    // The lines hang on actor 1, which rises. Their heights are therefore compared with where it
    // is now and not with fixed screen positions.
    const double top = actor(1)->getScreenY();
    const auto heading = drawn("(design)"), body = drawn("in order of backing");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].fontID, 1659);
    // The heading is centred on x 200: a text 80 wide starts at 160.
    EXPECT_NEAR(heading[0].x, 200 - widthIn(1659, "(design)") / 2, 1e-9);
    EXPECT_NEAR(heading[0].y, top + 150, 1);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].fontID, 2348);
    EXPECT_NEAR(body[0].y, top + 1030, 1);

    // The text and the moon rise; the walker stops at its marker.
    const double anchorY = actor(1)->getY(), moonY = actor(5)->getY();
    for (int i = 0; i < 60; ++i) {
        step(100);
        // Lines are drawn on every step for two and a half minutes, so the recorder is emptied
        // each second to keep it from growing without end.
        strings.clear();
    }
    EXPECT_LT(actor(1)->getY(), anchorY - 100);
    EXPECT_LT(actor(5)->getY(), moonY - 100);
    EXPECT_LT(actor(2)->getX(), actor(3)->getX() + 1);
    EXPECT_EQ(actor(2)->getXVelocity(), 0);
    EXPECT_EQ(actor(2)->getAnimation(), "Walk Left End");

    // The second condition ends the loop if no switch comes. Going in hundreds of steps is also
    // why the check of the time allows 100.
    while (switches.empty() && now() < from + 15100) {
        step(100);
        strings.clear();
    }
    ASSERT_FALSE(switches.empty());
    EXPECT_NEAR(now(), from + 15000, 100);
    expectSwitch(112, kFade, 2, kFadeIn, 1);
    const auto all = started();
    // The count is taken over the whole run, so a tune started again after its end would show as
    // 2.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const SoundEvent& e) { return e.soundID == 137; }), 1);
}

TEST_F(Story, TheCreditsRestoreTheSavedProgress)
{
    start(46, {{"Total Neko", 12}});
    Script::saveGame("mySave");
    // The live value is wiped after saving, so the 12 seen at the end can only have come out of
    // the save.
    engine().setGameAttribute("Total Neko", 0);
    // The change is made inside the running engine; a fresh start would set up new attributes and
    // lose the state under test.
    Script::switchScene(98);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 98; }, 50));
    step(2);
    EXPECT_EQ(game("Total Neko").toFloat(), 12);
}

// ---- the secret credits -------------------------------------------------------------------------

TEST_F(Story, TheSecretCreditsEndOnAnyKeyOnceTheEndHasShown)
{
    start(100);
    EXPECT_FALSE(paused());
    step();
    const auto heading = drawn("(original_backers)");
    ASSERT_FALSE(heading.empty()); // drawn from the first frame on
    EXPECT_EQ(heading.back().fontID, 1650);
    const auto names = drawn(scripts::SceneEvents_100::backerNames());
    ASSERT_GE(names.size(), 2u);
    // The names are drawn twice, the shadow first and the face over it one pixel up and to the
    // left. The last two entries are the pair of the latest frame.
    const DrawnString shadow = names[names.size() - 2], face = names.back();
    EXPECT_EQ(shadow.fontID, 2101);
    EXPECT_EQ(face.fontID, 2348);
    EXPECT_DOUBLE_EQ(shadow.x, face.x + 1);
    EXPECT_DOUBLE_EQ(shadow.y, face.y + 1);
    EXPECT_EQ(scripts::SceneEvents_100::backerNames().size(), 543u);
    EXPECT_TRUE(drawn("(#_the_end_#)").empty());

    press("enter"); // too early
    step(2);
    release("enter");
    EXPECT_TRUE(switches.empty());
    // Keys count from the moment this flag is set, the same moment the title starts to show.
    ASSERT_TRUE(stepUntil([&] { return isTrue(sceneValue(100, "_Cutscene")); }, 1000));
    EXPECT_LE(actor(93)->getX(), 300);
    EXPECT_EQ(actor(100)->getAnimation(), "Walk Left");
    strings.clear();
    step();
    const auto title = drawn("(#_the_end_#)");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].fontID, 1659);
    EXPECT_NEAR(title[0].x, 200 - widthIn(1659, "(#_the_end_#)") / 2, 1e-9);
    EXPECT_EQ(title[0].y, 60);
    EXPECT_LT(actor(103)->getXVelocity(), 0);

    press("enter");
    step(2);
    release("enter");
    step(2);
    press("enter"); // while the change runs: ignored
    step(2);
    // The second press falls into the running change and must not ask for another one, so the
    // count is checked and not just the first entry.
    ASSERT_EQ(switches.size(), 1u);
    expectSwitch(44, kFade, 1, kFadeIn, 1);
}

// ---- the statistics room and the temple break ----------------------------------------------------

struct BoardLook {
    int actorID;
    const char* statRoom;    // its animation in scene 102
    // Both rooms are tried with the same flags, but a marker's animation can differ, as "Temple"
    // and "Temples" do for actor 99.
    const char* templeBreak; // in scene 107 ("-": no such actor there)
};

// The list of looks need not name the whole board: it holds the markers that the flags touch and
// some neighbours that must stay dark.
struct BoardCase {
    std::vector<const char*> flags; // "Game List"
    int totalNeko;
    std::vector<BoardLook> looks;
};

TEST_F(Story, TheBoardShowsWhatTheGameListRecords)
{
    const BoardCase cases[] = {
        // One flag of two or three is enough; each slot has its own entry.
        {{"Temple 01 BEAT", "Field 02 SECRET", "Cave 01 RIGHT", "House 02 Beat", "Game Complete",
          "Visited Futakuchi", "Neko60", "Tape00", "Tape28", "Bone05"},
         1,
         {{94, "Tutorial", "Tutorial"},
          {99, "Temple", "Temples"},
          {44, "Field02", "Field02"},
          {86, "Cave01", "Cave01"},
          {164, "House02", "-"},
          {93, "Boss04", "Unlit"},
          {97, "Music", "Music"},
          {147, "Cat", "Cat"},
          {150, "Tape", "Tape"},
          {148, "Tape", "Tape"},
          {132, "Bone", "Bone"},
          {42, "Unlit", "Unlit"},
          {142, "Empty", "Empty"}}},
        // A cat entry without "Total Neko" leaves the tutorial marker; the rooms
        // light the final boss on different flags.
        {{"Boss 04 Beat", "Field 01 Beat", "Neko01"},
         0,
         {{94, "Unlit", "Unlit"},
          {93, "Unlit", "Boss04"},
          {42, "Field01", "Field01"},
          {44, "Unlit", "Unlit"},
          {142, "Cat", "Cat"},
          {150, "Empty", "Empty"}}},
    };
    for (int scene : {102, 107})
        for (const BoardCase& c : cases) {
            // Two rooms times two cases make four starts, each in its own engine, so a marker lit
            // in one cannot stay lit in the next.
            restart();
            auto list = fw::newArray({});
            for (const char* f : c.flags) list->push_back(fw::Dynamic(std::string(f)));
            start(scene, {{"Game List", fw::Dynamic(list)}, {"Total Neko", c.totalNeko}});
            for (const BoardLook& look : c.looks) {
                const std::string expected = scene == 102 ? look.statRoom : look.templeBreak;
                auto a = actor(look.actorID);
                if (expected == "-") {
                    EXPECT_FALSE(a) << scene << " " << look.actorID;
                    // The actor is absent here, so the animation check below must not be reached.
                    continue;
                }
                ASSERT_TRUE(a) << scene << " " << look.actorID;
                EXPECT_EQ(a->getAnimation(), expected) << scene << " " << look.actorID;
            }
        }
}

TEST_F(Story, ANewGameLeavesTheWholeBoardUnlit)
{
    start(102);
    int markers = 0, slots = 0;
    // The actors are found by type and not by id, so no marker or slot can be left out.
    for (const auto& a : engine().allActors.values()) {
        if (!a) continue;
        if (a->typeID == 4826) {
            ++markers;
            EXPECT_EQ(a->getAnimation(), "Unlit");
        }
        if (a->typeID == 4828) {
            ++slots;
            EXPECT_EQ(a->getAnimation(), "Empty");
        }
    }
    // The totals keep the loop honest: with no actor of the type it would pass without a single
    // check.
    EXPECT_EQ(markers, 26);
    EXPECT_EQ(slots, 94);
    const auto music = soundsOn(1);
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().soundID, 862);
    EXPECT_TRUE(music.back().looping);
}

TEST_F(Story, TheStatRoomPlacesAPlayerFromTheGardenAtItsFarEnd)
{
    // The lower-case "garden" shows that the name is compared exactly; like any other scene it
    // leads to x 100.
    for (const char* previous : {"Garden", "garden", "House 01"}) {
        restart();
        start(102, {{"Previous Scene", previous}});
        EXPECT_EQ(actor(1)->getX(), std::string(previous) == "Garden" ? 2740 : 100) << previous;
    }
}

TEST_F(Story, TheStatRoomExitsRememberTheWaySaveAndCircleOut)
{
    const struct {
        int region;
        const char* previous;
        int room;
        int scene;
    } cases[] = {{0, "House 01", 20, 47}, {1, "Garden", 0, 24}};
    for (const auto& c : cases) {
        restart();
        // The start value 5 differs from both results, 20 and 0, so either exit must really write
        // the attribute.
        start(102, {{kCount, 5}});
        strangerIn(c.region);
        step(3);
        EXPECT_TRUE(switches.empty());
        moveInto(actor(1), c.region);
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 5)) << c.region;
        EXPECT_TRUE(paused());
        EXPECT_EQ(game("Previous Scene").toString(), c.previous);
        EXPECT_EQ(game(kCount).toFloat(), c.room);
        ASSERT_EQ(saves.size(), 1u);
        expectSwitch(c.scene, kCircle, 2, kCircle, 2);
    }
}

TEST_F(Story, TheTempleBreakLeavesForTheHallwayWithoutSaving)
{
    // Both values differ from what the exits of scene 102 write, so a break room that wrote them
    // too would be caught.
    start(107, {{"Previous Scene", "Town 02"}, {kCount, 4}});
    moveInto(actor(1), 0);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 5));
    EXPECT_TRUE(paused());
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(game("Previous Scene").toString(), "Town 02");
    EXPECT_EQ(game(kCount).toFloat(), 4);
    expectSwitch(47, kCircle, 2, kCircle, 2);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 47; }, 300));
}

} // namespace

} // namespace game_test
