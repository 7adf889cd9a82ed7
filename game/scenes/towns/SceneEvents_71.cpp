/*
 * Watches the player's position on every update for two separate purposes. trackTownBoundary()
 * flips _inTown through set(), and the property listeners answer the change by looping the
 * matching music; holdCameraInStretches() switches the camera between the player and a fixed
 * anchor. Both do nothing while there is no player.
 */
#include "game/scenes/towns/SceneEvents_71.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
// The music changes at x 1040 going in and below x 760 going out, so that
// walking about the gate does not restart it.
constexpr double kInAt = 1040, kOutBelow = 760;
struct Stretch {
    double from, to; // open interval of the player's centre x
    int anchor;
};
constexpr Stretch kStretches[] = {{6100, 6600, 700}, {6600, 7100, 737}};
} // namespace

void SceneEvents_71::init()
{
    resetCoins();
    playLevelMusic(OUTSKIRTS_MUSIC);
    addExitToMap(*this, 0);
    addWhenUpdatedListener(nullptr, [this] { trackTownBoundary(); });
    const auto musicOn = [](bool inTown, int sound) {
        return [inTown, sound](fw::Dynamic value) {
            // Both listeners hear a change of _inTown, so each drops the value meant for the
            // other.
            if (value.asBool() != inTown) return;
            if (const auto player = getActor(PLAYER); player && player->isOnScreen()) loopMusic(sound);
        };
    };
    addPropertyChangeListener("_inTown", {}, musicOn(true, TOWN_MUSIC));
    addPropertyChangeListener("_inTown", {}, musicOn(false, OUTSKIRTS_MUSIC));
    addWhenUpdatedListener(nullptr, [this] { holdCameraInStretches(); });
}

void SceneEvents_71::trackTownBoundary()
{
    const auto player = getActor(PLAYER);
    if (!player) return;
    // At x 1100 the flag turns true, at 900 neither test holds and it stays, at 750 it turns
    // false. Testing the flag too keeps set() from being called on every update.
    if (player->getX() >= kInAt && !_inTown) set(_inTown, true);
    if (player->getX() < kOutBelow && _inTown) set(_inTown, false);
}

void SceneEvents_71::holdCameraInStretches()
{
    const auto player = getActor(PLAYER);
    if (!player) return;
    const double x = player->getXCenter();
    // The bounds are exclusive: at exactly 6600 neither stretch matches, and following is enabled
    // there.
    for (const Stretch& s : kStretches)
        if (x > s.from && x < s.to) {
            player->disableBehavior(behavior_name::CameraFollowPlayer);
            if (const auto anchor = getActor(s.anchor)) theEngine().cameraFollow(anchor);
            return;
        }
    player->enableBehavior(behavior_name::CameraFollowPlayer);
}

const fw::ClassInfo& SceneEvents_71::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_71").attribute("inTown?", BR_MEMBER(_inTown)).build();
    return info;
}

} // namespace scripts
