/*
 * Two update listeners move the actor along x and put it back at _StartingX once it is past
 * _EndingX, and both do nothing while \"Collected\" shows.
 */
#include "game/behaviours/creatures/Design_1140_1140.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr const char* kCollected = "Collected";
} // namespace

void Design_1140_1140::init()
{
    actor->makeAlwaysSimulate();
    addWhenUpdatedListener(nullptr, [this] {
        // Leaves the velocity as it was; nothing here sets it to 0 on collection.
        if (actor->getAnimation() == kCollected) return;
        actor->setXVelocity(_GoingLeft ? -_Speed : _Speed);
    });
    addWhenUpdatedListener(nullptr, [this] {
        const double x = actor->getX();
        const bool past = _GoingLeft ? x < _EndingX : x > _EndingX;
        if (past && actor->getAnimation() != kCollected) actor->setX(_StartingX);
    });
}

const fw::ClassInfo& Design_1140_1140::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_1140_1140");
        declareLoop(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
