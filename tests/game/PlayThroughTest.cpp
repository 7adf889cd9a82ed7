// The real program played through from a fresh save folder by its scripted
// input (tests/data/game/playthrough.input): splash, title, new game,
// opening, prologue, world map, Field 01 with its coins, cats, kappa and
// goal, the path reveal, a purchase in the Item Store, the temple entrance
// and hallway, the first door unlocked by the cats, room 1 played to its
// goal and back, and a quit from the hallway's pause menu; then a second start
// (continue.input) that continues from the save. Checked as a player would
// see it: the scenes in order, no complaint, and the save file's progress.
// The same play-through twice gives the same state fingerprint.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "framework/rt/Dynamic.h"
#include "framework/system/SharedObject.h"
#include "framework/system/Files.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

const fs::path kGame = YORVANE_GAME_DIR;
const fs::path kInputs = fs::path(YORVANE_TEST_DATA) / "game";
constexpr int kPlayFrames = 11760, kContinueFrames = 1500;

struct Played {
    int status = -1;
    std::string out, err, hash;
    bool exitedCleanly() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    // The scenes switched to, in order.
    std::vector<int> scenes() const
    {
        std::vector<int> ids;
        const std::string mark = "Switching to scene ";
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1))
            ids.push_back(std::atoi(out.c_str() + at + mark.size()));
        return ids;
    }
};

// Runs the program headless on `input` for `frames` frames with its saves in `saves`.
Played play(const fs::path& input, int frames, const fs::path& saves, const fs::path& scratch)
{
    const fs::path out = scratch / "out", err = scratch / "err", hash = scratch / "hash";
    fs::remove(hash);
    const std::string cmd = "cd '" + kGame.string() +
                            "' && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy YORVANE_FIXED_STEP_MS=10"
                            " YORVANE_SAVE_DIR='" + saves.string() + "' YORVANE_INPUT='" + input.string() +
                            "' YORVANE_FRAMES=" + std::to_string(frames) + " YORVANE_STATE_HASH='" + hash.string() +
                            "' '" YORVANE_EXE "' >'" + out.string() + "' 2>'" + err.string() + "'";
    Played r;
    r.status = std::system(cmd.c_str());
    r.out = fw::Files::readText(out.string()).value_or("");
    r.err = fw::Files::readText(err.string()).value_or("");
    r.hash = fw::Files::readText(hash.string()).value_or("");
    return r;
}

void expectNoComplaint(const Played& r)
{
    for (const char* complaint : {"[Assets]", "Could not", "Warning", "Error", "Invalid"}) {
        EXPECT_EQ(r.out.find(complaint), std::string::npos) << r.out;
        EXPECT_EQ(r.err.find(complaint), std::string::npos) << r.err;
    }
}

// The game attributes in the "mySave" file of `saves`, read as the framework reads them.
struct Save {
    fw::AnonPtr data;
    fw::Dynamic get(const char* name) const { return data ? data->fields.get(name) : fw::Dynamic(); }
    double number(const char* name) const { return get(name).toFloat(); }
    int count(const char* list, const std::string& entry) const
    {
        const fw::Dynamic l = get(list);
        if (!l.isArray()) return -1;
        const auto& a = *l.asArray();
        return int(std::count_if(a.begin(), a.end(), [&](const fw::Dynamic& e) { return e.toString() == entry; }));
    }
};

Save readSave(const fs::path& saves)
{
    fw::SharedObject::setStorageFolder(saves.string());
    auto so = fw::SharedObject::getLocal("mySave");
    fw::SharedObject::setStorageFolder("");
    EXPECT_EQ(so->state(), fw::SharedObject::State::Loaded) << so->path();
    return Save{so->data};
}

// What the play-through collected and recorded, as every save after it holds it.
void expectTheProgress(const Save& save)
{
    // Three coins in the prologue and eight in Field 01, five spent on the Big Coin.
    EXPECT_EQ(save.number("Total Coin"), 6);
    EXPECT_EQ(save.number("Coins Spent"), 5);
    EXPECT_EQ(save.count("Item List", "Big Coin"), 1);
    // The five cats of Field 01, each counted once, opened the first door.
    EXPECT_EQ(save.number("Total Neko"), 5);
    for (const char* flag : {"Prologue Beat", "Neko01", "Neko02", "Neko03", "Neko07", "Neko32", "Field 01 Beat",
                             "Visited Tesso", "Temple Room One", "Temple 01 BEAT"})
        EXPECT_EQ(save.count("Game List", flag), 1) << flag;
}

class PlayThrough : public testing::Test {
protected:
    // One play-through for the whole suite: under the sanitizers it takes a while.
    static void SetUpTestSuite()
    {
        root_ = fs::temp_directory_path() / ("yorvane-playthrough-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "saves");
        first_ = play(kInputs / "playthrough.input", kPlayFrames, root_ / "saves", root_);
    }
    static void TearDownTestSuite()
    {
        fs::remove_all(root_);
        first_.reset();
    }
    static fs::path root_;
    static std::optional<Played> first_;
};

fs::path PlayThrough::root_;
std::optional<Played> PlayThrough::first_;

} // namespace

TEST_F(PlayThrough, ANewGameGoesThroughEveryStretchInOrderWithoutAComplaint)
{
    const Played& r = *first_;
    ASSERT_TRUE(r.exitedCleanly()) << r.err;
    // splash -> title -> opening -> prologue -> map -> Field 01 -> map (the
    // reveal) -> Item Store -> map -> temple entrance -> hallway -> room 1 ->
    // hallway -> map (quit).
    EXPECT_THAT(r.scenes(), testing::ElementsAre(44, 85, 79, 24, 1, 24, 76, 24, 78, 47, 66, 47, 24)) << r.out;
    expectNoComplaint(r);
}

TEST_F(PlayThrough, TheSaveHoldsTheCoinsThePurchaseAndTheFlags)
{
    ASSERT_TRUE(first_->exitedCleanly());
    const Save save = readSave(root_ / "saves");
    expectTheProgress(save);
    // The reveal was played on the map, the temple was the last square
    // entered and room 1 the last room saved from.
    EXPECT_EQ(save.get("Cutscene").toString(), "Blank");
    EXPECT_EQ(save.get("Previous Scene").toString(), "House 01");
    EXPECT_EQ(save.number("Previous Temple Room Number"), 1);
    EXPECT_FALSE(save.get("Checkpoint").toBool());
}

TEST_F(PlayThrough, ASecondStartContinuesFromTheSaveWithTheProgressKept)
{
    ASSERT_TRUE(first_->exitedCleanly());
    const Played r = play(kInputs / "continue.input", kContinueFrames, root_ / "saves", root_);
    ASSERT_TRUE(r.exitedCleanly()) << r.err;
    // "continue" offered and chosen: straight to the map, where the figure
    // stands on the temple's square, whose scene the action enters.
    EXPECT_THAT(r.scenes(), testing::ElementsAre(44, 24, 78)) << r.out;
    expectNoComplaint(r);
    // Entering the square saved again: nothing of the progress was lost.
    const Save save = readSave(root_ / "saves");
    expectTheProgress(save);
    EXPECT_EQ(save.get("Previous Scene").toString(), "House 01");
}

TEST_F(PlayThrough, PlayedTwiceItEndsInTheSameState)
{
    ASSERT_TRUE(first_->exitedCleanly());
    ASSERT_FALSE(first_->hash.empty());
    const fs::path again = root_ / "again";
    fs::create_directories(again / "saves");
    const Played r = play(kInputs / "playthrough.input", kPlayFrames, again / "saves", again);
    ASSERT_TRUE(r.exitedCleanly()) << r.err;
    EXPECT_EQ(r.hash, first_->hash);
    EXPECT_EQ(r.scenes(), first_->scenes());
}

} // namespace game_test
