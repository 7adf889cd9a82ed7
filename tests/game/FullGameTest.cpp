// The whole game as far as its replays reach, played on the real program as
// one chain (tests/data/game/chain.txt): the play-through from a new game to
// the map, then each level's replay in the order the map's gating allows,
// each link starting from the save the link before it left: the links are
// played side by side, each from the .sol stored beside its replay, and
// each stored save is checked to be the one the link before left in this
// very run (so the chain holds on its own, as if played in turn).
// Checked: each link's scenes in order, no complaint in the whole run, the
// class log's classes each made, seen and (touch-classes.txt) touched, the
// final save's "Game List" with every flag the links record (their "Beat"
// flags and secrets, the cats, tapes and bones they collect) once each, the
// same fingerprints, outputs and saves when the chain is played twice, and
// the children's peak resident memory within a stated bound.
//
// tools/chain plays the same chain and writes each link's stored .sol from
// the save the link before it leaves, so that the replay tests of each
// level group start from the game's own saves too.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"
#include "engine/Data.h"
#include "framework/rt/Object.h"
#include "framework/system/Files.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

const fs::path kData = fs::path(YORVANE_TEST_DATA) / "game";

// The credits: once the chain reaches them, the class log of the run must
// hold every class of the game that can be played.
constexpr int kCreditsScene = 98;

// The classes that only the replays played apart from the chain make
// (tests/data/game/side-saves.txt), with the reason each is apart.
const std::map<std::string, const char*> kPlayedApart = {
    {"scripts.SceneEvents_96", "the glitch screen takes the cats and ends the game, so it is played after Town 03 apart"},
};

// Classes the chain makes whose actors are shown only by a replay played
// apart from it (ClassUnionTest plays those replays too).
const std::map<std::string, const char*> kSeenApart = {
    {"scripts.ActorEvents_2318", "the options screen's Autorun label: levels/options.input opens the options"},
    {"scripts.ActorEvents_813", "the options screen's Autorun sign: levels/options.input opens the options"},
};

// The largest resident set of one link's program on this content. Each
// scene holds only its atlases' pictures: "Always" (the fonts, the player,
// the HUD, the pause menus) and its area's; and of a sprite's sheets, only
// those drawn so far are read from their files (an actor shows one
// animation at a time). Freed memory goes back to the system at once, so a
// scene switch does not hold the last scene's pictures beside the next
// one's. The links peak at 93,000 to 110,200 KiB: the top ones are Town
// 03's (72, whose square on the map marks the stores' and the houses'
// atlases beside the towns'), the late houses' (89) and the final fight's
// (95, ending at the Festival of forty-six performers). With every sheet of
// the loaded atlases read at once they peaked at 130,000 to 199,600 KiB; it
// was 383,900 KiB when one atlas held every picture, and up to 225,200 KiB
// while freed memory stayed with the allocator for a while. Under the
// sanitizers (their shadow memory, redzones and quarantine of freed blocks)
// the top link peaks at 877,300 KiB, and at 923,100 KiB with the leak
// checker on and Mesa's driver kept loaded, as CI runs it; it was 1,162,000
// to 1,226,100 KiB when one atlas held every picture. Each bound is the top
// figure with a margin of a quarter for other machines' allocators and
// drivers.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kPeakResidentKiB = 1'160'000;
#else
constexpr long kPeakResidentKiB = 140'000;
#endif

struct Link {
    std::string name;
    int frames = 0;
    std::vector<int> scenes;
    std::vector<std::string> flags;
    int line = 0;

    fs::path input() const { return name == "playthrough" ? kData / "playthrough.input" : kData / "levels" / (name + ".input"); }
};

std::string trimmed(const std::string& s)
{
    const size_t from = s.find_first_not_of(" \t"), to = s.find_last_not_of(" \t");
    return from == std::string::npos ? "" : s.substr(from, to - from + 1);
}

// chain.txt: "<name> <frames> : <scenes> : <flags, comma-separated, maybe none>", '#' comments.
std::vector<Link> readChain()
{
    std::vector<Link> links;
    std::ifstream in(kData / "chain.txt");
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        text = trimmed(text.substr(0, text.find('#')));
        if (text.empty()) continue;
        std::vector<std::string> parts;
        std::istringstream fields(text);
        for (std::string part; std::getline(fields, part, ':');) parts.push_back(trimmed(part));
        if (text.back() == ':') parts.emplace_back(); // a link that records no flag (a house walked through)
        Link link;
        link.line = number;
        std::istringstream head(parts[0]);
        head >> link.name >> link.frames;
        if (parts.size() != 3 || link.frames <= 0) {
            ADD_FAILURE() << "chain.txt:" << number << ": expected '<name> <frames> : <scenes> : <flags>'";
            continue;
        }
        std::istringstream scenes(parts[1]);
        for (int id; scenes >> id;) link.scenes.push_back(id);
        std::istringstream flags(parts[2]);
        for (std::string flag; std::getline(flags, flag, ',');)
            if (!trimmed(flag).empty()) link.flags.push_back(trimmed(flag));
        links.push_back(std::move(link));
    }
    return links;
}

// The links played a few at a time, each from its stored starting save (the
// first from a new game), the longest first. That is the chain played in
// turn, link by link: the chain test checks that each stored save is the
// one the link before left in this run, and a link played from the same
// save plays the same (the twice test). The sanitizers' programs are
// several times larger, so fewer of them run at once.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kAtOnce = 4;
#else
constexpr unsigned kAtOnce = 6;
#endif

std::vector<ProgramRun> playChain(const std::vector<Link>& links)
{
    std::vector<size_t> order(links.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return links[a].frames > links[b].frames; });
    std::vector<std::optional<ProgramRun>> played(links.size());
    std::atomic<size_t> next{0};
    const auto playSome = [&] {
        for (size_t k; (k = next++) < order.size();) {
            const Link& link = links[order[k]];
            const fs::path save = order[k] == 0 ? fs::path() : kData / "levels" / (link.name + ".sol");
            played[order[k]] = ProgramRun::play({.input = link.input(), .save = save, .frames = link.frames});
        }
    };
    std::vector<std::thread> players;
    for (unsigned t = 0; t < kAtOnce; ++t) players.emplace_back(playSome);
    for (std::thread& t : players) t.join();
    std::vector<ProgramRun> runs;
    for (std::optional<ProgramRun>& run : played) runs.push_back(std::move(*run));
    return runs;
}

std::string textOf(const fs::path& p) { return fw::Files::readText(p.string()).value_or(""); }

size_t countOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

} // namespace

TEST(FullGame, TheChainHoldsFromANewGameWithEveryFlagOnceAndNoComplaint)
{
    const std::vector<Link> links = readChain();
    ASSERT_FALSE(links.empty());
    ASSERT_EQ(links.front().name, "playthrough") << "the chain starts from a new game";
    rusage before{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &before), 0);
    const std::vector<ProgramRun> runs = playChain(links);

    std::set<std::string> classes, seen, touched;
    bool reachedCredits = false;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Link& link = links[i];
        const ProgramRun& run = runs[i];
        SCOPED_TRACE("chain link " + link.name + " (chain.txt line " + std::to_string(link.line) + ")");
        if (i > 0) {
            // The replay's stored starting save is the one the chain hands it (tools/chain writes it):
            // then this link played as it does in turn.
            const fs::path stored = kData / "levels" / (link.name + ".sol");
            ASSERT_EQ(textOf(stored), textOf(runs[i - 1].saveFile())) << "run tools/chain to write " << stored;
        }
        ASSERT_TRUE(playedCleanly(run, link.scenes));
        // Each link ends back on the map with its reveal played and no checkpoint kept.
        ASSERT_TRUE(backOnTheMap(run, nullptr));
        const SaveFile save = run.save();
        for (const std::string& flag : link.flags) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
        EXPECT_FALSE(save.get("Checkpoint").toBool());
        classes.insert(run.classes.begin(), run.classes.end());
        for (const std::string& cls : run.classes) {
            if (run.seen(cls)) seen.insert(cls);
            if (run.touched(cls)) touched.insert(cls);
        }
        const std::vector<int> scenes = run.scenes();
        reachedCredits |= std::find(scenes.begin(), scenes.end(), kCreditsScene) != scenes.end();
    }
    ASSERT_EQ(runs.size(), links.size());

    // The final save holds what every link recorded, each once: nothing a
    // later link did took away or doubled an earlier one's progress.
    const SaveFile last = runs.back().save();
    for (const Link& link : links)
        for (const std::string& flag : link.flags)
            EXPECT_EQ(last.count("Game List", flag), 1) << flag << " (from " << link.name << ")";
    // Every slot of the statistics room is filled: each cat, tape and bone
    // of the game, once.
    const struct { const char* prefix; int first, last; } slots[] = {{"Neko", 1, 60}, {"Tape", 0, 28}, {"Bone", 1, 5}};
    for (const auto& kind : slots)
        for (int n = kind.first; n <= kind.last; ++n) {
            const std::string flag = kind.prefix + std::string(n < 10 ? "0" : "") + std::to_string(n);
            EXPECT_EQ(last.count("Game List", flag), 1) << flag;
        }
    EXPECT_EQ(last.number("Total Neko"), 60);
    EXPECT_EQ(last.number("Total Bones"), 5);

    // The class log of the whole run against the game's registered classes:
    // the chain makes every one but those the lists name (out of play, or
    // no replay yet), the showcase's, and those of the replays played apart
    // from it (kPlayedApart).
    std::vector<std::string> missing;
    const std::set<std::string> skipped = listedClasses({"out-of-play.txt", "not-yet-replayed.txt"}),
                                showcase = showcaseClasses();
    for (const std::string& name : fw::Registry::get().names("scripts."))
        if (!classes.count(name) && !skipped.count(name) && !showcase.count(name) && !kPlayedApart.count(name) &&
            name != brisane::Data::LOADER_CLASS)
            missing.push_back(name);
    EXPECT_THAT(missing, testing::IsEmpty()) << "registered classes the chain does not make";
    for (const auto& [name, why] : kPlayedApart) EXPECT_FALSE(classes.count(name)) << name << " is made by the chain";
    // And the player meets them: each class the chain makes is in her view
    // at some time, and each that acts at her touch (touch-classes.txt) is touched.
    std::vector<std::string> unseen, untouched;
    for (const std::string& name : classes)
        if (!seen.count(name) && !skipped.count(name) && !showcase.count(name) && !kSeenApart.count(name))
            unseen.push_back(name);
    EXPECT_THAT(unseen, testing::IsEmpty()) << "made by the chain, but never in the player's view";
    for (const std::string& name : listedClasses({"touch-classes.txt"}))
        if (!touched.count(name) && !kPlayedApart.count(name)) untouched.push_back(name);
    EXPECT_THAT(untouched, testing::IsEmpty()) << "act at the player's touch, yet the chain never touches them";
    EXPECT_TRUE(reachedCredits) << "no link of the chain reaches the credits";

    // The largest resident set of any link's program: the peak of the
    // children waited for, when the chain's programs raised it above that
    // of the children this process ran before the chain (none under ctest).
    rusage after{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &after), 0);
    std::cout << "[ chain    ] peak resident memory of a link: " << after.ru_maxrss << " KiB\n";
    if (after.ru_maxrss > before.ru_maxrss) {
        EXPECT_LE(after.ru_maxrss, kPeakResidentKiB);
    }
}

// The chain twice: the same fingerprint, output and save after every link,
// the same sounds dropped for want of a channel (none, the fixed clock ends
// each sound), the same scenes.
TEST(FullGame, PlayedTwiceTheChainEndsEachLinkInTheSameState)
{
    const std::vector<Link> links = readChain();
    const std::vector<ProgramRun> first = playChain(links), second = playChain(links);
    ASSERT_EQ(first.size(), links.size());
    ASSERT_EQ(second.size(), links.size());
    for (size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE("chain link " + links[i].name);
        ASSERT_TRUE(first[i].exitedCleanly()) << first[i].err;
        ASSERT_TRUE(second[i].exitedCleanly()) << second[i].err;
        ASSERT_FALSE(first[i].hash.empty());
        EXPECT_EQ(second[i].hash, first[i].hash);
        EXPECT_EQ(second[i].scenes(), first[i].scenes());
        EXPECT_EQ(countOf(first[i].out + first[i].err, "No channels available"), 0u);
        EXPECT_EQ(countOf(second[i].out + second[i].err, "No channels available"), 0u);
        EXPECT_EQ(second[i].out, first[i].out);
        EXPECT_EQ(textOf(second[i].saveFile()), textOf(first[i].saveFile()));
    }
}

} // namespace game_test
