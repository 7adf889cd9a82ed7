#pragma once
// "Opening Pt2", the prologue: the first stretch under the player's
// control. Two sky layers fade in and the sun sinks as the heroine's best x
// rises (the sun level); a floating guide gives hints once she has fallen
// into the pit (region 2) twice; region 1 is the secret way to the secret
// credits. From x 2100 the closing cutscene takes control, walks her off,
// fades in three more layers, records "Prologue Beat", saves and goes to
// the world map.

#include "engine/behavior/SceneScript.h"

namespace brisane {
class G;
}

namespace scripts {

class SceneEvents_79 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_79, brisane::SceneScript)
public:
    static constexpr int HEROINE = 19, LEAVER = 189, GUIDE = 192, SUN = 134, DROPPED = 170;
    static constexpr int SECRET_REGION = 1, COUNTED_REGION = 2;
    static constexpr double CUTSCENE_X = 2100;
    static constexpr int HINT_FONT = 1650;

    bool _Cutscene = false; // the closing cutscene has started
    double _SunLevel = 0;   // the heroine's best x / 20 below x 2100

    void init() override;

private:
    void startClosingCutscene();
    void drawHints(brisane::G& g);
};

} // namespace scripts
