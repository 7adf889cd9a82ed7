#pragma once
// A fault in one of the game's data files, reported with the file's name:
// "<file>: <what is wrong>". It is not a run-time text error, so readers that
// swallow missing optional items never swallow it, and it ends the start.

#include <stdexcept>
#include <string>

namespace brisane {

class DataFileError : public std::runtime_error {
public:
    DataFileError(const std::string& file, const std::string& text)
        : std::runtime_error(file.empty() ? text : file + ": " + text)
    {
    }
};

} // namespace brisane
