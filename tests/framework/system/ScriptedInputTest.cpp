/*
 * Tests input scripts, text with one key event per line, from parsing to delivery. The first tests
 * read scripts directly and check which events each frame hands out and how bad lines or files are
 * refused. The last one goes through a real file and the YORVANE_INPUT variable, so that a
 * headless Application finds the script itself and turns its lines into keyboard events on the
 * stage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/display/KeyboardEvent.h"
#include "framework/display/Stage.h"
#include "framework/system/Application.h"
#include "framework/system/ScriptedInput.h"
#include "tests/framework/system/ScopedEnv.h"

using fw::ScriptedInput;

TEST(ScriptedInput, ReadsEventsInFrameOrderAndPlaysThemOnce)
{
    // One script holds a comment, a blank line, a CRLF ending, a key given by number, a key name
    // with a space and frames out of order; five lines are events.
    auto in = ScriptedInput::parse("# walk right, then jump\n\n20 up Right\n5 down Right\r\n20 down Space\n20 up 32\n"
                                   "7 down left shift\n",
                                   "walk.txt");
    ASSERT_EQ(in.events().size(), 5u);
    EXPECT_TRUE(in.due(0).empty());
    auto five = in.due(5);
    ASSERT_EQ(five.size(), 1u);
    EXPECT_TRUE(five[0].down);
    EXPECT_EQ(five[0].code, 39);
    // Frame 7 was never asked: its event is dropped, not delivered late.
    auto twenty = in.due(20);
    // Events of one frame keep the order of their lines, although frame 5 stands between them in
    // the text: Right up, Space down, then 32 up, which is Space by its number.
    ASSERT_EQ(twenty.size(), 3u);
    EXPECT_EQ(twenty[0].code, 39);
    EXPECT_FALSE(twenty[0].down);
    EXPECT_EQ(twenty[1].code, 32);
    EXPECT_TRUE(twenty[1].down);
    EXPECT_FALSE(twenty[2].down);
    EXPECT_TRUE(in.due(20).empty());
}

TEST(ScriptedInput, MalformedLinesNameTheFileAndLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"x down A", "in.txt:1: expected a frame number of 0 or more, got \"x\""},
        {"\n-1 down A", "in.txt:2: expected a frame number of 0 or more, got \"-1\""},
        {"3 press A", "in.txt:1: expected \"down\" or \"up\", got \"press\""},
        {"3 down", "in.txt:1: missing key"},
        {"3 down NoSuchKey", "in.txt:1: unknown key \"NoSuchKey\""},
        {"3 down 999", "in.txt:1: unknown key \"999\""},
    };
    for (const auto& c : cases) {
        try {
            ScriptedInput::parse(c.text, "in.txt");
            // Reached only when parse accepts the bad line; the text tells which case it was.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(ScriptedInput::load("/nonexistent/in.txt"), std::runtime_error);
}

// A folder, or more than a script may hold (a device that never ends, a
// huge file), is refused, naming it, without reading it all.
TEST(ScriptedInput, FoldersAndOversizedFilesAreRefused)
{
    const auto folder = std::filesystem::temp_directory_path();
    const auto big = folder / "yorvane-input-big.txt";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string line = "# padding " + std::string(90, '.') + "\n";
        // Each line is 101 bytes, so the loop writes 10382 of them, 1048582 bytes, just 6 over the
        // limit. The enclosing block closes the stream before the file is loaded.
        for (size_t n = 0; n <= ScriptedInput::MAX_BYTES; n += line.size()) out << line;
    }
    const std::pair<std::string, std::string> cases[] = {
        {folder.string(), folder.string() + ": a folder, not an input script"},
        {big.string(), big.string() + ": larger than an input script may be (1048576 bytes)"},
        {"/dev/zero", "/dev/zero: larger than an input script may be (1048576 bytes)"},
    };
    for (const auto& [path, message] : cases) {
        try {
            ScriptedInput::load(path);
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    // The cut falls inside the last line, which still starts with #, so the file holds comments
    // alone and yields no events.
    std::filesystem::resize_file(big, ScriptedInput::MAX_BYTES); // exactly the most: read
    EXPECT_TRUE(ScriptedInput::load(big.string()).events().empty());
    std::filesystem::remove(big);
}

TEST(ScriptedInput, TheApplicationDispatchesTheKeysAtTheirFrames)
{
    const auto path = std::filesystem::temp_directory_path() / "yorvane_scripted_input.txt";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before run reads it.
    std::ofstream(path) << "1 down A\n3 up A\n";
    ScopedEnv hook("YORVANE_INPUT", path.string().c_str());
    fw::WindowConfig c;
    c.headless = true;
    // The run must last past frame 3, where the second event is due, and then end by itself.
    c.maxFrames = 5;
    c.fixedStepMs = 10;
    std::vector<std::string> seen;
    const int code = fw::Application::run(c, [&] {
        auto* stage = fw::Application::stage();
        auto log = [&](fw::Event& e) {
            auto& k = static_cast<fw::KeyboardEvent&>(e);
            seen.push_back(e.type + " " + std::to_string(k.keyCode) + " @" + std::to_string(fw::Application::frameCount()));
        };
        stage->on(fw::KeyboardEvent::KEY_DOWN, log);
        stage->on(fw::KeyboardEvent::KEY_UP, log);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"keyDown 65 @1", "keyUp 65 @3"}));

    std::ofstream(path) << "1 jump A\n";
    // A script that does not parse makes run return 1 instead of throwing out of it.
    EXPECT_EQ(fw::Application::run(c, [] {}), 1);
    std::filesystem::remove(path);
}
