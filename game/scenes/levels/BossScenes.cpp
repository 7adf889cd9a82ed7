/*
 * Gives the boss scenes ready-made steps that mostly work by starting timers or returning a
 * function to run later. What those closures need is therefore captured by value or held in shared
 * pointers, since the caller's arguments are gone by then. Actors are looked up by id when a step
 * runs, not when it is scheduled.
 */
#include "game/scenes/levels/BossScenes.h"

#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/Engine.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr int kFootArena = 34;
constexpr int kFoot = 23, kFootProp = 24;
constexpr int kDropped = 860;
constexpr double kFlashMs = 100;

struct Debris {
    int type;
    double x, y, direction;
};
constexpr Debris kDebris[] = {{106, 280, 10, 97}, {110, 290, 10, 90}, {108, 260, 10, 86}};
constexpr double kDebrisPush = 20;

// Runs one stage and schedules the next with the index raised by one. The shared pointers keep the
// list and the callback alive from timer to timer. Three colours run at about 0, 100 and 200 ms,
// and the last tint stays unless its colour is 0.
void flashStage(int actorID, std::shared_ptr<const std::vector<int>> colours, size_t stage,
                std::shared_ptr<const std::function<void(int)>> after)
{
    withActor(actorID, [&](Actor& a) {
        if (const int c = (*colours)[stage]) a.setFilter(Script::createTintFilter(c, 1));
        else a.clearFilters();
    });
    // An empty std::function would throw when called, hence the test.
    if (*after) (*after)(int(stage));
    if (stage + 1 < colours->size())
        Script::runLater(kFlashMs, [actorID, colours, stage, after] { flashStage(actorID, colours, stage + 1, after); });
}
} // namespace

std::function<void()> leaveBossCutscene(const std::string& beatenFlag, const std::string& cutscene)
{
    return [beatenFlag, cutscene] {
        if (progress::listHas(progress::GameList, beatenFlag)) return;
        const fw::Dynamic waiting = Script::getGameAttribute(progress::Cutscene);
        // The type is tested before the value is read as a string. A different waiting key does
        // not stop the clear: it is replaced and the exit counted.
        if (waiting.isString() && waiting.asString() == cutscene) return;
        Script::setGameAttribute(progress::Cutscene, cutscene);
        progress::addTo(progress::ExitCount, 1);
    };
}

void cutToScene(int sceneID) { Script::switchScene(sceneID, nullptr, Script::createCrossfadeTransition(0)); }

void fadeToScene(int sceneID, double outSeconds, double inSeconds, int colour)
{
    Script::switchScene(sceneID, Script::createFadeOut(outSeconds, colour), Script::createFadeIn(inSeconds, colour));
}

void disableBehaviours(int actorID, std::initializer_list<const char*> names)
{
    // Capturing an initializer_list copies the view and not the names, so the lambda has to run
    // before this call returns.
    withActor(actorID, [names](Actor& a) {
        for (const char* name : names) a.disableBehavior(name);
    });
}

void fixCamera(int playerID, int targetID)
{
    // The follow behaviour goes off first, or it could pull the camera back to the player.
    disableBehaviours(playerID, {behavior_name::CameraFollowPlayer});
    if (auto target = Script::getActor(targetID)) Script::theEngine().cameraFollow(target);
}

void holdAtMost(int actorID, double y)
{
    withActor(actorID, [y](Actor& a) {
        // y grows downwards: with a limit of 100, an actor at 90 is left alone and one at 120 goes
        // back to 100. Its sideways speed is kept.
        if (a.getY() <= y) return;
        a.setY(y);
        a.setYVelocity(0);
    });
}

// The timers all start now and do not wait for one another, so each delay is measured from this
// call.
void startFootArrival(int lookUpPlayer)
{
    Script::runLater(1000, [] { Script::startShakingScreen(0.01, 3); });
    Script::runLater(3000, [lookUpPlayer] {
        if (lookUpPlayer >= 0) withActor(lookUpPlayer, [](Actor& a) { a.setAnimation("Look Up Right"); });
        withActor(kFootProp, [](Actor& a) { a.setX(240); });
        for (const Debris& d : kDebris) {
            Script::createRecycledActor(Script::getActorType(d.type), d.x, d.y, Script::MIDDLE);
            // This has to follow the creation directly, as it takes whichever actor was created
            // last.
            if (auto piece = Script::getLastCreatedActor()) piece->applyImpulseInDirection(d.direction, kDebrisPush);
        }
    });
    Script::runLater(4000, [] { withActor(kFoot, [](Actor& a) { a.setYVelocity(40); }); });
    Script::runLater(4500,
                     [] { Script::createRecycledActor(Script::getActorType(kDropped), 220, 100, Script::FRONT); });
    Script::runLater(7000, [] { cutToScene(kFootArena); });
}

void flashStages(int actorID, std::initializer_list<int> colours, std::function<void(int)> after)
{
    flashStage(actorID, std::make_shared<const std::vector<int>>(colours), 0,
               std::make_shared<const std::function<void(int)>>(std::move(after)));
}

} // namespace scripts
