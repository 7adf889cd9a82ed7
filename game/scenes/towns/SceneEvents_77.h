#pragma once
// Onibaba Cave ("Onibaba Cave", scene 77). The heroine (actor 3) walks in
// from the right and stops beside the stop mark (actor 5), in front of
// Onibaba (actor 4). A two-row menu (panel 6, cursor 7 at y 80 or 110)
// offers a secret or the way out. Asking may bring an attack (a roll of 1
// in 1 to "Level"), which throws the heroine out to the map after a save;
// otherwise Onibaba tells a secret over 6 seconds and the stop mark comes
// 40 pixels closer. A heroine drawn below x 100 is pulled inside (scene 80)
// without a save. Leaving saves and returns to the map.

#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "framework/rt/Dynamic.h"
#include "game/scenes/towns/OnibabaSecrets.h"

namespace brisane {
class G;
class Sound;
} // namespace brisane

namespace scripts {

class SceneEvents_77 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_77, brisane::SceneScript)
public:
    static constexpr int HEROINE = 3, ONIBABA = 4, STOP_MARK = 5, PANEL = 6, CURSOR = 7;
    static constexpr int INSIDE_SCENE = 80;
    static constexpr double ASK_Y = 80, LEAVE_Y = 110;

    double _Level = 25;
    std::shared_ptr<brisane::Sound> _Music;
    bool _Choice = true;
    bool _LevelName = false;
    bool _LevelInfo = false;
    double _InformationNumber = 0;
    fw::ArrayPtr _InfoList = fw::newArray({fw::Dynamic(onibaba::outOfSecrets().firstLine)});
    std::string _FirstLine = "Test";
    std::string _SecondLine = "Test";
    double _NumberofItemsinList = 0;

    void init() override;

private:
    void buildSecrets();
    void deriveLevel();

    void drawFirstLine(brisane::G& g);
    void drawInvitation(brisane::G& g);
    void drawSecondLine(brisane::G& g);
    void updateHeroineWalk();
    void onDownKey(bool pressed);
    void onUpKey(bool pressed);
    void updateMenuPlacement();
    void onAction1Key(bool pressed);
    void updateFlee();
    void updateLure();

    void ask();
    void attack();
    void tellNothingMore();
    void tellSecret();
    void leave();
    bool menuActs(bool pressed);
};

} // namespace scripts
