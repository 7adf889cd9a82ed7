/*
 * Ties the platform's height to another actor by copying its position at every update, with no
 * speed or limit of its own.
 */
#include "game/behaviours/blocks/Design_358_358_GeyserPlatform.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr double kAboveBlock = 20;
} // namespace

void Design_358_358_GeyserPlatform::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        // A block at y 300 puts the platform at y 280. Only y is written, so the platform keeps
        // its own horizontal position.
        if (_Geyserblock) actor->setY(_Geyserblock->getY() - kAboveBlock);
    });
}

const fw::ClassInfo& Design_358_358_GeyserPlatform::staticClassInfo()
{
    // The points and speeds are declared although init() does not use them.
    static const fw::ClassInfo info = declare<Self>("scripts.Design_358_358_GeyserPlatform")
                                          .attribute("Lowest Point", BR_MEMBER(_LowestPoint))
                                          .attribute("Highest Point", BR_MEMBER(_HighestPoint))
                                          .attribute("Up Speed", BR_MEMBER(_UpSpeed))
                                          .attribute("Down Speed", BR_MEMBER(_DownSpeed))
                                          .attribute("Geyser block", BR_MEMBER(_Geyserblock))
                                          .build();
    return info;
}

} // namespace scripts
