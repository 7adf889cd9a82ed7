// The map's path reveals: the figure and the pause menu stop, the pieces
// change in steps 2 s apart, and the last step records the area's flag and
// saves before control returns.

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/map/MapPieces.h"
#include "game/scenes/map/SceneEvents_24.h"

namespace scripts {

namespace {

constexpr const char* kPauseOnMap = "Pause On Map";
constexpr double kStepMs = 2000;
constexpr double kShakeIntensity = 0.005, kShakeSeconds = 1.0;
constexpr int kMapChannel = 3;

void run(const std::vector<map::RevealAction>& actions)
{
    using K = map::RevealAction::Kind;
    for (const map::RevealAction& a : actions) {
        switch (a.kind) {
        case K::Sound:
            brisane::Script::playSound(brisane::Script::getSound(a.id));
            break;
        case K::Shake:
            brisane::Script::startShakingScreen(kShakeIntensity, kShakeSeconds);
            break;
        case K::Fade:
            if (const auto piece = brisane::Script::getActor(a.id)) piece->fadeTo(a.value, a.seconds);
            break;
        case K::Camera:
            if (const auto piece = brisane::Script::getActor(a.id)) brisane::Script::theEngine().cameraFollow(piece);
            break;
        case K::FollowOn:
            if (const auto figure = brisane::Script::getActor(SceneEvents_24::FIGURE))
                figure->enableBehavior(behavior_name::CameraFollowPlayer);
            break;
        case K::Shift:
            map::apply(a.move);
            break;
        }
    }
}

} // namespace

void SceneEvents_24::startReveal(const map::Reveal& reveal)
{
    setGameAttribute(progress::Cutscene, "Blank");
    set(_PlayingCutscene, true);
    run(reveal.early);
    if (const auto figure = getActor(FIGURE)) {
        figure->disableBehavior(behavior_name::EightWayMovement);
        if (reveal.holdsCamera) figure->disableBehavior(behavior_name::CameraFollowPlayer);
    }
    disableBehaviorForScene(kPauseOnMap);
    run(reveal.start);
    runLater(reveal.delayMs, [this, &reveal] { runRevealStep(reveal, 0); });
}

void SceneEvents_24::runRevealStep(const map::Reveal& reveal, std::size_t step)
{
    if (step < reveal.steps.size()) {
        run(reveal.steps[step]);
        runLater(kStepMs, [this, &reveal, step] { runRevealStep(reveal, step + 1); });
        return;
    }
    // The last step. The flag goes in once: a reveal played again (its
    // save interrupted, or an old save) does not grow the list.
    if (!progress::listHas(progress::GameList, reveal.flag)) progress::append(progress::GameList, reveal.flag);
    for (const map::Move& m : reveal.after) map::apply(m);
    saveGame(progress::SaveFile, [this](bool) { endPathReveal(); });
}

void SceneEvents_24::endPathReveal()
{
    loopSoundOnChannel(getSound(MAP_MUSIC), kMapChannel);
    if (const auto figure = getActor(FIGURE)) {
        figure->enableBehavior(behavior_name::EightWayMovement);
        figure->enableBehavior(behavior_name::CameraFollowPlayer);
    }
    enableBehaviorForScene(kPauseOnMap);
    set(_PlayingCutscene, false);
}

} // namespace scripts
