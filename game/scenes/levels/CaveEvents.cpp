/*
 * Attaches the cave levels' reactions to a scene script: touches, region entries, per-frame
 * following and the lighting of the dark layer. Each add function registers a listener and
 * returns, and the work happens when the listener fires. The lantern flag belongs to the caller
 * and is held by reference, so it has to outlive the listeners. When addLanternDetection and
 * addCaveFollowers are given the same flag, finding the lantern also ends the main group's
 * following.
 */
#include "game/scenes/levels/CaveEvents.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Region.h"
#include "framework/tween/Easing.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;
using brisane::Collision;
using brisane::Script;

namespace {
constexpr int kRemovedFirst = 275, kTouched = 307;
constexpr double kLiftDelayMs = 500, kLiftSpeed = -50;
constexpr double kFadeOutSeconds = 1.5, kRecycleDelayMs = 2000;
constexpr double kSecretFadeSeconds = 1;
constexpr int kWhite = 0xFFFFFF, kBlack = 0;
// These choose how the next argument of fadeTileLayerTo names the layer, by ID or by name.
constexpr int kByID = 0, kByName = 1;
constexpr const char* kLightLayerID = "1";
constexpr const char* kLightLayerName = "Cave01 Light";
constexpr double kLayerFadeSeconds = 5, kLightUpSeconds = 1;
constexpr double kRoomFadeOutSeconds = 1, kRoomFadeInSeconds = 2;
constexpr const char* kLanternUsed = "Lantern Used";
constexpr const char* kCursedLanternUsed = "Cursed Lantern Used";
constexpr int kMovedAway[] = {1745, 1744};
constexpr double kMovedAwayY = 1000;

struct Follower {
    int id;
    double offset; // from actor 282's x
};
constexpr int kLeader = 282;
// With the leader at x 400, these four stand at 280, 240, 320 and 480.
constexpr Follower kFollowers[] = {{50, -120}, {226, -160}, {229, -80}, {233, 80}};
constexpr int kTrailing = 291, kTrailed = 1757;
constexpr double kTrailingOffset = -80;

fw::Dynamic quadOut() { return fw::Dynamic(fw::Easing::get(fw::EaseCurve::Quad, fw::EaseMode::Out)); }

// Fades the actor out, and removes the actor `recycled` gives two seconds later.
void fadeAndRecycleLater(const std::shared_ptr<Actor>& fading, std::function<std::shared_ptr<Actor>()> recycled)
{
    // The fade takes 1.5 s and the removal comes at 2 s, so the actor is fully faded half a second
    // before it goes. The getter is called only at that point, which lets the caller choose
    // between a fresh lookup and the same actor.
    fading->fadeTo(0, kFadeOutSeconds, quadOut());
    Script::runLater(kRecycleDelayMs, [recycled = std::move(recycled)] {
        if (auto a = recycled()) Script::recycleActor(a);
    });
}

// Gives 0 when the actor is absent, so a follower then lands at its bare offset. The local is
// captured by reference, which relies on withActor running the callback at once.
double xOf(int id)
{
    double x = 0;
    withActor(id, [&x](Actor& a) { x = a.getX(); });
    return x;
}
} // namespace

void addRecyclePairOnTouch(Script& script, int watchedID)
{
    script.addCollisionListener(Script::getActor(watchedID), [](std::shared_ptr<Collision> c) {
        const auto touched = Script::getActor(kTouched);
        // Without the test on touched, a missing actor would match a collision whose other actor
        // is null.
        if (!c || !touched || c->otherActor != touched) return;
        if (auto first = Script::getActor(kRemovedFirst)) Script::recycleActor(first);
        Script::recycleActor(touched);
    });
}

void addRiseAfterPlayerTouch(Script& script, int liftID)
{
    script.addCollisionListener(Script::getActor(liftID), [](std::shared_ptr<Collision> c) {
        if (!c || !isPlayer(c->otherActor)) return;
        // Keeps the lift itself for the half second, not the collision. Another touch starts
        // another timer, which only sets the same upward speed again.
        Script::runLater(kLiftDelayMs, [lift = c->thisActor] {
            if (lift) lift->setYVelocity(kLiftSpeed);
        });
    });
}

void addFadeOutAndRecycle(Script& script, int regionID)
{
    script.addActorEntersRegionListener(Script::getRegion(regionID), [](std::shared_ptr<Actor> entering) {
        const auto player = Script::getActor(CAVE_PLAYER);
        if (!entering || entering != player) return;
        // The player is looked up again after the delay, so nothing is recycled if there is none
        // by then.
        fadeAndRecycleLater(entering, [] { return Script::getActor(CAVE_PLAYER); });
    });
}

void addFadeOutAndRecycleOfType(Script& script, int regionID, int typeID)
{
    script.addActorEntersRegionListener(Script::getRegion(regionID), [typeID](std::shared_ptr<Actor> entering) {
        const auto type = Script::getActorType(typeID);
        // A null type is refused first, so that it cannot match an actor without a type.
        if (!entering || !type || entering->getType() != type) return;
        // Holds on to the actor that entered, since others of the same type may be in the scene
        // and an id lookup is not available here.
        fadeAndRecycleLater(entering, [entering] { return entering; });
    });
}

void addCaveSecretEntrance(Script& script, int regionID, SecretMusic music)
{
    onPlayerEnters(script, regionID, [music](std::shared_ptr<Actor>) {
        if (music == SecretMusic::FadeOut)
            Script::fadeOutForAllSounds(kSecretFadeSeconds);
        else
            Script::fadeInSoundOnChannel(MUSIC_CHANNEL, kSecretFadeSeconds);
        Script::switchScene(CAVE_SECRET_SCENE, Script::createFadeOut(kSecretFadeSeconds, kWhite),
                            Script::createFadeIn(kSecretFadeSeconds, kWhite));
    });
}

void addCaveLayerFade(Script& script, int watchedID, double alpha)
{
    script.addActorPositionListener(Script::getActor(watchedID), [alpha](bool enteredScreen) {
        // Acts on entering the screen only; leaving it does not undo the fade.
        if (enteredScreen) Script::fadeTileLayerTo(kByID, kLightLayerID, alpha, kLayerFadeSeconds);
    });
}

// The flag is read afresh at each drawing, so the change takes effect without removing the
// listener. Actor 291 keeps trailing actor 1757 even after the flag is set.
void addCaveFollowers(Script& script, const bool& lanternInScene)
{
    script.addWhenDrawingListener(nullptr, [&lanternInScene] {
        withActor(kTrailing, [](Actor& a) { a.setX(xOf(kTrailed) + kTrailingOffset); });
        if (lanternInScene) return;
        for (const Follower& f : kFollowers) withActor(f.id, [&f](Actor& a) { a.setX(xOf(kLeader) + f.offset); });
    });
}

void addLanternDetection(Script& script, bool& lanternInScene, bool anyLantern)
{
    script.addWhenUpdatedListener(nullptr, [&script, &lanternInScene, anyLantern] {
        if (lanternInScene) return;
        // The cursed lantern counts only when the caller allows any lantern.
        const bool used = progress::listHas(progress::LevelSpecificList, kLanternUsed) ||
                          (anyLantern && progress::listHas(progress::LevelSpecificList, kCursedLanternUsed));
        if (!used) return;
        // Raising the flag makes later updates return at the first test, so the actors are moved
        // away once.
        script.set(lanternInScene, true);
        for (int id : kMovedAway) withActor(id, [](Actor& a) { a.setY(kMovedAwayY); });
    });
}

void addRoomMove(Script& script, int regionID, int sceneID, int arrivalX, int arrivalY)
{
    onPlayerEnters(script, regionID, [sceneID, arrivalX, arrivalY](std::shared_ptr<Actor>) {
        // The arrival point and the coin count are stored before the switch, so they are in place
        // when the next scene starts.
        Script::setGameAttribute(progress::PlayerX, arrivalX);
        Script::setGameAttribute(progress::PlayerY, arrivalY);
        Script::setGameAttribute(progress::SavedCoins, Script::getGameAttribute(progress::Coin));
        Script::pause();
        Script::switchScene(sceneID, Script::createFadeOut(kRoomFadeOutSeconds, kBlack),
                            Script::createFadeIn(kRoomFadeInSeconds, kBlack));
    });
}

void lightCave() { Script::fadeTileLayerTo(kByName, kLightLayerName, 1, kLightUpSeconds); }

void restoreCaveCheckpoint(const std::shared_ptr<Actor>& player)
{
    // Without a checkpoint both the player and the darkness are left as they are.
    if (!checkpointSet()) return;
    restoreCheckpoint(player);
    lightCave();
}

void restoreCaveCheckpointOfType(int typeID)
{
    if (!checkpointSet()) return;
    // The callback gets a plain reference, while restoreCheckpoint takes a shared pointer.
    // shared_from_this supplies one that shares the existing ownership, and the cast brings it
    // back to Actor.
    forEachLiveActorOfType(typeID,
                           [](Actor& a) { restoreCheckpoint(std::static_pointer_cast<Actor>(a.shared_from_this())); });
    lightCave();
}

void rememberSceneWidthUnlessCheckpoint()
{
    // PlayerX is the attribute addRoomMove fills with an arrival x; here it takes the scene's
    // width, and a set checkpoint keeps the stored value from being overwritten.
    if (!checkpointSet()) Script::setGameAttribute(progress::PlayerX, Script::getSceneWidth());
}

} // namespace scripts
