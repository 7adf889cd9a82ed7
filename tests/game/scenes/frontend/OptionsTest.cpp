// The options panel and the controls screen of the title scene (44):
// autorun and full screen saved at once, a failed save shown, the gamepad
// assignment with its prompt and time-out, and the ways back.

#include <filesystem>
#include <fstream>

#include "FrontEndFixture.h"
#include "engine/input/Input.h"
#include "framework/system/SharedObject.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int TITLE = 44, CAMERA_TARGET = 4, OPTIONS_CURSOR = 10, ROW_CURSOR = 12, AUTORUN_SWITCH = 15, PROMPT = 809;
constexpr int VERSION_FONT = 2348;

// The position of the camera target tells which view is shown: (180, 320) is the main menu, (620,
// 320) the options panel and (620, 60) the controls. The helpers walk that path in order, and each
// waits for the slide to finish, since a key pressed during it can be lost.
class Options : public FrontEnd {
protected:
    std::shared_ptr<Actor> target() { return actor(CAMERA_TARGET); }
    // The fractions are cut off, so a target at 180.6 already counts as being at 180.
    bool restsAt(int x, int y) { return int(target()->getX()) == x && int(target()->getY()) == y; }
    // The attributes must hold no progress. The menu cursor then starts on new game and one press
    // down reaches options; with progress it would start on continue and land elsewhere.
    void toOptions(const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        start(TITLE, attributes);
        tap("action2");
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may only follow from this one.
        ASSERT_TRUE(stepUntil([this] { return restsAt(180, 320); }, 800));
        tap("down");
        tap("action1");
        ASSERT_TRUE(stepUntil([this] { return restsAt(620, 320); }, 800));
    }
    // Moves the options cursor to a row and lets the autorun switch settle.
    void toRow(int y)
    {
        while (int(actor(OPTIONS_CURSOR)->getY()) < y) tap("down");
        step(50);
    }
    // Row 250 opens the keyboard view and row 280 the gamepad view. Both rest at the same place,
    // so a test has to tell them apart by their pieces.
    void toControls(int row)
    {
        toRow(row);
        tap("action1");
        ASSERT_TRUE(stepUntil([this] { return restsAt(620, 60); }, 800));
    }
    // Counted by file name, because the gamepad layout is stored in a file of its own.
    int savesOf(const std::string& file) const
    {
        return int(std::count_if(saves.begin(), saves.end(), [&](const SaveWrite& s) { return s.file == file; }));
    }
    // The button the gamepad mapping gives a control, or "".
    static std::string buttonOf(const std::string& control)
    {
        // The mapping leads from button to control, so it is searched backwards and the first
        // button with this control wins.
        for (const std::string& id : brisane::Input::_joyControlMap->keys())
            if (brisane::Input::_joyControlMap->get(id).toString() == control) return id;
        return "";
    }
};

} // namespace

TEST_F(Options, TheVersionIsDrawnOnThePanel)
{
    toOptions();
    const auto version = drawnNext(VERSION_FONT);
    // The failure notice uses the same font, so a single string also means that no notice is
    // shown.
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(version[0].text, "v1.0.1");
    EXPECT_EQ(version[0].x, 360);
    EXPECT_EQ(version[0].y, 200);
    EXPECT_EQ(actor(OPTIONS_CURSOR)->getAnimation(), "Long");
}

TEST_F(Options, TheCursorStaysBetweenTheFirstAndLastRows)
{
    toOptions();
    tap("up");
    EXPECT_EQ(int(actor(OPTIONS_CURSOR)->getY()), 250);
    // The rows lie 30 pixels apart from 250 to 370. Four presses reach the last one and the other
    // two are refused without a sound.
    tap("down", 6);
    EXPECT_EQ(int(actor(OPTIONS_CURSOR)->getY()), 370);
    EXPECT_EQ(plays(858), 1 + 4) << "one for the main menu, four on the panel";
}

TEST_F(Options, AutorunTogglesOnlyAtTheSwitchsLastFrameAndIsSaved)
{
    toOptions({{"Autorun", false}});
    toRow(310);
    tap("action1");
    EXPECT_TRUE(game("Autorun").asBool());
    EXPECT_EQ(actor(AUTORUN_SWITCH)->getAnimation(), "ON");
    EXPECT_EQ(savesOf("mySave.sol"), 1);
    EXPECT_EQ(plays(495), 1);
    // While the switch still moves, a press does nothing.
    tap("action1");
    EXPECT_TRUE(game("Autorun").asBool());
    EXPECT_EQ(savesOf("mySave.sol"), 1);
    // Half a second lets the switch reach its last frame, after which it takes a press again.
    step(50);
    tap("action1");
    EXPECT_FALSE(game("Autorun").asBool());
    EXPECT_EQ(actor(AUTORUN_SWITCH)->getAnimation(), "OFF");
    EXPECT_EQ(savesOf("mySave.sol"), 2);
}

TEST_F(Options, FullScreenTwiceRestoresTheListAndTheWindow)
{
    // The entry "Other" has nothing to do with the window and must survive both adding and
    // removing "Full Screen".
    toOptions({{"Config List", fw::Dynamic(texts({"Other"}))}});
    toRow(340);
    tap("action1");
    EXPECT_EQ(list("Config List"), (std::vector<std::string>{"Other", "Full Screen"}));
    EXPECT_TRUE(engine().isFullScreen);
    tap("action1");
    EXPECT_EQ(list("Config List"), std::vector<std::string>{"Other"});
    EXPECT_FALSE(engine().isFullScreen);
    // Each of the two presses writes the save once, the one that removes the entry included.
    EXPECT_EQ(savesOf("mySave.sol"), 2);
    EXPECT_TRUE(drawnNext(VERSION_FONT).size() == 1) << "no failure to show";
}

TEST_F(Options, AFailedSaveKeepsTheFlowAndIsShown)
{
    toOptions();
    // The save folder lies under a plain file: no save can be written.
    std::ofstream(saveFolder() / "blocker") << "x";
    // Set after the panel is reached, so that the way there runs with a working folder and the
    // press below meets the failure.
    fw::SharedObject::setStorageFolder((saveFolder() / "blocker" / "saves").string());
    toRow(340);
    tap("action1");
    EXPECT_TRUE(engine().isFullScreen) << "the window still changes";
    bool shown = false;
    // The version is drawn in this font too, so the notice is found by its text and place.
    for (const DrawnString& s : drawnNext(VERSION_FONT)) shown |= s.text == "(save_failed)" && s.x == 20 && s.y == 200;
    EXPECT_TRUE(shown);
    step(300);
    EXPECT_EQ(drawnNext(VERSION_FONT).size(), 1u) << "the notice goes after three seconds";
}

TEST_F(Options, LeftSlidesBackToTheMenu)
{
    toOptions();
    tap("left");
    ASSERT_TRUE(stepUntil([this] { return restsAt(180, 320); }, 800));
    EXPECT_EQ(plays(854), 1);
}

TEST_F(Options, EnterSlidesBackToTheMenu)
{
    toOptions();
    tap("enter");
    ASSERT_TRUE(stepUntil([this] { return restsAt(180, 320); }, 800));
    EXPECT_GE(plays(854), 1);
}

TEST_F(Options, TheControlsViewShowsItsPiecesAndEnterReturns)
{
    toOptions();
    toControls(250);
    // In this view actors 11 and 12 stay at x 800; in the gamepad view they stand at 340 and 420.
    EXPECT_EQ(int(actor(11)->getX()), 800);
    EXPECT_EQ(int(actor(12)->getX()), 800);
    EXPECT_EQ(int(actor(13)->getX()), 580);
    EXPECT_EQ(int(actor(14)->getX()), 440);
    // The rows and the selection belong to the gamepad view only.
    tap("down");
    tap("action1");
    EXPECT_EQ(liveOfType(PROMPT), 0);
    tap("enter");
    ASSERT_TRUE(stepUntil([this] { return restsAt(620, 320); }, 800));
}

TEST_F(Options, AGamepadButtonIsAssignedAndSavedUnderASafeName)
{
    // The pad name holds dots, a slash and a space. The file name expected below is built from
    // what is left of it, "MyPad".
    toOptions({{"Gamepad", "../My Pad"}});
    toControls(280);
    EXPECT_EQ(int(actor(11)->getX()), 340);
    EXPECT_EQ(int(actor(12)->getX()), 420);
    tap("enter");
    EXPECT_TRUE(restsAt(620, 60)) << "enter does not leave the gamepad view";
    tap("down", 2); // the "right" row
    EXPECT_EQ(int(actor(ROW_CURSOR)->getY()), 75);
    tap("action1");
    // This flag is up while the scene waits for a button. It must fall together with the prompt,
    // or the keys would stay blocked.
    EXPECT_TRUE(isTrue(sceneValue("SceneEvents_44", "_CanChangeKey")));
    const auto prompts = ofType(PROMPT);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->getX(), 460);
    EXPECT_EQ(prompts[0]->getY(), 20);
    // Keys move nothing while the prompt waits.
    tap("down");
    EXPECT_EQ(int(actor(ROW_CURSOR)->getY()), 75);
    // The press goes straight into the input layer, so no real pad is needed.
    brisane::Input::joyPress("0, 3");
    step();
    EXPECT_EQ(buttonOf("right"), "0, 3");
    EXPECT_FALSE(isTrue(sceneValue("SceneEvents_44", "_CanChangeKey")));
    EXPECT_EQ(liveOfType(PROMPT), 0);
    EXPECT_EQ(plays(495), 1);
    // The layout file is looked for one step after the button was assigned.
    step();
    EXPECT_TRUE(std::filesystem::exists(saveFolder() / "_jc-MyPad.sol"));
    // The last row saves and slides back down.
    tap("down", 5);
    EXPECT_EQ(int(actor(ROW_CURSOR)->getY()), 150);
    tap("action1");
    EXPECT_EQ(savesOf("mySave.sol"), 1);
    ASSERT_TRUE(stepUntil([this] { return restsAt(620, 320); }, 800));
}

TEST_F(Options, TheWaitForAButtonEndsWithThePromptsAnimation)
{
    toOptions();
    toControls(280);
    tap("action1");
    ASSERT_EQ(liveOfType(PROMPT), 1);
    ASSERT_TRUE(stepUntil([this] { return liveOfType(PROMPT) == 0; }, 700));
    EXPECT_GT(now(), 480) << "about five seconds";
    EXPECT_FALSE(isTrue(sceneValue("SceneEvents_44", "_CanChangeKey")));
    // A wait that runs out assigns nothing and leaves out sound 495, which a successful assignment
    // plays.
    EXPECT_EQ(buttonOf("up"), "");
    EXPECT_EQ(plays(495), 0);
}

} // namespace game_test
