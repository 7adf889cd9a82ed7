#pragma once
// Key presses and releases played back at given frames, for reproducible runs.
//
// The file holds one event a line: "<frame> down|up <key>", where <key> is a
// key name as SDL names it ("Left", "Space", "A", "Return") or a key code
// number. Blank lines and lines starting with '#' are skipped. Frames count
// from 0, the first frame of the run; events of one frame keep file order.

#include <cstddef>
#include <string>
#include <vector>

namespace fw {

class ScriptedInput {
public:
    struct KeyEvent {
        int frame = 0;
        bool down = false;
        int code = 0; // the game's key code
    };

    // Reads the events of `text`; throws std::runtime_error naming `fileName`
    // and the line for anything malformed.
    static ScriptedInput parse(const std::string& text, const std::string& fileName);
    // The most bytes an input script may have.
    static constexpr size_t MAX_BYTES = size_t(1) << 20;

    // Reads the file at `path`; a missing file, a folder or a file of more
    // than MAX_BYTES is an error naming it.
    static ScriptedInput load(const std::string& path);

    // The events due at `frame`, in order; frames must be asked in increasing order.
    std::vector<KeyEvent> due(int frame);

    const std::vector<KeyEvent>& events() const { return events_; }

private:
    std::vector<KeyEvent> events_;
    size_t next_ = 0;
};

} // namespace fw
