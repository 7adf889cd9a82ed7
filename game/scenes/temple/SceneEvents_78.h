#pragma once
// Temple Entrance (scene 78), between the world map and the temple hallway.
// Coming back out of the temple puts the player before the temple door,
// facing left; the greeter at the gate speaks by the cats found; region 0
// enters the hallway, region 1 saves and leads back to the map.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class G;
}

namespace scripts {

class SceneEvents_78 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_78, brisane::SceneScript)
public:
    bool _Selectable = false;

    void init() override;

private:
    void drawGateGreeting(brisane::G& g);
};

} // namespace scripts
