#pragma once
// The run time's thrown text. Listener walks and the behaviour runtime catch
// only this type: anything else is a real fault and ends the program.

#include <stdexcept>
#include <string>

namespace fw {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& text) : std::runtime_error(text) {}
    const std::string text() const { return what(); }
};

// Thrown by checked handles when a null reference is used.
[[noreturn]] void throwNullObject();

} // namespace fw
