// Fuzz target for the game's save "mySave": the input is the save file's
// bytes. The save reader opens it alone first; then the world map (24) and
// the temple hallway (47), which both reload the save as they start, are
// each played for a few steps on it. Nothing may crash or throw out of the
// game. A save that cannot be read must be kept, byte for byte, in
// "mySave.sol.corrupt", and the game must then go on from exactly the state
// it has with no save at all. A readable save written back must read back
// the same, and a failed write must leave the old file as it was.
//
// The game's runnable folder is made by the build (GAME_DIR); the seed
// corpus is written by save_seeds from saves the game itself made.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "HeadlessGame.h"
#include "app/registerAll.h"
#include "framework/rt/Serializer.h"
#include "framework/rt/Trace.h"
#include "framework/system/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScenes[] = {24, 47};
constexpr int kSteps = 20;

fs::path saveFolder;
std::map<int, std::map<std::string, std::string>> withoutSave; // per scene: attribute texts

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz_save: %s\n", what.c_str());
    std::abort();
}

// A save folder holding `bytes` as mySave.sol, or none at all.
void layOut(const std::string* bytes)
{
    std::error_code ec;
    fs::remove_all(saveFolder, ec);
    fs::create_directories(saveFolder);
    if (bytes) std::ofstream(saveFolder / "mySave.sol", std::ios::binary) << *bytes;
}

std::map<std::string, std::string> attributeTexts(brisane::Engine& e)
{
    std::map<std::string, std::string> out;
    if (e.gameAttributes)
        for (const auto& [name, v] : e.gameAttributes->entries()) out[name] = v.toString();
    return out;
}

// Plays `sceneID` for a few steps on the save folder as laid out; the game
// attributes it ends with.
std::map<std::string, std::string> play(int sceneID)
{
    try {
        fuzz::HeadlessGame game(saveFolder, true);
        game.begin(sceneID);
        game.step(kSteps);
        return attributeTexts(game.engine());
    } catch (const std::exception& e) {
        fail("scene " + std::to_string(sceneID) + " ended on an exception: " + e.what());
    }
}

// The reader alone: what the open makes of the file, and a write of what it read.
fw::SharedObject::State readAlone(const std::string& bytes)
{
    using State = fw::SharedObject::State;
    layOut(&bytes);
    auto so = fw::SharedObject::getLocal("mySave");
    const State state = so->state();
    if (state == State::Unreadable) {
        if (fs::exists(saveFolder / "mySave.sol")) fail("an unreadable save was left in place");
        if (fw::Files::readText((saveFolder / "mySave.sol.corrupt").string()) != bytes) fail("an unreadable save was not kept as it was");
        if (!so->data || !so->data->fields.entries().empty()) fail("an unreadable save gave data");
        return state;
    }
    if (state != State::Loaded && state != State::NoFile) fail("a lone save file opened in an unexpected state");
    if (state == State::NoFile && !bytes.empty()) fail("a save with bytes read as none");

    // Written back, it reads back the same; a write that fails leaves the file.
    std::string written;
    try {
        written = fw::Serializer::run(fw::Dynamic(so->data));
        so->flush();
    } catch (const fw::ScriptError&) {
        if (fw::Files::readText((saveFolder / "mySave.sol").string()) != bytes) fail("a failed write changed the save");
        return state;
    }
    auto again = fw::SharedObject::getLocal("mySave");
    if (again->state() != State::Loaded) fail("a save written back does not read");
    if (fw::Serializer::run(fw::Dynamic(again->data)) != written) fail("a save written back reads otherwise");
    return state;
}

// The game runs in its own folder, so the fuzzer's paths (the corpus
// folders, inputs and the artifact prefix) are made absolute first.
void absolutePaths(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string flag;
        if (arg[0] == '-') {
            const size_t eq = arg.find('=');
            if (eq == std::string::npos) continue;
            flag = arg.substr(0, eq + 1);
            if (flag != "-artifact_prefix=" && flag != "-exact_artifact_path=" && flag != "-dict=") continue;
            arg = arg.substr(eq + 1);
        }
        if (arg.empty() || fs::path(arg).is_absolute()) continue;
        // Kept for the whole run: the fuzzer reads its arguments later.
        argv[i] = ::strdup((flag + fs::absolute(arg).string()).c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    absolutePaths(*argc, *argv);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    registerAll();
    fs::current_path(GAME_DIR);
    saveFolder = fs::temp_directory_path() / ("yorvane-fuzz-save-" + std::to_string(::getpid()));
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(saveFolder, ec);
    });
    // The game's own traces would flood the fuzzer's output.
    fw::setTraceSink([](const std::string&) {});
    for (int scene : kScenes) {
        layOut(nullptr);
        withoutSave[scene] = play(scene);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool unreadable = readAlone(bytes) == fw::SharedObject::State::Unreadable;
    for (int scene : kScenes) {
        layOut(&bytes);
        const auto attributes = play(scene);
        if (!unreadable) continue;
        if (fw::Files::readText((saveFolder / "mySave.sol.corrupt").string()) != bytes)
            fail("scene " + std::to_string(scene) + " lost the unreadable save");
        if (attributes != withoutSave[scene])
            fail("scene " + std::to_string(scene) + " did not start clean after an unreadable save");
    }
    return 0;
}
