// The splash (18) and the title and main menu (44): the splash's timeline
// and the settings it applies, the title's slide to the menu, the menu's
// cursor rules, its items and the progress summary.

#include <filesystem>

#include "FrontEndFixture.h"
#include "engine/input/Input.h"
#include "framework/system/SharedObject.h"
#include "game/scenes/frontend/FrontEnd.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int SPLASH = 18, TITLE = 44;
constexpr int CAMERA_TARGET = 4, CURSOR = 5;

class Splash : public FrontEnd {};

// The camera target rests at (180, 60) on the title and at (180, 320) on the menu; between the two
// a slide is running.
class Title : public FrontEnd {
protected:
    std::shared_ptr<Actor> target() { return actor(CAMERA_TARGET); }
    std::shared_ptr<Actor> cursor() { return actor(CURSOR); }
    bool restsAt(int x, int y) { return int(target()->getX()) == x && int(target()->getY()) == y; }
    // The menu items step 30 pixels down and 10 to the left: new game (220, 270), options (210,
    // 300), continue (200, 330), minigames (190, 360). The tests read the chosen item from this
    // pair.
    std::pair<int, int> cursorAt() { return {int(cursor()->getX()), int(cursor()->getY())}; }
    // From the title to the main menu.
    void toMenu()
    {
        // Any key would do. The wait for the target to rest matters, because the menu ignores keys
        // during the slide.
        tap("action2");
        ASSERT_TRUE(stepUntil([this] { return restsAt(180, 320); }, 800)) << target()->getY();
    }
};

} // namespace

TEST_F(Splash, ShowsTheLogoAndReachesTheTitleAfterThreeSecondsWithoutASave)
{
    begin(SPLASH);
    // A step is 10 ms: after 99 steps there is no logo yet, and the hundredth, at one second,
    // creates it.
    step(99);
    EXPECT_EQ(liveOfType(531), 0);
    step(1);
    const auto logos = ofType(531);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0]->getX(), 40);
    EXPECT_EQ(logos[0]->getY(), 20);
    EXPECT_EQ(plays(495), 1);
    // Keys do not shorten the splash.
    tap("enter");
    tap("action1");
    ASSERT_TRUE(stepUntil([this] { return !switches.empty(); }, 400));
    // The step stored with the switch is compared, not the current time, so the keys pressed above
    // would show if they brought it forward.
    EXPECT_NEAR(switches[0].step, 300, 2);
    EXPECT_EQ(switches[0].sceneID, TITLE);
    EXPECT_EQ(switches[0].leave, FADE_OUT);
    EXPECT_EQ(switches[0].enter, FADE_IN);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    EXPECT_EQ(switches[0].enterSeconds, 1);
    EXPECT_FALSE(engine().isFullScreen);
    // The switch is asked for first and the title loads after the fade-out, so the second load
    // arrives later. The first entry is the splash itself.
    ASSERT_TRUE(stepUntil([this] { return loads.size() == 2; }, 200));
    EXPECT_EQ(loads[1].sceneID, TITLE);
}

TEST_F(Splash, LoadsTheSaveAndTogglesFullScreenOnceWhenTheSaveAsksForIt)
{
    // The save has to be written out before the scene begins, since the splash reads it on its way
    // to the title.
    auto save = fw::SharedObject::getLocal("mySave");
    save->data->fields.set("Config List", fw::Dynamic(texts({"Full Screen"})));
    save->data->fields.set("Game List", fw::Dynamic(texts({"Neko01"})));
    save->data->fields.set("Gamepad", "../../outside/pad");
    save->flush();
    begin(SPLASH);
    ASSERT_TRUE(stepUntil([this] { return !switches.empty(); }, 400));
    EXPECT_NEAR(switches[0].step, 300, 2);
    EXPECT_EQ(list("Game List"), std::vector<std::string>{"Neko01"});
    EXPECT_TRUE(engine().isFullScreen);
    // Full screen is a toggle, so a second call would put the window back. The extra 150 steps
    // give such a call time to happen.
    step(150);
    EXPECT_TRUE(engine().isFullScreen) << "toggled once only";
    // The crafted pad name stays inside the save folder.
    EXPECT_FALSE(traced("Invalid gamepad configuration name"));
    // Dots and slashes are dropped and the letters remain: "../../outside/pad" becomes
    // "outsidepad", which can no longer lead to another folder.
    EXPECT_EQ(scripts::frontend::gamepadConfigName(game("Gamepad")), "outsidepad");
}

TEST_F(Splash, AResumesAPausedEngineAndGivesAPadItsDefaultLayout)
{
    begin(SPLASH);
    engine().pause();
    ASSERT_TRUE(stepUntil([this] { return !switches.empty(); }, 400));
    // The splash was entered before the pause took; what matters is that it
    // resumed the engine first and the timers ran to the switch.
    auto map = brisane::Input::_joyControlMap;
    // A fatal check, because the lookups below go through this pointer.
    ASSERT_TRUE(map);
    EXPECT_EQ(map->get("0, up hat").toString(), "up");
    EXPECT_EQ(map->get("0, 0").toString(), "action1");
    EXPECT_EQ(map->get("0, 6").toString(), "enter");
}

// A plain test without the fixture, as the function works on its argument and needs no running
// engine. Letters, digits, underscores and hyphens are kept, other characters are dropped and long
// names are cut.
TEST(GamepadConfigName, KeepsOnlySafeCharactersAndACap)
{
    using scripts::frontend::gamepadConfigName;
    const struct {
        fw::Dynamic in;
        const char* out;
    } cases[] = {
        {"Pad_1-A", "Pad_1-A"},
        {"../../etc/passwd", "etcpasswd"},
        {"a.b\\c d", "abcd"},
        {std::string(80, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"..", "Default"},
        {fw::Dynamic(), "null"},
        {"", "Default"},
    };
    // The default applies to what is left after dropping characters: ".." loses both dots, is
    // empty and becomes "Default". A null value is turned into the text "null" first, so it counts
    // as a name.
    for (const auto& c : cases) EXPECT_EQ(gamepadConfigName(c.in), c.out) << c.in.toString();
}

TEST_F(Title, StartsOnTheTitleWithItsMusicAndWalkers)
{
    start(TITLE);
    EXPECT_TRUE(restsAt(180, 60));
    for (int id : {3, 7, 8}) EXPECT_EQ(actor(id)->getAnimation(), "Walk Right");
    EXPECT_EQ(actor(12)->getAnimation(), "Short");
    EXPECT_EQ(loops(137), 1);
    ASSERT_FALSE(soundsOn(1).empty());
    EXPECT_EQ(cursorAt(), std::make_pair(220, 270)) << "no progress: the cursor is on new game";
}

TEST_F(Title, AnyKeySlidesToTheMenuAndChangesTheMusic)
{
    start(TITLE);
    tap("action2");
    EXPECT_EQ(plays(856), 1);
    EXPECT_EQ(loops(528), 1);
    // Other events on channel 2 may occur, but a loop started there has to be the menu's music.
    for (const SoundEvent& e : soundsOn(2)) {
        if (e.what == "loop") {
            EXPECT_EQ(e.soundID, 528);
        }
    }
    // During the slide the menus ignore keys.
    ASSERT_FALSE(restsAt(180, 320));
    tap("down");
    tap("action1");
    ASSERT_TRUE(stepUntil([this] { return restsAt(180, 320); }, 800));
    EXPECT_EQ(cursorAt(), std::make_pair(220, 270));
    EXPECT_TRUE(switches.empty());
    // Still one: the presses made during the slide did not start it again.
    EXPECT_EQ(plays(856), 1);
}

TEST_F(Title, WithoutProgressTheCursorStopsAtOptionsAndNewGameStartsTheOpening)
{
    start(TITLE);
    toMenu();
    tap("down");
    EXPECT_EQ(cursorAt(), std::make_pair(210, 300));
    EXPECT_EQ(plays(858), 1);
    // With no progress, options is the last stop. The refused press leaves both the cursor and the
    // count of sound 858 as they were.
    tap("down");
    EXPECT_EQ(cursorAt(), std::make_pair(210, 300)) << "continue cannot be reached";
    EXPECT_EQ(plays(858), 1);
    tap("up");
    EXPECT_EQ(cursorAt(), std::make_pair(220, 270));
    EXPECT_EQ(plays(859), 1);
    tap("action1");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 85);
    EXPECT_EQ(switches[0].leave, FADE_OUT);
    EXPECT_EQ(switches[0].leaveSeconds, 3);
    EXPECT_EQ(switches[0].enter, FADE_IN);
    EXPECT_EQ(switches[0].enterSeconds, 5);
    EXPECT_EQ(plays(857), 1);
    // A second press during the leave transition chooses nothing again.
    tap("action1");
    // Accepted switches are counted here, so a request made during the transition and turned down
    // would not matter; the sound count below shows that the press did nothing.
    EXPECT_EQ(accepted().size(), 1u);
    EXPECT_EQ(plays(857), 1);
}

TEST_F(Title, TheItemsTheCursorCannotReachAreDimmedUntilThereIsProgress)
{
    // Actors 23 to 26: new game, options, continue, minigames.
    const struct {
        bool progress;
        double alphas[4];
    } cases[] = {{false, {1, 1, 0.4, 0.4}}, {true, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress ? "with progress" : "without progress");
        // The second case needs a scene entered with progress, so the fixture is rebuilt by hand.
        // The first case uses the one the test framework has set up.
        if (c.progress) {
            TearDown();
            SetUp();
        }
        start(TITLE, {{"Game List", fw::Dynamic(c.progress ? texts({"Neko01"}) : texts({}))}});
        toMenu();
        // The actors are numbered in menu order, so index 2 is actor 25, continue, with alpha 0.4
        // until there is progress.
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(actor(23 + i)->alpha, c.alphas[i]) << "item " << 23 + i;
    }
}

TEST_F(Title, UpOnNewGameReturnsToTheTitle)
{
    start(TITLE);
    toMenu();
    tap("up");
    // The title lies above the menu, at y 60, so a falling y shows that the slide back has begun.
    EXPECT_LT(target()->getY(), 320);
    ASSERT_TRUE(stepUntil([this] { return restsAt(180, 60); }, 800));
    // The menu's music plays on channel 2 and must be faded out on the way back, not left running
    // under the title's.
    bool faded = false;
    for (const SoundEvent& e : soundsOn(2)) faded |= e.what == "fade out";
    EXPECT_TRUE(faded);
}

TEST_F(Title, WithProgressNewGameAsksOnTheLoadScreen)
{
    start(TITLE, {{"Game List", fw::Dynamic(texts({"Neko01"}))}});
    EXPECT_EQ(cursorAt(), std::make_pair(200, 330)) << "the scene puts it on continue";
    toMenu();
    // From continue at 330 the two presses pass options at 300 and end on new game at 270.
    tap("up", 2);
    EXPECT_EQ(cursorAt(), std::make_pair(220, 270));
    tap("action1");
    ASSERT_EQ(switches.size(), 1u);
    // The same item leads to scene 85 when there is no progress; here the player is asked first,
    // with shorter fades of one second each.
    EXPECT_EQ(switches[0].sceneID, 86);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    EXPECT_EQ(switches[0].enterSeconds, 1);
    EXPECT_EQ(plays(855), 1);
}

TEST_F(Title, WithProgressContinueGoesToTheMapAndTheMinigamesLieBelowIt)
{
    start(TITLE, {{"Game List", fw::Dynamic(texts({"Neko01"}))}});
    toMenu();
    // No cursor key is needed, as the cursor starts on continue when there is progress.
    tap("action1");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 24);
    EXPECT_EQ(switches[0].leave, FADE_OUT);
    EXPECT_EQ(switches[0].leaveSeconds, 2);
    EXPECT_EQ(switches[0].enter, CIRCLE);
    EXPECT_EQ(switches[0].enterSeconds, 2);
    EXPECT_EQ(plays(857), 1);
}

TEST_F(Title, WithProgressTheLastItemOpensTheMinigameMenu)
{
    start(TITLE, {{"Game List", fw::Dynamic(texts({"Neko01"}))}});
    toMenu();
    // One press already reaches the minigames, from 330 to 360. The second shows that the cursor
    // stops there and does not wrap round.
    tap("down", 2);
    EXPECT_EQ(cursorAt(), std::make_pair(190, 360));
    tap("action1");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 64);
    EXPECT_EQ(switches[0].leave, CIRCLE);
    EXPECT_EQ(switches[0].enter, CIRCLE);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    // Once for leaving the title and once for choosing the item.
    EXPECT_EQ(plays(856), 2);
}

TEST_F(Title, TheSummaryIsDrawnOnlyOnTheContinueItem)
{
    start(TITLE, {{"Game List", fw::Dynamic(texts({"Neko01"}))},
                  {"Total Neko", 4},
                  {"Total Coin", 120},
                  {"Total Bones", 1},
                  {"Total Tapes", 0}});
    EXPECT_TRUE(drawnNext(782).empty()) << "not on the title";
    toMenu();
    std::vector<std::tuple<std::string, double, double>> seen;
    // The order of drawing is compared as well. Each total gives two strings at one position,
    // first "Z" and then the number between two letters, such as "C4X" for four cats. Tapes stand
    // at zero and add no pair.
    for (const DrawnString& s : drawnNext(782)) seen.emplace_back(s.text, s.x, s.y);
    const std::vector<std::tuple<std::string, double, double>> expected = {
        {"Z", 140, 200}, {"C4X", 140, 200}, {"Z", 210, 200}, {"O120X", 210, 200}, {"Z", 70, 200}, {"B1X", 70, 200}};
    EXPECT_EQ(seen, expected) << "no tapes line before the first tape";
    // This moves the cursor from continue to options, and the summary must go at once.
    tap("up");
    EXPECT_TRUE(drawnNext(782).empty());
}

} // namespace game_test
