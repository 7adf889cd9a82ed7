/*
 * Stateless helpers for scene scripts: a scene switch, a guarded cursor step and a walking speed
 * picked by animation.
 */
#include "game/scenes/towns/TownScenes.h"

#include <string>

#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"

namespace scripts {

using brisane::Script;

void switchWithCircles(int sceneID, double leaveSeconds, double enterSeconds)
{
    constexpr int kBlack = 0;
    Script::switchScene(sceneID, Script::createCircleOut(leaveSeconds, kBlack),
                        Script::createCircleIn(enterSeconds, kBlack));
}

void stepCursor(const std::shared_ptr<brisane::Actor>& cursor, double by, const std::function<bool(double)>& mayMove)
{
    if (!cursor) return;
    const double y = cursor->getY();
    // The test sees the y before the step: a cursor at 100 moving by 30 is judged on 100, so
    // limits must name the row being left.
    if (!mayMove(y)) return;
    cursor->setY(y + by);
    Script::playSound(Script::getSound(by > 0 ? CURSOR_DOWN_SOUND : CURSOR_UP_SOUND));
}

void paceByAnimation(const std::shared_ptr<brisane::Actor>& walker, std::initializer_list<Pace> paces)
{
    if (!walker) return;
    const std::string animation = walker->getAnimation();
    // Order matters only for a repeated animation name, where the earlier pace wins.
    for (const Pace& p : paces)
        if (animation == p.animation) {
            walker->setXVelocity(p.xVelocity);
            return;
        }
}

} // namespace scripts
