// Runs the real executable as a child process: start-up from another folder,
// the frame limit, and both ways an escaping error ends the program.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ProcessResult {
    int code = 0;
    std::string out, err;
};

// A file that cannot be opened gives an empty string, so missing output shows up as a text that is
// not found.
std::string slurp(const fs::path& p)
{
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Runs `exe` from the folder `cwd` with extra environment assignments.
ProcessResult runProgram(const std::string& exe, const std::string& env, const fs::path& cwd)
{
    // The process ID keeps test processes running at the same time apart. Runs within one process
    // share the folder name, so they must follow one another; each removes the folder at its end.
    fs::path tmp = fs::temp_directory_path() / ("yorvane-run-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    // The dummy drivers let SDL start without a display or sound device. The caller's assignments
    // come after them and could override them. The quotes keep paths with spaces whole, so a path
    // must not contain a single quote. If the cd fails, the program is not started.
    std::string cmd = "cd '" + cwd.string() + "' && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env + " '" +
                      exe + "' >'" + (tmp / "out").string() + "' 2>'" + (tmp / "err").string() + "'";
    int status = std::system(cmd.c_str());
    ProcessResult r;
    // system() returns a wait status, from which the exit code has to be extracted. -1000 lies
    // outside the 0 to 255 of a real exit code, so it matches none of the expected values.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
    // Both outputs have to be read before the folder is removed.
    r.out = slurp(tmp / "out");
    r.err = slurp(tmp / "err");
    fs::remove_all(tmp);
    return r;
}

} // namespace

TEST(Program, StartsFromAnotherFolderRunsItsFramesAndExitsCleanly)
{
    ProcessResult r = runProgram(YORVANE_SHOWCASE_EXE, "YORVANE_FRAMES=130 YORVANE_FIXED_STEP_MS=16", fs::temp_directory_path());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Universal:222: Stage Width: 400"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Universal:387: Engine Scale: 3x"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Universal:526: Scale X: 1"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Warning"), std::string::npos) << r.out;
}

TEST(Program, ErrorBeforeTheWindowShowsTheErrorBoxAndExitsMinusOne)
{
    // With the error box directed to stderr its text lands in r.err, where the test can look for
    // it.
    ProcessResult r = runProgram(YORVANE_SHOWCASE_EXE, "YORVANE_FAIL_AT=register YORVANE_ERRORBOX=stderr", fs::temp_directory_path());
    EXPECT_EQ(r.code, 255); // -1 as an exit status
    EXPECT_NE(r.err.find("Error: Failure requested at register"), std::string::npos) << r.err;
}

TEST(Program, ErrorDuringStartUpWritesTextAndStackAndExitsOne)
{
    // The executable alone in a folder: no manifest and no game description.
    fs::path lonely = fs::temp_directory_path() / ("yorvane-lonely-" + std::to_string(::getpid()));
    fs::create_directories(lonely);
    // Overwriting lets the copy succeed even if a folder of the same name was left behind with an
    // executable in it.
    fs::copy_file(YORVANE_SHOWCASE_EXE, lonely / "yorvane", fs::copy_options::overwrite_existing);
    ProcessResult r = runProgram((lonely / "yorvane").string(), "YORVANE_FRAMES=5 YORVANE_ERRORBOX=stderr", lonely);
    // The result is already held in r, so the folder can go before the checks.
    fs::remove_all(lonely);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("assets/data/game.xml"), std::string::npos) << r.err;
    // The previous test finds this prefix in the error box's text, so its absence here tells the
    // two ways of ending apart.
    EXPECT_EQ(r.err.find("Error: "), std::string::npos) << "no message box on this path: " << r.err;
    EXPECT_NE(r.err.find("Call stack:"), std::string::npos) << "a call stack: " << r.err;
}

TEST(Program, ProbeReportsThePlayersGroupEveryNFramesAndRefusesABadCount)
{
    // 130 frames leave room for reports at 50 and 100. The check that 75 is absent would catch a
    // shorter interval such as 25.
    ProcessResult r = runProgram(YORVANE_SHOWCASE_EXE, "YORVANE_FRAMES=130 YORVANE_FIXED_STEP_MS=16 YORVANE_PROBE=50",
                                 fs::temp_directory_path());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("probe 50 scene "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" | type "), std::string::npos) << r.out; // the showcase's heroes are in group 0
    EXPECT_EQ(r.out.find("probe 75 "), std::string::npos) << r.out;

    // Zero, a word and a negative number must each end the program with 1 and a message naming the
    // variable.
    for (const char* bad : {"0", "ten", "-3"}) {
        ProcessResult b = runProgram(YORVANE_SHOWCASE_EXE, std::string("YORVANE_FRAMES=5 YORVANE_PROBE=") + bad,
                                     fs::temp_directory_path());
        EXPECT_EQ(b.code, 1) << bad;
        EXPECT_NE(b.err.find("YORVANE_PROBE"), std::string::npos) << b.err;
    }
}
