/*
 * Runs a walk-in and a small menu with no state of its own beyond the actors. The keeper's
 * animation name sets his speed and the marker's position sets where he stops, so choosing an
 * option steers him by changing those two. The cursor's y is the selection: the arrow keys step it
 * and the action key compares it with the row positions.
 */
#include "game/scenes/towns/SceneEvents_75.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/towns/TownScenes.h"

namespace scripts {

namespace {
constexpr int kMusic = 1641;
constexpr const char* kVisited = "Visited Futakuchi";
constexpr double kWalkSpeed = 10;
// With rows at 50, 80 and 110, down works from 50 and 80 but not from 110, and up works from 110
// and 80 but not from 50.
constexpr double kDownWhileAtMost = 100, kUpWhileAtLeast = 60;
constexpr double kMarkerAheadX = 400;
constexpr double kDanceFloorDelayMs = 1000;
} // namespace

void SceneEvents_75::init()
{
    unpause();
    if (const auto keeper = getActor(KEEPER)) keeper->setAnimation("Walk Right");
    loopSoundOnChannel(getSound(kMusic), MUSIC_CHANNEL);
    // Recorded once; later visits find the flag and add nothing.
    if (!progress::listHas(progress::GameList, kVisited)) progress::append(progress::GameList, kVisited);

    addWhenUpdatedListener(nullptr, [this] { paceRecordStoreKeeper(); });
    addKeyStateListener("down", [this](bool pressed) { moveMenuCursorDown(pressed); });
    addKeyStateListener("up", [this](bool pressed) { moveMenuCursorUp(pressed); });
    addKeyStateListener("action1", [this](bool pressed) { chooseRecordStoreOption(pressed); });
}

void SceneEvents_75::paceRecordStoreKeeper()
{
    const auto keeper = getActor(KEEPER);
    const auto marker = getActor(STOP_MARKER);
    if (!keeper || !marker) return;
    paceByAnimation(keeper, {{"Walk Right", kWalkSpeed}, {"Walk Left", -kWalkSpeed}});
    // The walk can overshoot, so he is put back exactly on the marker. The test is strict, so
    // standing on it does not trigger again, and walking left from it is not stopped.
    if (keeper->getX() > marker->getX()) {
        keeper->setXVelocity(0);
        keeper->setX(marker->getX());
        keeper->setAnimation("Idle Right");
    }
}

void SceneEvents_75::moveMenuCursorDown(bool pressed)
{
    // A key release also reaches this listener and is dropped, as are presses during a scene
    // change.
    if (!pressed || isTransitioning()) return;
    stepCursor(getActor(CURSOR), MENU_ROW, [](double y) { return y <= kDownWhileAtMost; });
}

void SceneEvents_75::moveMenuCursorUp(bool pressed)
{
    if (!pressed || isTransitioning()) return;
    stepCursor(getActor(CURSOR), -MENU_ROW, [](double y) { return y >= kUpWhileAtLeast; });
}

void SceneEvents_75::chooseRecordStoreOption(bool pressed)
{
    const auto cursor = getActor(CURSOR);
    if (!pressed || isTransitioning() || !cursor) return;
    // Exact comparison works only while the cursor stands precisely on a row, so the row constants
    // and the cursor's step must be changed together.
    if (cursor->getY() == SOUND_TEST_Y) {
        fadeOutSoundOnChannel(MUSIC_CHANNEL, 2.0);
        switchWithCircles(SOUND_TEST_SCENE, 1, 1);
    }
    if (cursor->getY() == DANCE_FLOOR_Y) {
        // Moving the marker to 400 lets the keeper walk on; left where it was, it would stop him
        // again at once.
        if (const auto marker = getActor(STOP_MARKER)) marker->setX(kMarkerAheadX);
        if (const auto keeper = getActor(KEEPER)) keeper->setAnimation("Walk Right");
        runLater(kDanceFloorDelayMs, [] {
            fadeOutSoundOnChannel(MUSIC_CHANNEL, 1.8);
            switchWithCircles(DANCE_FLOOR_SCENE, 2, 2);
        });
    }
    if (cursor->getY() == LEAVE_Y) {
        if (const auto keeper = getActor(KEEPER)) keeper->setAnimation("Walk Left");
        // Sound and scene change wait for the save's callback, which does not look at the result.
        saveGame(progress::SaveFile, [](bool) {
            fadeOutSoundOnChannel(MUSIC_CHANNEL, 2.0);
            switchWithCircles(MAP_SCENE, 2, 2);
        });
    }
}

const fw::ClassInfo& SceneEvents_75::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_75").build();
    return info;
}

} // namespace scripts
