/*
 * Runs a large level made of camera rooms and ends it with a staged boss fight. init() registers
 * listeners that poll on each update: one picks the camera room, others start the cutscene and
 * watch the falling actor land, and the landing hands the player over to the fight. From there
 * control goes by events: each bandage killed lowers _Stage, and a value below 1 calls
 * defeatBoss(), which moves the player out again. _CutscenePlayed links the stages, since it both
 * bars a second start and releases the falling actor.
 */
#include "game/scenes/levels/SceneEvents_87.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "framework/tween/Easing.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/player/Autorun.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kPlayer = 43;
constexpr int kMusic = 979, kFightMusic = 735, kRumble = 1635;
constexpr int kMapExit = 31;

// ---- floors -----------------------------------------------------------------------------
struct Floor {
    int color;
    double amount;
    std::vector<int> actors;
};
// The rows pair by index with the five shader members in tintFloors(), so their order and number
// must match there.
const Floor kFloors[] = {
    {0x993300, 0.25, {9, 10, 117, 135, 153, 154, 165, 177, 178, 424, 527, 628}},
    {0xCC6600, 0.5, {2,   5,   7,   12,  14,  71,  101, 112, 116, 122, 123, 125, 134, 140, 157,
                     164, 166, 171, 176, 180, 181, 187, 203, 221, 504, 563, 683, 684, 685, 686}},
    {0x336600, 0.4, {3,   8,   16,  22,  31,  57,  70,  100, 107, 109, 111, 115, 118,
                     130, 131, 132, 133, 159, 163, 175, 186, 200, 211, 213, 422}},
    {0x666600, 0.4, {17,  24,  25,  26,  32,  59,  60,  62,  72,  105, 110, 114, 120, 124, 126,
                     129, 143, 146, 155, 156, 167, 168, 170, 173, 182, 183, 184, 226, 337}},
    {0x330000, 0.75, {19, 27, 56, 67, 102, 104, 119, 128, 144, 145, 152, 160, 223, 224, 298, 338, 388, 687, 688}},
};

// ---- rooms ------------------------------------------------------------------------------
// Each room region with the anchor its camera is centred on, in the order
// tested; region 27 has no camera.
struct Room {
    int region, anchor;
};
// The first region that contains the player wins, so where regions overlap the earlier row decides
// the camera.
constexpr Room kRooms[] = {
    {0, 280},  {1, 281},  {2, 282},  {3, 262},  {4, 263},  {5, 264},  {6, 265},  {7, 266},
    {8, 268},  {9, 269},  {10, 248}, {11, 250}, {12, 251}, {13, 267}, {14, 270}, {15, 246},
    {16, 247}, {17, 249}, {18, 273}, {19, 272}, {20, 271}, {21, 276}, {22, 275}, {23, 274},
    {24, 277}, {25, 278}, {26, 279}, {28, 657}, {29, 659}, {30, 658},
};
struct CreatureRoom {
    int region, creature;
};
constexpr CreatureRoom kNobiagari[] = {{6, 588}, {19, 668}};
constexpr const char* kNobiagariBehaviour = "Nobiagari Behaviour";

// ---- the map and the mapmaker -----------------------------------------------------------
constexpr const char* kMapTaken = "Map";
constexpr int kMapPiece = 675;
constexpr int kMapmaker = 678;
constexpr int kSpeechFont = 1650;
constexpr double kNearLeft = 40, kNearRight = 60, kNearVertical = 40;
constexpr const char* kAngryLine = "(hey!!<give_back_my_map!!!)";
constexpr const char* kHappyLine = "(i_spent<all_day_mapping_this_place!)";
constexpr double kLineLeft = 20, kAngryLineUp = 20, kHappyLineUp = 30;

// ---- the boss ---------------------------------------------------------------------------
constexpr int kDropped = 625, kMovedAside = 626, kGate = 634, kWall = 635;
constexpr int kBoss = 640, kShadow = 647, kMarker = 660, kMarkerCopy = 664, kDoor = 674;
constexpr int kBandages[] = {654, 655, 656};
constexpr const char* kBossBehaviour = "Ashiarai Yashki Behaviour";
constexpr const char* kShadowBehaviour = "Ashiarai Shadow Behaviour";

constexpr double kBandLeft = 3100, kBandRight = 3180; // the trigger band, open at both ends
// y grows downward: the falling actor is held at -40 during the cutscene and comes to rest at 40.
constexpr double kHeldY = -40, kLandedY = 40, kDropSpeed = 40;
constexpr double kMovedAsideX = 3020;
struct Debris {
    int typeID;
    double x, y, direction, strength;
};
constexpr Debris kDebris[] = {{106, 3060, 10, 97, 20}, {110, 3070, 10, 90, 20}, {108, 3050, 10, 86, 20}};
constexpr int kFlashType = 860;
constexpr double kFlashX = 3000, kFlashY = 140;
constexpr int kResetType = 801;
constexpr double kWallLandedX = 2940, kGateLandedY = 320;
constexpr double kFightX = 1200, kFightY = 40;
// Added to the player's position on defeat: (1200, 40) becomes (800, 1480).
constexpr double kDefeatShiftX = -400, kDefeatShiftY = 1440;
constexpr double kBossRise = -30, kDoorOpenX = 700, kGateOpenY = 220;
constexpr double kMusicFadeSeconds = 3;

fw::Dynamic quadOut() { return fw::Dynamic(fw::Easing::get(fw::EaseCurve::Quad, fw::EaseMode::Out)); }

bool mapTaken() { return progress::listHas(progress::LevelSpecificList, kMapTaken); }

// Undoes the disabling done in startCutscene(), for the player and for the scene's pause. Running
// stays disabled while autorunOn() is true.
void giveControlBack(Actor& player)
{
    player.enableBehavior(behavior_name::Walking);
    if (!autorunOn()) player.enableBehavior(behavior_name::Running);
    player.enableBehavior(behavior_name::Jumping);
    player.enableBehavior(behavior_name::Ducking);
    brisane::Script::enableBehaviorForScene(behavior_name::Pause);
}
} // namespace

void SceneEvents_87::init()
{
    resetCoins();
    loopMusic(kMusic);
    tintFloors();
    followRooms();                                                                     // L1
    // Tested on each update, so the creature's behaviour is switched off again as soon as the
    // player leaves its room.
    for (const CreatureRoom& room : kNobiagari)                                        // L2, L3
        addWhenUpdatedListener(nullptr, [room] {
            const auto player = getActor(kPlayer);
            withActor(room.creature, [&](Actor& a) {
                if (isInRegion(player, room.region))
                    a.enableBehavior(kNobiagariBehaviour);
                else
                    a.disableBehavior(kNobiagariBehaviour);
            });
        });
    watchCutscene();                                                                   // L4
    watchLanding();                                                                    // L5
    addWhenUpdatedListener(nullptr, [] {                                               // L6
        // Repeated on each update, so the piece is held at x 0 for as long as "Map" is in the
        // list.
        if (mapTaken()) withActor(kMapPiece, [](Actor& a) { a.setX(0); });
    });
    addPropertyChangeListener("_Stage", {}, [this](fw::Dynamic stage) {                 // L7
        // With killBandage() counting down from 3, the kills give 2, 1 and 0, and only 0 is below
        // 1.
        if (stage.asFloat() < 1) defeatBoss();
    });
    addWhenDrawingListener(nullptr, [](std::shared_ptr<brisane::G> g) {                // L8
        const auto player = getActor(kPlayer), maker = getActor(kMapmaker);
        if (!g || !player || !maker) return;
        const double px = player->getXCenter(), py = player->getYCenter();
        const double mx = maker->getXCenter(), my = maker->getYCenter();
        // The test uses the scene positions of the two centres, the text below uses screen
        // positions. With the mapmaker's centre at x 500 the player's must lie between 460 and
        // 560, both excluded.
        if (!(px > mx - kNearLeft && px < mx + kNearRight && py > my - kNearVertical && py < my + kNearVertical))
            return;
        g->setFont(getFont(kSpeechFont));
        if (mapTaken()) {
            g->drawString(kAngryLine, maker->getScreenX() - kLineLeft, maker->getScreenY() - kAngryLineUp);
            maker->setAnimation("Angry");
        } else {
            g->drawString(kHappyLine, maker->getScreenX() - kLineLeft, maker->getScreenY() - kHappyLineUp);
            maker->setAnimation("Happy");
        }
    });
    // The array is local but points at members, so the pointers the lambdas copy stay valid after
    // init() returns, as long as the script exists.
    bool* killed[] = {&_BandageOneKilled, &_BandageTwoKilled, &_BandageThreeKilled}; // L9 to L11
    for (int i = 0; i < 3; ++i)
        addWhenKilledListener(getActor(kBandages[i]), [this, flag = killed[i]] { killBandage(*flag); });
    addExitToMap(*this, kMapExit);                                                      // L12
}

void SceneEvents_87::tintFloors()
{
    fw::Dynamic* shaders[] = {&_Floor01Shader, &_Floor02Shader, &_Floor03Shader, &_Floor04Shader, &_Floor05Shader};
    // All five filters are made before the second loop uses them; the actors of one floor are then
    // given the same filter value.
    for (int i = 0; i < 5; ++i) set(*shaders[i], fw::Dynamic(createTintFilter(kFloors[i].color, kFloors[i].amount)));
    for (int i = 0; i < 5; ++i)
        for (int id : kFloors[i].actors)
            withActor(id, [&](Actor& a) { a.setFilter(fw::newArray({*shaders[i]})); });
}

// On each update the first match in kRooms gives the anchor. When no row matches, as in region 27
// alone, nothing is changed and the camera stays with the last anchor.
void SceneEvents_87::followRooms()
{
    addWhenUpdatedListener(nullptr, [] {
        if (theEngine().isPaused()) return;
        const auto player = getActor(kPlayer);
        if (!player) return;
        for (const Room& room : kRooms) {
            if (!isInRegion(player, room.region)) continue;
            // Switched off first so that the camera has one target, the anchor.
            player->disableBehavior(behavior_name::CameraFollowPlayer);
            if (const auto anchor = getActor(room.anchor)) theEngine().cameraFollow(anchor);
            return;
        }
    });
}

// Has two duties until _CutscenePlayed is set: it starts the cutscene when the player's x is
// inside the band, and it stops the falling actor at y -40. The cutscene's first push at 4 s
// therefore brings that actor no lower than -40; the flag set at 7 s lets it pass.
void SceneEvents_87::watchCutscene()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (const auto player = getActor(kPlayer); player && !_CutscenePlayed) {
            const double x = player->getX();
            if (x > kBandLeft && x < kBandRight) startCutscene(*player);
        }
        if (_CutscenePlayed) return;
        withActor(kDropped, [](Actor& a) {
            if (a.getY() <= kHeldY) return;
            a.setY(kHeldY);
            a.setYVelocity(0);
        });
    });
}

// Takes control from the player and schedules the whole sequence in one go; the delays count from
// this call, not from each other.
void SceneEvents_87::startCutscene(Actor& player)
{
    fadeOutSoundOnChannel(MUSIC_CHANNEL, kMusicFadeSeconds);
    makeAlwaysSimulated({kDropped});
    for (const char* name : {behavior_name::Running, behavior_name::Walking, behavior_name::Jumping,
                             behavior_name::Ducking})
        player.disableBehavior(name);
    disableBehaviorForScene(behavior_name::Pause);
    player.setXVelocity(0);
    // x 3180 is outside the open band, so the listener in watchCutscene() does not start the
    // sequence again in the 7 s before _CutscenePlayed is set. A place inside the band would
    // restart it on each update.
    player.setX(kBandRight);
    player.setAnimation("Idle Left");
    runLater(1000, [] { startShakingScreen(0.01, 3); });
    runLater(3000, [] {
        withActor(kMovedAside, [](Actor& a) { a.setX(kMovedAsideX); });
        for (const Debris& d : kDebris)
            if (const auto piece = createRecycledActor(getActorType(d.typeID), d.x, d.y, MIDDLE))
                piece->applyImpulseInDirection(d.direction, d.strength);
    });
    runLater(4000, [] { withActor(kDropped, [](Actor& a) { a.setYVelocity(kDropSpeed); }); });
    runLater(4500, [] { createRecycledActor(getActorType(kFlashType), kFlashX, kFlashY, FRONT); });
    runLater(7000, [this] {
        set(_CutscenePlayed, true);
        // The flash made at 4.5 s is removed here after 2.5 s. recycleActor() is handed a shared
        // pointer, which is recovered from the reference.
        forEachLiveActorOfType(kFlashType,
                               [](Actor& a) { recycleActor(std::static_pointer_cast<Actor>(a.shared_from_this())); });
        // Pushed a second time because the hold in watchCutscene() zeroed the velocity; with the
        // flag set, the actor now falls on to y 40.
        withActor(kDropped, [](Actor& a) { a.setYVelocity(kDropSpeed); });
    });
}

// Completes the fall and opens the fight in steps: the wall and gate move at once, then 2 s, 3 s
// and 4 s after the landing come the reset of the type-801 actors, the player's move and release,
// and the fight music.
void SceneEvents_87::watchLanding()
{
    addWhenUpdatedListener(nullptr, [] {
        const auto dropped = getActor(kDropped);
        if (!dropped || dropped->getY() <= kLandedY) return;
        // Exactly 40 fails the test above, so one landing schedules the timers below once. Without
        // this line they would be queued again on each update.
        dropped->setY(kLandedY);
        dropped->setYVelocity(0);
        withActor(kWall, [](Actor& a) { a.setX(kWallLandedX); });
        withActor(kGate, [](Actor& a) { a.setY(kGateLandedY); });
        startShakingScreen(0.01, 1);
        runLater(2000, [] {
            forEachLiveActorOfType(kResetType, [](Actor& a) {
                a.setCurrentFrame(0);
                playSound(getSound(kRumble));
            });
            runLater(1000, [] {
                withActor(kPlayer, [](Actor& p) {
                    p.setX(kFightX);
                    p.setY(kFightY);
                    giveControlBack(p);
                });
                runLater(1000, [] { loopMusic(kFightMusic); });
            });
        });
    });
}

// Takes the flag by reference so that one method serves all three bandages. The write to _Stage
// goes through set() and so reaches the property listener in init(), which decides whether the
// boss is beaten.
void SceneEvents_87::killBandage(bool& killed)
{
    set(killed, true);
    set(_Stage, asNumber(_Stage) - 1);
}

// Closes the fight in two steps: the boss and its shadow are stopped now, and the player, the
// marker's copy and the barriers are moved 1 s later.
void SceneEvents_87::defeatBoss()
{
    // The behaviours go off before the velocities are written, so that they do not steer the
    // actors afterwards.
    withActor(kBoss, [](Actor& a) { a.disableBehavior(kBossBehaviour); });
    withActor(kShadow, [](Actor& a) {
        a.disableBehavior(kShadowBehaviour);
        a.fadeTo(0, 1, quadOut());
    });
    withActor(kBoss, [](Actor& a) { a.setXVelocity(0); });
    withActor(kShadow, [](Actor& a) { a.setXVelocity(0); });
    withActor(kBoss, [](Actor& a) { a.setYVelocity(kBossRise); });
    withActor(kDoor, [](Actor& a) { a.setX(kDoorOpenX); });
    set(_BossDefeated, true);
    fadeOutSoundOnChannel(MUSIC_CHANNEL, kMusicFadeSeconds);
    runLater(1000, [] {
        withActor(kPlayer, [](Actor& p) {
            p.setX(p.getX() + kDefeatShiftX);
            p.setY(p.getY() + kDefeatShiftY);
        });
        // Actor 664 takes the marker's position plus the same shift as the player, so it lies
        // relative to the player as the marker did before the move. A marker at (1300, 100) gives
        // (900, 1540).
        double mx = 0, my = 0;
        withActor(kMarker, [&](Actor& m) {
            mx = m.getX();
            my = m.getY();
        });
        withActor(kMarkerCopy, [&](Actor& a) {
            a.setX(mx + kDefeatShiftX);
            a.setY(my + kDefeatShiftY);
        });
        withActor(kGate, [](Actor& a) { a.setY(kGateOpenY); });
        withActor(kWall, [](Actor& a) { a.setX(0); });
        withActor(kDropped, [](Actor& a) { a.setX(0); });
        loopMusic(kMusic);
        fadeInSoundOnChannel(MUSIC_CHANNEL, kMusicFadeSeconds);
    });
}

const fw::ClassInfo& SceneEvents_87::staticClassInfo()
{
    // The quoted attribute names differ from the member names; the property listener in init()
    // uses the member form, "_Stage".
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_87")
                                          .attribute("Cutscene Played", BR_MEMBER(_CutscenePlayed))
                                          .attribute("Boss Defeated", BR_MEMBER(_BossDefeated))
                                          .attribute("Bandage One Killed", BR_MEMBER(_BandageOneKilled))
                                          .attribute("Stage", BR_MEMBER(_Stage))
                                          .attribute("Bandage Two Killed", BR_MEMBER(_BandageTwoKilled))
                                          .attribute("Bandage Three Killed", BR_MEMBER(_BandageThreeKilled))
                                          .attribute("Floor 01 Shader", BR_MEMBER(_Floor01Shader))
                                          .attribute("Floor 02 Shader", BR_MEMBER(_Floor02Shader))
                                          .attribute("Floor 03 Shader", BR_MEMBER(_Floor03Shader))
                                          .attribute("Floor 04 Shader", BR_MEMBER(_Floor04Shader))
                                          .attribute("Floor 05 Shader", BR_MEMBER(_Floor05Shader))
                                          .build();
    return info;
}

} // namespace scripts
