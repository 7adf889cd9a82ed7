/*
 * Finds a target among the live actors of one type, takes over a layer, removes the actors of
 * another type and then starts the chase. The order matters, because each layer move replaces the
 * one before.
 */
#include "game/behaviours/player/Design_914_914.h"

#include <string>

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr int TARGET_TYPE = 0;
constexpr int REMOVED_TYPE = 608;
constexpr double GOAL_ABOVE = 40; // pixels above the target's centre
} // namespace

void Design_914_914::init()
{
    const auto joinLayerOf = [this](brisane::Actor& other) {
        actor->moveToLayer(0, std::to_string(other.getLayerID()));
    };
    // Copies: the engine's lists change as actors are recycled.
    const auto targets = *getActorsOfType(getActorType(TARGET_TYPE));
    for (const auto& a : targets) {
        // Skipped actors affect neither the layer nor the target. Among the rest each overwrites
        // the last, so the final one wins.
        if (!a || a->dead || a->recycled) continue;
        joinLayerOf(*a);
        set(_TargetActor, a);
    }
    // Runs after the target pass so that these actors' layer prevails over the target's.
    const auto removed = *getActorsOfType(getActorType(REMOVED_TYPE));
    for (const auto& a : removed) {
        if (!a || a->dead || a->recycled) continue;
        // The layer is read before the actor is recycled.
        joinLayerOf(*a);
        recycleActor(a);
    }
    // Comes after the layer moves, so it applies to the layer finally joined.
    actor->moveToTop();
    measureScreenDiagonal();
    // Negative is up: a target centre at y 300 gives a goal at 260.
    addWhenUpdatedListener(nullptr, [this] { followTarget(-GOAL_ABOVE); });
    listenForTargetContact();
}

const fw::ClassInfo& Design_914_914::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_914_914");
        declareTargetChase(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
