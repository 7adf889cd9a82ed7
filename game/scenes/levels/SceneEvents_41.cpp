/*
 * Watches the height of actor 32 and turns a landing on it into the win. An update listener sets
 * actors 35 and 36 moving once the target is below y 260; a collision listener on actor 1 accepts
 * the hit only below y 340, then records, saves and changes scene.
 */
#include "game/scenes/levels/SceneEvents_41.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kLander = 1, kTarget = 32, kMusic = 1611, kFestival = 84;
constexpr double kDropsBelow = 260, kLowBelow = 340;

double yOfTarget()
{
    // A y of 0 fails both height tests, so without a target nothing moves and nothing is won.
    double y = 0;
    withActor(kTarget, [&y](Actor& a) { y = a.getY(); });
    return y;
}
} // namespace

void SceneEvents_41::init()
{
    setOffscreenTolerance(0, 0, getSceneHeight(), getSceneWidth());
    resetCoins();
    loopMusic(kMusic);
    addWhenUpdatedListener(nullptr, [] {
        if (yOfTarget() <= kDropsBelow) return;
        for (int id : {36, 35}) withActor(id, [](Actor& a) { a.setYVelocity(100); });
    });
    addCollisionListener(getActor(kLander), [](const std::shared_ptr<brisane::Collision>& c) {
        const auto target = getActor(kTarget);
        if (!target || c->otherActor != target || yOfTarget() <= kLowBelow) return;
        if (!c->thisFromBottom || !c->otherFromTop) return;
        // The flag goes in before saveGame() so that the save contains it, and a repeated win adds
        // no second entry.
        if (!progress::listHas(progress::GameList, "Boss 04 Beat")) pushBeatenFlag("Boss 04 Beat");
        // Paused through the fade; the festival unpauses as it starts.
        saveGame(progress::SaveFile, [](bool) {
            pause();
            fadeToScene(kFestival, 5, 2, WHITE);
        });
    });
}

const fw::ClassInfo& SceneEvents_41::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_41").build();
    return info;
}

} // namespace scripts
