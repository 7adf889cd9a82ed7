#pragma once
// What the one-way platforms and the coin-breakable one-way block share:
// the actor whose feet they follow (the last live member of a group, all of
// whose members get continuous collision) and, once per drawn frame, the
// choice between the solid animation (the feet level with or above the
// platform's line) and the pass-through one.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"
#include "game/behaviours/player/InheritedField.h"

namespace brisane {
class Group;
}

namespace scripts {

class OneWayLook : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;

    std::shared_ptr<brisane::Actor> _Player;
    double _PlayerFeetPosition = 0;
    std::string _PlatformSolid;
    std::string _PlatformPassThrough;
    bool _Colliding = false;

protected:
    // Follows the last live actor of the group's list and makes every live
    // one of them collide continuously. Nothing for a missing group.
    void followLastLiveOf(const std::shared_ptr<brisane::Group>& group);
    // Refreshes the feet (the followed actor's rounded top edge plus
    // `feetBelowTop`, while it is alive) and shows the solid animation when
    // `line` is at or below them, or "Colliding?" is set.
    void chooseLook(double feetBelowTop, double line);

    template <class C> static void declareLook(brisane::ScriptBuilder<C>& b)
    {
        b.attribute("Player", "_Player", own<C>(&OneWayLook::_Player))
            .attribute("Player Feet Position", "_PlayerFeetPosition", own<C>(&OneWayLook::_PlayerFeetPosition))
            .attribute("Platform Solid", "_PlatformSolid", own<C>(&OneWayLook::_PlatformSolid))
            .attribute("Platform Pass Through", "_PlatformPassThrough", own<C>(&OneWayLook::_PlatformPassThrough))
            .attribute("Colliding?", "_Colliding", own<C>(&OneWayLook::_Colliding));
    }
};

} // namespace scripts
