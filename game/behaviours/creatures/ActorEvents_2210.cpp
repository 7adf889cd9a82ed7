/*
 * Switches between two animations by the player's horizontal distance, checked at each update for
 * each live player.
 */
#include "game/behaviours/creatures/ActorEvents_2210.h"

#include <cmath>

#include "engine/models/Actor.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

void ActorEvents_2210::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        forEachLivePlayer([this](brisane::Actor& player) {
            const bool near = std::abs(player.getX() - actor->getXCenter()) < 100;
            const std::string shown = actor->getAnimation();
            // Turning needs only nearness, but washing resumes only when she is away and the
            // creature is off screen, so the change back is not seen.
            if (near && shown == "Washing") actor->setAnimation("Turn");
            else if (!near && shown == "Turn" && !actor->isOnScreen()) actor->setAnimation("Washing");
        });
    });
}

const fw::ClassInfo& ActorEvents_2210::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2210").build();
    return info;
}

} // namespace scripts
