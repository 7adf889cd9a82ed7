#pragma once
// Named save stores. getLocal(name) reads the file <name>.sol in the save
// folder into `data`; flush() writes `data` back. Every open reads the file
// afresh.
//
// Saving is crash-safe: the text goes to <name>.sol.tmp, is flushed to disk,
// the previous save is copied to <name>.sol.bak (through <name>.sol.bak.tmp,
// so the old backup stays whole until the new one is), and the new file is
// renamed over the old one. A save that cannot be decoded is moved to
// <name>.sol.corrupt (or .corrupt-2 and on: an earlier one is never
// overwritten), its backup is read in its place, and the open says so in
// state().

#include <memory>
#include <string>

#include "framework/rt/Dynamic.h"
#include "framework/rt/Object.h"

namespace fw {

class SharedObject : public Object {
    FW_CLASS_INFO
public:
    enum class State {
        NoFile,     // no save yet (or an empty file): data is empty
        Loaded,     // the save was read into data
        Unreadable, // a save exists but could not be read or decoded, nor its backup: data is empty
        Restored,   // the save could not be read; data holds its backup (<name>.sol.bak)
        Refused     // the name cannot be a file name: data is empty, flush fails
    };

    // Opens the store `name`. Never null.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);

    // Writes data to the save file. Throws ScriptError naming the file and
    // the fault when it cannot (the old save is then left as it was).
    void flush();

    AnonPtr data;
    State state() const { return state_; }
    const std::string& name() const { return name_; }
    // The save file's full path (empty for a refused name).
    const std::string& path() const { return path_; }

    // Letters, digits, "_", "." and "-" only, no "..", not empty.
    static bool isValidName(const std::string& name);

    // The save folder: setStorageFolder's, else $YORVANE_SAVE_DIR (a
    // relative one taken from the folder the program was started in), else
    // the platform's per-user folder for this game. A folder that is a file,
    // or lies under one, is traced at each open, and the open is Unreadable. An empty path clears the override.
    static void setStorageFolder(const std::string& folder);
    static std::string storageFolder();

    SharedObject(std::string name, State state);

private:
    Dynamic dataValue() const { return Dynamic(data); }
    void open();

    std::string name_;
    std::string path_;
    State state_;
    bool keepOut_ = false; // an unreadable save that could not be moved aside: never overwrite it
};

} // namespace fw
