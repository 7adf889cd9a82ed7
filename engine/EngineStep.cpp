// One fixed step of the current scene, its stages in their fixed order.

#include <box2d/b2_body.h>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/input/Input.h"
#include "engine/models/Actor.h"
#include "framework/display/Sprite.h"
#include "framework/tween/Actuate.h"

namespace brisane {

// Scripts can depend on the order of the stages: tweens, mouse, timed tasks, keys, update
// listeners, physics, regions, actors, transitions, scrolling and shaking. Without a scene, a step
// is only counted.
void Engine::update(double elapsed)
{
    ++stepCount;
    if (!scene) return;
    if (metObserver && !sceneMetNoted && behaviors) {
        sceneMetNoted = true;
        metObserver(*behaviors, Met::Seen); // the scene's own scripts: its scene plays
    }

    fw::Actuate::update();
    if (!NO_PHYSICS) updateScreenBounds();

    // Mouse, in scene pixels.
    const double x = int(Input::mouseX / SCALE);
    // Cut to whole scene pixels: at a SCALE of 2, a mouse position of 101 becomes 50. Movement
    // within one scene pixel therefore raises no moved event.
    const double y = int(Input::mouseY / SCALE);
    if (Input::mousePressed) {
        // The position is stored before the listeners run, so that they can read it.
        Script::mpx = x;
        Script::mpy = y;
        invokeListeners(whenMousePressedListeners);
    }
    if (Input::mouseReleased) {
        Script::mrx = x;
        Script::mry = y;
        invokeListeners(whenMouseReleasedListeners);
    }
    if (x != mx || y != my) {
        mx = x;
        my = y;
        invokeListeners(whenMouseMovedListeners);
        // The step in which the button goes down does not count as dragging.
        if (Input::mouseDown && !Input::mousePressed) invokeListeners(whenMouseDraggedListeners);
    }

    // Timed tasks: tasks added during the walk run in this step; removal
    // keeps the following task from being skipped, also when a task's own
    // body takes it (or a task before it) out of the list, as recycling its
    // actor does.
    for (size_t i = 0; i < tasks.size(); ++i) {
        auto task = tasks[i];
        // The follower is remembered before the task runs, because the task's body may change the
        // list.
        const auto next = i + 1 < tasks.size() ? tasks[i + 1] : nullptr;
        if (task && !task->done) task->update(STEP_SIZE);
        if (!task || task->done) {
            auto at = std::find(tasks.begin(), tasks.end(), task);
            if (at != tasks.end()) tasks.erase(at);
        }
        if (i < tasks.size() && tasks[i] == task) continue;
        // The task is gone or moved: go on with the one that followed it
        // (unsigned wrap-around before the first index is undone by ++i).
        auto at = next ? std::find(tasks.begin(), tasks.end(), next) : tasks.end();
        // Example: with tasks A, B and C, A finishes at index 0 and is erased. B is now at 0, i
        // wraps to the largest value, and ++i brings it back to 0, so B runs next. If the follower
        // is gone too, the same index is tried again.
        i = at != tasks.end() ? size_t(at - tasks.begin()) - 1 : i - 1;
    }

    if (hasKeyPressedListeners && whenKeyPressedListeners) {
        for (const auto& name : whenKeyPressedListeners->keys()) {
            bool pressed = Input::pressed(name), released = Input::released(name);
            if (pressed || released) {
                fw::Dynamic list = whenKeyPressedListeners->get(name);
                if (list.isArray()) invokeListeners3(list.asArray(), pressed, released);
            }
        }
        // Stays true through the update listeners, physics and the actor updates, and is cleared
        // after the actor walk. A scene without key listeners never sets it.
        keyPollOccurred = true;
    }

    invokeListeners2(whenUpdatedListeners, elapsed);

    if (!NO_PHYSICS) stepPhysics();
    updateRegions(elapsed);

    disableCollisionList.clear();
    collisionPairs.clear();
    updateSyncedAnimations(elapsed);

    if (!allActors.empty()) {
        // The camera offset is negative when the view has moved right or down: cameraX -200 at
        // SCALE 2 puts the left edge at 100. Without padding, an actor at 50 that is 40 wide ends
        // at 90 and is off screen.
        const double left = -cameraX / SCALE, top = -cameraY / SCALE;
        allActors.forEach([&](int, std::shared_ptr<Actor>& a) {
            if (!a || a->dead || a->recycled) return;
            // An actor in mode 0 whose body is missing or disabled counts as off screen wherever
            // it is.
            bool testable = a->physicsMode > 0 || (a->body && a->body->IsEnabled());
            bool onScreen = testable && a->colX + a->cacheWidth >= left - paddingLeft &&
                            a->colY + a->cacheHeight >= top - paddingTop &&
                            a->colX < left + screenWidth + paddingRight &&
                            a->colY < top + screenHeight + paddingBottom;
            a->isOnScreenCache = onScreen;
            // In mode 0 an enabled body is enough for an update, even off screen. In other modes
            // the actor must be on screen, always simulated or on the HUD. Recycling on leaving
            // the screen is tested first and wins over those exceptions.
            if (a->physicsMode == 0) {
                if (a->body) {
                    if (a->killLeaveScreen && !onScreen) recycleActor(a);
                    else if (a->body->IsEnabled() || a->alwaysSimulate || a->isHUD) a->innerUpdate(elapsed, false);
                }
            } else {
                if (a->killLeaveScreen && !onScreen) recycleActor(a);
                else if (onScreen || a->alwaysSimulate || a->isHUD) a->innerUpdate(elapsed, false);
            }
            // Actors found dead stop handling collisions only after the whole walk, not in the
            // middle of it.
            if (a->dead) disableCollisionList.push_back(a);
        });
    }
    keyPollOccurred = false;
    for (auto& a : disableCollisionList)
        if (a) a->handlesCollisions = false;

    updateAnimatedTiles(elapsed);

    // The enter transition advances only when no leave transition is active.
    if (leave && leave->isActive()) leave->update(elapsed);
    else if (enter && enter->isActive()) enter->update(elapsed);

    scrollLayers(elapsed);
    if (!NO_PHYSICS && DEBUG_DRAW && debugLayer) {
        debugLayer->x = cameraX;
        debugLayer->y = cameraY;
    }

    if (isShaking) {
        // The timer counts by the fixed step size, not by elapsed.
        shakeTimer -= STEP_SIZE;
        if (shakeTimer <= 0) {
            stopShakingScreen();
        } else if (master) {
            const double s = shakeIntensity;
            const double r1 = random(), r2 = random();
            // Shifts the picture by up to the intensity times the screen size either way. With
            // intensity 0.01, width 640 and a random value of 0.75 this is -6.4 + 9.6 = 3.2. The
            // offset is set anew each step, so it does not build up.
            const double dx = -s * screenWidth + r1 * s * 2 * screenWidth;
            const double dy = -s * screenHeight + r2 * s * 2 * screenHeight;
            master->x = dx * SCALE;
            master->y = dy * SCALE;
        }
    }
}

} // namespace brisane
