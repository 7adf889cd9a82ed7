/*
 * The back half's position is copied onto this actor once at init and then on each update for as
 * long as _Alive is true.
 */
#include "game/behaviours/creatures/Design_423_423_WaterTubFrontBehaviour.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_423_423_WaterTubFrontBehaviour::init()
{
    actor->makeAlwaysSimulate();
    // Placing the front straight away lines the halves up before the first update, and does so
    // even when _Alive is false.
    follow();
    addWhenUpdatedListener(nullptr, [this] {
        if (_Alive) follow();
    });
}

void Design_423_423_WaterTubFrontBehaviour::follow()
{
    if (!_BackLayer) return; // no back half named: the front stays where it was placed
    actor->setX(_BackLayer->getX());
    actor->setY(_BackLayer->getY());
}

const fw::ClassInfo& Design_423_423_WaterTubFrontBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_423_423_WaterTubFrontBehaviour")
                                          .attribute("Back Layer", BR_MEMBER(_BackLayer))
                                          .attribute("Alive", BR_MEMBER(_Alive))
                                          .build();
    return info;
}

} // namespace scripts
