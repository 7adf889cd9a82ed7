#pragma once
// What the two on-screen buttons share: the control they stand for, the
// pressed flag, and the listener that anchors the actor to the screen anew
// every step. Both leave the scene as soon as they are set up (their actor
// is recycled), and touches are never reported to them: on-screen controls
// take no part in play.

#include <string>

#include "engine/behavior/ActorScript.h"
#include "game/behaviours/player/InheritedField.h"

namespace scripts {

class OnScreenButton : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;

    std::string _control;
    bool _pressedDown = false;

    template <class C> static void declareButton(brisane::ScriptBuilder<C>& b);

protected:
    // Anchors the actor, recycles it and registers the re-anchoring step;
    // `announceUp` also sets "pressedDown" false between the first two.
    void leaveAnchored(bool announceUp);
};

template <class C> void OnScreenButton::declareButton(brisane::ScriptBuilder<C>& b)
{
    b.attribute("control", "_control", own<C>(&OnScreenButton::_control))
        .attribute("pressedDown", "_pressedDown", own<C>(&OnScreenButton::_pressedDown));
}

} // namespace scripts
