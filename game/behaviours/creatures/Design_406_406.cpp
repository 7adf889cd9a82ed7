/*
 * On each update the actor takes over four of the player's poses and keeps its place beside her,
 * until either of her death animations makes it recycle itself.
 */
#include "game/behaviours/creatures/Design_406_406.h"

#include <array>

#include "engine/models/Actor.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {
constexpr std::array<const char*, 4> kPoses = {"Push Left", "Push Right", "Walk Left", "Walk Right"};
} // namespace

void Design_406_406::init()
{
    actor->makeAlwaysSimulate();
    // This is done once, so a player assigned after init would not get the setting from here.
    if (_Player) _Player->makeAlwaysSimulate();
    addWhenUpdatedListener(nullptr, [this] {
        if (!_Player) return;
        copyAnimationsByName(*_Player, *actor, kPoses);
        // Gone with her, whichever way she faced.
        if (_Player->getAnimation() == "Death Left" || _Player->getAnimation() == "Death Right")
            recycleActor(actor);
    });
    addWhenUpdatedListener(nullptr, [this] {
        // The listener above may already have recycled this actor, so it is checked for life
        // before being moved.
        if (_Player && actor->isAlive()) keepBesidePlayer(*actor, *_Player);
    });
}

const fw::ClassInfo& Design_406_406::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_406_406").attribute("Player", BR_MEMBER(_Player)).build();
    return info;
}

} // namespace scripts
