/*
 * Builds one line from a position and a text and hands it to a process-wide sink, or to stdout
 * while that sink is empty.
 */
#include "framework/rt/Trace.h"
#include "framework/rt/ScriptError.h"

#include <cstdio>
#include <vector>

namespace fw {

namespace {
TraceSink& sink()
{
    static TraceSink s;
    return s;
}
} // namespace

void throwNullObject() { throw ScriptError("Null Object Reference"); }

void trace(Pos pos, std::string_view text)
{
    std::string line;
    line.reserve(text.size() + 32);
    line += pos.file;
    line += ':';
    line += std::to_string(pos.line);
    line += ": ";
    line += text;
    // A sink gets the line without the line feed.
    if (auto& s = sink()) {
        s(line);
        return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

TraceSink setTraceSink(TraceSink s)
{
    TraceSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

TraceCapture::TraceCapture()
{
    previous_ = setTraceSink([this](const std::string& l) { lines_.push_back(l); });
}

// Captures must end in reverse order of creation, since each puts back the sink it found.
TraceCapture::~TraceCapture() { setTraceSink(std::move(previous_)); }

bool TraceCapture::contains(std::string_view needle) const
{
    for (const auto& l : lines_)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

} // namespace fw
