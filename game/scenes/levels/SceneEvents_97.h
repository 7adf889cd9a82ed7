#pragma once
// Boss04 V2 Intro: in the trigger zone the player is frozen and the boss
// speaks three lines, chosen by the bones carried and by whether it was met
// before. 7 s later the fight starts with three bones or more; with fewer the
// meeting is recorded, saved, and the game returns to the world map.

#include <string>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class G;
}

namespace scripts {

class SceneEvents_97 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_97, brisane::SceneScript)
public:
    bool _CutsceneStarted = false;
    bool _DisplayMessage = false;
    bool _DisplayMessage2 = false;
    bool _DisplayMessage3 = false;

    void init() override;

private:
    void trigger();
    void drawSpeech(brisane::G& g);
};

} // namespace scripts
