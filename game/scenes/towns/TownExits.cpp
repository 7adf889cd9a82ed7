/*
 * Changes scenes with a circle closing on the old one and another opening on the new, each with
 * its own duration.
 */
#include "game/scenes/towns/TownExits.h"

#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/Transition.h"

namespace scripts {

void switchWithCircles(int sceneID, double leaveSeconds, double enterSeconds)
{
    constexpr int kBlack = 0;
    brisane::Script::switchScene(sceneID, brisane::Script::createCircleOut(leaveSeconds, kBlack),
                                 brisane::Script::createCircleIn(enterSeconds, kBlack));
}

} // namespace scripts
