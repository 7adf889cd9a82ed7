/*
 * Sets up a cave level in which one region works as a trigger that is used up by the player's
 * first entry.
 */
#include "game/scenes/levels/SceneEvents_29.h"

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 1476;
constexpr int kDropped = 470;
constexpr double kDrop = 50;
} // namespace

void SceneEvents_29::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);
    makeAlwaysSimulated(
        {398, 147, 471, 472, 473, 475, 476, 477, 484, 502, 503, 171, 191, 169, 194, 176, 177, 188, 201, 193});
    // dropActorOnce: the first entry of the player removes the region and
    // lowers actor 470.
    onPlayerEnters(*this, 0, [](std::shared_ptr<brisane::Actor>) {
        // Removing the region is what makes the drop happen once: the move is relative, so another
        // entry would lower the actor by a further 50.
        if (auto r = getRegion(0)) removeRegion(r->getID());
        withActor(kDropped, [](brisane::Actor& a) { a.setY(a.getY() + kDrop); });
    });
    addExitToMap(*this, 1);
}

const fw::ClassInfo& SceneEvents_29::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_29").build();
    return info;
}

} // namespace scripts
