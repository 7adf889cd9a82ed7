// Engine: the timed-task list. The engine's step updates the tasks and drops
// the finished ones; scene loading empties the list.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/behavior/TimedTask.h"

namespace brisane {

void Engine::addTask(const std::shared_ptr<TimedTask>& task) { tasks.push_back(task); }

void Engine::removeTask(const std::shared_ptr<TimedTask>& task)
{
    auto it = std::find(tasks.begin(), tasks.end(), task);
    if (it != tasks.end()) tasks.erase(it);
}

} // namespace brisane
