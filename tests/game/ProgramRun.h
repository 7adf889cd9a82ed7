#pragma once
// The real program (build/game/yorvane) played headless as a child process
// from a replay of controls: no window and no sound (SDL_VIDEODRIVER and
// SDL_AUDIODRIVER "dummy"), fixed 10 ms frames (YORVANE_FIXED_STEP_MS=10), a
// fresh save folder of its own (YORVANE_SAVE_DIR) holding the starting save
// when there is one, the replay (YORVANE_INPUT), a frame limit
// (YORVANE_FRAMES), the state fingerprint (YORVANE_STATE_HASH) and the record
// of the script classes made, seen and touched (YORVANE_CLASS_LOG).
//
// A level's replay is `tests/data/game/levels/<scene ID>.input`, played from
// the save beside it, `<scene ID>.sol` (the game's save file, which the
// program keeps as "mySave.sol" in its save folder):
//
//   const ProgramRun run = ProgramRun::play({.input = levelInput(1), .save = levelSave(1), .frames = 6000});
//   ASSERT_TRUE(run.exitedCleanly()) << run.err;
//   EXPECT_THAT(run.complaints(), testing::IsEmpty());
//   EXPECT_THAT(run.scenes(), testing::ElementsAre(24, 1, 24));    // map, level, map
//   EXPECT_EQ(run.save().count("Game List", "Field 01 Beat"), 1);   // the save it left
//   EXPECT_TRUE(run.made("scripts.SceneEvents_1"));                 // a class the run made
//
// The save folder, and the files of the run, are removed when the
// ProgramRun goes; a chain of replays hands each run's save on with
// `.save = earlier.saveFile()`.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/rt/Dynamic.h"

namespace game_test {

// The game attributes of a save file, read as the framework reads them.
struct SaveFile {
    fw::AnonPtr data; // null: no such file, or one that does not load
    fw::Dynamic get(const char* name) const { return data ? data->fields.get(name) : fw::Dynamic(); }
    double number(const char* name) const { return get(name).toFloat(); }
    // How often `entry` stands in the list attribute `list`; -1 when that is no list.
    int count(const char* list, const std::string& entry) const;
};

class ProgramRun {
public:
    // The save file's name ("mySave") and where the program keeps it in its save folder.
    static constexpr const char* SAVE_NAME = "mySave";
    static std::filesystem::path saveFileIn(const std::filesystem::path& saveFolder);

    struct Options {
        std::filesystem::path input{}; // the replay; empty: none
        std::filesystem::path save{};  // the starting save, copied in as mySave.sol; empty: a fresh game
        int frames = 600;             // frames of 10 ms to run
        // More environment, set after the above (YORVANE_SCREENSHOT, YORVANE_START_SCENE...).
        std::vector<std::pair<std::string, std::string>> env{};
    };
    static ProgramRun play(const Options& options);

    ProgramRun(ProgramRun&&) noexcept;
    ProgramRun& operator=(ProgramRun&&) noexcept;
    ~ProgramRun();

    int status = -1; // as waitpid gives it
    int code = -1;   // the exit code; -1 when it did not exit (a signal)
    std::string out, err, hash;
    std::vector<std::string> classes;   // the class log: dotted names, sorted
    std::map<std::string, std::string> met; // the class log: dotted name -> "made", "seen" or "touched"
    std::filesystem::path saves;        // the save folder, as the run left it

    bool exitedCleanly() const { return code == 0; }
    // The scenes switched to, in order.
    std::vector<int> scenes() const;
    // The lines of standard output and error that carry a complaint word
    // (Complaints.h), less those that carry one of the `allowed` texts.
    std::vector<std::string> complaints(const std::vector<std::string>& allowed = {}) const;
    // Whether the class log holds `dottedName`.
    bool made(const std::string& dottedName) const;
    // Whether an actor of the class was drawn inside the view, or touched
    // the player (a scene script: its scene played); whether it touched her.
    bool seen(const std::string& dottedName) const;
    bool touched(const std::string& dottedName) const;
    // The save file the run left, and what it holds.
    std::filesystem::path saveFile() const { return saveFileIn(saves); }
    SaveFile save() const;

private:
    ProgramRun() = default;
    std::filesystem::path folder_; // everything of this run; removed with it
};

// A save folder's "mySave" file, read as the framework reads it.
SaveFile readSave(const std::filesystem::path& saveFolder);

// A level's replay and its starting save in tests/data/game/levels/.
std::filesystem::path levelInput(int sceneID);
std::filesystem::path levelSave(int sceneID);
// A replay's file in tests/data/game/levels/ by name ("47", "12-secret"),
// with its extension (".input", ".sol").
std::filesystem::path levelFile(const std::string& name, const char* extension);
// The replay levels/<name>.input played from levels/<name>.sol for the given
// frames, once for the whole test program: later calls return that run.
const ProgramRun& replayOnce(const std::string& name, int frames);

// What every replay shows first: the program ended by itself with code 0,
// complained of nothing (less the lines that carry one of the `allowed`
// texts) and switched to `scenes` in that order (empty: any). The message
// of a failure tells which, with the run's output.
testing::AssertionResult playedCleanly(const ProgramRun& run, const std::vector<int>& scenes,
                                       const std::vector<std::string>& allowed = {});
// What a level, house or shop leaves when the player is back on the map:
// the save loads, the map has played what the scene left for it to its end
// ("Cutscene" back to "Blank"), and the figure stands on `square` ("Previous
// Scene"; null: not checked).
testing::AssertionResult backOnTheMap(const ProgramRun& run, const char* square);

// The first word of each line of the class lists of tests/data/game/ (the
// out-of-play list, the list of classes no replay plays yet, the classes
// the player touches); a line starting with "#" is a comment.
std::set<std::string> listedClasses(std::initializer_list<const char*> files);
// The classes the engine showcase's behaviour list names: registered beside
// the game's, made by the showcase only.
std::set<std::string> showcaseClasses();

} // namespace game_test
