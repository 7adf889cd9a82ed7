/*
 * Runs the game as a child process in a temporary folder of its own and gathers what it leaves
 * there: output, errors, state hash, class log and save. play() prepares the folder and the
 * environment, starts the program, waits for it and reads the text files into a ProgramRun. That
 * object owns the folder and deletes it when destroyed, so the save can be read only while the run
 * is alive. The queries work on the captured text, and the assertion helpers turn them into
 * messages for the tests.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "Complaints.h"
#include "framework/system/Files.h"
#include "framework/system/SharedObject.h"

extern char** environ;

namespace fs = std::filesystem;

namespace game_test {

namespace {

// A file that gives no text counts as empty, so a run that ended before writing its hash or class
// log can still be examined.
std::string textOf(const fs::path& p) { return fw::Files::readText(p.string()).value_or(""); }

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// This process's environment without the program's test hooks, then `set`.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& set)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(set.begin(), set.end(), [&](const auto& kv) { return kv.first == name; });
        // Hooks set in the shell that runs the tests would change the run, so they are dropped
        // unless the caller sets them.
        if (!replaced && !name.starts_with("YORVANE_")) env.push_back(entry);
    }
    for (const auto& [name, value] : set) {
        // A later pair replaces an earlier one of the same name: with YORVANE_FRAMES given as 20
        // and then as "ten", the program sees only "ten". The "=" in the prefix spares longer
        // names that begin alike.
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(name + "="); });
        env.push_back(name + "=" + value);
    }
    return env;
}

} // namespace

int SaveFile::count(const char* list, const std::string& entry) const
{
    const fw::Dynamic l = get(list);
    // -1 tells a missing list from a list without the entry, which gives 0.
    if (!l.isArray()) return -1;
    const auto& a = *l.asArray();
    return int(std::count_if(a.begin(), a.end(), [&](const fw::Dynamic& e) { return e.toString() == entry; }));
}

fs::path ProgramRun::saveFileIn(const fs::path& saveFolder) { return saveFolder / (std::string(SAVE_NAME) + ".sol"); }

SaveFile readSave(const fs::path& saveFolder)
{
    // The storage folder is a setting shared by the whole process, so it points at this run's
    // saves only around the one getLocal call.
    fw::SharedObject::setStorageFolder(saveFolder.string());
    auto so = fw::SharedObject::getLocal(ProgramRun::SAVE_NAME);
    fw::SharedObject::setStorageFolder("");
    if (so->state() != fw::SharedObject::State::Loaded) return {};
    return SaveFile{so->data};
}

fs::path levelInput(int sceneID)
{
    return fs::path(YORVANE_TEST_DATA) / "game/levels" / (std::to_string(sceneID) + ".input");
}

fs::path levelSave(int sceneID)
{
    return fs::path(YORVANE_TEST_DATA) / "game/levels" / (std::to_string(sceneID) + ".sol");
}

ProgramRun ProgramRun::play(const Options& options)
{
    // The process ID keeps test processes running side by side apart, the counter the runs within
    // one: the third run of process 4321 uses yorvane-run-4321-3.
    static std::atomic<int> counter{0};
    ProgramRun r;
    r.folder_ = fs::temp_directory_path() /
                ("yorvane-run-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // An earlier process with the same ID may have left its folder behind, and its save must not
    // be taken for this run's.
    fs::remove_all(r.folder_);
    r.saves = r.folder_ / "saves";
    fs::create_directories(r.saves);
    // The program gets a copy to write on, so the starting save stays as it was for other tests.
    if (!options.save.empty()) fs::copy_file(options.save, r.saveFile());
    const fs::path out = r.folder_ / "out", err = r.folder_ / "err", hash = r.folder_ / "hash",
                   classes = r.folder_ / "classes";

    // Defaults come first and the caller's pairs after them, so that a test can override any of
    // these. At 10 ms a frame, 1500 frames are 15 seconds of game time.
    std::vector<std::pair<std::string, std::string>> set = {
        {"SDL_VIDEODRIVER", "dummy"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"YORVANE_FIXED_STEP_MS", "10"},
        {"YORVANE_FRAMES", std::to_string(options.frames)},
        {"YORVANE_SAVE_DIR", r.saves.string()},
        {"YORVANE_STATE_HASH", hash.string()},
        {"YORVANE_CLASS_LOG", classes.string()},
    };
    // Made absolute because the child starts in the run's folder, where a relative path would lead
    // elsewhere.
    if (!options.input.empty()) set.push_back({"YORVANE_INPUT", fs::absolute(options.input).string()});
    set.insert(set.end(), options.env.begin(), options.env.end());
    const std::vector<std::string> env = environmentWith(set);
    // These pointers lead into the strings of env, which must stay unchanged until the program is
    // spawned.
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    // Spawned, not forked: nothing runs in the child but the program.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, r.folder_.c_str());
    char* argv[] = {const_cast<char*>(YORVANE_EXE), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, YORVANE_EXE, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so errno is not consulted here.
    if (spawned != 0) {
        r.err = std::string("could not start ") + YORVANE_EXE + ": " + std::strerror(spawned);
        return r;
    }
    // A signal can interrupt the wait before the child has ended; then it is waited for again.
    while (::waitpid(pid, &r.status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by a signal has no exit code and gets -1; the raw status is kept for the
    // failure message.
    r.code = WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1;
    r.out = textOf(out);
    r.err = textOf(err);
    r.hash = textOf(hash);
    // "<class> made|seen|touched", one a line.
    for (const std::string& line : linesOf(textOf(classes))) {
        // "scripts.SceneEvents_44 seen" is split at index 22 into the class name and "seen". A
        // line without a space is all name and is recorded with an empty mark.
        const size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        r.classes.push_back(name);
        r.met[name] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return r;
}

ProgramRun::ProgramRun(ProgramRun&& o) noexcept
    : status(o.status), code(o.code), out(std::move(o.out)), err(std::move(o.err)), hash(std::move(o.hash)),
      classes(std::move(o.classes)), met(std::move(o.met)), saves(std::move(o.saves)), folder_(std::exchange(o.folder_, {}))
{
}

ProgramRun& ProgramRun::operator=(ProgramRun&& o) noexcept
{
    if (this != &o) {
        // The folder held so far goes first, since nothing would remember it once folder_ is
        // overwritten.
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
        status = o.status;
        code = o.code;
        out = std::move(o.out);
        err = std::move(o.err);
        hash = std::move(o.hash);
        classes = std::move(o.classes);
        met = std::move(o.met);
        saves = std::move(o.saves);
        // The source is left with an empty folder_, so its destructor does not delete the folder
        // that now belongs here.
        folder_ = std::exchange(o.folder_, {});
    }
    return *this;
}

ProgramRun::~ProgramRun()
{
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // must not leave a destructor.
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::vector<int> ProgramRun::scenes() const
{
    // The scene a run starts in is not announced as a switch: from the splash (18) to the title,
    // the list begins with 44.
    std::vector<int> ids;
    const std::string mark = "Switching to scene ";
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1))
        ids.push_back(std::atoi(out.c_str() + at + mark.size()));
    return ids;
}

std::vector<std::string> ProgramRun::complaints(const std::vector<std::string>& allowed) const
{
    // Output lines come before error lines, so the order of complaints across the two is not the
    // order in time.
    std::vector<std::string> lines = linesOf(out);
    for (std::string& line : linesOf(err)) lines.push_back(std::move(line));
    return game_test::complaints(lines, allowed);
}

bool ProgramRun::made(const std::string& dottedName) const
{
    // The binary search needs the names sorted; they are kept in the order the class log lists
    // them.
    return std::binary_search(classes.begin(), classes.end(), dottedName);
}

bool ProgramRun::seen(const std::string& dottedName) const
{
    // A touched class counts as seen too.
    auto it = met.find(dottedName);
    return it != met.end() && (it->second == "seen" || it->second == "touched");
}

bool ProgramRun::touched(const std::string& dottedName) const
{
    auto it = met.find(dottedName);
    return it != met.end() && it->second == "touched";
}

SaveFile ProgramRun::save() const { return readSave(saves); }

fs::path levelFile(const std::string& name, const char* extension)
{
    return fs::path(YORVANE_TEST_DATA) / "game/levels" / (name + extension);
}

const ProgramRun& replayOnce(const std::string& name, int frames)
{
    // The first call for a name decides the frame count; later calls get that same run whatever
    // they ask for. Map entries never move, so the returned references hold, and the folders stay
    // until the process ends.
    static std::map<std::string, ProgramRun> runs;
    auto it = runs.find(name);
    if (it == runs.end())
        it = runs.emplace(name, ProgramRun::play({.input = levelFile(name, ".input"), .save = levelFile(name, ".sol"),
                                                  .frames = frames}))
                 .first;
    return it->second;
}

testing::AssertionResult playedCleanly(const ProgramRun& run, const std::vector<int>& scenes,
                                       const std::vector<std::string>& allowed)
{
    // The exit is judged first, since a crashed run would also show wrong scenes. An empty scene
    // list leaves the order unchecked.
    if (!run.exitedCleanly())
        return testing::AssertionFailure() << "the program ended with status " << run.status << ":\n" << run.err;
    const std::vector<std::string> complained = run.complaints(allowed);
    if (!complained.empty())
        return testing::AssertionFailure() << "it complained: " << testing::PrintToString(complained) << "\n" << run.out;
    if (!scenes.empty() && run.scenes() != scenes)
        return testing::AssertionFailure() << "it switched to the scenes " << testing::PrintToString(run.scenes())
                                           << ", not " << testing::PrintToString(scenes) << "\n" << run.out;
    return testing::AssertionSuccess();
}

testing::AssertionResult backOnTheMap(const ProgramRun& run, const char* square)
{
    const SaveFile save = run.save();
    if (!save.data) return testing::AssertionFailure() << "no save to read at " << run.saveFile();
    const std::string cutscene = save.get("Cutscene").toString();
    if (cutscene != "Blank")
        return testing::AssertionFailure() << "the map did not play \"" << cutscene << "\" to its end";
    // A null square leaves the figure's place unchecked.
    if (square && save.get("Previous Scene").toString() != square)
        return testing::AssertionFailure() << "the figure stands on \"" << save.get("Previous Scene").toString()
                                           << "\", not \"" << square << "\"";
    return testing::AssertionSuccess();
}

std::set<std::string> listedClasses(std::initializer_list<const char*> files)
{
    // A file that cannot be opened adds no names.
    std::set<std::string> names;
    for (const char* file : files) {
        std::ifstream in(fs::path(YORVANE_TEST_DATA) / "game" / file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find(' ')));
    }
    return names;
}

std::set<std::string> showcaseClasses()
{
    std::set<std::string> out;
    pugi::xml_document doc;
    // If the XML does not load the set stays empty, and entries without a class attribute are
    // passed over.
    if (doc.load_file((fs::path(YORVANE_SHOWCASE_DIR) / "assets/data/behaviors.xml").c_str()))
        for (const pugi::xml_node& b : doc.document_element().children())
            if (b.attribute("class")) out.insert(b.attribute("class").value());
    return out;
}

} // namespace game_test
