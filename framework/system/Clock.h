#pragma once
// The framework's millisecond timer. Real time since the clock started by
// default; tests and the fixed-step hook replace the source.

#include <functional>

namespace fw {

class Clock {
public:
    static int now();                                   // whole milliseconds from the source
    // Installs a source; returns the one it replaces. An empty source means real time.
    static std::function<int()> setSource(std::function<int()> source);
    static void reset();                                // real time again, counting from now
};

// Whole milliseconds since the start (the framework's getTimer).
inline int getTimer() { return Clock::now(); }

} // namespace fw
