#pragma once
// What the contact hazards and small actor scripts share: the type-or-group
// match of a touched actor, the player's death pose, the handler that puts
// a touching player in it, and the keeping of a piece simulated until it
// leaves the screen.

#include "engine/behavior/ActorScript.h"
#include "game/behaviours/player/InheritedField.h"

namespace scripts {

// The actor's type or its group is the same object as `typeOrGroup` (or
// equal by the run time's comparison). False for no actor.
bool isTypeOrGroup(const fw::Dynamic& typeOrGroup, brisane::Actor* other);

// The player's death pose: "Death" shown, flung at 210 degrees with speed 20,
// its movement behaviours off ("Camera Follow Player" first when `camera`),
// "Death" shown again. The actor stays alive.
void putInDeathPose(brisane::Actor& player, bool camera = false);

// Registers on the script's actor the handler that puts a player (group 0)
// touching it in its death pose, while the carrying actor is on screen.
void killPlayerOnContact(brisane::ActorScript& script);

// Registers on the script's actor a step that keeps it (and its body)
// simulated wherever it is and has it removed once it is off screen.
void simulateUntilOffScreen(brisane::ActorScript& script);

// The scripts of the debris pieces that a breaking block and a boss throw
// out: simulated wherever they are, removed once off screen.
class DebrisPiece : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;

    double _FadeTime = 0; // carried as data only

    void init() override { simulateUntilOffScreen(*this); }

    template <class C> static void declareDebris(brisane::ScriptBuilder<C>& b)
    {
        b.attribute("Fade Time", "_FadeTime", own<C>(&DebrisPiece::_FadeTime));
    }
};

} // namespace scripts
