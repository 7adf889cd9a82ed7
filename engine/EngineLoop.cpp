// The fixed-step frame loop: real time in, whole 10 ms steps out.

#include "engine/Engine.h"
#include "engine/graphics/transitions/Transition.h"
#include "framework/system/Clock.h"

namespace brisane {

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
    while (acc > STEP_SIZE) {
        update(STEP_SIZE);
        acc -= STEP_SIZE;
        if (inputUpdate) inputUpdate();
    }
    lastTime = currTime;
    draw();
}

void Engine::update(double /*elapsed*/)
{
    ++stepCount;
    if (!scene) return;
}

void Engine::draw() {}

void Engine::enterScene()
{
    if (enter && !enter->isComplete()) {
        enter->start();
        if (leave) leave->cleanup();
    }
    leave = nullptr;
}

} // namespace brisane
