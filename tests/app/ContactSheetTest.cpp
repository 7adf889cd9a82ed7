// The contact sheet maker of tools/screens (yorvane_contactsheet): pictures
// scaled into a grid with their captions under them, a picture that cannot
// be read shown as a box, and the usage refused when wrong.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/display/BitmapData.h"
#include "framework/system/Files.h"

namespace fs = std::filesystem;

namespace {

struct Sheet {
    int code = -1;
    std::string err;
    std::shared_ptr<fw::BitmapData> picture;
};

Sheet makeSheet(const fs::path& dir, const std::string& args)
{
    const fs::path out = dir / "sheet.png";
    fs::remove(out);
    const std::string cmd = "'" YORVANE_CONTACTSHEET_EXE "' '" + out.string() + "' " + args + " 2>'" +
                            (dir / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    Sheet s;
    s.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    s.err = fw::Files::readText((dir / "err").string()).value_or("");
    if (fs::exists(out)) s.picture = fw::BitmapData::fromFile(out.string());
    return s;
}

} // namespace

TEST(ContactSheet, ScalesEachPictureIntoItsCellWithItsCaptionUnder)
{
    const fs::path dir = fs::temp_directory_path() / ("yorvane-sheet-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fw::BitmapData(120, 66, false, 0xFFFF0000).savePNG((dir / "red.png").string());
    fw::BitmapData(120, 66, false, 0xFF0000FF).savePNG((dir / "blue.png").string());
    std::ofstream(dir / "list") << (dir / "red.png").string() << "\t1 Red\n"
                                << (dir / "gone.png").string() << "\t2 Gone\n"
                                << (dir / "blue.png").string() << "\t3 Blue\n";
    const Sheet s = makeSheet(dir, "2 60 '" + (dir / "list").string() + "'");
    ASSERT_EQ(s.code, 0) << s.err;
    ASSERT_NE(s.picture, nullptr);
    // Two columns of 60 x 33 thumbnails with an 8 px gap, a 4 px gap and a
    // 14 px caption under each; two rows.
    EXPECT_EQ(s.picture->width(), 8 + 2 * 68);
    EXPECT_EQ(s.picture->height(), 8 + 2 * (33 + 4 + 14 + 8));
    EXPECT_EQ(s.picture->getPixel32(8 + 30, 8 + 16), 0xFFFF0000u);       // red, first
    EXPECT_EQ(s.picture->getPixel32(76 + 30, 8 + 16), 0xFF601818u);      // the missing one, a box
    EXPECT_EQ(s.picture->getPixel32(8 + 30, 67 + 16), 0xFF0000FFu);      // blue, on the next row
    EXPECT_NE(s.err.find("gone.png"), std::string::npos) << s.err;
    // The caption: light pixels under the first picture, none in the margin left of it.
    int lit = 0, litInMargin = 0;
    for (int y = 8 + 33 + 4; y < 8 + 33 + 4 + 14; ++y)
        for (int x = 0; x < 8 + 60; ++x)
            if ((s.picture->getPixel32(x, y) & 0xFF) > 0xC0) ++(x < 8 ? litInMargin : lit);
    EXPECT_GT(lit, 20);
    EXPECT_EQ(litInMargin, 0);

    EXPECT_EQ(makeSheet(dir, "0 60 '" + (dir / "list").string() + "'").code, 1);
    EXPECT_EQ(makeSheet(dir, "2 60 '" + (dir / "no-list").string() + "'").code, 1);
    fs::remove_all(dir);
}
