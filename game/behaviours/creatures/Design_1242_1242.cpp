/*
 * The actor falls at a constant speed and gets back up in two ways: a landing puts it at y 0, and
 * falling out of the scene puts it at the height held in _StartingX. The fall and the second way
 * stop once \"Collected\" shows.
 */
#include "game/behaviours/creatures/Design_1242_1242.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {
constexpr const char* kCollected = "Collected";
constexpr int kSplashType = 1604;
constexpr int kSplashSound = 858;
} // namespace

void Design_1242_1242::init()
{
    actor->makeAlwaysSimulate();
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getAnimation() != kCollected) actor->setYVelocity(_Speed);
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getY() > getSceneHeight() && actor->getAnimation() != kCollected) actor->setY(_StartingX);
    });
    // Landing: a splash and a sound where it can be seen, then from the top again.
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // A contact with the players' group is no landing and leaves the fall as it is.
        if (touchedGroup(*c, PLAYERS_GROUP)) return;
        if (actor->isOnScreen()) {
            // Created before the actor is moved, because the splash takes its position.
            createRecycledActor(getActorType(kSplashType), actor->getX(), actor->getY(), FRONT);
            playSound(getSound(kSplashSound));
        }
        actor->setY(0);
    });
}

const fw::ClassInfo& Design_1242_1242::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_1242_1242");
        declareLoop(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
