// The game soak: every scene of the scene list in turn, round and round, for
// YORVANE_SOAK_FRAMES steps of 10 ms, in this process with the game's real
// content. It must end cleanly, load every scene, and keep its resident
// memory flat after the first round. Runs only when YORVANE_SOAK_FRAMES
// gives the length (the CI runs it with 100,000 in the plain build for the
// resident memory, and under the leak checker in the sanitizer build).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "GameFixture.h"
#include "engine/Engine.h"
#include "game/assets/SceneList.h"

namespace game_test {

namespace {

// Steps each scene is played before the next is asked for: 2.5 s of game
// time, long enough for every scene's timers and intro transitions to run,
// short enough for a round of the list in about 23,000 steps.
constexpr int kSceneSteps = 250;
// Longest wait for a running transition to end before the next switch.
constexpr int kTransitionWait = 600;

// This process's resident set in KiB (the measure the showcase soak samples
// of its child); -1 where it cannot be read.
long residentKiB()
{
    std::ifstream f("/proc/self/statm");
    long size = 0, resident = -1;
    if (!(f >> size >> resident)) return -1;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class GameSoak : public GameFixture {
protected:
    // What the recorders hold is dropped after each scene, so that only the
    // game's own memory is measured.
    void forgetRecords()
    {
        sounds.clear();
        strings.clear();
        switches.clear();
        pauses.clear();
        attributes.clear();
        saves.clear();
        traces.clear();
    }
};

} // namespace

TEST_F(GameSoak, CyclesThroughEverySceneForLongWithFlatMemory)
{
    const char* env = std::getenv("YORVANE_SOAK_FRAMES");
    if (!env) GTEST_SKIP() << "set YORVANE_SOAK_FRAMES to run";
    const long frames = std::atol(env);
    ASSERT_GE(frames, 3000);
    const auto scenes = scripts::SceneList::entries();
    ASSERT_FALSE(scenes.empty());

    std::vector<long> resident;
    std::set<int> loaded;
    size_t next = 0;
    begin(scenes[next++].id);
    while (now() < frames) {
        step(int(std::min<long>(kSceneSteps, frames - now())));
        if (HasFatalFailure()) return;
        for (const SceneLoad& l : loads) loaded.insert(l.sceneID);
        loads.clear();
        forgetRecords();
        if (const long kib = residentKiB(); kib > 0) resident.push_back(kib);
        if (now() >= frames) break;

        // The next scene of the list, once a switch the scene asked for
        // itself is over; a pause the scene left is lifted first.
        stepUntil([this] { return !engine().isTransitioning(); }, kTransitionWait);
        if (HasFatalFailure()) return;
        engine().unpause();
        engine().switchScene(scenes[next++ % scenes.size()].id);
    }
    for (const SceneLoad& l : loads) loaded.insert(l.sceneID);

    if (frames >= long(scenes.size() + 1) * kSceneSteps) {
        for (const auto& s : scenes) EXPECT_TRUE(loaded.count(s.id)) << "scene " << s.id << " never loaded";
    }
    ASSERT_GE(resident.size(), 8u) << "too short a run to judge its memory";
#if defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer resident memory also holds its shadow,
    // quarantine and allocator caches; there the leak checker judges, and
    // the plain build the growth.
    GTEST_SKIP() << "resident memory is judged in the build without sanitizers";
#endif
    // Warm-up: the first quarter of the samples (about a round of the
    // list). After it, the highest sample may not rise by more than 5% (and
    // 4 MiB) over the warm-up's.
    const size_t quarter = resident.size() / 4;
    const long warm = *std::max_element(resident.begin(), resident.begin() + quarter);
    const long late = *std::max_element(resident.begin() + quarter, resident.end());
    EXPECT_LE(late, warm + std::max(4096L, warm / 20)) << "resident KiB: " << warm << " after warm-up, " << late
                                                       << " at most later";
}

} // namespace game_test
