#pragma once
// Whole-file reading and writing, file times and folders.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class Files {
public:
    // The whole file, or nullopt when it is missing or unreadable.
    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path);
    static std::optional<std::string> readText(const std::string& path);
    // Last modification time in milliseconds since 1970, or nullopt when the file is missing.
    static std::optional<int64_t> modificationTime(const std::string& path);
    // The folder holding the executable, ending in a separator; empty when unknown.
    static std::string executableFolder();
    // Makes `path` the working directory; false when that fails.
    static bool setWorkingDirectory(const std::string& path);
    // The working directory the program was started in: the one before the
    // first setWorkingDirectory, else the current one.
    static std::string startFolder();
    // `path` made whole against startFolder() when it is relative.
    static std::string fromStartFolder(const std::string& path);
    // Writes the file as a whole: a reader sees the old or the new content, never a part.
    // False with `error` set on failure (the old content then stays).
    static bool writeAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static bool writeAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
};

} // namespace fw
