/*
 * Reads the time from one process-wide state: an installed source when it holds one, else the
 * steady clock's whole milliseconds since a stored start.
 */
#include "framework/system/Clock.h"

#include <chrono>

namespace fw {

namespace {
using Steady = std::chrono::steady_clock;
struct State {
    Steady::time_point start = Steady::now();
    std::function<int()> source;
};
State& state()
{
    static State s;
    return s;
}
} // namespace

int Clock::now()
{
    State& s = state();
    if (s.source) return s.source();
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - s.start).count());
}

std::function<int()> Clock::setSource(std::function<int()> source)
{
    // The start stays as it was, so removing a source resumes the earlier count.
    auto old = std::move(state().source);
    state().source = std::move(source);
    return old;
}

void Clock::reset()
{
    state().source = nullptr;
    state().start = Steady::now();
}

} // namespace fw
