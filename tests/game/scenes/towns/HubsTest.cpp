// The Record Store (75), the Dance Floor (108) and the Festival (84), and
// every scene of the stores and hubs loading and running without a
// complaint.

#include <algorithm>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "TownsFixture.h"
#include "engine/Engine.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "framework/rt/Reflect.h"
#include "game/scenes/towns/SceneEvents_84.h"

namespace game_test {

namespace {

// Drives the scenes with key taps, moved actors and steps, then compares what the fixture recorded
// on the way: scene loads, switches, sounds, saves and drawn strings. Every test starts in scene
// 46 and enters the scene it is about from there. The records pile up, so a test that counts plays
// or saves clears them just before the action in question. The pause is carried from scene to
// scene: the Dance Floor asks for its switch paused, and the Record Store and the Festival must
// resume the engine on entry.
constexpr int RECORD_STORE = 75, DANCE_FLOOR = 108, FESTIVAL = 84;

// Measures in font 1659, while the plates are asserted to be drawn in font 1650. The expected
// positions in the festival test are built on this width, so another font here would shift them.
double labelWidth(const std::string& text)
{
    return brisane::Script::getFont(1659)->font->getTextWidth(text) / brisane::Engine::SCALE;
}

} // namespace

TEST_F(Towns, EverySceneRunsThreeHundredFramesWithoutAComplaint)
{
    for (const char* name : {"scripts.SceneEvents_75", "scripts.SceneEvents_76", "scripts.SceneEvents_77",
                             "scripts.SceneEvents_80", "scripts.SceneEvents_84", "scripts.SceneEvents_108",
                             "scripts.SceneEvents_116"})
        EXPECT_TRUE(fw::Registry::get().find(name)) << name;
    start(46);
    for (int scene : {75, 76, 77, 80, 84, 108, 116}) {
        SCOPED_TRACE(scene);
        // Emptied per scene, so a complaint is not carried over to the scenes after it.
        traces.clear();
        enter(scene);
        step(300);
        expectNoComplaint();
    }
}

TEST_F(Towns, TheRecordStoreLeadsToTheSoundTestTheDanceFloorOrTheMap)
{
    // Entered paused, as the Dance Floor leaves it.
    start(46, {{"Game List", texts({})}});
    engine().pause();
    enter(RECORD_STORE);
    EXPECT_FALSE(engine().isPaused());
    EXPECT_EQ(count("Game List", "Visited Futakuchi"), 1);
    ASSERT_TRUE(stepUntil([&] { return actor(3)->getAnimation() == "Idle Right"; }, 300));
    // Actor 9 is the mark that actor 3 walks to; the choice of the Dance Floor below moves it to
    // 400 to send her off.
    EXPECT_EQ(actor(3)->getX(), actor(9)->getX());

    // The cursor keeps to its three rows.
    sounds.clear();
    tap("up");
    EXPECT_EQ(actor(1)->getY(), 50);
    // Rows are 30 apart: 50 to 80 to 110. The third press finds the last row and stays silent,
    // hence two plays of 858 for three presses.
    for (int i = 0; i < 3; ++i) tap("down");
    EXPECT_EQ(actor(1)->getY(), 110);
    EXPECT_EQ(plays(858), 2);

    // The sound test last: it is another issue's scene, so only its request is asserted.
    struct Case {
        int downs;
        int scene;
        double leave, enter;
        bool saved;
    } cases[] = {{1, 108, 2, 2, false}, {2, 24, 2, 2, true}, {0, 73, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(RECORD_STORE);
        // The list still holds the flag from the first entry, so adding it blindly again would
        // make this 2.
        EXPECT_EQ(count("Game List", "Visited Futakuchi"), 1);
        for (int i = 0; i < c.downs; ++i) tap("down");
        EXPECT_EQ(actor(1)->getY(), 50 + 30 * c.downs);
        saves.clear();
        tap("action1");
        // This row delays its switch: actor 3 walks off first, so nothing may be asked for right
        // after the key. The other two rows must have asked by the time the tap returns.
        if (c.scene == 108) {
            EXPECT_EQ(actor(9)->getX(), 400);
            EXPECT_EQ(actor(3)->getAnimation(), "Walk Right");
            EXPECT_TRUE(switches.empty());
            ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 110));
        }
        if (c.scene == 24) {
            EXPECT_EQ(actor(3)->getAnimation(), "Walk Left");
        }
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_EQ(switches[0].sceneID, c.scene);
        EXPECT_THAT(switches[0].leave, testing::HasSubstr("CircleTransition"));
        EXPECT_EQ(switches[0].leaveSeconds, c.leave);
        EXPECT_EQ(switches[0].enterSeconds, c.enter);
        EXPECT_EQ(savesOf(), c.saved ? 1 : 0);
        EXPECT_EQ(soundsOn(1).back().what, "fade out");
        // The next round enters the store anew, so this switch has to be through, loaded and no
        // longer in transition. Scene 73 comes last and needs no wait.
        if (c.scene != 73) {
            ASSERT_TRUE(stepUntil(
                [&] { return loads.back().sceneID == c.scene && !engine().isTransitioning(); }, 900));
        }
    }
}

TEST_F(Towns, TheDanceFloorLightsUpWhileALanternLivesAndHoldsTheCatsAtTheirDepth)
{
    start(46);
    brisane::Script::setVolumeForChannel(0, 1);
    enter(DANCE_FLOOR);
    const auto music = soundsOn(1);
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music[music.size() - 1].what, "loop");
    EXPECT_EQ(music[music.size() - 1].soundID, 2401);
    EXPECT_EQ(music[music.size() - 1].volume, 1);

    const auto light = actor(2), sinking = actor(5), held = actor(6);
    step(20);
    EXPECT_EQ(light->getAnimation(), "Dark");
    EXPECT_EQ(sinking->getYVelocity(), 0);

    // A cat of another picture below the line, and one exactly on it.
    held->setAnimation("Collected");
    // The line is at y 120. This cat, at 150, must be put back to 120 within one step, while the
    // one still above the line sinks at a velocity of 1.
    held->setY(150);
    auto lantern = brisane::Script::createActor(brisane::Script::getActorType(1662), 100, 100, 0);
    step();
    EXPECT_EQ(light->getAnimation(), "Light");
    EXPECT_EQ(sinking->getYVelocity(), 1);
    EXPECT_EQ(held->getYVelocity(), 0);
    EXPECT_EQ(held->getY(), 120);
    ASSERT_TRUE(stepUntil([&] { return sinking->getY() >= 120; }, 800));
    // A velocity left at 1 would carry the cat past 120 during these steps.
    step(5);
    EXPECT_EQ(sinking->getY(), 120);

    // Gone, the lantern leaves the light on but no longer holds the cats.
    brisane::Script::recycleActor(lantern);
    // Lets the removal take hold before the cat is moved, so that the next step is judged without
    // a lantern.
    step();
    held->setY(150);
    step();
    EXPECT_EQ(held->getY(), 150);
    EXPECT_EQ(light->getAnimation(), "Light");

    // The way back to the Record Store.
    player()->setX(370);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 20));
    EXPECT_TRUE(engine().isPaused());
    EXPECT_EQ(switches[0].sceneID, RECORD_STORE);
    EXPECT_EQ(switches[0].leaveSeconds, 2);
    EXPECT_EQ(switches[0].enterSeconds, 2);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == RECORD_STORE; }, 600));
    // The pause set on leaving is lifted by the store, not by the switch request.
    EXPECT_FALSE(engine().isPaused());
}

TEST_F(Towns, TheFestivalLabelsItsPerformersAndWalksOnToTheCredits)
{
    // Reached from a boss that left the game paused.
    start(46);
    engine().pause();
    enter(FESTIVAL);
    EXPECT_FALSE(engine().isPaused());
    ASSERT_FALSE(soundsOn(1).empty());
    EXPECT_EQ(soundsOn(1).back().what, "play");
    EXPECT_EQ(soundsOn(1).back().soundID, 1883);
    step(120);
    const auto walker = actor(2);
    EXPECT_NEAR(walker->getXVelocity(), 5, 1e-6);
    EXPECT_GE(engine().getActorsOfType(brisane::Script::getActorType(2349))->size(), 1u);

    int labels = 0;
    // Counts the strings on the plates' row in this step. The loop below only looks up texts from
    // the table, so it would not notice a plate too many.
    for (const DrawnString& s : stringsAt(now())) labels += s.y == 190 ? 1 : 0;
    EXPECT_EQ(labels, 44);
    for (const auto& label : scripts::SceneEvents_84::labels()) {
        SCOPED_TRACE(label.text);
        const auto a = actor(label.actor);
        // A negative offset means the middle of the actor, any other is taken from its left edge.
        // For an actor 40 wide at screen x 100, -1 anchors the plate at 120 and 10 anchors it at
        // 110.
        const double anchor = a->getScreenX() + (label.offset < 0 ? a->getWidth() * 0.5 : label.offset);
        const DrawnString* s = drawn(label.text);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->x, anchor - labelWidth(label.text) * 0.5, 1e-6);
        EXPECT_EQ(s->y, 190);
        EXPECT_EQ(s->fontID, 1650);
    }
    // The loop would accept a centred plate if the table asked for one; this pins down that this
    // plate is not centred on actor 112.
    EXPECT_NE(drawn("(tengu_switch)")->x, actor(112)->getScreenX() + actor(112)->getWidth() * 0.5 -
                                              labelWidth("(tengu_switch)") * 0.5);

    // The plates share one row: none may cover a neighbour's.
    std::vector<std::pair<double, std::string>> plates;
    for (const auto& label : scripts::SceneEvents_84::labels())
        plates.emplace_back(drawn(label.text)->x, label.text);
    // Pairs sort by x first, so comparing each plate with the next one is enough. Plates that just
    // touch are allowed.
    std::sort(plates.begin(), plates.end());
    for (size_t i = 1; i < plates.size(); ++i)
        EXPECT_LE(plates[i - 1].first + labelWidth(plates[i - 1].second), plates[i].first)
            << plates[i - 1].second << " covers " << plates[i].second;

    // The rider keeps to the wheel; the house waiting above comes down once in
    // reach and stops at the top edge with a shake.
    EXPECT_EQ(actor(70)->getX(), actor(25)->getX() - 10);
    EXPECT_EQ(actor(70)->getY(), actor(25)->getY() - 35);
    const auto house = actor(21);
    EXPECT_LT(house->getY(), 0);
    walker->setX(house->getX() - 60);
    ASSERT_TRUE(stepUntil([&] { return house->getYVelocity() > 0; }, 100));
    // The position is compared exactly, so a house that ran past the edge and was not set back to
    // 0 would time out here.
    ASSERT_TRUE(stepUntil([&] { return house->getY() == 0 && house->getYVelocity() == 0; }, 100));

    // Another actor in the exit changes nothing; the walker fades out to the credits.
    const auto region = brisane::Script::getRegion(0);
    actor(1)->setX(region->getX() + 10);
    step(5);
    EXPECT_TRUE(switches.empty());
    walker->setX(region->getX() + 10);
    ASSERT_TRUE(stepUntil([&] { return soundsOn(1).back().what == "fade out"; }, 10));
    // The clock starts when the music fades, as the switch follows some 300 steps later. The wait
    // of 310 is a little longer than the tolerance below allows.
    const int reached = now();
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 310));
    EXPECT_NEAR(now() - reached, 300, 3);
    EXPECT_EQ(switches[0].sceneID, 98);
    EXPECT_THAT(switches[0].leave, testing::HasSubstr("Fade"));
    EXPECT_EQ(switches[0].leaveSeconds, 3);
    EXPECT_EQ(switches[0].enterSeconds, 5);
}

} // namespace game_test
