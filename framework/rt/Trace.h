#pragma once
// Trace output: "File:line: text" on standard output, through one sink that
// tests can replace to capture what was written.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct Pos {
    const char* file;
    int line;
};

using TraceSink = std::function<void(const std::string& line)>;

// Writes "<file>:<line>: <text>" and a line feed.
void trace(Pos pos, std::string_view text);

// Installs a sink; returns the one it replaces. An empty sink restores stdout.
TraceSink setTraceSink(TraceSink sink);

// Captures every trace line while it lives (tests).
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view needle) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    TraceSink previous_;
};

} // namespace fw
