// The runnable sample folder made by the sample tool: every file the game's
// asset loader asks for is there, the scene list is the game's, and the
// program loads them all without a complaint.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "game/assets/AssetList.h"
#include "game/assets/SceneList.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGame = YORVANE_SHOWCASE_DIR;

// Reads a whole file as text. A file that can't be opened gives an empty string.
std::string slurp(const fs::path& p)
{
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(SampleAssets, EveryListedFileIsThereAtEachScale)
{
    for (const char* scale : {"1x", "2x", "3x"}) {
        int missing = 0;
        // The count goes up only for absent files, and only the first four are named. With ten
        // absent, four names are printed and the check below reports 10.
        for (const scripts::AssetList::File& f : scripts::AssetList::files())
            if (!fs::exists(kGame / "assets/graphics" / scale / f.name) && ++missing < 5)
                ADD_FAILURE() << scale << "/" << f.name << " is missing";
        EXPECT_EQ(missing, 0) << scale;
    }
}

TEST(SampleAssets, TheSceneListStartsWithTheGamesScenes)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kGame / "assets/data/scenes.xml").c_str()));
    std::vector<std::pair<int, std::string>> got;
    for (pugi::xml_node s : doc.document_element().children("scene"))
        got.emplace_back(s.attribute("id").as_int(), s.attribute("name").value());
    const auto want = scripts::SceneList::entries();
    // The file may list further scenes after the game's own, but not fewer, or the loop would read
    // past the end of got.
    ASSERT_GE(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].first, want[i].id);
        EXPECT_EQ(got[i].second, want[i].name);
    }
}

TEST(SampleAssets, TheProgramLoadsEveryAssetWithoutAComplaint)
{
    // The process id keeps test processes running at the same time out of each other's output.
    const fs::path tmp = fs::temp_directory_path() / ("yorvane-assets-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    // SDL's dummy drivers let the program run without a screen or a sound device.
    const std::string cmd = "cd '" + kGame.string() +
                            "' && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy YORVANE_FRAMES=60 '" YORVANE_SHOWCASE_EXE
                            "' >'" + (tmp / "out").string() + "' 2>'" + (tmp / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    // Both outputs are read before the folder is removed, because the checks below print them on
    // failure.
    const std::string out = slurp(tmp / "out"), err = slurp(tmp / "err");
    fs::remove_all(tmp);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    // Shows that the program really started up; without this line, empty output would pass the
    // checks for absent complaints.
    EXPECT_NE(out.find("Engine Scale: 3x"), std::string::npos) << out;
    EXPECT_EQ(out.find("[Assets]"), std::string::npos) << out;
    EXPECT_EQ(out.find("Could not load"), std::string::npos) << out;
    EXPECT_EQ(err.find("[Assets]"), std::string::npos) << err;
}

} // namespace
