#pragma once
// A talking lantern that boasts in two speech bubbles on a 12-second cycle and taunts while the game is paused.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2393 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2393, brisane::ActorScript)
public:
    std::string _SpeechUnder;
    std::string _SpeechOver;

private:
    // The one-shot lines of one cycle, timed from now.
    void startCycle(bool first);

    void init() override;
};

} // namespace scripts
