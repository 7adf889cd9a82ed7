/*
 * Turns touches into simulated key presses, so code that polls the control need not know about the
 * screen button. Both listeners use the same hit test, and _pressedDown follows the last press or
 * release it let through.
 */
#include "game/behaviours/player/Design_21_21_VirtualButton.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"

namespace scripts {

void Design_21_21_VirtualButton::init()
{
    leaveAnchored(true);
    addMultiTouchStartListener([this](const fw::Dynamic& touch) {
        if (!touches(touch)) return;
        simulateKeyPress(_control);
        set(_pressedDown, true);
    });
    addMultiTouchEndListener([this](const fw::Dynamic& touch) {
        if (!touches(touch)) return;
        simulateKeyRelease(_control);
        set(_pressedDown, false);
    });
}

bool Design_21_21_VirtualButton::touches(const fw::Dynamic& touch)
{
    // A value that is not an object counts as a miss, so it neither presses nor releases the
    // control.
    if (!touch.isObject()) return false;
    using E = brisane::Engine;
    // Undoes the screen offset and both scales to get from stage to game units: stageX 500 with an
    // offset of 20 and a combined scale of 2 gives 240.
    const double tx = (fw::getField(touch.asObject(), "stageX").asFloat() - E::screenOffsetX) /
                      (E::SCALE * E::screenScaleX);
    const double ty = (fw::getField(touch.asObject(), "stageY").asFloat() - E::screenOffsetY) /
                      (E::screenScaleY * E::SCALE);
    // Position and size are read afresh for each bound.
    return tx >= actor->getX(true) && tx <= actor->getX(true) + actor->getWidth() && ty >= actor->getY(true) &&
           ty <= actor->getY(true) + actor->getHeight();
}

const fw::ClassInfo& Design_21_21_VirtualButton::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_21_21_VirtualButton");
        declareButton(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
