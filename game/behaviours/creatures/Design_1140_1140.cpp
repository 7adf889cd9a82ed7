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
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1140_1140")
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Ending X", BR_MEMBER(_EndingX))
                                          .attribute("Speed", BR_MEMBER(_Speed))
                                          .attribute("Going Left?", BR_MEMBER(_GoingLeft))
                                          .build();
    return info;
}

} // namespace scripts
