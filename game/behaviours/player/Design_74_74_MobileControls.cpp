/*
 * Hides the pointer and sends a release for each of the four directions as the scene starts, then
 * registers two empty step listeners. The six fields are published by name for reflection, and the
 * code here neither reads nor changes them.
 */
#include "game/behaviours/player/Design_74_74_MobileControls.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_74_74_MobileControls::init()
{
    hideCursor();
    // One release goes out per direction, whether or not that control was down.
    for (const char* control : {"left", "right", "up", "down"}) simulateKeyRelease(control);
    // Two step listeners that do nothing, kept for their place in the engine's list.
    addWhenUpdatedListener(nullptr, [] {});
    addWhenUpdatedListener(nullptr, [] {});
}

const fw::ClassInfo& Design_74_74_MobileControls::staticClassInfo()
{
    // Built on the first call; later calls return the same object.
    static const fw::ClassInfo info = declare<Self>("scripts.Design_74_74_MobileControls")
                                          .attribute("pressingRight", BR_MEMBER(_pressingRight))
                                          .attribute("pressingLeft", BR_MEMBER(_pressingLeft))
                                          .attribute("pressingDown", BR_MEMBER(_pressingDown))
                                          .attribute("pressingUp", BR_MEMBER(_pressingUp))
                                          .attribute("pressedDown", BR_MEMBER(_pressedDown))
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .build();
    return info;
}

} // namespace scripts
