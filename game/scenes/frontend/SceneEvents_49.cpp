/*
 * Builds the arena once, at init, by giving the scene and _Block1 to coin_dodge::buildGroundArena,
 * and registers no listeners of its own. The class description below it publishes the members as
 * named attributes.
 */
#include "game/scenes/frontend/SceneEvents_49.h"

#include "engine/models/Actor.h"
#include "game/scenes/frontend/CoinDodgeArenas.h"

namespace scripts {

void SceneEvents_49::init() { coin_dodge::buildGroundArena(*this, _Block1); }

const fw::ClassInfo& SceneEvents_49::staticClassInfo()
{
    // A static local, so the description is built on the first call and later calls return the
    // same object. An attribute's name need not match its member: "Layout" is bound to _Block1.
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_49")
                                          .attribute("Game In Session", BR_MEMBER(_GameInSession))
                                          .attribute("Layout", BR_MEMBER(_Block1))
                                          .attribute("Block2", BR_MEMBER(_Block2))
                                          .attribute("Block3", BR_MEMBER(_Block3))
                                          .attribute("Block4", BR_MEMBER(_Block4))
                                          .attribute("Block5", BR_MEMBER(_Block5))
                                          .attribute("Block6", BR_MEMBER(_Block6))
                                          .attribute("Player 1", BR_MEMBER(_Player1))
                                          .attribute("Player 2", BR_MEMBER(_Player2))
                                          .attribute("Level", BR_MEMBER(_Level))
                                          .build();
    return info;
}

} // namespace scripts
