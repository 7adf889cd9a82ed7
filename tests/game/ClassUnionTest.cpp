// Every script class of the game is met in play: the replays of
// tests/data/game/ (the play-through from a fresh save, the second start on
// the save it leaves, and each level replay levels/<name>.input from the
// save beside it, levels/<name>.sol), run on the real program with the class
// log, together make every class registered under "scripts.", but for those
// that tests/data/game/out-of-play.txt names with the reason no player meets
// them. The replays are found by listing the folder, so a new replay counts
// as soon as it is there; each is a child process, run side by side.
//
// Not counted: the engine showcase's behaviours (sample/), registered beside
// the game's but named by the showcase's own data.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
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

// The showcase's behaviour classes (its behaviors.xml).
std::set<std::string> showcaseClasses()
{
    std::set<std::string> out;
    pugi::xml_document doc;
    if (doc.load_file((fs::path(YORVANE_SHOWCASE_DIR) / "assets/data/behaviors.xml").c_str()))
        for (const pugi::xml_node& b : doc.document_element().children())
            if (b.attribute("class")) out.insert(b.attribute("class").value());
    return out;
}

// The first word of each line of the out-of-play list.
std::set<std::string> outOfPlay()
{
    std::set<std::string> out;
    std::ifstream in(kData / "out-of-play.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.insert(line.substr(0, line.find(' ')));
    return out;
}

// A replay's last frame of input; the run goes on long enough after it for
// the map's reveal to play and the save to be written.
int framesFor(const fs::path& input)
{
    std::ifstream in(input);
    int last = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') last = std::max(last, std::atoi(line.c_str()));
    return last + 4000;
}

struct Replay {
    std::string name;
    ProgramRun run;
};

Replay play(const std::string& name, const fs::path& input, const fs::path& save = {})
{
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

    std::set<std::string> met;
    for (auto& f : runs) {
        const Replay r = f.get();
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.run.exitedCleanly()) << r.run.err;
        EXPECT_FALSE(r.run.classes.empty()) << "no class log";
        met.insert(r.run.classes.begin(), r.run.classes.end());
    }

    const std::set<std::string> showcase = showcaseClasses(), listed = outOfPlay();
    ASSERT_FALSE(listed.empty());
    std::vector<std::string> missing;
    for (const std::string& cls : gRegistered)
        if (!met.contains(cls) && !listed.contains(cls) && !showcase.contains(cls)) missing.push_back(cls);
    EXPECT_THAT(missing, testing::IsEmpty()) << "registered under scripts., made by no replay, not listed out of play";
    // A class listed out of play that a replay meets is listed wrongly.
    std::vector<std::string> metAndListed;
    for (const std::string& cls : listed)
        if (met.contains(cls)) metAndListed.push_back(cls);
    EXPECT_THAT(metAndListed, testing::IsEmpty()) << "listed out of play, yet a replay made it";
}

} // namespace game_test
