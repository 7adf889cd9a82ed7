#pragma once
// The sample's scene logic: the coin counter and the key hints on the HUD,
// and the way to the next scene: the door region (ID 0) entered, or left
// when "Switch On Leaving" is on, or the enter key. The game attributes are
// saved before the switch and loaded again when a scene begins, so the
// coins go along (and survive a restart).

#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class Group;
class Scene;
} // namespace brisane

namespace scripts {

class Design_13_13_Showcase : public brisane::SceneScript {
    SCRIPT_CLASS(Design_13_13_Showcase, brisane::SceneScript)
public:
    static constexpr const char* SAVE_FILE = "showcase";

    std::shared_ptr<brisane::Scene> next;
    std::string counter = "Coins";
    std::shared_ptr<brisane::Group> enemies;
    std::string fade = "none";
    bool leaving = false;

    void init() override;
    // Saves the game attributes and switches to the next scene under a fade.
    void _customEvent_GoNext();

private:
    bool leavingScene = false;
};

} // namespace scripts
