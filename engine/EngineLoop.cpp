// The fixed-step frame loop: real time in, whole 10 ms steps out.

#include "engine/Engine.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "framework/system/Clock.h"

namespace brisane {

// Turns the real time between frames into fixed engine steps, then draws once. onUpdate adds the
// time since the last frame to `acc`, at most 200 ms so that a long pause does not cause a flood
// of steps, and moves scene transitions on. postUpdate uses up `acc` step by step and leaves the
// rest for the next frame.
void Engine::onUpdate(fw::Event*)
{
    double currTime = fw::getTimer();
    double elapsed = currTime - lastTime;
    if (elapsed >= 200) elapsed = 200;
    acc += elapsed;
    elapsedTime = elapsed;

    if (leave) {
        if (tweenFrameUpdate) tweenFrameUpdate();
        if (leave->isComplete()) {
            leave->deactivate();
            enterScene();
        }
    } else if (enter && enter->isComplete()) {
        enter->deactivate();
        enter->cleanup();
        enter = nullptr;
    }
    postUpdate(currTime);
}

void Engine::postUpdate(double currTime)
{
    // With 10 ms steps, 35 ms gives three steps and leaves 5; exactly 10 ms waits for the next
    // frame.
    while (acc > STEP_SIZE) {
        update(STEP_SIZE);
        acc -= STEP_SIZE;
        if (inputUpdate) inputUpdate();
    }
    lastTime = currTime;

    // Once per frame: animation bitmaps, removal of the dead, drawing matrices.
    if (!allActors.empty()) {
        allActors.forEach([this](int, std::shared_ptr<Actor>& a) {
            if (!a || (a->physicsMode == 0 && !a->body)) return;
            if (a->currAnimation && a->currAnimation->needsBitmapUpdate()) a->currAnimation->updateBitmap();
            if (a->dead || a->dying) {
                removeActor(a);
            } else if (a->updateMatrix || a->resetOrigin) {
                a->updateDrawingMatrix();
                a->updateMatrix = false;
                a->resetOrigin = false;
            } else if (a->smoothMove && (a->drawX != a->realX || a->drawY != a->realY)) {
                // Without a forced update, the matrix is rebuilt only while the drawn position
                // differs from the real one.
                a->updateDrawingMatrix();
            }
        });
    }
    draw();
}


} // namespace brisane
