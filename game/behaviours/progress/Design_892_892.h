#pragma once
// A temple door. It stays locked until the player has found enough cats:
// "up" in front of it with "Total Neko" at least "Cats Needed" unlocks it for
// good (its flag joins "Game List") while five cat figures appear beside it;
// "up" in front of an unlocked door opens it, saves and enters its room.
// Near the door a sign names the room, and a second one, while it is
// locked, tells how many cats it needs.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Region;
class Scene;
} // namespace brisane

namespace scripts {

class Design_892_892 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_892_892, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    std::shared_ptr<brisane::Region> _Doorregion;
    bool _Transitioning = false;
    double _CatsNeeded = 0;
    std::shared_ptr<brisane::Scene> _NextScene;
    std::string _Unlocked;
    double _RoomNumber = 0;
    std::shared_ptr<brisane::Actor> _Door;
    std::shared_ptr<brisane::Actor> _DoorBlock;
    double _CatLayer = 9;
    bool _UpDisplayed = false;
    std::shared_ptr<brisane::Actor> _EnterSymbol;

    void init() override;

private:
    bool unlocked() const;
    void createFigure(double offset);
    // The figure chain from its link `index` on (one figure a link).
    void figureLink(size_t index);
    void enter();
    bool playerNear();
};

} // namespace scripts
