/*
 * Contacts with one obstacle type and announced changes of HP drive this boss. Such a contact
 * shakes the screen, but the boss itself reacts only if the obstacle shows "Solid": inside an x
 * window it stops, and elsewhere it is sent away from the side that was hit. The HP listener works
 * apart from this, showing the death animation and starting a fall after a delay.
 */
#include "game/behaviours/creatures/Design_440_440_WanyudoBehaviour.h"

#include <cmath>

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Region.h"
#include "game/behaviours/creatures/BossShared.h"

namespace scripts {

using brisane::Collision;

namespace {
constexpr int OBSTACLE_TYPE = 282;
constexpr double WINDOW_LEFT = 300, WINDOW_RIGHT = 400; // open strictly between, on the boss's x
constexpr double FALL_MS = 5000;
constexpr double FALL_SPEED = 20;
} // namespace

void Design_440_440_WanyudoBehaviour::init()
{
    addCollisionListener(actor, [this](const std::shared_ptr<Collision>& c) { onObstacle(*c); });
    addPropertyChangeListener("_HP", {}, [this](const fw::Dynamic& hp) {
        // Put this way round, an HP that is not a number does not count as death, since NaN < 1 is
        // false. An HP of exactly 1 is still alive.
        if (!(asNumber(hp) < 1)) return;
        actor->setAnimation("Death");
        // The downward speed is set five seconds after the death animation starts, leaving time
        // for it to be seen.
        runLater(FALL_MS, [this] { actor->setYVelocity(FALL_SPEED); }, actor);
    });
}

void Design_440_440_WanyudoBehaviour::onObstacle(const Collision& c)
{
    if (!isOfActorType(OBSTACLE_TYPE, c.otherActor)) return;
    startShakingScreen(0.005, 0.5);
    if (c.otherActor->getAnimation() != "Solid") return;
    const double x = actor->getX();
    // The window is tested on the actor's x, not its centre, and x at exactly 300 or 400 counts as
    // outside.
    if (WINDOW_LEFT < x && x < WINDOW_RIGHT) {
        set(_Angry, false);
        actor->setAnimation("Confusion");
        part(_Wheel)->setAnimation("Stopped");
        actor->setXVelocity(0);
        return;
    }
    // The speed grows as the HP falls; with no HP left there is nothing to
    // divide by, and the boss does not bounce at all.
    const double speed = _Speed / _HP;
    // Dividing before this check does no harm, as floating point gives infinity or NaN for a zero
    // HP. With _Speed at 30, an HP of 3 gives 10 and an HP of 1 gives 30.
    if (!(_HP > 0) || !std::isfinite(speed)) return;
    // A hit on the left side sends the boss right, and one on the right side sends it left. If
    // neither side is reported, its motion and pose stay as they were.
    if (c.thisFromLeft) {
        actor->setAnimation("Anger Right");
        actor->setXVelocity(speed);
    }
    if (c.thisFromRight) {
        actor->setAnimation("Anger Left");
        actor->setXVelocity(-speed);
    }
}

const fw::ClassInfo& Design_440_440_WanyudoBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_440_440_WanyudoBehaviour")
                                          .attribute("HP", BR_MEMBER(_HP))
                                          .attribute("Speed", BR_MEMBER(_Speed))
                                          .attribute("Trap", BR_MEMBER(_Trap))
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Starting Y", BR_MEMBER(_StartingY))
                                          .attribute("Angry?", BR_MEMBER(_Angry))
                                          .attribute("Dead", BR_MEMBER(_Dead))
                                          .attribute("Wheel", BR_MEMBER(_Wheel))
                                          .attribute("Bone", BR_MEMBER(_Bone))
                                          .attribute("Block", BR_MEMBER(_Block))
                                          .attribute("Camera Block", BR_MEMBER(_CameraBlock))
                                          .attribute("Tape", BR_MEMBER(_Tape))
                                          .attribute("Player Shelter", BR_MEMBER(_PlayerShelter))
                                          .build();
    return info;
}

} // namespace scripts
