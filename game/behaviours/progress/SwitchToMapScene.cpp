/*
 * Leaves for the world map and updates the progress attributes that go with a reached goal; the
 * three functions do not call each other, so the caller sets their order.
 */
#include "game/behaviours/progress/SwitchToMapScene.h"

#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/Transition.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

using brisane::Script;

namespace {
constexpr double kCircleSeconds = 2.0;
constexpr int kBlack = 0;
} // namespace

void switchToMapScene()
{
    Script::switchScene(MAP_SCENE, Script::createCircleOut(kCircleSeconds, kBlack),
                        Script::createCircleIn(kCircleSeconds, kBlack));
}

void recordFirstCompletion(const std::string& achievement, const std::string& cutscene)
{
    // The achievement is looked up but not added here, so this has to run before it enters "Game
    // List"; afterwards the goal no longer counts as a first completion.
    if (progress::listHas(progress::GameList, achievement)) return;
    Script::setGameAttribute(progress::Cutscene, cutscene);
    progress::addTo(progress::ExitCount, 1);
}

void clearCheckpoint()
{
    Script::setGameAttribute(progress::Checkpoint, false);
    Script::setGameAttribute(progress::PlayerX, 0);
    Script::setGameAttribute(progress::PlayerY, 0);
}

} // namespace scripts
