// The player's extras played on the content: eight-way walking on the map
// walker's screen ("Map Walker", 202); platform riding, the costume, the
// camera, the chasing ghost, the hit target's flashes, footsteps, landing
// dust and the ripple in "Player Extras" (200); the pit and the thorns in
// "Pit" (201).

#include <algorithm>
#include <cmath>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Animation.h"
#include "engine/models/Sprite.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Object.h"
#include "game/behaviours/player/Design_12_12_Distortion.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

// Scene 203 holds the follower of the centred camera.
constexpr int EXTRAS_SCENE = 200, PIT_SCENE = 201, WALKER_SCENE = 202, CAMERA_SCENE = 203;
// Placed actors of "Player Extras".
constexpr int PLATFORM = 6, RIPPLING_BANNER = 7, PLAIN_BANNER = 8, GHOST = 9, HIT_TARGET = 14, LAMP = 24;
constexpr int COMPANION_TYPE = 533, COSTUME_TYPE = 2375, DUST_TYPE = 162;
// 180 / pi, turning the radians of atan2 into the degrees the behaviours store: pi / 2 becomes 90.
constexpr double DEGREES = 57.29577951308402;

// Starts a scene and holds its player. A test may call play() again, which loads afresh and
// replaces hero, so pointers taken from the earlier scene must be fetched again.
class PlayerExtras : public GameFixture {
protected:
    std::shared_ptr<Actor> hero;

    // Returns nothing because the ASSERT macros need a void function; the player is handed over
    // through hero.
    void play(int scene, const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        start(scene, attributes);
        hero = player();
        ASSERT_TRUE(hero);
        // The tests begin with her standing, so the fall at the start of the scene is not mistaken
        // for a later jump or landing.
        ASSERT_TRUE(stepUntil([this] { return onGround(); }, 100)) << "the player never lands";
    }
    bool onGround() { return isTrue(value(hero, "On Ground?")); }
    // The live actors of a type.
    std::vector<std::shared_ptr<Actor>> ofType(int typeID)
    {
        // The result holds shared pointers of its own, so an actor found here can still be read
        // after later steps, and the list does not change when actors come or go.
        std::vector<std::shared_ptr<Actor>> out;
        const auto list = Script::getActorsOfType(Script::getActorType(typeID));
        for (const auto& a : *list)
            if (a && a->isAlive()) out.push_back(a);
        return out;
    }
};

TEST_F(PlayerExtras, TheMapWalkerKeepsItsSpeedOnDiagonalsAndStandsInTheIdleOfItsLastDirection)
{
    // Uses start() rather than play(): the walker is actor 0, and there is no landing to wait for.
    start(WALKER_SCENE);
    const auto walker = actor(0);
    ASSERT_TRUE(walker);
    press("right");
    press("up");
    step(2);
    // Normalised, a speed of 30 is split into 30 / sqrt(2) = 21.2 on each axis. Upward is
    // negative, as y grows downward.
    const double diagonal = 30 / 1.4142135623730951;
    EXPECT_NEAR(walker->getXVelocity(), diagonal, 1e-4);
    EXPECT_NEAR(walker->getYVelocity(), -diagonal, 1e-4);
    EXPECT_EQ(walker->getAnimation(), "Walk NE");

    // Without the normalising each axis gets the full 30, which makes the diagonal about 42.4.
    walker->setValue("8 Way Movement", "Normalize Diagonal Speed", false);
    step();
    EXPECT_NEAR(walker->getXVelocity(), 30, 1e-4);
    EXPECT_NEAR(walker->getYVelocity(), -30, 1e-4);

    press("left"); // cancels "right"
    step();
    // "right" is still held, so the two cancel on x and the walk goes on straight up.
    EXPECT_NEAR(walker->getXVelocity(), 0, 1e-9);
    EXPECT_EQ(walker->getAnimation(), "Walk Up");
    release("left");
    release("right");
    release("up");
    step();
    EXPECT_EQ(walker->getXVelocity(), 0);
    EXPECT_EQ(walker->getYVelocity(), 0);
    // With no key held there is no direction to read, so the idle pose has to come from the last
    // one walked.
    EXPECT_EQ(walker->getAnimation(), "Idle Up");
}

TEST_F(PlayerExtras, ARiderStandingOnItsPlatformTravelsWithItUntilAKeyIsHeldOrItStepsOff)
{
    play(EXTRAS_SCENE);
    const auto platform = actor(PLATFORM);
    ASSERT_TRUE(platform);
    ASSERT_GT(platform->getXVelocity(), 0) << "the platform heads right for its marker";
    // She is dropped from 2 above the platform's top, 30 in from its left edge, so that she lands
    // on it by herself.
    hero->setX(platform->getX() + 30);
    hero->setY(platform->getY() - hero->getHeight() - 2);
    ASSERT_TRUE(stepUntil([this] { return isTrue(attribute(hero, "Ride Platforms", "On Platform?")); }, 50));
    for (int i = 0; i < 20; ++i) {
        step();
        // Both axes are compared, so a platform that also moves up or down must carry her as well.
        EXPECT_NEAR(hero->getXVelocity(), platform->getXVelocity(), 1e-4);
        EXPECT_NEAR(hero->getYVelocity(), platform->getYVelocity(), 1e-4);
    }
    // Her place relative to the platform, not in the scene: it must hold while both travel.
    const double carriedX = hero->getX() - platform->getX();
    step(20);
    EXPECT_NEAR(hero->getX() - platform->getX(), carriedX, 1.5) << "the rider keeps its place on the platform";
    EXPECT_TRUE(attribute(hero, "Ride Platforms", "Platform Actor").asObject() == platform);

    press("right"); // walking on the platform: not carried in those steps
    step(10);
    // Her own walking speed takes over; were she still carried, the two speeds would be equal.
    EXPECT_GT(hero->getXVelocity(), platform->getXVelocity() + 1);
}

TEST_F(PlayerExtras, TheCostumeShowsThePlayersFrameWhereSheIsOnceEarned)
{
    play(EXTRAS_SCENE);
    // First the scene without the earned entry, so that the costume found below can be put down to
    // the "Game List" set there.
    EXPECT_TRUE(ofType(COSTUME_TYPE).empty()) << "not earned: no costume";
    EXPECT_FALSE(hero->isBehaviorEnabled("Player Costume"));

    play(EXTRAS_SCENE, {{"Game List", fw::Dynamic(fw::newArray({"Dudu Costume"}))}});
    const auto costumes = ofType(COSTUME_TYPE);
    ASSERT_EQ(costumes.size(), 1u);
    const auto costume = costumes[0];
    EXPECT_EQ(costume->getLayerName(), hero->getLayerName());
    EXPECT_GT(costume->getZIndex(), hero->getZIndex()) << "drawn over the player";
    press("right");
    // Compared for equality after each step: a costume that copied her one step late would fail as
    // soon as she moves or changes frame.
    for (int i = 0; i < 60; ++i) {
        step();
        EXPECT_EQ(costume->getX(), hero->getX());
        EXPECT_EQ(costume->getY(), hero->getY());
        EXPECT_EQ(costume->getAnimation(), hero->getAnimation());
        EXPECT_EQ(costume->getCurrentFrame(), hero->getCurrentFrame());
    }
    // Shows that the loop really went through a walk and did not compare two standing figures.
    EXPECT_EQ(hero->getAnimation(), "Walk Right");
    release("right");
    // Every pose of hers, the hits, the deaths and the long celebration
    // among them, has its costume picture of as many frames: none is left
    // showing the pose before it.
    const auto hers = hero->getType()->getSprite(), its = costume->getType()->getSprite();
    ASSERT_TRUE(hers && its);
    // Poses are matched by name, as in the loop above, since the ids of the two sprites need not
    // agree. Equal frame counts mean that any frame number of hers exists in the costume too.
    for (const auto& [id, mine] : hers->animations) {
        SCOPED_TRACE(mine->animName);
        const auto same = std::find_if(its->animations.begin(), its->animations.end(),
                                       [&](const auto& a) { return a.second->animName == mine->animName; });
        // Must stop here when nothing is found, because the next line reads through the iterator.
        ASSERT_NE(same, its->animations.end()) << "the costume lacks it";
        EXPECT_EQ(same->second->frameCount, mine->frameCount);
    }
}

TEST_F(PlayerExtras, TheCameraCentresOnThePlayerAndStopsAtTheSceneEdges)
{
    play(EXTRAS_SCENE);
    const double w = Script::getScreenWidth(), h = Script::getScreenHeight();
    const double sceneW = Script::getSceneWidth(), sceneH = Script::getSceneHeight();
    // In a scene no larger than the screen the view could not scroll and the checks below would
    // prove nothing.
    ASSERT_GT(sceneW, w);
    ASSERT_GT(sceneH, h);
    // Near the left and bottom edges: held at them.
    EXPECT_EQ(Script::getScreenX(), 0);
    // The scene's height less the screen's is the furthest the view can go down.
    EXPECT_NEAR(Script::getScreenY(), sceneH - h, 1);
    // In the middle: centred.
    hero->setX(600);
    // A single step is enough: this camera jumps to her and does not ease. With a screen 400 wide
    // and her centre at 620, the view would start at 420.
    step();
    EXPECT_NEAR(Script::getScreenX(), hero->getXCenter() - w / 2, 1);
    // Near the right edge: held at it.
    hero->setX(sceneW - 60);
    step();
    EXPECT_NEAR(Script::getScreenX(), sceneW - w, 1);
    // Switched off, the view stays where it was.
    hero->disableBehavior("Camera Follow Player");
    // The same x that centred the view before; now the view must stay at the right edge.
    hero->setX(600);
    step();
    EXPECT_NEAR(Script::getScreenX(), sceneW - w, 1);
}

TEST_F(PlayerExtras, TheCentredCameraEasesItsFollowerOverToThePlayerAndCentresTheViewOnIt)
{
    play(CAMERA_SCENE);
    const auto follower = actor(1);
    ASSERT_TRUE(follower);
    // Two behaviours moving the view would work against each other, so hers must be off while the
    // follower leads.
    EXPECT_FALSE(hero->isBehaviorEnabled("Camera Follow Player")) << "the follower takes the camera";
    const double w = Script::getScreenWidth(), h = Script::getScreenHeight();
    const double diagonal = std::sqrt(w * w + h * h);
    EXPECT_DOUBLE_EQ(attribute(follower, "Centred Camera", "Screen Diagonal").asFloat(), diagonal);

    // Every step: heading for the player's centre at 5 + 30 x distance / diagonal.
    double lastDistance = 1e9;
    // The attributes read after a step are those the behaviour used in it, so distance, direction
    // and velocity can be checked against each other.
    for (int i = 0; i < 30; ++i) {
        step();
        const double distance = attribute(follower, "Centred Camera", "Distance").asFloat();
        const double direction = attribute(follower, "Centred Camera", "Direction").asFloat();
        const double dx = attribute(follower, "Centred Camera", "Distance X").asFloat();
        const double dy = attribute(follower, "Centred Camera", "Distance Y").asFloat();
        EXPECT_NEAR(distance, std::hypot(dx, dy), 1e-9);
        EXPECT_NEAR(direction, std::atan2(dy, dx) * DEGREES, 1e-9);
        // The speed grows with the distance: 35 at a full diagonal, 20 at half of one, and still 5
        // close by, so the follower does not stall before it arrives.
        EXPECT_NEAR(std::hypot(follower->getXVelocity(), follower->getYVelocity()), 5 + 30 * distance / diagonal, 1e-6);
        EXPECT_LT(distance, lastDistance) << "closing in";
        lastDistance = distance;
        // The view is tied to the follower and not to the player, which is what makes the camera
        // ease.
        EXPECT_NEAR(Script::getScreenX(), follower->getXCenter() - w / 2, 1) << "the view on the follower";
    }
    EXPECT_LT(follower->getXVelocity(), 0) << "heading left, toward the player";
    // Only x is compared; 800 steps give it 8 s, slow last stretch included.
    ASSERT_TRUE(stepUntil([&] { return std::abs(follower->getXCenter() - hero->getXCenter()) < 4; }, 800))
        << "the follower never reaches the player";
}

TEST_F(PlayerExtras, TheGhostChasesThePlayerFasterTheFartherItIsStraightAtHer)
{
    play(EXTRAS_SCENE);
    const auto ghost = actor(GHOST);
    ASSERT_TRUE(ghost);
    const double w = Script::getScreenWidth(), h = Script::getScreenHeight();
    EXPECT_NEAR(attribute(ghost, "Follow Target", "Screen Diagonal").asFloat(), std::sqrt(w * w + h * h), 1e-9);
    for (int i = 0; i < 30; ++i) {
        step();
        const double dx = attribute(ghost, "Follow Target", "Distance X").asFloat();
        const double dy = attribute(ghost, "Follow Target", "Distance Y").asFloat();
        const double distance = std::hypot(dx, dy);
        // The centred camera's formula again: a tenth of the diagonal away gives 5 + 3 = 8.
        const double speed = 5 + 30 * distance / std::sqrt(w * w + h * h);
        // Length and heading are checked apart. The products below are equal when velocity and
        // distance are parallel: (3, 4) and (30, 40) give 120 both ways.
        EXPECT_NEAR(std::hypot(ghost->getXVelocity(), ghost->getYVelocity()), speed, 1e-3);
        // Straight at her: the velocity points along the distance, on a diagonal too.
        EXPECT_NEAR(ghost->getXVelocity() * dy, ghost->getYVelocity() * dx, 1e-2 * distance);
        EXPECT_NEAR(attribute(ghost, "Follow Target", "Direction").asFloat(), std::atan2(dy, dx) * DEGREES, 1e-9);
    }
    // Parallel would also fit a ghost flying straight away from her, so the signs settle which way
    // it goes.
    EXPECT_LT(ghost->getXVelocity(), 0);
    EXPECT_GT(ghost->getYVelocity(), 0) << "down and to the left, toward the player";
}

TEST_F(PlayerExtras, APitFallPlaysTheLoseThemeOnceAndReloadsTheSceneUnderAFade)
{
    play(PIT_SCENE);
    // The companion must be there first, or finding none after the fall would mean nothing.
    ASSERT_EQ(ofType(COMPANION_TYPE).size(), 1u);
    press("right");
    // Walking being switched off marks the moment the pit takes her.
    ASSERT_TRUE(stepUntil([this] { return !hero->isBehaviorEnabled("Walking"); }, 400)) << "she never falls";
    EXPECT_FALSE(hero->isBehaviorEnabled("Camera Follow Player"));
    EXPECT_TRUE(ofType(COMPANION_TYPE).empty()) << "the companion is cleared";
    ASSERT_TRUE(stepUntil([this] { return !switches.empty(); }, 200));
    // Switching to the scene she is already in is what reloads it.
    EXPECT_EQ(switches[0].sceneID, PIT_SCENE);
    EXPECT_TRUE(switches[0].accepted);
    EXPECT_EQ(switches[0].leave, "com.brisane.graphics.transitions.FadeOutTransition");
    EXPECT_NEAR(switches[0].leaveSeconds, 0.5, 1e-9);
    EXPECT_EQ(switches[0].enter, "com.brisane.graphics.transitions.FadeInTransition");
    EXPECT_NEAR(switches[0].enterSeconds, 1, 1e-9);
    // The first load came from play(), the second is the reload.
    ASSERT_TRUE(stepUntil([this] { return loads.size() == 2; }, 200));
    EXPECT_EQ(loads[1].sceneID, PIT_SCENE);
    int themes = 0;
    // Counted after the reload, so a theme started again by the fall or by the new scene would
    // make it two.
    for (const SoundEvent& e : soundsOn(3))
        if (e.what == "play") {
            ++themes;
            EXPECT_EQ(e.soundID, 3240);
            EXPECT_FALSE(e.looping);
        }
    EXPECT_EQ(themes, 1);
    for (const SoundEvent& e : soundsOn(1)) EXPECT_NE(e.what, "play");
}

TEST_F(PlayerExtras, TouchingTheThornsPutsThePlayerInHerDeathPoseFlungUpAndLeft)
{
    play(PIT_SCENE);
    press("left");
    ASSERT_TRUE(stepUntil([this] { return hero->getAnimation() == "Death"; }, 300));
    EXPECT_NEAR(hero->getYVelocity(), -10, 1e-3) << "20 at 210 degrees: -10 upward";
    // 20 at 210 degrees gives -17.3 across; -15 leaves room for some slowing before the check.
    EXPECT_LT(hero->getXVelocity(), -15);
    for (const char* b : {"Animation Manager", "Jumping", "Walking", "Running", "Ducking", "Falling", "Camera Follow Player"})
        EXPECT_FALSE(hero->isBehaviorEnabled(b)) << b;
    // The thorns pose her and fling her but leave the actor in the scene.
    EXPECT_TRUE(hero->isAlive());
    release("left");
    // The opposite key, held for 30 steps: a walking behaviour still on would turn her and change
    // the pose.
    press("right");
    step(30);
    EXPECT_EQ(hero->getAnimation(), "Death") << "the controls no longer move her";
}

TEST_F(PlayerExtras, AHitMakesTheTargetInjuredAndTheLampFlashThreeTimes)
{
    play(EXTRAS_SCENE);
    const auto target = actor(HIT_TARGET), lamp = actor(LAMP);
    ASSERT_TRUE(target && lamp);
    hero->setX(target->getX() - 60); // the camera brings the target and its ball on screen
    ASSERT_TRUE(stepUntil([&] { return target->getAnimation() == "Injured"; }, 300)) << "the ball never hits";
    // The flashes are timed from this step. At 10 ms a step, 50 steps make one phase of 500 ms.
    const int hit = now();
    const auto tinted = [&] { return lamp->currAnimation && lamp->currAnimation->tint; };
    EXPECT_TRUE(tinted());
    EXPECT_NEAR(lamp->currAnimation->blueValue, 0, 1e-9);
    // On for 500 ms, off for 500 ms, three times; then off for good.
    for (int t = 0; t <= 300; ++t) {
        // The lamp is sampled in the middle of each phase, 25 steps in, so a switch that comes a
        // few steps early or late does not matter.
        const int sinceHit = now() - hit;
        if (sinceHit % 50 != 25) {
            step();
            continue;
        }
        // Even phases are lit: steps 25, 125 and 225 find it on, 75, 175 and 275 find it off. The
        // bound of 250 is the end of the third flash.
        const bool on = sinceHit < 250 && (sinceHit / 50) % 2 == 0;
        EXPECT_EQ(tinted(), on) << sinceHit * 10 << " ms after the hit";
        step();
    }
    EXPECT_EQ(target->getAnimation(), "Alive") << "back once Injured showed its fifth frame";
}

TEST_F(PlayerExtras, FootstepsPlayOnChannelFiveAtTheStepFramesOfWalkingAndRunning)
{
    play(EXTRAS_SCENE);
    // Walks for 150 steps and notes which sound came at which frame. The map must match in full,
    // so a missing footstep fails as well as one at a wrong frame.
    const auto expectSteps = [&](const char* animation, std::map<int, int> soundAtFrame) {
        std::map<int, int> heard;
        // Starts from the sounds already played, so footsteps made before the call are not
        // counted.
        size_t seen = soundsOn(5).size();
        for (int i = 0; i < 150; ++i) {
            step();
            const auto events = soundsOn(5);
            if (events.size() == seen) continue;
            seen = events.size();
            EXPECT_EQ(hero->getAnimation(), animation);
            EXPECT_EQ(events.back().what, "play");
            heard[hero->getCurrentFrame()] = events.back().soundID;
        }
        EXPECT_EQ(heard, soundAtFrame) << animation;
    };
    press("right");
    step(5);
    expectSteps("Walk Right", {{1, 2358}, {9, 2356}});
    release("right");
    // Takes her back to the left for room to run, then lets her come to rest.
    hero->setX(100);
    step(50);
    press("action2");
    press("right");
    std::map<int, int> heard;
    for (int i = 0; i < 100; ++i) {
        const size_t seen = soundsOn(5).size();
        step();
        // Footsteps are noted only in the running animation, as she may still be walking when the
        // keys go down.
        if (soundsOn(5).size() > seen && hero->getAnimation() == "Run Right")
            heard[hero->getCurrentFrame()] = soundsOn(5).back().soundID;
    }
    // With nothing heard the loop below would pass without checking a thing.
    ASSERT_FALSE(heard.empty()) << "no footsteps while running";
    for (const auto& [frame, sound] : heard) {
        const std::map<int, int> runSteps{{1, 2357}, {8, 2358}};
        // Here a footstep must fall on a listed frame, but not both frames have to be heard,
        // unlike in the walking check. The stop also guards the at() that follows.
        ASSERT_TRUE(runSteps.count(frame)) << "a footstep at frame " << frame;
        EXPECT_EQ(sound, runSteps.at(frame));
    }
}

TEST_F(PlayerExtras, ALandingAfterAJumpRaisesDustAtHerFeetOnce)
{
    play(EXTRAS_SCENE);
    // The landing that play() waited for has left no dust, so what appears below comes from the
    // jump.
    EXPECT_TRUE(ofType(DUST_TYPE).empty());
    press("action1");
    step(10);
    release("action1");
    ASSERT_TRUE(stepUntil([this] { return !ofType(DUST_TYPE).empty(); }, 300)) << "no dust on landing";
    const auto dust = ofType(DUST_TYPE);
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_EQ(dust[0]->getX(), hero->getX());
    // The offset of 20 is taken from her top edge, as y grows downward.
    EXPECT_EQ(dust[0]->getY(), hero->getY() + 20);
    EXPECT_EQ(dust[0]->getLayerID(), hero->getLayerID());
    // The puff is drawn around her feet, not at her waist, and is gone well
    // before the dust is removed: its last frame is clear.
    const double feet = hero->getY() + hero->getHeight(), bottom = dust[0]->getY() + dust[0]->getHeight();
    // The lower edge of the dust must lie at her feet or up to 6 below them.
    EXPECT_GE(bottom, feet);
    EXPECT_LE(bottom, feet + 6);
    step(40);
    EXPECT_EQ(dust[0]->getCurrentFrame(), 3) << "the puff still shows";
    // By now a full second has passed with her standing; dust raised on every grounded step would
    // have piled up.
    step(60);
    EXPECT_EQ(ofType(DUST_TYPE).size(), 1u) << "standing on makes no more";
}

TEST_F(PlayerExtras, TheRippleChangesOnlyItsOwnActorsPicture)
{
    start(EXTRAS_SCENE);
    const auto rippling = actor(RIPPLING_BANNER), plain = actor(PLAIN_BANNER);
    ASSERT_TRUE(rippling && plain && rippling->currAnimation && plain->currAnimation);
    const auto plainPicture = plain->currAnimation->getBitmap();
    // A copy of the pixels, not a reference: it has to keep the state from before the ripple for
    // both comparisons below.
    const std::vector<uint32_t> before = plainPicture->pixels();
    step(30);
    const auto ripplingPicture = rippling->currAnimation->getBitmap();
    // Both banners are of one type, so a ripple drawn into a shared picture would show on the
    // plain one too.
    ASSERT_NE(ripplingPicture, plainPicture) << "the ripple works on a picture of its own";
    EXPECT_NE(ripplingPicture->pixels(), before) << "the banner ripples";
    EXPECT_EQ(plain->currAnimation->getBitmap()->pixels(), before) << "the other banner of the type is untouched";
}

TEST(PlayerExtrasClasses, EachIsRegisteredByItsDottedName)
{
    // These classes are looked up by string, so a renamed class or a dropped registration would
    // still compile and fail only here. EXPECT lets one run report all the missing names.
    for (const char* name :
         {"scripts.Design_370_370_8WayMovement", "scripts.Design_22_22_RidePlatforms",
          "scripts.Design_1249_1249_PlayerCostume", "scripts.Design_19_19_CameraFollowPlayer", "scripts.Design_876_876",
          "scripts.Design_329_329", "scripts.Design_289_289", "scripts.Design_77_77_FollowTarget",
          "scripts.Design_914_914", "scripts.Design_81_81", "scripts.Design_78_78_FollowtheMouse",
          "scripts.Design_16_16_DieinPit", "scripts.Design_163_163_PlayerDeathInHole",
          "scripts.Design_5_5_DieOnCollisionWithActorType", "scripts.Design_71_71_BouncePlayerAway",
          "scripts.ActorEvents_2116", "scripts.ActorEvents_1490", "scripts.ActorEvents_110", "scripts.ActorEvents_108",
          "scripts.Design_11_11_AlwaysSimulate", "scripts.Design_268_268_PlayLevelMusic", "scripts.ActorEvents_771",
          "scripts.Design_74_74_MobileControls", "scripts.Design_21_21_VirtualButton", "scripts.ActorEvents_271",
          "scripts.Design_1238_1238_MinaroFootstepsBehaviour", "scripts.Design_101_101_Dust",
          "scripts.Design_12_12_Distortion", "scripts.ActorEvents_813", "scripts.ActorEvents_2318"})
        EXPECT_TRUE(fw::Registry::get().find(name)) << name;
}

TEST(PlayerExtrasClasses, TheRippleOffsetIsTheWaveTruncatedTowardZero)
{
    // No actor is needed: getOffset works from the three fields set here and its two arguments.
    scripts::Design_12_12_Distortion d(nullptr);
    d.Freq = 0.5;
    d.Speed = 0;
    d.Amp = 2;
    EXPECT_EQ(d.getOffset(3, 0), 1); // 2 sin 1.5 = 1.995
    d.Amp = -2;
    // -1.995 becomes -1; rounding down would give -2. Cutting toward zero keeps the wave the same
    // size on both sides.
    EXPECT_EQ(d.getOffset(3, 0), -1);
    d.Amp = 0;
    EXPECT_EQ(d.getOffset(3, 7), 0);
    d.Amp = 10;
    // With no frequency the first argument drops out, so 99 has no effect on the result.
    d.Freq = 0;
    d.Speed = 0.5;
    EXPECT_EQ(d.getOffset(99, 3), 9); // the phase moves with time alone: 10 sin 1.5 = 9.97
}

} // namespace

} // namespace game_test
