/*
 * An actor is steered after the player by comparing their centres on each update, at a speed that
 * goes up whenever an actor of one type is killed.
 */
#include "game/behaviours/creatures/Design_413_413_AshiaraiShadowBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "game/behaviours/creatures/BossShared.h"

namespace scripts {

namespace {
constexpr int BANDAGE_TYPE = 731;
constexpr double SLACK = 40;         // px either side of the player
constexpr double SPEED_GAIN = 2.5;   // per bandage lost
} // namespace

void Design_413_413_AshiaraiShadowBehaviour::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        // Between the two limits neither line runs, so the shadow keeps its last velocity and runs
        // on past her before turning. With her centre at 300, it is sent left from 340 upwards and
        // right from 260 downwards.
        if (actor->getXCenter() >= part(_Player)->getXCenter() + SLACK) actor->setXVelocity(-_BossSpeed);
        if (part(_Player)->getXCenter() - SLACK >= actor->getXCenter()) actor->setXVelocity(_BossSpeed);
    });
    // The higher speed is first used when a chase test next passes. Starting from 5, successive
    // losses give 7.5, 10 and 12.5.
    addWhenTypeGroupKilledListener(getActorType(BANDAGE_TYPE), [this] {
        set(_BossSpeed, _BossSpeed + SPEED_GAIN);
        startShakingScreen(0.01, 1);
        flashHurt(_Ashi, actor);
    });
}

const fw::ClassInfo& Design_413_413_AshiaraiShadowBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_413_413_AshiaraiShadowBehaviour")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Boss Speed", BR_MEMBER(_BossSpeed))
                                          .attribute("Bandage 1", BR_MEMBER(_Bandage1))
                                          .attribute("Bandage 2", BR_MEMBER(_Bandage2))
                                          .attribute("Bandage 3", BR_MEMBER(_Bandage3))
                                          .attribute("Ashi", BR_MEMBER(_Ashi))
                                          .build();
    return info;
}

} // namespace scripts
