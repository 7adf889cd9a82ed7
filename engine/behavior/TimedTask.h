#pragma once
// A delayed or periodic call of a function, counted in the engine's fixed
// steps (never in wall-clock time). The engine updates every task of its
// list by the step length and drops the finished ones. A task bound to an
// actor ends when the actor is no longer alive and pauses with it; a task
// without one pauses with the game. A task that resumes the game after a
// pause it started (a door passage, an unlock) is marked `whilePaused`: it
// counts down whatever the pause of its actor or of the game, so a pausable
// actor can never keep the game paused for good.

#include <memory>

#include "framework/rt/Dynamic.h"
#include "framework/rt/Reflect.h"

namespace brisane {

class Actor;

class TimedTask : public fw::Object {
    FW_CLASS_INFO
public:
    fw::Dynamic toExecute;         // called with the task itself when it fires
    int interval = 0;              // ms before the first firing, and the period
    bool repeats = false;
    std::shared_ptr<Actor> actor;  // the actor the task is bound to, or null
    int timer = 0;                 // ms left until the next firing
    bool done = false;             // finished; the engine removes it
    bool whilePaused = false;      // counts down while its actor or the game is paused

    TimedTask(fw::Callable toExecute, int interval, bool repeats, std::shared_ptr<Actor> actor = nullptr);

    // Advances the task by `elapsed` ms and fires it when its timer reaches
    // 0 or below. The function may stop the task by setting `done`. A text
    // error raised by the function is traced and counts as a firing: a
    // one-shot task is done, a repeating one goes on.
    virtual void update(int elapsed);
};

} // namespace brisane
