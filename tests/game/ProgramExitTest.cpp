// The real program ended in every scene of the scene list: it starts there,
// plays a few seconds and exits by itself with code 0. In the sanitizer
// build the leak checker judges the exit too, so that whatever the running
// scene holds (its actors, behaviours and listeners hold one another) is
// let go when the program ends, as it is when the player leaves the scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "ProgramRun.h"
#include "game/assets/SceneList.h"

namespace scripts {
// Read in test names and failure messages.
inline void PrintTo(const SceneList::Entry& e, std::ostream* out) { *out << e.id << " \"" << e.name << "\""; }
} // namespace scripts

namespace game_test {

namespace {

std::string caseName(const testing::TestParamInfo<scripts::SceneList::Entry>& info)
{
    std::string name = "Scene" + std::to_string(info.param.id) + "_";
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

class ProgramExit : public testing::TestWithParam<scripts::SceneList::Entry> {};

TEST_P(ProgramExit, EndsInTheSceneWithNothingLeftOver)
{
    // The leak checker on, whatever the suite's own setting; the other
    // sanitizer options as given.
    const char* given = std::getenv("ASAN_OPTIONS");
    const std::string asan = std::string(given ? given : "") + (given && *given ? ":" : "") + "detect_leaks=1";
    const std::string lsan = "suppressions=" YORVANE_TEST_DATA "/../lsan.supp";
    const ProgramRun r = ProgramRun::play({.frames = 200,
                                           .env = {{"YORVANE_START_SCENE", std::to_string(GetParam().id)},
                                                   {"ASAN_OPTIONS", asan},
                                                   {"LSAN_OPTIONS", lsan}}});
    EXPECT_TRUE(r.exitedCleanly()) << "exit code " << r.code << "\n" << r.err;
    EXPECT_THAT(r.err, testing::Not(testing::HasSubstr("LeakSanitizer")));
}

INSTANTIATE_TEST_SUITE_P(SceneList, ProgramExit, testing::ValuesIn(scripts::SceneList::entries().begin(),
                                                                   scripts::SceneList::entries().end()),
                         caseName);

} // namespace

} // namespace game_test
