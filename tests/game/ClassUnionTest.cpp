// Every script class of the game is met in play: the replays of
// tests/data/game/ (the play-through from a fresh save, the second start on
// the save it leaves, and each level replay levels/<name>.input from the
// save beside it, levels/<name>.sol), run on the real program with the class
// log, together make every class registered under "scripts.", but for those
// that tests/data/game/out-of-play.txt names with the reason no player meets
// them; and the player meets each one: an actor carrying it is drawn inside
// the view (a scene script: its scene plays), so that a class placed where
// no one goes counts for nothing. The classes of
// tests/data/game/touch-classes.txt, which act when the player touches or
// stands on their actor, each with that reason, are touched by her. The
// replays are found by listing the folder, so a new replay counts as soon as
// it is there; each is a child process, run side by side.
//
// tests/data/game/not-yet-replayed.txt names, each with what a replay still
// has to do to meet it, the classes of scenes a player reaches but no replay
// plays yet (boss scenes, houses, temple rooms, stores, front-end screens):
// the list only shrinks, since a class on it that a replay meets fails the
// test until its line is gone, and a class neither met nor listed fails it.
//
// Not counted: the engine showcase's behaviours (sample/), registered beside
// the game's but named by the showcase's own data, and the asset loader,
// which every run uses but the log (of behaviours, actor-type and scene
// scripts) leaves out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <semaphore>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/Data.h"
#include "framework/rt/Object.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

const fs::path kData = fs::path(YORVANE_TEST_DATA) / "game";

// The classes registered when the program's registration was done, before
// any test adds classes of its own.
std::vector<std::string> gRegistered;

class RegistrySnapshot : public testing::Environment {
public:
    void SetUp() override { gRegistered = fw::Registry::get().names("scripts."); }
};
[[maybe_unused]] testing::Environment* const kSnapshot = testing::AddGlobalTestEnvironment(new RegistrySnapshot);

// The frames a link of the chain of replays runs (chain.txt); 0 for a
// replay that is no link.
int chainFrames(const std::string& name)
{
    std::ifstream in(kData / "chain.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string link;
        int frames = 0;
        if (words >> link >> frames && link == name) return frames;
    }
    return 0;
}

// A replay's last frame of input; the run goes on long enough after it for
// the map's reveal to play and the save to be written, and at least as long
// as the chain runs it (a link whose last scenes play by themselves, such
// as the credits after the final fight, needs the whole of it).
int framesFor(const fs::path& input)
{
    std::ifstream in(input);
    int last = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') last = std::max(last, std::atoi(line.c_str()));
    return std::max(last + 4000, chainFrames(input.stem().string()));
}

struct Replay {
    std::string name;
    ProgramRun run;
};

// At most this many programs at once: each holds every picture of the
// content (several hundred megabytes, far more under the sanitizers).
std::counting_semaphore<> gSlots(6);

Replay play(const std::string& name, const fs::path& input, const fs::path& save = {})
{
    gSlots.acquire();
    struct Release {
        ~Release() { gSlots.release(); }
    } release;
    return {name, ProgramRun::play({.input = input, .save = save, .frames = framesFor(input)})};
}

} // namespace

TEST(ClassUnion, EveryGameClassIsMetByAReplayOrListedOutOfPlay)
{
    ASSERT_FALSE(gRegistered.empty());
    std::vector<std::future<Replay>> runs;
    // The play-through from a fresh save, then the second start on the save it leaves.
    runs.push_back(std::async(std::launch::async, [] {
        Replay first = play("playthrough", kData / "playthrough.input");
        if (!first.run.exitedCleanly()) return first;
        Replay second = play("continue", kData / "continue.input", first.run.saveFile());
        second.run.classes.insert(second.run.classes.end(), first.run.classes.begin(), first.run.classes.end());
        return second;
    }));
    std::vector<fs::path> inputs;
    for (const auto& e : fs::directory_iterator(kData / "levels"))
        if (e.path().extension() == ".input") inputs.push_back(e.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        fs::path save = input;
        save.replace_extension(".sol");
        ASSERT_TRUE(fs::exists(save)) << input.filename() << " has no starting save beside it";
        runs.push_back(std::async(std::launch::async, [input, save] {
            return play(input.stem().string(), input, save);
        }));
    }

    std::set<std::string> met, seen, touched;
    for (auto& f : runs) {
        const Replay r = f.get();
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.run.exitedCleanly()) << r.run.err;
        EXPECT_FALSE(r.run.classes.empty()) << "no class log";
        met.insert(r.run.classes.begin(), r.run.classes.end());
        for (const std::string& cls : r.run.classes) {
            if (r.run.seen(cls)) seen.insert(cls);
            if (r.run.touched(cls)) touched.insert(cls);
        }
    }

    const std::set<std::string> showcase = showcaseClasses(), outOfPlay = listedClasses({"out-of-play.txt"}),
                                pending = listedClasses({"not-yet-replayed.txt"});
    ASSERT_FALSE(outOfPlay.empty());
    std::vector<std::string> missing;
    for (const std::string& cls : gRegistered)
        if (!met.contains(cls) && !outOfPlay.contains(cls) && !pending.contains(cls) && !showcase.contains(cls) &&
            cls != brisane::Data::LOADER_CLASS)
            missing.push_back(cls);
    EXPECT_THAT(missing, testing::IsEmpty()) << "registered under scripts., made by no replay, listed nowhere";
    // A listed class that the player meets in a replay is listed wrongly; so is one listed twice over.
    std::vector<std::string> metAndListed, inBoth;
    for (const std::set<std::string>* list : {&outOfPlay, &pending})
        for (const std::string& cls : *list)
            if (seen.contains(cls)) metAndListed.push_back(cls);
    for (const std::string& cls : pending)
        if (outOfPlay.contains(cls)) inBoth.push_back(cls);
    std::string lines;
    for (const std::string& cls : metAndListed) lines += "\n  " + cls;
    EXPECT_THAT(metAndListed, testing::IsEmpty()) << "listed as not met, yet the player met it in a replay: take its line away" << lines;
    EXPECT_THAT(inBoth, testing::IsEmpty()) << "both out of play and awaiting a replay";

    // Made is not met: each class made in play was drawn in her view.
    std::vector<std::string> unseen;
    for (const std::string& cls : met)
        if (!seen.contains(cls) && !outOfPlay.contains(cls) && !pending.contains(cls) && !showcase.contains(cls))
            unseen.push_back(cls);
    EXPECT_THAT(unseen, testing::IsEmpty()) << "made in play, but no actor carrying it was ever in the player's view";
    // Those that act at her touch were touched.
    const std::set<std::string> touchClasses = listedClasses({"touch-classes.txt"});
    ASSERT_FALSE(touchClasses.empty());
    std::vector<std::string> untouched;
    for (const std::string& cls : touchClasses)
        if (!touched.contains(cls)) untouched.push_back(cls);
    EXPECT_THAT(untouched, testing::IsEmpty()) << "act when the player touches their actor, yet she never did";
    for (const std::string& cls : touchClasses)
        EXPECT_NE(std::find(gRegistered.begin(), gRegistered.end(), cls), gRegistered.end()) << cls << " is no registered class";
}

} // namespace game_test
