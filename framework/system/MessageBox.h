#pragma once
// The "Error" message box for errors that end the program.

#include <string>

namespace fw {

// Shows `text` in a message box captioned "Error" with one OK button and waits
// for it to close. Writes "Error: <text>" to standard error instead when
// YORVANE_ERRORBOX=stderr is set or no display can show the box.
void showErrorBox(const std::string& text);

} // namespace fw
