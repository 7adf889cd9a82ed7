/*
 * Runs a platform through a short chain of timers. init records the start position and shows the
 * growing pose, and a player's contact from above starts both the fall and the replacement. The
 * stored position links the two, since the tree has moved by the time its successor is created.
 */
#include "game/behaviours/creatures/Design_227_227_JinmenjuBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/creatures/FighterKnockback.h"

namespace scripts {

using namespace fighter;

namespace {
constexpr int REPLACEMENT_TYPE = 409;
constexpr double SETTLE_MS = 400, DROP_MS = 1000, REPLACE_MS = 2000;
constexpr double FALL_SPEED = 25;
} // namespace

void Design_227_227_JinmenjuBehaviour::init()
{
    actor->setAnimation(_Grow);
    set(_StartingX, actor->getX());
    set(_StartingY, actor->getY());
    runLater(SETTLE_MS, [this] { actor->setAnimation(_Solid); }, actor);
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // Both flags are needed, her underside on its top; a touch from the side or from below
        // starts nothing.
        if (!touchesGroup(*c, PLAYERS) || !c->thisFromTop || !c->otherFromBottom) return;
        actor->setAnimation(_Shake);
        actor->makeAlwaysSimulate();
        runLater(DROP_MS, [this] { actor->setYVelocity(FALL_SPEED); }, actor);
        // Both timers count from the landing, so the fall lasts 2000 - 1000 = 1000 ms. The new
        // tree is made first because it takes its layer from this actor, which is then recycled.
        runLater(REPLACE_MS, [this] {
            createOnLayerOf(*actor, REPLACEMENT_TYPE, _StartingX, _StartingY);
            recycleActor(actor);
        }, actor);
    });
}

const fw::ClassInfo& Design_227_227_JinmenjuBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_227_227_JinmenjuBehaviour")
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Starting Y", BR_MEMBER(_StartingY))
                                          .attribute("Shake", BR_MEMBER(_Shake))
                                          .attribute("Solid", BR_MEMBER(_Solid))
                                          .attribute("Grow", BR_MEMBER(_Grow))
                                          .build();
    return info;
}

} // namespace scripts
