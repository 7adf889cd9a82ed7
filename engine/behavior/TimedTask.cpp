/*
 * Counts a task down by the elapsed time it is given, calls its function when the time is up, and
 * describes the class to the reflection layer so that scripts can read and set its fields.
 */
#include "engine/behavior/TimedTask.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "framework/rt/Trace.h"

namespace brisane {

TimedTask::TimedTask(fw::Callable toExecute, int interval, bool repeats, std::shared_ptr<Actor> actor)
    : toExecute(std::move(toExecute.value)), interval(interval), repeats(repeats), actor(std::move(actor)),
      timer(interval), done(false)
{
}

void TimedTask::update(int elapsed)
{
    // Tested before the pause and the timer, so a task whose actor has died ends even during a
    // pause and does not fire again.
    if (actor && !actor->isAlive()) {
        done = true;
        return;
    }
    if (!whilePaused && (actor ? actor->isPaused() : Engine::paused)) return;
    timer -= elapsed;
    if (timer > 0) return;
    // Keeps the task alive through the call, which may drop the last reference.
    const std::shared_ptr<Object> self = weak_from_this().lock();
    try {
        toExecute(fw::Conv<TimedTask*>::to(this));
    } catch (const fw::ScriptError& e) {
        fw::trace(fw::Pos{"TimedTask", __LINE__}, e.what());
    }
    // A `done` set by the function itself stops a repeating task too.
    done = done || !repeats;
    // Adding the interval instead of resetting the timer keeps the overshoot, so the rhythm does
    // not drift. With interval 25 and steps of 10, it fires at 30 with -5 left, restarts from 20
    // and fires again at 50.
    if (repeats) timer += interval;
}

const fw::ClassInfo& TimedTask::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<TimedTask>("com.brisane.behavior.TimedTask", &fw::Object::staticClassInfo())
            .ctor<fw::Callable, int, bool, std::shared_ptr<Actor>>()
            .field("toExecute", &TimedTask::toExecute)
            .field("interval", &TimedTask::interval)
            .field("repeats", &TimedTask::repeats)
            .field("actor", &TimedTask::actor)
            .field("timer", &TimedTask::timer)
            .field("done", &TimedTask::done)
            .field("whilePaused", &TimedTask::whilePaused)
            .method("update", &TimedTask::update)
            .build();
    return info;
}

} // namespace brisane
