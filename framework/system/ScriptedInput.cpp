/*
 * Reads a key script in full, checks each line, then hands out its events frame by frame. load
 * limits the size and passes the text to parse, which sorts the events by frame; due moves a
 * cursor through them, which works only because they are sorted. The cursor never goes back.
 */
#include "framework/system/ScriptedInput.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/system/KeyCodes.h"

namespace fw {

namespace {

bool wholeNumber(const std::string& s, int& out)
{
    // Both tests matter: "12x" stops before the end, and a number too large for int gives an
    // error.
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

int keyCode(const std::string& key)
{
    int code = 0;
    // Numbers win over key names: "5" is code 5, while the digit key 5 needs its code, 53.
    if (wholeNumber(key, code)) return code > 0 && code < 256 ? code : 0;
    const SDL_Keycode sdl = SDL_GetKeyFromName(key.c_str());
    return sdl == SDLK_UNKNOWN ? 0 : KeyCodes::fromSDL(sdl);
}

} // namespace

ScriptedInput ScriptedInput::parse(const std::string& text, const std::string& fileName)
{
    ScriptedInput input;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // Strips the carriage return of Windows line ends, which would otherwise stay on the key.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::string frame, action, key, extra;
        words >> frame >> action;
        // Takes the rest of the line, since key names may contain spaces, as in "Left Shift".
        std::getline(words >> std::ws, key);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(fileName + ":" + std::to_string(lineNo) + ": " + why);
        };
        KeyEvent e;
        if (!wholeNumber(frame, e.frame) || e.frame < 0) fail("expected a frame number of 0 or more, got \"" + frame + "\"");
        if (action != "down" && action != "up") fail("expected \"down\" or \"up\", got \"" + action + "\"");
        e.down = action == "down";
        if (key.empty()) fail("missing key");
        e.code = keyCode(key);
        if (e.code == 0) fail("unknown key \"" + key + "\"");
        input.events_.push_back(e);
    }
    // Lines may stand in any frame order; an unstable sort could swap a down and an up of one
    // frame.
    std::stable_sort(input.events_.begin(), input.events_.end(),
                     [](const KeyEvent& a, const KeyEvent& b) { return a.frame < b.frame; });
    return input;
}

ScriptedInput ScriptedInput::load(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw std::runtime_error(path + ": a folder, not an input script");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the input script");
    // Security check: read no more than a script may hold (a device such as
    // /dev/zero never ends).
    std::string text(MAX_BYTES + 1, '\0');
    // A short file sets failbit here, so only badbit is tested, and gcount tells the real length.
    // The one byte asked beyond the limit reveals a file that is too large.
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad()) throw std::runtime_error(path + ": cannot read the input script");
    text.resize(size_t(in.gcount()));
    if (text.size() > MAX_BYTES)
        throw std::runtime_error(path + ": larger than an input script may be (" + std::to_string(MAX_BYTES) + " bytes)");
    return parse(text, path);
}

std::vector<ScriptedInput::KeyEvent> ScriptedInput::due(int frame)
{
    // With events at 3, 3 and 7, due(3) gives two, due(3) again none, and due(8) skips the 7.
    std::vector<KeyEvent> out;
    while (next_ < events_.size() && events_[next_].frame < frame) ++next_; // missed frames are dropped
    while (next_ < events_.size() && events_[next_].frame == frame) out.push_back(events_[next_++]);
    return out;
}

} // namespace fw
