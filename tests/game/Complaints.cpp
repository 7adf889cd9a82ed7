#include "Complaints.h"

namespace game_test {

const std::vector<std::string_view>& complaintWords()
{
    static const std::vector<std::string_view> words = {
        "[Assets]",              // the asset loader: a picture or font it could not find
        "Could not",             // "Could not load: ", "Could not init Behavior: ", "Could not load scene: "...
        "Warning",               // "Warning: Behavior does not exist - ", a background not loaded...
        "Error",                 // "Error in <message> for behavior: ", "Error: ...", display-list errors
        "ERROR",                 // a shader's
        "Non-Existent",          // "Non-Existent Behavior ID (Init): "
        "does not exist",        // "Region does not exist.", "Layer ID: N does not exist"
        "Tried to create actor", // "... with null or invalid type."
        "uninitialized sound",   // "Trying to play uninitialized sound: "
        "No channels available", // a sound with no channel left
        "no glyphs",             // a font description that is not one
        "Null",                  // "Null Object Reference": a missing actor, region, sound or font used
        "Invalid",               // "Invalid Cast", "Invalid field:", "Invalid call", invalid directions and shapes
        "Illegal",               // "Illegal Grid, sizes cannot be 0."
        "Cannot",                // "Cannot open URL.", serialisation refusals
        "cannot",                // a save that cannot be written or moved aside
        "has no tile layer",     // "Layer N has no tile layer"
        "no background named",   // addBackground
        "must be attached",      // a mask without its entity
        "is missing",            // a data element or attribute missing
        "unsuppported",          // a joint type the engine does not know
        "null type",             // getActorsOfType
        "null shape",            // internalGetGroup
        "not loaded",            // a gamepad configuration
        "Refused",               // a save name refused
    };
    return words;
}

std::vector<std::string> complaints(const fw::TraceCapture& traces, const std::vector<std::string>& allowed)
{
    return complaints(traces.lines(), allowed);
}

std::vector<std::string> complaints(const std::vector<std::string>& lines, const std::vector<std::string>& allowed)
{
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        bool complaint = false;
        for (std::string_view word : complaintWords())
            if (line.find(word) != std::string::npos) complaint = true;
        for (const std::string& a : allowed)
            if (line.find(a) != std::string::npos) complaint = false;
        if (complaint) out.push_back(line);
    }
    return out;
}

} // namespace game_test
