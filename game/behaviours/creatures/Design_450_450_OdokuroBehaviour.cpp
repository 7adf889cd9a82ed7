/*
 * A boss made of separate actors is moved piece by piece: the head keeps its height above the body
 * and sways, while the two arms chase the player through one shared routine with different
 * offsets. _Alive gates the height, the sway and the chase. When a change to false is announced, a
 * listener gives head and arms back to gravity and shows the body as broken.
 */
#include "game/behaviours/creatures/Design_450_450_OdokuroBehaviour.h"

#include "engine/models/Actor.h"
#include "game/behaviours/creatures/BossShared.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr double HEAD_ABOVE_BODY = 130;
constexpr double SWAY_MS = 2000, SWAY_BACK_MS = 1000, SWAY_SPEED = 1;
constexpr double X_SLACK = 10;    // px either side of the player
constexpr double RISE_SPEED = 2;  // of an arm, up or down
constexpr double BROKE_SPEED = 3; // of an arm while the player holds no coin
constexpr double SPEED_PER_COIN = 2;
} // namespace

void Design_450_450_OdokuroBehaviour::init()
{
    set(_Alive, true);
    actor->makeAlwaysSimulate();
    part(_Body)->makeAlwaysSimulate();
    part(_LeftArm)->makeAlwaysSimulate();
    part(_RightArm)->makeAlwaysSimulate();
    addWhenUpdatedListener(nullptr, [this] {
        if (_Alive) actor->setY(part(_Body)->getY() - HEAD_ABOVE_BODY);
    });
    runPeriodically(
        SWAY_MS, guard([this] {
            if (!_Alive) return;
            // Each 2000 ms period moves the head right for 1000 ms and then left for the rest, so
            // it swings about its place.
            actor->setXVelocity(SWAY_SPEED);
            runLater(SWAY_BACK_MS, [this] { actor->setXVelocity(-SWAY_SPEED); }, actor);
        }),
        actor);
    addPropertyChangeListener("_Alive", {}, [this](const fw::Dynamic& alive) {
        if (asBoolean(alive)) return;
        // Once _Alive is false the head's y is no longer set on each update, so gravity can move
        // it.
        actor->setIgnoreGravity(false);
        part(_LeftArm)->setIgnoreGravity(false);
        part(_RightArm)->setIgnoreGravity(false);
        part(_Body)->setAnimation("Broken");
    });
    addWhenUpdatedListener(nullptr, [this] { chase(_LeftArm, {180, 40, 60}); });
    addWhenUpdatedListener(nullptr, [this] { chase(_RightArm, {-40, 10, 50}); });
}

void Design_450_450_OdokuroBehaviour::chase(const std::shared_ptr<Actor>& arm, const Reach& reach)
{
    if (!_Alive) return;
    const double coins = asNumber(getGameAttribute("Coin"));
    // Zero coins is a case of its own because the product would be 0 and stop the arms. No coins
    // gives 3, one gives 2 and two give 4, so an arm is slowest when she holds exactly one.
    const double speed = coins == 0 ? BROKE_SPEED : SPEED_PER_COIN * coins;
    const auto hand = part(arm);
    const auto player = part(_Player);
    // Within 10 pixels either side of her, neither horizontal test passes and the arm keeps its
    // last sideways velocity.
    if (player->getX() - X_SLACK > hand->getX() + reach.xOffset) hand->setXVelocity(speed);
    if (hand->getX() + reach.xOffset > player->getX() + X_SLACK) hand->setXVelocity(-speed);
    // The height band follows half the player's y. With her at 200, a bandTop of 40 and a
    // bandBottom of 60, a hand above 140 is sent down and one below 160 is sent up; in between it
    // keeps its vertical speed.
    if (player->getY() * 0.5 + reach.bandTop > hand->getY()) hand->setYVelocity(RISE_SPEED);
    if (hand->getY() > player->getY() * 0.5 + reach.bandBottom) hand->setYVelocity(-RISE_SPEED);
}

const fw::ClassInfo& Design_450_450_OdokuroBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_450_450_OdokuroBehaviour")
                                          .attribute("Alive?", BR_MEMBER(_Alive))
                                          .attribute("Body", BR_MEMBER(_Body))
                                          .attribute("Jaw", BR_MEMBER(_Jaw))
                                          .attribute("Left Arm", BR_MEMBER(_LeftArm))
                                          .attribute("Right Arm", BR_MEMBER(_RightArm))
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Facing Right?", BR_MEMBER(_FacingRight))
                                          .build();
    return info;
}

} // namespace scripts
