#pragma once
// The families of small actor-type scripts whose members differ only in the
// actor type they belong to. Each ActorEvents_<type> of a family derives
// from its family here and adds nothing but its registration.

#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

// Doors, chests and the like: "Open" once a player touches them.
class OpensOnPlayerContact : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;
    void init() override { addCollisionListener(actor, openOnPlayerContact(this)); }
};

// Pictures of the pause menus: gone at their first update once the game runs.
class PausePicture : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;
    void init() override { addWhenUpdatedListener(nullptr, recycleSelfWhenUnpaused(this)); }
};

// Actors that keep moving and updating off screen.
class AlwaysSimulated : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;
    void init() override { alwaysSimulate(*this); }
};

// Actors that keep moving off screen until they have left it for good.
class GoneOnceOffScreen : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;
    void init() override { simulateUntilOffScreen(*this); }
};

// Screen pictures that stay fixed on the screen for a while, then go.
template <int DelayMs> class ShownOnScreenFor : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;
    void init() override
    {
        actor->anchorToScreen();
        runLater(DelayMs, recycleSelfOnTimer(this), actor);
    }
};

// Figures that look toward the player: "Left" when the player's centre is
// more than 40 px left of theirs, "Right" when more than 40 px right,
// "Centre" otherwise. With several players, the last in the group decides.
class FacesThePlayer : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;
    void init() override;
};

// Actors that bob: down at 0.5 from 1 s on, up at 0.5 half a second later,
// and so on, each half a second.
class Bobbing : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;
    void init() override;
};

} // namespace scripts
