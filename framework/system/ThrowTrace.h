#pragma once
// Call stacks for uncaught-error reports.

namespace fw {

class ThrowTrace {
public:
    // Writes the current call stack to standard error after a "Call stack:"
    // line. Writes only that line where stacks are not available.
    static void print(const void* thrownObject = nullptr);
};

} // namespace fw
