#include "game/behaviours/creatures/Design_4410_4410_StompToHurt.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

namespace {
constexpr double UP = 270; // degrees
constexpr double BOUNCE = 10;
constexpr double REWARD_ABOVE = 40; // pixels above the creature's top edge
} // namespace

void Design_4410_4410_StompToHurt::init()
{
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        const fw::Dynamic players(getActorGroup(brisane::GameModel::PLAYER_ID));
        const auto& hero = c->otherActor;
        // A landing counts once: she comes down on the top, and the throw
        // sends her up before the next report of the same contact.
        if (!hero || !isTypeOrGroup(players, hero.get()) || !c->thisFromTop || hero->getYVelocity() <= 0) return;
        hero->applyImpulseInDirection(UP, BOUNCE);
        const double hp = asNumber(actor->getValue(_Behaviour, "HP")) - 1;
        actor->setValue(_Behaviour, "HP", hp);
        if (hp < 1 && _Reward && _Reward->isAlive()) {
            _Reward->setX(actor->getX() + actor->getWidth() / 2 - _Reward->getWidth() / 2);
            _Reward->setY(actor->getY() - REWARD_ABOVE);
        }
    });
}

const fw::ClassInfo& Design_4410_4410_StompToHurt::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_4410_4410_StompToHurt")
                                          .attribute("Behaviour", BR_MEMBER(_Behaviour))
                                          .attribute("Reward", BR_MEMBER(_Reward))
                                          .build();
    return info;
}

} // namespace scripts
