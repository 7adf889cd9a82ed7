/*
 * Two update listeners work on the fireball's x: one sets velocity and animation, the other
 * restarts the flight. Going right with _EndingX 500 and _ReturnNumber 700, it burns up to 500,
 * shows \"Out Right\" beyond that and jumps to _StartingX once past 700.
 */
#include "game/behaviours/creatures/Design_1125_1125_ShootingFireballBehaviour.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_1125_1125_ShootingFireballBehaviour::init()
{
    actor->makeAlwaysSimulate();
    // Flight: the speed and the look, again every step.
    addWhenUpdatedListener(nullptr, [this] {
        const double x = actor->getX();
        if (_GoingLeft) {
            actor->setXVelocity(-_Speed);
            actor->setAnimation(x < _EndingX ? "Out Left" : "Burning Left");
        } else {
            actor->setXVelocity(_Speed);
            actor->setAnimation(x > _EndingX ? "Out Right" : "Burning Right");
        }
    });
    // Return: past the return x it starts over.
    addWhenUpdatedListener(nullptr, [this] {
        const double x = actor->getX();
        // _ReturnNumber has to lie beyond _EndingX in the direction of flight, or the fireball is
        // put back before it goes out.
        if (_GoingLeft ? x < _ReturnNumber : x > _ReturnNumber) actor->setX(_StartingX);
    });
}

const fw::ClassInfo& Design_1125_1125_ShootingFireballBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_1125_1125_ShootingFireballBehaviour");
        declareLoop(b);
        b.attribute("Return Number", BR_MEMBER(_ReturnNumber));
        return b.build();
    }();
    return info;
}

} // namespace scripts
