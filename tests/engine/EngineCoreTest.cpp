// The engine core without a window: start, scene loading and switching,
// atlases, pause, shake, camera and zoom, game attributes.

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Atlas.h"
#include "engine/models/Scene.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"
#include "framework/tween/Actuate.h"
#include "io/GameDataFixture.h"

namespace brisane::test {

namespace {

// A transition that is active from start() until stop().
class ManualTransition : public Transition {
public:
    // The duration is only handed to the base. Nothing here counts it down, so a test decides when
    // the transition ends by calling stop().
    explicit ManualTransition(double d = 1) : Transition(d) {}
    int starts = 0, cleanups = 0;
    void start() override
    {
        // The counters let a test check that the engine starts and cleans up a transition exactly
        // once.
        ++starts;
        active = true;
    }
    void cleanup() override { ++cleanups; }
};

// Runs an engine on in-memory game data and a hand-driven clock. A test may change the files after
// SetUp, then calls start, and frame for each update; scene switches take effect in a frame, not
// in the call that asks for them.
class EngineCoreTest : public GameDataTest {
protected:
    std::shared_ptr<Engine> engine;
    fw::TraceCapture traces;
    int now = 1000;

    void SetUp() override
    {
        GameDataTest::SetUp();
        // The clock reads `now` through this fixture, so TearDown has to reset it before the
        // fixture is gone.
        fw::Clock::setSource([this] { return now; });
        // Only atlas 1 is marked for all scenes, and scene 1 is the default. Coins starts at 5.
        assets->files[Data::GAME_FILE] =
            gameXml(R"(<atlas id="1" name="Always" allScenes="true" members=""/>)"
                    R"(<atlas id="2" name="Field" allScenes="false" members=""/>)"
                    R"(<atlas id="3" name="Extra" allScenes="false" members=""/>)",
                    "", "", R"(<attributes><number name="Coins" value="5"/></attributes>)", R"(defaultSceneID="1")");
        assets->files[Data::SCENE_FILE] = R"(<scenes><scene id="1" name="One"/><scene id="2" name="Two"/></scenes>)";
    }
    void TearDown() override
    {
        // The engine is null if a test stops before creating one. It is cleaned up while the
        // clock, statics and game data it was built on are still in place; the base fixture goes
        // last, mirroring SetUp.
        if (engine) engine->cleanup();
        engine.reset();
        fw::Actuate::reset();
        fw::Clock::reset();
        Engine::resetStatics();
        GameDataTest::TearDown();
    }
    void start(int sceneID)
    {
        engine = std::make_shared<Engine>();
        // The static pointer is set before begin, so the first scene already loads with this
        // engine as the current one.
        Engine::engine = engine;
        engine->begin(sceneID);
    }
    void frame(int ms = 16)
    {
        // Time moves before the update, so the engine sees `ms` as passed since the last frame.
        now += ms;
        engine->onUpdate(nullptr);
    }
};

} // namespace

TEST_F(EngineCoreTest, BeginLoadsTheFirstSceneAndCopiesTheGameAttributes)
{
    start(2);
    ASSERT_TRUE(engine->scene);
    EXPECT_EQ(engine->scene->ID, 2);
    EXPECT_EQ(Engine::screenWidth, 400);
    // Half of the height 220; the camera and zoom tests below rest on this 400 by 220 screen.
    EXPECT_EQ(Engine::screenHeightHalf, 110);
    EXPECT_EQ(engine->getGameAttribute("Coins").toInt(), 5);
    EXPECT_TRUE(engine->getGameAttribute("Nothing").isNull());
    ASSERT_TRUE(engine->groups.count(GameModel::REGION_ID));
    EXPECT_TRUE(engine->camera && engine->camera->isCamera);
    // Game attributes live across scenes.
    engine->setGameAttribute("Coins", 9);
    // Only records the request. The frame that follows loads the scene.
    engine->switchScene(1);
    frame();
    EXPECT_EQ(engine->scene->ID, 1);
    EXPECT_EQ(engine->getGameAttribute("Coins").toInt(), 9);
}

TEST_F(EngineCoreTest, MissingScenesFallBackToTheDefault)
{
    struct Case {
        int requested, loaded;
    };
    // Neither -1 nor 77 is in the scene list, so both end at default scene 1, while 2 is found and
    // used as asked.
    for (const Case& c : {Case{-1, 1}, Case{77, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.requested);
        start(c.requested);
        EXPECT_EQ(engine->scene->ID, c.loaded);
        engine->cleanup();
        // The loaded data and the game model are static, so they are dropped here for the next
        // round to load them afresh.
        Data::reset();
        GameModel::reset();
    }
}

TEST_F(EngineCoreTest, NoSceneAndNoDefaultEndsTheProgramWithATrace)
{
    // The default scene 50 is missing from the scene list too, which leaves the engine nothing to
    // fall back on.
    assets->files[Data::GAME_FILE] = gameXml("", "", "", "", R"(defaultSceneID="50")");
    engine = std::make_shared<Engine>();
    Engine::engine = engine;
    try {
        engine->begin(99);
        // Reached only if begin returns normally, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The error names the scene list and both scenes looked for.
        EXPECT_STREQ(e.what(), "assets/data/scenes.xml: Could not load scene: 99: the scene list has no scene 99 and "
                               "no default scene 50 (of assets/data/game.xml)");
    }
    EXPECT_TRUE(traces.contains("Engine:827: Could not load scene: 99"));
}

TEST_F(EngineCoreTest, AtlasesAreSwappedByDifference)
{
    start(1);
    // Looks the atlas up again on each call, so every check sees the current state. An unknown ID
    // throws.
    auto atlas = [](int id) { return GameModel::get()->atlases.at(id); };
    EXPECT_TRUE(atlas(1)->active); // marked for all scenes
    EXPECT_FALSE(atlas(2)->active);
    // Queued both ways before a switch: the unload wins.
    engine->atlasesToLoad[2] = 2;
    engine->atlasesToLoad[3] = 3;
    engine->atlasesToUnload[3] = 3;
    // At the switch, atlas 2 becomes active because it is queued, atlas 3 stays out, and atlas 1
    // is untouched.
    engine->switchScene(2);
    frame();
    EXPECT_TRUE(atlas(1)->active);
    EXPECT_TRUE(atlas(2)->active);
    EXPECT_FALSE(atlas(3)->active);
    // Not wanted by the next scene: unloaded again.
    engine->switchScene(1);
    frame();
    EXPECT_FALSE(atlas(2)->active);
    // The switch empties both queues, so a wish holds for one switch only. That is why atlas 2 was
    // dropped the second time: nobody had queued it again.
    EXPECT_TRUE(engine->atlasesToLoad.empty() && engine->atlasesToUnload.empty());
}

// Follows a switch through its stages: the leave transition runs while the old scene stays, the
// first frame after it stops loads the new scene and starts the enter transition, and the first
// frame after that one stops clears it.
TEST_F(EngineCoreTest, SwitchingUnderTransitions)
{
    start(1);
    traces.clear();
    auto leave = std::make_shared<ManualTransition>();
    auto enter = std::make_shared<ManualTransition>();
    engine->switchScene(2, leave, enter);
    EXPECT_TRUE(traces.contains("Engine:1732: Switching to scene 2"));
    EXPECT_TRUE(engine->isTransitioningOut());
    traces.clear();
    engine->switchScene(1); // ignored, without a trace
    EXPECT_TRUE(traces.lines().empty());
    // Pausing during a transition changes nothing.
    int pauses = 0;
    engine->whenPausedListeners->push_back(fw::fn([&](std::span<const fw::Dynamic>) -> fw::Dynamic {
        ++pauses;
        return {};
    }));
    engine->pause();
    EXPECT_FALSE(Engine::paused);
    EXPECT_EQ(pauses, 0);

    frame();
    EXPECT_EQ(engine->scene->ID, 1); // the leave transition still runs
    // Ends the transition but changes no scene by itself; the engine notices in the next frame.
    leave->stop();
    frame();
    EXPECT_EQ(engine->scene->ID, 2);
    EXPECT_EQ(enter->starts, 1);
    EXPECT_EQ(leave->cleanups, 1);
    EXPECT_EQ(engine->leave, nullptr);
    enter->stop();
    frame();
    EXPECT_EQ(engine->enter, nullptr);
    EXPECT_EQ(enter->cleanups, 1);
}

TEST_F(EngineCoreTest, WithoutTransitionsTheLastRequestOfTheFrameWins)
{
    start(1);
    engine->switchScene(2);
    // With no transition running the earlier request can still be replaced, unlike during a leave
    // transition, where a second one is ignored.
    engine->switchScene(1);
    frame();
    EXPECT_EQ(engine->scene->ID, 1);
    EXPECT_FALSE(engine->isTransitioning());
    EXPECT_EQ(Script::lastCreatedActor, nullptr);
}

TEST_F(EngineCoreTest, PauseAndResumeCallTheListeners)
{
    start(1);
    std::vector<bool> seen;
    engine->whenPausedListeners->push_back(fw::fn([&](std::span<const fw::Dynamic> a) -> fw::Dynamic {
        seen.push_back(a[0].asBool());
        return {};
    }));
    // Listeners are called even though nothing was paused, which accounts for the leading false in
    // the expected list.
    engine->unpause(); // without a pause first
    engine->pause();
    EXPECT_TRUE(engine->isPaused());
    engine->unpause();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

// Every task due in a step runs in it, whatever an earlier task's body takes
// out of the list: itself (as recycling its actor does, once or repeating),
// or a task before it.
TEST_F(EngineCoreTest, ATaskThatTakesTasksOutOfTheListSkipsNoOther)
{
    start(1);
    struct Case {
        const char* what;
        bool repeats;
        int takesOut; // index of the task its body removes
    };
    // The remover is added second, so index 1 is the remover itself and index 0 the task before
    // it. In each case the later tasks move down one place: "next" goes from 2 to 1, and a plain
    // loop stepping on to 2 would run "last" and miss it.
    for (const Case& c : {Case{"itself, once", false, 1}, Case{"itself, repeating", true, 1},
                          Case{"the task before it", false, 0}}) {
        SCOPED_TRACE(c.what);
        engine->tasks.clear();
        std::vector<std::string> ran;
        std::vector<std::shared_ptr<TimedTask>> made;
        // `made` keeps its own reference to each task, so the indices stay valid and a task
        // survives its removal from the engine's list. The name and body are copied into the
        // callback, as they are parameters that end with this call.
        auto add = [&](const std::string& name, bool repeats, std::function<void()> body) {
            made.push_back(std::make_shared<TimedTask>(
                [&ran, name, body](std::shared_ptr<TimedTask>) {
                    ran.push_back(name);
                    if (body) body();
                },
                10, repeats));
            engine->addTask(made.back());
        };
        add("first", true, nullptr);
        add("remover", c.repeats, [&] { engine->removeTask(made[size_t(c.takesOut)]); });
        add("next", true, nullptr);
        add("last", true, nullptr);
        // A single step is enough to make all four tasks due, so each name is expected exactly
        // once, in the order added.
        engine->update(Engine::STEP_SIZE);
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "remover", "next", "last"}));
    }
}

TEST_F(EngineCoreTest, ScreenShakeRunsForItsSteps)
{
    start(1);
    // A fixed value in place of chance makes the shake the same on every run.
    Engine::random = [] { return 1.0; };
    struct Case {
        double seconds;
        int movedSteps;
    };
    // For 0.25 seconds, 24 steps end with the shake still on and the 25th ends it. For 0.001
    // seconds the first step already ends it, so none counts as moved.
    for (const Case& c : {Case{0.25, 24}, Case{0.001, 0}}) {
        SCOPED_TRACE(c.seconds);
        engine->shakeScreen(0.01, c.seconds);
        int moved = 0;
        // The limit of 40 lies above the 25 steps needed and stops the loop if the shake never
        // ends.
        for (int i = 0; i < 40 && engine->isShaking; ++i) {
            engine->update(Engine::STEP_SIZE);
            if (engine->isShaking) ++moved;
            else EXPECT_EQ(engine->master->x, 0);
        }
        EXPECT_EQ(moved, c.movedSteps);
        EXPECT_FALSE(engine->isShaking);
    }
}

TEST_F(EngineCoreTest, CameraStaysInsideTheScene)
{
    start(1);
    Engine::sceneWidth = 1000;
    Engine::sceneHeight = 600;
    struct Case {
        double x, y, cx, cy;
    };
    // The offset centres the point and is then held between 0 and screen size minus scene size.
    // For x = 500 it is 200 - 500 = -300. For x = 990 it would be -790, but the limit is 400 -
    // 1000 = -600; for y = 590 the limit is 220 - 600 = -380.
    const Case cases[] = {
        {500, 300, -300, -190}, {0, 0, 0, 0}, {990, 590, -600, -380},
        // Negative coordinates count as their absolute values.
        {-500, -300, -300, -190}, {-5000, -5000, -600, -380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        engine->moveCamera(c.x, c.y);
        EXPECT_DOUBLE_EQ(Engine::cameraX, c.cx);
        EXPECT_DOUBLE_EQ(Engine::cameraY, c.cy);
        EXPECT_DOUBLE_EQ(engine->camera->realX, c.x); // the camera itself stays where it was put
    }
    // Now the scene is smaller than the screen in both directions. There is no room to scroll, so
    // the offset stays 0 wherever the camera goes.
    Engine::sceneWidth = 300;
    Engine::sceneHeight = 200;
    engine->moveCamera(250, 150);
    EXPECT_DOUBLE_EQ(Engine::cameraX, 0);
    EXPECT_DOUBLE_EQ(Engine::cameraY, 0);
}

TEST_F(EngineCoreTest, ZoomChangesTheScreenSize)
{
    start(1);
    engine->root = nullptr;
    engine->setZoom(2);
    // Zooming by 2 shows half as much of the scene: 400 becomes 200 and 220 becomes 110, and the
    // stored halves follow.
    EXPECT_EQ(Engine::screenWidth, 200);
    EXPECT_EQ(Engine::screenHeight, 110);
    EXPECT_EQ(Engine::screenWidthHalf, 100);
    EXPECT_EQ(Engine::screenHeightHalf, 55);
    // The HUD layer gets the inverse scale, 1 / 2, so that its contents keep their size on screen.
    EXPECT_DOUBLE_EQ(engine->hudLayer->scaleX, 0.5);
    traces.clear();
    // Zero is refused with a trace, and the sizes from the earlier zoom remain.
    engine->setZoom(0);
    EXPECT_TRUE(traces.contains("Engine:2942: You cannot set Zoom less than or equal to 0"));
    EXPECT_EQ(Engine::screenWidth, 200);
}

TEST_F(EngineCoreTest, OffscreenToleranceOrder)
{
    start(1);
    // Four different values, so that any two swapped sides would show. The order is top, left,
    // bottom, right.
    engine->setOffscreenTolerance(10, 20, 30, 40);
    EXPECT_EQ(Engine::paddingTop, 10);
    EXPECT_EQ(Engine::paddingLeft, 20);
    EXPECT_EQ(Engine::paddingBottom, 30);
    EXPECT_EQ(Engine::paddingRight, 40);
}

TEST_F(EngineCoreTest, EachSceneGetsAWorldWithItsOwnGravity)
{
    std::string field = kEmptySceneXml;
    // The 9 is the length of the text gravy="0". If that text were absent, replace would throw and
    // fail the test.
    field.replace(field.find(R"(gravy="0")"), 9, R"(gravy="40")");
    assets->files["assets/data/scene-2.xml"] = field;
    start(1);
    ASSERT_TRUE(engine->world);
    EXPECT_EQ(engine->world->b2().GetGravity().y, 0);
    engine->switchScene(2);
    frame();
    // Stops here if the switch failed, as the gravity checks below only mean something in scene 2.
    ASSERT_EQ(engine->scene->ID, 2);
    EXPECT_EQ(engine->world->b2().GetGravity().y, 40);
    EXPECT_EQ(engine->gravityY, 40);
    // Going back shows that the gravity of 40 belonged to scene 2 and is not carried into the next
    // world.
    engine->switchScene(1);
    frame();
    EXPECT_EQ(engine->world->b2().GetGravity().y, 0);
}

} // namespace brisane::test
