#pragma once
// An actor that reacts to hits the way the bosses do: touched by an actor
// of type 282 or 635 it shows "Injured" (and "Alive" again once "Injured"
// reaches its fifth frame) and makes the scene's actor 24 flash three times
// in the hitter's colour, 500 ms on and 500 ms off.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_771 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_771, brisane::ActorScript)
public:
    void init() override;

private:
    void listenForHit(int hitterType, int color);
    // One step of the flash on actor 24: tinted on even steps, cleared on
    // odd ones; each queues the next until the sixth.
    void flash(int color, int step);
};

} // namespace scripts
