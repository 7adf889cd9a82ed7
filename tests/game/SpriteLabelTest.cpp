// The content tool's sprite labels (tools/assetgen/SpriteArt): a label line
// that its frame cannot hold, or one of the texts' markup, is refused,
// naming the sprite, and one that fits is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/SpriteArt.h"

namespace fs = std::filesystem;

namespace {

// Two parent_path() steps climb from the test data folder to the folder holding "sample". A
// trailing slash in YORVANE_TEST_DATA would use up one of the steps.
const fs::path kDefaultFont = fs::path(YORVANE_TEST_DATA).parent_path().parent_path() / "sample/data/assets/graphics";

TEST(SpriteLabel, ALineWiderThanItsFrameOrMarkupIsRefusedAndOneThatFitsIsWritten)
{
    assetgen::PixelFont font;
    // Each pair gives the asset name first, then the file on disk. Every case measures its label
    // with this font, so a failed read ends the test here.
    ASSERT_TRUE(font.read({{"assets/graphics/default-font.fnt", kDefaultFont / "default-font.fnt"},
                           {"assets/graphics/default-font.png", kDefaultFont / "default-font.png"}}));
    // The process ID keeps test processes running at the same time out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("yorvane-labels-" + std::to_string(::getpid()));
    fs::create_directories(work);
    // The label may stand on the sprite or on its anim. In the last case the XML parser turns
    // "&gt;" into the single character ">", which is accepted, while "#" is refused though its
    // frame is larger.
    struct Case {
        const char* sprite;
        bool written;
    } cases[] = {
        {"<sprite id='1' width='24' height='24' colour='#7A3E9A' label='DOOR'><anim id='0' name='Idle' width='24' height='24'/></sprite>",
         false},
        {"<sprite id='2' width='48' height='20' colour='#D8D8D8'><anim id='0' name='A' width='48' height='20' label='cursed|big coin'/></sprite>",
         true},
        {"<sprite id='3' width='48' height='20' colour='#D8D8D8' labelx='30'><anim id='0' name='A' width='48' height='20' label='coin'/></sprite>",
         false},
        {"<sprite id='4' width='24' height='24' colour='#C03020'><anim id='0' name='A' width='24' height='24' label='#'/></sprite>",
         false},
        {"<sprite id='5' width='12' height='12' colour='#FFD040' label='&gt;'><anim id='0' name='A' width='12' height='12'/></sprite>",
         true},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.sprite));
        // Fresh for each case, so the size checked below counts this sprite's output alone.
        std::map<std::string, fs::path> files;
        // Nothing between the two capture calls may leave the loop body, since googletest allows
        // one stderr capture at a time.
        testing::internal::CaptureStderr();
        const bool ok = assetgen::SpriteArt::write({doc.first_child()}, font, {"1x"}, work, files);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, c.written) << c.sprite << "\n" << err;
        // The message must mention the label, so a refusal for another reason does not pass.
        if (!c.written) EXPECT_NE(err.find("the label"), std::string::npos) << err;
        else EXPECT_EQ(files.size(), 1u);
    }
    fs::remove_all(work);
}

} // namespace
