// The sample showcase end to end: the real executable, headless, with a
// fixed step and scripted key presses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ShowcaseRun.h"

using sample_test::ShowcaseRun;

namespace {

// Walks right with a few jumps, goes on to the map with the enter key,
// wanders there and comes back.
const char* const kPlay = R"(# frame down|up key
10 down Right
60 down Space
64 up Space
200 down Space
204 up Space
400 up Right
420 down Left
520 up Left
600 down Return
604 up Return
700 down Up
760 up Up
760 down Right
900 up Right
1000 down Return
1004 up Return
1100 down Right
1300 down Space
1304 up Space
1500 up Right
)";

} // namespace

TEST(Showcase, RunsWithScriptedInputTheSameEveryTimeAndTheInputCounts)
{
    const ShowcaseRun first = ShowcaseRun::run(2000, kPlay);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.hash.size(), 16u) << first.hash;
    EXPECT_EQ(first.out.find("Could not"), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("Error"), std::string::npos) << first.out;
    EXPECT_TRUE(first.saved) << "the switch to the map saves the game";

    const ShowcaseRun second = ShowcaseRun::run(2000, kPlay);
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(first.hash, second.hash);

    const ShowcaseRun idle = ShowcaseRun::run(2000, "");
    ASSERT_EQ(idle.code, 0) << idle.err;
    EXPECT_EQ(idle.hash.size(), 16u);
    EXPECT_FALSE(idle.saved);
    EXPECT_NE(first.hash, idle.hash) << "the scripted keys changed nothing";
}

// A long run switching scenes back and forth (the enter key every 150
// frames): it ends cleanly and its resident memory stays flat after the
// warm-up. Runs only when YORVANE_SOAK_FRAMES gives the length (the CI runs
// it with 100,000 under the leak checker, and in the plain build for the
// resident memory).
TEST(ShowcaseSoak, SwitchesScenesForLongWithFlatMemory)
{
    const char* env = std::getenv("YORVANE_SOAK_FRAMES");
    if (!env) GTEST_SKIP() << "set YORVANE_SOAK_FRAMES to run";
    const long frames = std::atol(env);
    ASSERT_GE(frames, 3000);
    std::string input = "0 down Right\n";
    for (long f = 100; f + 10 < frames; f += 150)
        input += std::to_string(f) + " down Return\n" + std::to_string(f + 4) + " up Return\n";

    const ShowcaseRun r = ShowcaseRun::run(frames, input, 0.25);
    ASSERT_EQ(r.code, 0) << r.err.substr(0, 4000);
    EXPECT_EQ(r.err.find("LeakSanitizer"), std::string::npos) << r.err.substr(0, 4000);
    EXPECT_EQ(r.hash.size(), 16u);
    ASSERT_GE(r.residentKiB.size(), 8u) << "too short a run to judge its memory";
#if defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer resident memory also holds its shadow,
    // quarantine and allocator caches, which grow with the streamed sound's
    // decoding; there the leak checker judges, and the plain build the growth.
    GTEST_SKIP() << "resident memory is judged in the build without sanitizers";
#endif
    // Warm-up: the first quarter of the samples. After it, the highest
    // sample may not rise by more than 5% (and 4 MiB) over the warm-up's.
    const size_t quarter = r.residentKiB.size() / 4;
    const long warm = *std::max_element(r.residentKiB.begin(), r.residentKiB.begin() + quarter);
    const long late = *std::max_element(r.residentKiB.begin() + quarter, r.residentKiB.end());
    EXPECT_LE(late, warm + std::max(4096L, warm / 20)) << "resident KiB: " << warm << " after warm-up, " << late
                                                       << " at most later";
}
