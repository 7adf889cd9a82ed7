/*
 * Chases the pointer from one step listener, with the Follow text deciding what a step does while
 * the button is up.
 */
#include "game/behaviours/player/Design_78_78_FollowtheMouse.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_78_78_FollowtheMouse::init()
{
    measureScreenDiagonal();
    addWhenUpdatedListener(nullptr, [this] {
        // Mouse positions are relative to the screen, so its scroll is added: pointer 100 on a
        // screen at 500 gives goal 600.
        if (_Follow == "Always" || isMouseDown())
            chase(getScreenX() + getMouseX(), getScreenY() + getMouseY());
        else if (_Follow == "WhenPressedElseStop")
            actor->setVelocity(0, 0);
    });
}

const fw::ClassInfo& Design_78_78_FollowtheMouse::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_78_78_FollowtheMouse");
        declareChase(b);
        b.attribute("Follow", BR_MEMBER(_Follow));
        return b.build();
    }();
    return info;
}

} // namespace scripts
