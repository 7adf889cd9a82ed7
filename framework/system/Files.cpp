/*
 * Reads whole files in binary, replaces them by way of a temporary file, and resolves relative
 * paths against the folder the program began in. Failed reads come back as nullopt, failed writes
 * as false with an optional reason. The start folder is one process-wide string filled by
 * setWorkingDirectory, so the first change of folder must go through it for later lookups to find
 * the old one.
 */
#include "framework/system/Files.h"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fw {

namespace fs = std::filesystem;

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set badbit, so an empty file gives an empty vector,
    // not nullopt.
    if (in.bad()) return std::nullopt;
    return data;
}

std::optional<std::string> Files::readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<int64_t> Files::modificationTime(const std::string& path)
{
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count();
}

std::string Files::executableFolder()
{
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string folder(base);
    SDL_free(base);
    return folder;
}

namespace {
std::string& rememberedStart()
{
    static std::string folder;
    return folder;
}
} // namespace

bool Files::setWorkingDirectory(const std::string& path)
{
    // Recorded before the move and then kept: started in /a and moved to /b, then /c, startFolder
    // still gives /a.
    if (rememberedStart().empty()) rememberedStart() = startFolder();
    std::error_code ec;
    fs::current_path(path, ec);
    return !ec;
}

std::string Files::startFolder()
{
    if (!rememberedStart().empty()) return rememberedStart();
    std::error_code ec;
    const fs::path now = fs::current_path(ec);
    return ec ? std::string() : now.string();
}

std::string Files::fromStartFolder(const std::string& path)
{
    const fs::path p(path);
    if (path.empty() || p.is_absolute()) return path;
    const std::string start = startFolder();
    return start.empty() ? path : (fs::path(start) / p).string();
}

bool Files::writeAtomic(const std::string& path, const std::string& text, std::string* error)
{
    return writeAtomic(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

bool Files::writeAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error) *error = "Could not write \"" + path + "\": " + why;
        return false;
    };
    // The temporary file sits beside the target, so the rename stays inside one folder and can
    // swap the names in one step.
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return fail(std::strerror(errno));
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fflush hands the C buffer to the system, and the sync below then forces it to disk; the
    // other order would sync without the buffered bytes.
    ok = ok && std::fflush(f) == 0;
#if defined(_WIN32)
    ok = ok && _commit(_fileno(f)) == 0;
#else
    ok = ok && fsync(fileno(f)) == 0;
#endif
    // Saved before fclose, which can change errno.
    const int err = errno;
    // fclose stands first so that the file is closed even after an earlier failure.
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (!ok) {
        fs::remove(temp, ec);
        return fail(std::strerror(err ? err : EIO));
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec.message());
    }
    return true;
}

} // namespace fw
