// The actor step: mouse-over state and geometry, motion without a body
// (gravity, velocity, spin), listeners run by the step, smooth motion,
// screen tests, pausing and always-simulate.

#include <cmath>
#include <stdexcept>

#include "ActorFixture.h"
#include "engine/graphics/fonts/Label.h"
#include "engine/input/Input.h"
#include "engine/models/Collision.h"
#include "engine/models/scene/layers/RegularLayer.h"

using namespace brisane;

namespace {

// Fixture for the step tests. They set the actor's state directly, put static mouse, camera and
// gravity values in place, then call innerUpdate, internalUpdate, updateDrawingMatrix or a query
// by hand and compare the numbers that come out.
class ActorStepTest : public brisane::test::ActorTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the layer below is put into the engine's
        // table.
        ActorTest::SetUp();
        // At a scale of 1 the expected numbers in these tests can be read directly as pixels.
        Engine::SCALE = 1;
        // Mouse tests read the scroll factor of the actor's layer. Without an entry under 0 they
        // would be skipped, as the test with layer 7 shows.
        engine->layers.set(0, std::make_shared<RegularLayer>(0, "Front", 0, 1, 1, 1, std::nullopt));
    }
    void TearDown() override
    {
        // The mouse state is static, so a button left down here would still be down in the next
        // test.
        Input::resetStatics();
        ActorTest::TearDown();
    }

    // A 20 x 10 actor without a body whose box has its top-left at (100, 50)
    // and its origin at the centre.
    std::shared_ptr<Actor> boxActor(int mode = 2)
    {
        // The real position is where the origin lies: 110 - 20 / 2 = 100 gives the left edge and
        // 55 - 10 / 2 = 50 the top, so the right edge is at 120 and the bottom at 60.
        auto a = makeActor(mode);
        a->cacheWidth = 20;
        a->cacheHeight = 10;
        a->currOrigin = {10, 5};
        a->currOffset = {0, 0};
        a->resetReal(110, 55);
        return a;
    }

    // The position stays set until the next call, so it holds for every step or query in between.
    static void mouseAt(double x, double y)
    {
        Input::mouseX = x;
        Input::mouseY = y;
    }
};

TEST_F(ActorStepTest, MouseStateSequence)
{
    auto a = boxActor();
    std::vector<int> seen;
    // The step hands the mouse state to the listener as the first argument. Recording it on each
    // step gives the sequence, including the steps on which nothing changes.
    a->mouseOverListeners->push_back(fw::fn([&seen](std::span<const fw::Dynamic> v) -> fw::Dynamic {
        seen.push_back(v[0].asInt());
        return {};
    }));
    struct Step {
        bool over, pressed, down, released;
    };
    const Step steps[] = {
        {true, false, false, false},  // enters: 1
        {true, false, false, false},  // rests: 2
        {true, true, true, false},     // pressed: 3
        {true, false, true, false},    // held: 4
        {true, false, false, true},    // released: 5
        {true, true, true, true},      // released wins over pressed: 5
        {true, false, false, false},  // 2
        {false, false, false, false}, // leaves: -1
        {false, false, false, false}, // outside: 0
        {false, false, true, false},  // still 0
    };
    for (const Step& s : steps) {
        // 105 lies between the edges 100 and 120 and 52 between 50 and 60. An x of 5 is well
        // outside, so x alone decides whether the mouse is over.
        mouseAt(s.over ? 105 : 5, 52);
        Input::mousePressed = s.pressed;
        Input::mouseDown = s.down;
        Input::mouseReleased = s.released;
        a->innerUpdate(10, false);
    }
    // Leaving is reported for one step as -1 and then falls back to 0. A button held down outside
    // the box does not count, which is why the last step still gives 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 5, 2, -1, 0, 0}));

    // Without listeners the state stays where it is.
    a->mouseOverListeners->clear();
    // The mouse is over the box again, so a step that still tracked it would turn the state from 0
    // into 1.
    mouseAt(105, 52);
    a->innerUpdate(10, false);
    EXPECT_EQ(a->mouseState, 0);
}

TEST_F(ActorStepTest, MouseOverGeometry)
{
    // Each case gets a new actor with the same 20 x 10 box; the mouse position is given in screen
    // coordinates.
    struct Case {
        const char* what;
        double scale, rotation, scroll, cameraX;
        bool hud, zoomable;
        double mx, my;
        bool over;
    };
    // The left and top edges belong to the box, the right and bottom ones do not. A camera at -30
    // shows the left edge at 100 - 30 = 70. Scale 2 grows the box about its centre, to 110 - 20 =
    // 90 up to 130 and 55 - 10 = 45 up to 65. Turned by 90 degrees it spans 105 to 115 and 45 to
    // 65, so (110, 63) falls inside. The HUD box at zoom 2 spans 50 to 60 and 25 to 30, whatever
    // the camera does.
    const Case cases[] = {
        {"left edge belongs", 1, 0, 1, 0, false, false, 100, 50, true},
        {"right edge does not", 1, 0, 1, 0, false, false, 120, 55, false},
        {"inside bottom right", 1, 0, 1, 0, false, false, 119.9, 59.9, true},
        {"bottom edge does not", 1, 0, 1, 0, false, false, 110, 60, false},
        {"camera offset", 1, 0, 1, -30, false, false, 70, 50, true},
        {"scroll factor 0 ignores the camera", 1, 0, 0, -30, false, false, 70, 50, false},
        {"scale 2 widens left", 2, 0, 1, 0, false, false, 90, 45, true},
        {"scale 2 widens right", 2, 0, 1, 0, false, false, 129.9, 64.9, true},
        {"scale 2 right edge", 2, 0, 1, 0, false, false, 130, 50, false},
        {"scale 2 outside left", 2, 0, 1, 0, false, false, 89.9, 50, false},
        {"below the pivot, unrotated", 1, 0, 1, 0, false, false, 110, 63, false},
        {"below the pivot, rotated 90", 1, 90, 1, 0, false, false, 110, 63, true},
        {"HUD zoom 2 halves the box", 1, 0, 1, -30, true, false, 59.9, 29.9, true},
        {"HUD zoom 2 far edge", 1, 0, 1, -30, true, false, 60, 29.9, false},
        {"HUD zoom 2 original box", 1, 0, 1, -30, true, false, 100, 50, false},
        {"zoomable HUD keeps the box", 1, 0, 1, -30, true, true, 100, 50, true},
    };
    // The zoom stays at 2 for the whole table, so the cases that are not HUD also show that it
    // leaves their box alone.
    engine->zoomMultiplier = 2;
    for (const Case& c : cases) {
        auto a = boxActor();
        // No step runs before the query, so the displayed scale and rotation are written directly
        // and not derived from realScaleX and realAngle.
        a->scaleX = a->scaleY = c.scale;
        a->rotation = c.rotation;
        a->isHUD = c.hud;
        engine->isHUDZoomable = c.zoomable;
        engine->layers.get(0)->scrollFactorX = c.scroll;
        Engine::cameraX = c.cameraX;
        mouseAt(c.mx, c.my);
        EXPECT_EQ(a->isMouseOver(), c.over) << c.what;
    }

    // The flag tests combine the box with the button state.
    auto a = boxActor();
    // The last case left the camera at -30. That would show the box at 70 to 90 and put the mouse
    // at 105 outside it.
    Engine::cameraX = 0;
    engine->layers.get(0)->scrollFactorX = 1;
    mouseAt(105, 52);
    Input::mouseDown = true;
    Input::mouseUp = false;
    // With the button held, being over the box counts as down, but neither as hovering nor as a
    // new press.
    EXPECT_TRUE(a->isMouseDown());
    EXPECT_FALSE(a->isMouseHover());
    EXPECT_FALSE(a->isMousePressed());
}

TEST_F(ActorStepTest, MouseTestOnAMissingLayerIsSkipped)
{
    auto a = boxActor();
    // No layer is registered under 7, so there is no scroll factor to work with.
    a->layerID = 7;
    int calls = 0;
    a->mouseOverListeners->push_back(counter(calls));
    mouseAt(105, 52);
    // Dropping what was traced so far lets the line count below cover the steps of this test
    // alone.
    traces.clear();
    a->innerUpdate(10, false);
    a->innerUpdate(10, false);
    EXPECT_FALSE(a->isMouseOver());
    // The listener still runs on both steps; a missing layer makes the mouse count as outside and
    // does not stop the step.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a->mouseState, 0);
    ASSERT_EQ(traces.lines().size(), 1u); // once, not every step
    EXPECT_EQ(traces.lines()[0], "Actor:2304: Mouse test skipped: layer 7 of [Actor 1,Unknown] no longer exists");

    // Back on a layer, the test works again.
    a->layerID = 0;
    // Having warned once does not switch the mouse test off for good: the layer is looked up again
    // on the next query.
    EXPECT_TRUE(a->isMouseOver());
}

TEST_F(ActorStepTest, MotionWithoutABody)
{
    engine->gravityY = 100;
    struct Case {
        const char* what;
        int mode;
        bool ignoreGravity, hud;
        double ySpeedAfter, yMoved;
    };
    // Gravity 100 over 10 ms adds 100 * 0.01 = 1 to the speed, and that speed moves the actor 1 *
    // 10 * 0.01 = 0.1 pixels. The gain is applied before the move; in the other order the first
    // step would move nothing.
    const Case cases[] = {
        {"simple mode falls", 1, false, false, 1, 0.1},
        {"ignoring gravity", 1, true, false, 0, 0},
        {"anchored", 1, false, true, 0, 0},
        {"no collision mode has no gravity", 2, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        auto a = makeActor(c.mode, 10, 20);
        a->ignoreGravity = c.ignoreGravity;
        a->isHUD = c.hud;
        a->innerUpdate(10, false);
        EXPECT_DOUBLE_EQ(a->ySpeed, c.ySpeedAfter) << c.what;
        // Taking 20 away from about 20.1 leaves a rounding error, so the distance is compared with
        // a tolerance.
        EXPECT_NEAR(a->realY - 20, c.yMoved, 1e-12) << c.what;
        // The collision position must follow the real one within the same step: half the height,
        // rounded down, and the origin offset are taken off.
        EXPECT_DOUBLE_EQ(a->colY, a->realY - std::floor(a->cacheHeight * 0.5) - a->currOffset.y) << c.what;
    }

    // Velocity and spin: 10 ms at 5 units/s is 0.5 pixels; 90 degrees/s is 0.9 degrees.
    engine->gravityY = 0;
    auto a = makeActor(2, 0, 0);
    a->xSpeed = 5;
    a->rSpeed = 90;
    // The flag is lowered first, so finding it raised afterwards proves that this step did it.
    a->updateMatrix = false;
    a->innerUpdate(10, false);
    EXPECT_DOUBLE_EQ(a->realX, 0.5);
    EXPECT_DOUBLE_EQ(a->realAngle, 0.9);
    EXPECT_TRUE(a->updateMatrix);
    // The step ends by remembering where it left the actor; the next step compares against that to
    // find out whether anything changed.
    EXPECT_EQ(a->lastX, a->realX);

    // A fixed rotation holds angle and spin at 0.
    a->fixedRotation = true;
    a->realAngle = 30;
    // The spin is still 90 from above, so without the fixed rotation this step would turn the
    // actor from 30 to 30.9.
    a->innerUpdate(10, false);
    EXPECT_EQ(a->realAngle, 0);
    EXPECT_EQ(a->rSpeed, 0);

    // No change: the flag is left for the engine to clear.
    a->xSpeed = 0;
    a->updateMatrix = false;
    // The previous step recorded the current position and angle, and speed, spin and gravity are
    // now 0, so nothing differs and the flag stays down.
    a->internalUpdate(10, false);
    EXPECT_FALSE(a->updateMatrix);
}

// A free move still marks the records of the previous moves stale and
// forgets the actors hit on the way; a step that moves nothing keeps both.
TEST_F(ActorStepTest, FreeMoveClearsWhatThePreviousMovesLeft)
{
    for (int mode : {1, 2}) {
        auto a = makeActor(mode, 10, 20);
        a->ignoreGravity = true;
        // With no groups to collide with, mode 1 takes the free move as well, so both modes can
        // share the expectations.
        a->groupsToCollideWith = fw::Dynamic();
        a->xSpeed = 5;
        auto record = Collision::get();
        a->simpleCollisions->set(7, record);
        // The count is kept apart from the map, so it is set by hand to match the one record.
        a->collisionsCount = 1;
        auto other = makeActor(2);

        a->collidedList = {other};
        a->listChecked = 1;
        // With 0 ms elapsed the distance is 5 * 0 = 0, even though the actor has a speed. What was
        // left over has to survive such a step.
        a->innerUpdate(0, false); // nothing moves
        EXPECT_FALSE(record->remove) << mode;
        EXPECT_EQ(a->collidedList.size(), 1u) << mode;
        EXPECT_EQ(a->listChecked, 1) << mode;

        a->innerUpdate(10, false);
        // 10 + 5 * 10 * 0.01 = 10.5: the actor really moved, and that is what makes the old
        // records stale.
        EXPECT_DOUBLE_EQ(a->realX, 10.5) << mode;
        EXPECT_TRUE(record->remove) << mode;
        EXPECT_TRUE(a->collidedList.empty()) << mode;
        EXPECT_EQ(a->listChecked, 0) << mode;
        EXPECT_DOUBLE_EQ(a->colX, a->realX - std::floor(a->cacheWidth * 0.5) - a->currOffset.x) << mode;

        // Only a checked position left over is cleared too.
        a->listChecked = 2;
        // The list of hit actors is already empty here, so a clean-up that looked at the list
        // alone would leave the 2 standing.
        a->innerUpdate(10, false);
        EXPECT_EQ(a->listChecked, 0) << mode;
    }
}

TEST_F(ActorStepTest, StepListenersByMode)
{
    for (int mode : {1, 2}) {
        auto a = makeActor(mode);
        std::vector<double> elapsed;
        // The update listeners get the elapsed milliseconds as their first argument.
        a->whenUpdatedListeners->push_back(fw::fn([&elapsed](std::span<const fw::Dynamic> v) -> fw::Dynamic {
            elapsed.push_back(v[0].toFloat());
            return {};
        }));
        a->innerUpdate(10, false);
        // Mode 2 does not run the update listeners from the step, so its list stays empty.
        EXPECT_EQ(elapsed, mode == 1 ? std::vector<double>{10} : std::vector<double>{}) << "mode " << mode;
    }

    // The engine's type table alone makes the step report screen state.
    auto a = makeActor(2);
    a->typeID = 4;
    int typeCalls = 0;
    // The key equals the actor's type ID. No position listener was put on the actor itself, so the
    // call can come from this table alone.
    engine->typeGroupPositionListeners->set(4, fw::newArray({counter(typeCalls)}));
    a->innerUpdate(10, false);
    EXPECT_EQ(typeCalls, 1);

    // A text thrown by a listener is traced and the next one runs; anything
    // else leaves the step before the screen state.
    auto b = makeActor(1);
    int after = 0;
    // A ScriptError is caught around the single listener, so the counter behind it in the list
    // still runs.
    b->whenUpdatedListeners->push_back(fw::fn([](std::span<const fw::Dynamic>) -> fw::Dynamic {
        throw fw::ScriptError("bad step");
    }));
    b->whenUpdatedListeners->push_back(counter(after));
    b->innerUpdate(10, false);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(traces.contains("Engine:4067: bad step"));

    int screen = 0;
    // The counter and the list are separate fields, so the test has to set both.
    b->positionListenerCount = 1;
    b->positionListeners->push_back(counter(screen));
    // Put at the front, the fatal listener runs before the other two. Its exception passes through
    // the step, which therefore never reaches the screen listener, and the count stays 0.
    b->whenUpdatedListeners->insert(b->whenUpdatedListeners->begin(),
                                    fw::fn([](std::span<const fw::Dynamic>) -> fw::Dynamic {
                                        throw std::runtime_error("fatal");
                                    }));
    EXPECT_THROW(b->innerUpdate(10, false), std::runtime_error);
    EXPECT_EQ(screen, 0);
}

TEST_F(ActorStepTest, WhoIsStepped)
{
    auto a = makeActor(2, 0, 0);
    // 10 units/s over 10 ms is 1 pixel, so realX counts the steps that took effect.
    a->xSpeed = 10;
    // Anchored and always-simulating actors are stepped by the engine only.
    a->isHUD = true;
    // update() turns an anchored actor away, while innerUpdate() moves it. Calling both on the
    // same actor tells the two entry points apart.
    a->update(10);
    EXPECT_EQ(a->realX, 0);
    a->innerUpdate(10, false);
    EXPECT_EQ(a->realX, 1);
    a->isHUD = false;
    a->update(10);
    EXPECT_EQ(a->realX, 2);

    // Each flag is raised alone and lowered again, so that one of them cannot hide that another
    // has no effect.
    for (bool* flag : {&a->paused, &a->isCamera, &a->dying, &a->dead, &a->destroyed}) {
        *flag = true;
        a->innerUpdate(10, false);
        EXPECT_EQ(a->realX, 2);
        *flag = false;
    }

    // A paused actor keeps its drawing transform as well.
    a->paused = true;
    // This call goes past innerUpdate, so the pause has to be respected here too.
    a->internalUpdate(10, false);
    EXPECT_EQ(a->realX, 2);
    const double shownAt = a->x;
    // The real position jumps, but the shown one must not follow while the actor is paused.
    a->resetReal(500, 0);
    a->updateDrawingMatrix();
    EXPECT_EQ(a->x, shownAt);
}

TEST_F(ActorStepTest, PauseOnlyPausableActors)
{
    makeType(5, 2, GameModel::ACTOR_ID, true);
    makeType(6, 2, GameModel::ACTOR_ID, false);
    auto a = makeActor(2);
    // The type is looked up again on each call, so changing the type ID is enough to switch
    // between a pausable and an unpausable actor.
    a->typeID = 6;
    a->pause();
    EXPECT_FALSE(a->isPaused());
    a->typeID = 5;
    a->pause();
    EXPECT_TRUE(a->isPaused());
    a->typeID = 6;
    a->unpause();
    EXPECT_TRUE(a->isPaused()); // not pausable: nothing happens
    a->typeID = 5;
    a->unpause();
    EXPECT_FALSE(a->isPaused());
}

TEST_F(ActorStepTest, AlwaysSimulate)
{
    auto a = makeActor(2);
    engine->allActors.set(a->ID, a);
    a->makeAlwaysSimulate();
    // The second call must do no harm. No count is kept either: a single makeSometimesSimulate
    // undoes both.
    a->makeAlwaysSimulate();
    EXPECT_TRUE(a->alwaysSimulates());
    EXPECT_TRUE(engine->hudActors.exists(a->ID));
    a->makeSometimesSimulate();
    EXPECT_FALSE(a->alwaysSimulates());
    EXPECT_FALSE(engine->hudActors.exists(a->ID));
}

TEST_F(ActorStepTest, SmoothMotionGaps)
{
    struct Case {
        double gap, moved;
    };
    // The drawn position covers m x d of the gap d: 9 * 0.33 = 2.97. For 0.2 that would be 0.066,
    // below minMove, so 0.1 is used. Negative gaps behave the same with the sign turned round.
    const Case cases[] = {
        {9, 2.97},     // m x d
        {0.05, 0.05},  // within minMove: snaps
        {12, 12},      // beyond maxMove: jumps
        {0.2, 0.1},    // m x d below minMove: minMove
        {-9, -2.97},
        {-0.2, -0.1},
        {-12, -12},
    };
    auto a = makeActor(2);
    a->smoothMove = true;
    a->moveMultiplier = 0.33;
    a->minMove = 0.1;
    a->maxMove = 10;
    a->resetReal(40, 40);
    a->updateDrawingMatrix(); // the first call starts at the real position
    EXPECT_TRUE(a->firstMove);
    EXPECT_EQ(a->drawX, 40);
    for (const Case& c : cases) {
        // Each case starts again with the drawing at 40, so it does not depend on how far the one
        // before it moved.
        a->drawX = a->drawY = 40;
        a->resetReal(40 + c.gap, 40 + c.gap);
        a->updateDrawingMatrix();
        EXPECT_NEAR(a->drawX - 40, c.moved, 1e-9) << c.gap;
        EXPECT_NEAR(a->drawY - 40, c.moved, 1e-9) << c.gap;
        // The stored distance is the whole gap before the move, not the part that was covered.
        EXPECT_NEAR(a->moveXDistance, c.gap, 1e-9);
    }
}

TEST_F(ActorStepTest, DrawingTransform)
{
    auto a = makeActor(2);
    a->cacheWidth = 20;
    a->cacheHeight = 10;
    a->currOrigin = {0, 0}; // origin at the top-left corner: turned about it
    a->resetReal(30, 40);
    a->realAngle = 90;
    // Scaling one axis makes the order visible. Turning before scaling would take (10, 5) to (-5,
    // 10) and then (-10, 10), ending at (20, 50) instead of (25, 60).
    a->realScaleX = 2;
    a->updateDrawingMatrix();
    // The point is the origin less half the size: 0 - 20 / 2 = -10 and 0 - 10 / 2 = -5.
    EXPECT_EQ(a->transformPoint.x, -10);
    EXPECT_EQ(a->transformPoint.y, -5);
    // draw + R(90) S(2, 1) (10, 5) = (30 - 5, 40 + 20)
    EXPECT_NEAR(a->transformMatrix.tx, 25, 1e-9);
    EXPECT_NEAR(a->transformMatrix.ty, 60, 1e-9);
    EXPECT_NEAR(a->x, a->transformMatrix.tx, 1e-9);
    EXPECT_NEAR(a->y, a->transformMatrix.ty, 1e-9);
    EXPECT_EQ(a->rotation, 90);
    EXPECT_EQ(a->scaleX, 2);
}

TEST_F(ActorStepTest, OnScreenWithTolerances)
{
    Engine::screenWidth = 100;
    Engine::screenHeight = 80;
    Engine::sceneWidth = 300;
    Engine::sceneHeight = 200;
    auto a = makeActor(2);
    // Without a size the actor is a single point, so the cases test the limits themselves.
    a->cacheWidth = a->cacheHeight = 0;
    struct Case {
        double x, y, cameraX;
        int left, right;
        bool onScreen;
    };
    // The position is rounded before the camera is added: 49.6 becomes 50 and 50 - 50 = 0 is on
    // screen, while 49.4 becomes 49 and lands at -1. The far edge is outside, so 100 needs a right
    // padding of 1, and 149 - 50 = 99 is the last column.
    const Case cases[] = {
        {100, 0, 0, 0, 0, false}, {100, 0, 0, 0, 1, true},   {99.4, 0, 0, 0, 0, true},
        {-1, 0, 0, 0, 0, false},  {-1, 0, 0, 1, 0, true},    {149, 0, -50, 0, 0, true},
        {150, 0, -50, 0, 0, false}, {49.6, 0, -50, 0, 0, true}, {49.4, 0, -50, 0, 0, false},
    };
    for (const Case& c : cases) {
        Engine::cameraX = c.cameraX;
        Engine::paddingLeft = c.left;
        Engine::paddingRight = c.right;
        a->resetReal(c.x, c.y);
        EXPECT_EQ(a->isOnScreen(), c.onScreen) << c.x << " camera " << c.cameraX;
    }
    Engine::cameraX = 0;
    Engine::paddingLeft = Engine::paddingRight = 0;
    // A top padding of 5 lets y = -5 still count as on screen. The scene test ignores the padding,
    // so the same spot is outside the scene.
    Engine::paddingTop = 5;
    a->resetReal(10, -5);
    EXPECT_TRUE(a->isOnScreen());
    EXPECT_FALSE(a->isInScene());
    // The scene is 300 x 200 with its far edges excluded: 299 is the last x inside and 300 the
    // first outside.
    a->resetReal(299, 199);
    EXPECT_TRUE(a->isInScene());
    a->resetReal(300, 199);
    EXPECT_FALSE(a->isInScene());
}

TEST_F(ActorStepTest, LabelFollowsTransparency)
{
    auto a = makeActor(2);
    a->label = std::make_shared<fonts::Label>();
    a->alpha = 0.25;
    // The label has its own alpha; the step copies the actor's value to it.
    a->innerUpdate(10, false);
    EXPECT_EQ(a->label->getAlpha(), 0.25);
}

TEST_F(ActorStepTest, LifeQueries)
{
    auto a = makeActor(2);
    EXPECT_TRUE(a->isAlive());
    a->recycled = true;
    EXPECT_FALSE(a->isAlive());
    // Recycled is lowered again so that dying alone has to make the actor count as not alive.
    a->recycled = false;
    a->dying = true;
    EXPECT_TRUE(a->isDying());
    EXPECT_FALSE(a->isAlive());
    // The call just raises a flag, and does so even on an actor that is already dying.
    a->killSelfAfterLeavingScreen();
    EXPECT_TRUE(a->killLeaveScreen);
}

} // namespace

// Actors that nothing listens to take a shorter path through the step; it
// must leave them exactly where the full path (taken here because the
// engine's position table has an entry, for another type) leaves them.
TEST_F(ActorStepTest, ShortAndFullStepsAgree)
{
    // Gravity on both axes makes the speeds of the mode 1 actors change on every step, so a path
    // that left it out would drift apart.
    engine->gravityX = 3;
    engine->gravityY = 100;
    for (int mode : {1, 2}) {
        auto quiet = boxActor(mode), full = boxActor(mode);
        for (auto& a : {quiet, full}) {
            a->xSpeed = 7.25;
            a->ySpeed = -3.5;
            a->rSpeed = 45;
            a->realScaleX = 2;
            // Both actors start with the flag down, so the checks at the end prove that each path
            // raises it.
            a->updateMatrix = false;
        }
        for (int i = 0; i < 3; ++i) {
            // The table belongs to the engine and is shared by both actors. It has to be emptied
            // before the quiet step and filled before the full one, or both would take the same
            // path.
            engine->typeGroupPositionListeners->clear();
            quiet->innerUpdate(10, false);
            engine->typeGroupPositionListeners->set(9999, fw::newArray());
            full->innerUpdate(10, false);
        }
        engine->typeGroupPositionListeners->clear();
        // The values are compared exactly, without a tolerance, so both paths have to do the same
        // arithmetic in the same order.
        EXPECT_EQ(quiet->realX, full->realX) << mode;
        EXPECT_EQ(quiet->realY, full->realY) << mode;
        EXPECT_EQ(quiet->colX, full->colX) << mode;
        EXPECT_EQ(quiet->colY, full->colY) << mode;
        EXPECT_EQ(quiet->xSpeed, full->xSpeed) << mode;
        EXPECT_EQ(quiet->ySpeed, full->ySpeed) << mode;
        EXPECT_EQ(quiet->realAngle, full->realAngle) << mode;
        // The scale last seen has to be recorded on the short path too, or a later step would find
        // a change that is not there.
        EXPECT_EQ(quiet->lastScale.x, 2) << mode;
        EXPECT_EQ(full->lastScale.x, 2) << mode;
        EXPECT_TRUE(quiet->updateMatrix) << mode;
        EXPECT_TRUE(full->updateMatrix) << mode;
    }
}
