#pragma once
// A cat that stops the player with warnings and, rarely, opens the way.

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
} // namespace brisane

namespace scripts {

class ActorEvents_2140 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2140, brisane::ActorScript)
public:
    double _Warning = 0;
    bool _TheCatSpeaks = false;
    double _Speech = 0;
    bool _FirstTime = true;

private:
    // Pushes her back, takes her controls and angers the watchers.
    void hold(brisane::Actor& heroine);
    // Ends the warning and gives her controls back.
    void release(brisane::Actor& heroine);

    void init() override;
};

} // namespace scripts
