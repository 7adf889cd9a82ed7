/*
 * Plays a short scene from positions and timers, with two flags as one-time latches. `step` runs
 * on each update: it loops the fall until the heroine passes `LANDED_Y`, which starts the
 * companion's walk, and the companion passing `ARRIVED_X` then starts the fade. Timed steps look
 * their actors up again when they run.
 */
#include "game/scenes/frontend/SceneEvents_101.h"

#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/scenes/frontend/StoryScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr const char* kFall = "Fall Right";
constexpr int kFallLoopEnd = 29, kFallLoopStart = 4;
constexpr int kNextAtlases[] = {9, 11};
} // namespace

void SceneEvents_101::init()
{
    withActor(COMPANION, [](Actor& a) { a.makeAlwaysSimulate(); });
    withActor(HEROINE, [](Actor& a) { a.setAnimation(kFall); });
    addWhenUpdatedListener(nullptr, [this] { step(); });
}

void SceneEvents_101::step()
{
    const auto heroine = getActor(HEROINE), companion = getActor(COMPANION);
    if (heroine && heroine->isAlive()) {
        // Frames 4 to 29 repeat however long the fall lasts; the first frames are shown once. The
        // animation is checked too, as a frame number alone could belong to another one.
        if (heroine->getCurrentFrame() == kFallLoopEnd && heroine->getAnimation() == kFall)
            heroine->setCurrentFrame(kFallLoopStart);
        // Clearing `_Falling` makes the landing happen once; otherwise each update below the line
        // would queue the timers again.
        if (heroine->getY() > LANDED_Y && _Falling) {
            heroine->disableBehavior(behavior_name::CameraFollowPlayer);
            heroine->setAnimation("Idle Right");
            set(_Falling, false);
            runLater(500, [] {
                withActor(HEROINE, [](Actor& a) { a.setAnimation("Idle Face BG Right"); });
                for (int atlas : kNextAtlases) loadAtlas(atlas);
            });
            runLater(2000, [] {
                withActor(COMPANION, [](Actor& a) {
                    a.setAnimation("Walk Right");
                    a.setXVelocity(5);
                });
            });
        }
    }
    if (companion && companion->isAlive() && companion->getX() > ARRIVED_X && _Ruvako) {
        set(_Ruvako, false);
        companion->setAnimation("Idle Right");
        companion->setXVelocity(0);
        // The fade starts one second after the arrival and the heroine turns away at three, so she
        // walks off while the picture is already fading.
        runLater(1000, [] { story::fadeToScene(story::FESTIVAL_SCENE, 4, 4); });
        runLater(3000, [] {
            withActor(HEROINE, [](Actor& a) {
                a.setAnimation("Walk Left");
                a.setXVelocity(-3);
            });
        });
    }
}

const fw::ClassInfo& SceneEvents_101::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_101")
                                          .attribute("Falling", BR_MEMBER(_Falling))
                                          .attribute("Ruvako", BR_MEMBER(_Ruvako))
                                          .attribute("countdown", BR_MEMBER(_countdown))
                                          .build();
    return info;
}

} // namespace scripts
