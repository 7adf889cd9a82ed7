/*
 * Runs the showcase executable as a child process in its own temporary folder and gathers what it
 * leaves behind. The settings go to the child through environment variables, and its output,
 * errors and state hash come back as files. The parent polls until the child ends, sampling memory
 * if asked, then reads the files and deletes the folder.
 */
#include "ShowcaseRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace sample_test {

namespace {

std::string slurp(const fs::path& p)
{
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The resident set of a process in KiB; -1 once it is gone.
long residentOf(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/statm");
    long size = 0, resident = -1;
    if (!(f >> size >> resident)) return -1;
    // statm counts pages, so 2500 pages of 4096 bytes give 10000 KiB.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

ShowcaseRun ShowcaseRun::run(long frames, const std::string& input, double sampleSeconds)
{
    static int counter = 0;
    // The process id keeps concurrent test programs apart, the counter successive runs within one.
    const fs::path dir =
        fs::temp_directory_path() / ("yorvane-showcase-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(dir);
    fs::create_directories(dir / "saves");
    if (!input.empty()) std::ofstream(dir / "input") << input;

    ShowcaseRun r;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("YORVANE_FRAMES", std::to_string(frames).c_str(), 1);
        ::setenv("YORVANE_FIXED_STEP_MS", "16", 1);
        ::setenv("YORVANE_STATE_HASH", (dir / "hash").c_str(), 1);
        ::setenv("YORVANE_SAVE_DIR", (dir / "saves").c_str(), 1);
        // The child inherits the parent's environment, so a value set there would otherwise feed
        // keys to a run meant to have none.
        if (!input.empty()) ::setenv("YORVANE_INPUT", (dir / "input").c_str(), 1);
        else ::unsetenv("YORVANE_INPUT");
        if (!std::freopen((dir / "out").c_str(), "w", stdout) || !std::freopen((dir / "err").c_str(), "w", stderr))
            ::_exit(126);
        ::chdir(dir.c_str());
        ::execl(YORVANE_SHOWCASE_EXE, YORVANE_SHOWCASE_EXE, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid < 0) return r;
    int status = 0;
    const auto period = std::chrono::duration<double>(sampleSeconds > 0 ? sampleSeconds : 0.05);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (sampleSeconds > 0) {
            long kib = residentOf(pid);
            if (kib > 0) r.residentKiB.push_back(kib);
        }
        std::this_thread::sleep_for(period);
    }
    // An exit status is 0 to 255, so -1000 marks a child ended by a signal and -1 a failed fork.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
    r.out = slurp(dir / "out");
    r.err = slurp(dir / "err");
    r.hash = slurp(dir / "hash");
    while (!r.hash.empty() && std::isspace(static_cast<unsigned char>(r.hash.back()))) r.hash.pop_back();
    r.saved = !fs::is_empty(dir / "saves");
    fs::remove_all(dir);
    return r;
}

} // namespace sample_test
