#pragma once
// Temple Gold Cat (scene 113): the golden cat offers its gift. Touching the gift
// records "Dudu Costume", saves and leads to the Reward Screen.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class Collision;
class G;
} // namespace brisane

namespace scripts {

class SceneEvents_113 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_113, brisane::SceneScript)
public:
    void init() override;

private:
    void drawCatLine(brisane::G& g);
    void takeGoldCatGift(const std::shared_ptr<brisane::Collision>& c);
};

} // namespace scripts
