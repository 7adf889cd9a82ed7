#include "framework/system/SharedObject.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "framework/rt/Reflect.h"
#include "framework/rt/Serializer.h"
#include "framework/rt/Trace.h"
#include "framework/system/Files.h"

namespace fw {

namespace fs = std::filesystem;

namespace {
// Longest accepted name: leaves room for the ".sol.corrupt" suffix in a
// 255-byte file name.
constexpr size_t kMaxName = 200;

std::string& folderOverride()
{
    static std::string folder;
    return folder;
}

std::string sysError() { return std::strerror(errno); }

// Writes `text` to `file` and forces it to disk.
void writeDurably(const fs::path& file, const std::string& text)
{
#ifdef _WIN32
    FILE* f = _wfopen(file.c_str(), L"wb");
#else
    FILE* f = std::fopen(file.c_str(), "wb");
#endif
    if (!f) throw ScriptError("Could not create \"" + file.string() + "\": " + sysError());
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0;
#ifdef _WIN32
    ok = ok && _commit(_fileno(f)) == 0;
#else
    ok = ok && fsync(fileno(f)) == 0;
#endif
    std::string why = ok ? std::string() : sysError();
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        why = sysError();
    }
    if (!ok) throw ScriptError("Could not write \"" + file.string() + "\": " + why);
}

// Makes a rename inside `dir` durable (POSIX; Windows commits it itself).
void syncFolder([[maybe_unused]] const fs::path& dir)
{
#ifndef _WIN32
    int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// Copies the save at `path` to <path>.bak the way a save is written: into
// <path>.bak.tmp, forced to disk, then renamed over the old backup, which
// stays whole until the new one is complete. A backup that cannot be made
// is traced; the save goes on without it.
void keepBackup(const std::string& path)
{
    const std::string backup = path + ".bak", tmp = backup + ".tmp";
    std::error_code ec;
    try {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        if (!in || in.bad()) throw ScriptError("Could not read \"" + path + "\": " + sysError());
        writeDurably(tmp, std::move(all).str());
        fs::rename(tmp, backup, ec);
        if (ec) throw ScriptError("Could not replace \"" + backup + "\": " + ec.message());
    } catch (const ScriptError& e) {
        fs::remove(tmp, ec);
        trace(Pos{"SharedObject", __LINE__},
              "Could not keep a backup of \"" + path + "\" (" + e.what() + "); the previous backup stays");
    }
}

// The file that stands where `folder`, or a folder above it, should be;
// empty when there is none (the folder exists, or can be made).
std::string fileInTheWay(const std::string& folder)
{
    for (fs::path p(folder); !p.empty(); p = p.parent_path()) {
        std::error_code ec;
        const fs::file_status st = fs::status(p, ec);
        if (!ec && fs::exists(st)) return fs::is_directory(st) ? std::string() : p.string();
        if (p == p.parent_path()) break;
    }
    return {};
}

} // namespace

bool SharedObject::isValidName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxName || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-'))
            return false;
    return true;
}

void SharedObject::setStorageFolder(const std::string& folder) { folderOverride() = folder; }

std::string SharedObject::storageFolder()
{
    if (!folderOverride().empty()) return folderOverride();
    // Relative to the folder the program was started in, not the one it moved to.
    if (const char* env = std::getenv("YORVANE_SAVE_DIR"); env && *env) return Files::fromStartFolder(env);
    static const std::string pref = [] {
        std::string out;
        if (char* p = SDL_GetPrefPath("Brisane", "Yorvane")) {
            out = p;
            SDL_free(p);
        } else {
            trace(Pos{"SharedObject", __LINE__}, std::string("No folder for save files: ") + SDL_GetError());
        }
        return out;
    }();
    return pref;
}

SharedObject::SharedObject(std::string name, State state) : data(newAnon()), name_(std::move(name)), state_(state) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name)
{
    if (!isValidName(name)) {
        trace(Pos{"SharedObject", __LINE__}, "Refused save name \"" + name +
                                                 "\": a save name may hold only letters, digits, \"_\", \".\" and \"-\"");
        return std::make_shared<SharedObject>(name, State::Refused);
    }
    auto so = std::make_shared<SharedObject>(name, State::NoFile);
    std::string folder = storageFolder();
    if (!folder.empty()) {
        so->path_ = (fs::path(folder) / (name + ".sol")).string();
        if (const std::string file = fileInTheWay(folder); !file.empty()) {
            so->state_ = State::Unreadable;
            trace(Pos{"SharedObject", __LINE__}, "Save folder \"" + folder + "\" is no folder: \"" + file +
                                                     "\" is a file; save " + name + " is not read");
        } else {
            so->open();
        }
    }
    return so;
}

namespace {

// The object a save file holds; null with the reason in `why` when the file
// cannot be read or decoded, and null with no reason when it is empty.
AnonPtr readSave(const std::string& path, std::string& why)
{
    std::error_code ec;
    std::string text;
    if (!fs::is_regular_file(path, ec)) {
        why = "not a file";
        return nullptr;
    }
    if (std::ifstream in{path, std::ios::binary}) {
        std::ostringstream all;
        all << in.rdbuf();
        if (in.bad()) {
            why = "read error";
            return nullptr;
        }
        text = std::move(all).str();
    } else {
        why = "cannot be opened";
        return nullptr;
    }
    if (text.empty()) return nullptr; // an empty file holds nothing
    try {
        Dynamic v = Unserializer::run(text);
        if (v.kind() != Kind::Anon) throw ScriptError("the save holds a " + std::string(kindName(v.kind())) + ", not an object");
        return v.asAnon();
    } catch (const ScriptError& e) {
        why = e.what();
        return nullptr;
    }
}

// A name beside `path` for an unreadable save that no earlier one holds:
// "<path>.corrupt", then "<path>.corrupt-2" and on; empty when all are taken.
std::string freshCorruptName(const std::string& path)
{
    std::error_code ec;
    for (int i = 1; i <= 999; ++i) {
        std::string name = path + ".corrupt";
        if (i > 1) name.append("-").append(std::to_string(i));
        if (!fs::exists(fs::symlink_status(name, ec))) return name;
    }
    return {};
}

} // namespace

void SharedObject::open()
{
    std::error_code ec;
    if (!fs::exists(path_, ec)) return; // no save yet

    std::string why;
    if (AnonPtr read = readSave(path_, why)) {
        data = std::move(read);
        state_ = State::Loaded;
        return;
    }
    if (why.empty()) return; // an empty file holds nothing

    state_ = State::Unreadable;
    trace(Pos{"SharedObject", __LINE__}, "Could not unserialize SharedObject: " + name_);
    // Keep the unreadable save for repair: move it aside, never over an
    // earlier one.
    const std::string aside = freshCorruptName(path_);
    if (aside.empty()) ec = std::make_error_code(std::errc::file_exists);
    else fs::rename(path_, aside, ec);
    if (ec) {
        keepOut_ = true;
        trace(Pos{"SharedObject", __LINE__}, "Save file \"" + path_ + "\" is unreadable (" + why +
                                                 ") and could not be moved aside (" + ec.message() +
                                                 "): it will not be overwritten");
    } else {
        trace(Pos{"SharedObject", __LINE__},
              "Save file \"" + path_ + "\" is unreadable (" + why + "); moved to \"" + aside + "\"");
    }
    // The previous save, kept by the last flush, stands in for it.
    const std::string backup = path_ + ".bak";
    if (!fs::exists(backup, ec)) return;
    std::string backupWhy;
    if (AnonPtr read = readSave(backup, backupWhy)) {
        data = std::move(read);
        state_ = State::Restored;
        trace(Pos{"SharedObject", __LINE__}, "Loaded the backup \"" + backup + "\" of save " + name_ + " instead");
    } else if (!backupWhy.empty()) {
        trace(Pos{"SharedObject", __LINE__}, "The backup \"" + backup + "\" is unreadable too (" + backupWhy + ")");
    }
}

void SharedObject::flush()
{
    if (state_ == State::Refused) throw ScriptError("Refused save name \"" + name_ + "\"");
    if (path_.empty()) throw ScriptError("No folder for save files");
    if (keepOut_)
        throw ScriptError("The unreadable save file \"" + path_ + "\" could not be moved aside and is kept as it is");
    if (!data) data = newAnon();
    std::string text = Serializer::run(Dynamic(data));

    const fs::path file(path_);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw ScriptError("Could not create the save folder \"" + file.parent_path().string() + "\": " + ec.message());

    fs::path tmp = path_ + ".tmp";
    try {
        writeDurably(tmp, text);
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
    if (fs::exists(file, ec)) keepBackup(path_);
    fs::rename(tmp, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        throw ScriptError("Could not replace \"" + path_ + "\": " + ec.message());
    }
    syncFolder(file.parent_path());
}

const ClassInfo& SharedObject::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<SharedObject>("SharedObject", &Object::staticClassInfo())
                                      .property("data", &SharedObject::dataValue)
                                      .method("flush", &SharedObject::flush)
                                      .staticMethod("getLocal", &SharedObject::getLocal)
                                      .build();
    return info;
}

} // namespace fw
