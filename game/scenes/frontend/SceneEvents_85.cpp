/*
 * Plays a cutscene from two sources: fixed timers move the second character, and update listeners
 * follow the camera actor and the heroine. handOverWhenReached links the two halves: it compares
 * their positions until they meet, sets _ReadytoPlay and starts her walk. The flag then turns on
 * the listener that keeps the engine's camera on her, and her own x finally triggers the next
 * scene.
 */
#include "game/scenes/frontend/SceneEvents_85.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "framework/tween/Easing.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/frontend/StoryScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr double kSilentX = 200, kVolumePerPixel = 0.5 / 100; // full volume at x 400
constexpr const char* kPlainCamera = "Plain Camera";

// Gives 1, 0 or -1 for a positive, zero or negative gap.
int sideOf(double gap) { return (gap > 0) - (gap < 0); }
} // namespace

void SceneEvents_85::init()
{
    theEngine().unpause();
    withActor(HEROINE, [](Actor& a) { a.setAnimation("Idle Face BG Left"); });
    withActor(PASSER, [](Actor& a) { a.alpha = 0; });
    setGameAttribute(progress::Coin, 0);
    setGameAttribute(progress::Checkpoint, false);
    setGameAttribute(progress::PreviousTempleRoomNumber, 0);

    runLater(500, [] { loopMusic(story::OPENING_MUSIC, MUSIC_CHANNEL); });
    // The delays set the order, not the position in the code: at 8 s the character fades in at x
    // 700, at 9 s it starts walking right, and at 10 s it is put back to x 0 with that velocity
    // still set.
    runLater(8000, [] {
        withActor(PASSER, [](Actor& a) {
            a.setX(700);
            a.fadeTo(1, 0.5, fw::Dynamic(fw::Easing::get(fw::EaseCurve::Expo, fw::EaseMode::In)));
        });
    });
    runLater(10000, [] {
        withActor(BYSTANDER, [](Actor& a) { a.setAnimation("Facing BG Look Right"); });
        withActor(PASSER, [](Actor& a) { a.setX(0); });
    });
    runLater(9000, [] {
        withActor(PASSER, [](Actor& a) {
            a.setXVelocity(5);
            a.setAnimation("Walk Right");
        });
    });

    addWhenUpdatedListener(nullptr, [] {
        withActor(HEROINE, [](Actor& a) {
            if (a.getX() >= LEAVE_X) runLater(1000, [] { story::fadeToScene(story::PROLOGUE_SCENE, 1, 1); });
        });
        // Out of [0, 1] away from x 200 to 400; the channel keeps it in range.
        withActor(CAMERA, [](Actor& a) { setVolumeForChannel((a.getX() - kSilentX) * kVolumePerPixel, MUSIC_CHANNEL); });
    });
    addWhenDrawingListener(nullptr, [] {
        withActor(HEROINE, [](Actor& a) {
            // Waits for frame 4 of the turning animation before switching, so its earlier frames
            // are shown first.
            if (a.getAnimation() == "Idle Face BG" && a.getCurrentFrame() == 4) a.setAnimation("Idle Right");
        });
    });
    addWhenUpdatedListener(nullptr, [this] { handOverWhenReached(); });
    addWhenUpdatedListener(nullptr, [this] {
        if (!_ReadytoPlay) return;
        const auto heroine = getActor(HEROINE);
        if (!heroine || !heroine->isAlive()) return;
        theEngine().cameraFollow(heroine);
        // Her final walking speed is 15, which replaces the 10 set by handOverWhenReached.
        runLater(3000, [] { withActor(HEROINE, [](Actor& a) { a.setXVelocity(15); }); });
    });
}

void SceneEvents_85::handOverWhenReached()
{
    const auto camera = getActor(CAMERA), heroine = getActor(HEROINE);
    // The flag makes the hand-over happen once; afterwards each call returns here.
    if (_ReadytoPlay || !camera || !heroine || !camera->isAlive() || !heroine->isAlive()) return;
    // A camera that moves more than a pixel a step may never stand exactly on
    // her centre: passing her counts as reaching her.
    const int side = sideOf(camera->getXCenter() - heroine->getXCenter());
    // The first side seen is remembered. A camera starting on the left stores -1, and a jump of
    // the gap from -2 to 3 changes the side to 1, which counts as reached. A gap of exactly 0
    // counts at once, even on the first call.
    if (cameraSide_ == 0) cameraSide_ = side;
    if (side != 0 && side == cameraSide_) return;
    set(_ReadytoPlay, true);
    // The panning behaviour is stopped here, and she stands for three more seconds before walking.
    camera->disableBehavior(kPlainCamera);
    runLater(3000, [] {
        withActor(HEROINE, [](Actor& a) {
            a.setXVelocity(10);
            a.setAnimation("Walk Right");
        });
    });
}

const fw::ClassInfo& SceneEvents_85::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_85")
                                          .attribute("Cutscene", BR_MEMBER(_Cutscene))
                                          .attribute("Ready to Play", BR_MEMBER(_ReadytoPlay))
                                          .build();
    return info;
}

} // namespace scripts
