#pragma once
// "Secret Credits", the hidden ending behind the prologue's secret way: two
// characters walk off left, then "(#_the_end_#)" shows and the backers'
// line glides in with its anchor actor (103). From then on any key loads
// the saved game and returns to the title menu (scene 44).

#include <string>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class G;
}

namespace scripts {

class SceneEvents_100 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_100, brisane::SceneScript)
public:
    static constexpr int LEADER = 93, CAMERA_TARGET = 94, FOLLOWER = 100, LINE_ANCHOR = 103;
    static constexpr int TITLE_FONT = 1659, HEADING_FONT = 1650, NAMES_SHADOW_FONT = 2101, NAMES_FONT = 2348;

    bool _Cutscene = false;   // the end: title shown, backers' line moving, keys accepted
    bool _ReadytoPlay = false; // the follower has been set walking

    void init() override;

    // The backers' names on one line.
    static const std::string& backerNames();

private:
    void drawCredits(brisane::G& g);
};

} // namespace scripts
