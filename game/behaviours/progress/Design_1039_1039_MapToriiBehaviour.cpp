/*
 * Checks three attribute-given names against the game's progress list each time the actor is
 * drawn, and changes the picture when all are there.
 */
#include "game/behaviours/progress/Design_1039_1039_MapToriiBehaviour.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void Design_1039_1039_MapToriiBehaviour::init()
{
    // Testing at each draw rather than once at creation lets a flag added later still take effect.
    // Nothing here sets the picture back.
    addWhenDrawingListener(nullptr, [this] {
        using progress::GameList, progress::listHas;
        if (listHas(GameList, _Neko1) && listHas(GameList, _Neko2) && listHas(GameList, _Neko3))
            actor->setAnimation("Complete");
    });
}

const fw::ClassInfo& Design_1039_1039_MapToriiBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1039_1039_MapToriiBehaviour")
                                          .attribute("Neko 1", BR_MEMBER(_Neko1))
                                          .attribute("Neko 2", BR_MEMBER(_Neko2))
                                          .attribute("Neko 3", BR_MEMBER(_Neko3))
                                          .build();
    return info;
}

} // namespace scripts
