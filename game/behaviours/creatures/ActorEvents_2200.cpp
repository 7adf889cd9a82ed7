/*
 * Steps through "Sink", "Rise" and "Idle" according to the player's distance, mostly waiting for
 * an animation's last frame before changing it.
 */
#include "game/behaviours/creatures/ActorEvents_2200.h"

#include <cmath>

#include "engine/models/Actor.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {
constexpr int kLastFrame = 11;
} // namespace

void ActorEvents_2200::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        forEachLivePlayer([this](brisane::Actor& player) {
            // Measured from the player's left edge to the creature's centre, horizontally only; a
            // distance of exactly 100 counts as away.
            const bool near = std::abs(player.getX() - actor->getXCenter()) < 100;
            const auto finished = [this](const char* name) {
                return actor->getAnimation() == name && actor->getCurrentFrame() == kLastFrame;
            };
            if (near) {
                if (finished("Sink")) actor->setAnimation("Rise");
                if (finished("Rise")) actor->setAnimation("Idle");
            } else {
                // "Idle" gives way at once, but a "Rise" under way plays to frame 11 before the
                // creature sinks.
                if (actor->getAnimation() == "Idle") actor->setAnimation("Sink");
                if (finished("Rise")) actor->setAnimation("Sink");
            }
        });
    });
}

const fw::ClassInfo& ActorEvents_2200::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2200").build();
    return info;
}

} // namespace scripts
