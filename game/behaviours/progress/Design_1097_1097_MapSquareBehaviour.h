#pragma once
// One square of a room map. The square of the room a player stands in
// flashes and its room is recorded as visited in "Level Specific List"; a
// visited room's square stays solid for the rest of the level. A doorway
// square turns solid while a player stands in it and records nothing.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Region;
}

namespace scripts {

class Design_1097_1097_MapSquareBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1097_1097_MapSquareBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    std::shared_ptr<brisane::Region> _Room;
    bool _NotDoorway = true;

    void init() override;

private:
    // The room's key: the text form of the region.
    std::string roomKey() const;
    bool visited() const;
};

} // namespace scripts
