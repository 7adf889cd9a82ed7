#pragma once
// What a scene must never trace while it plays: the engine's and the asset
// loader's failure reports (a class that could not be loaded or initialised,
// a behaviour, region, layer, actor type or sound that does not exist, a
// font without glyphs, a picture not found) and the script errors a listener
// walk, a timed task or a message traces as it goes on ("Null Object
// Reference", "Invalid Cast", "Invalid field:..."). The lines of a capture
// that carry one of them:
//
//     EXPECT_THAT(complaints(traces), testing::IsEmpty());

#include <string>
#include <string_view>
#include <vector>

#include "framework/rt/Trace.h"

namespace game_test {

// The words that mark a line as a complaint.
const std::vector<std::string_view>& complaintWords();

// The captured lines that carry a complaint word, less those that carry one
// of the `allowed` texts.
std::vector<std::string> complaints(const fw::TraceCapture& traces, const std::vector<std::string>& allowed = {});
// The same for lines of text (a program's output).
std::vector<std::string> complaints(const std::vector<std::string>& lines, const std::vector<std::string>& allowed = {});

} // namespace game_test
