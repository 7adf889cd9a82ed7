#pragma once
// Temple Gold Cat Copy (scene 115): the same room after the gift. The cat says
// goodbye, and the exit saves and leads back to the world map.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace brisane {

class G;
} // namespace brisane

namespace scripts {

class SceneEvents_115 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_115, brisane::SceneScript)
public:
    void init() override;

private:
    void drawCatLine(brisane::G& g);

};

} // namespace scripts
