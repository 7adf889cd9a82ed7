// The pause menus, each in a small level of its own: "Pause" (3481),
// "Pause With Items" (3482), "Pause On Map" (3483, the quest-items menu the world map uses) and "Pause With
// Checkpoint" (3484). Scenes the menus leave for are not loaded here (the
// world map and the title scene resume the game themselves): the tests
// assert the switch that was asked for.

#include "ProgressScenes.h"
#include "engine/behavior/Script.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

// Opens each pause menu with the keys and checks its actors, texts, sounds and the scene it asks
// for. Each test starts a level with chosen game attributes, taps its way through the rows and
// then reads what the fixture recorded in switches, loads and saves. A menu can be closed while
// the game is still paused, because leaving for another scene hands the resuming over to that
// scene, so the two states are checked apart.
constexpr int PAUSE = 3481, ITEMS = 3482, QUESTS = 3483, CHECKPOINT = 3484;
constexpr int MAP = 24, TITLE = 44, PIT = 201;
constexpr int LEVEL_MAP = 10; // placed actor ID
// Actor type IDs, used to find what a menu has created in the running scene.
constexpr int TITLE_TYPE = 791, CURSOR = 799, PICTURE = 1664, SELECTOR = 1692, BAR = 1690, LANTERN = 1662,
              COMPANION = 2340;
// Sound IDs, counted with plays(). The count runs on through the test, so a refused key shows as a
// count that has not grown.
constexpr int CHOSEN = 854, CLOSED = 855, OPENED = 856, DOWN = 858, UP = 859;
constexpr int TOTALS_FONT = 782, LABEL_FONT = 2348;

class PauseMenus : public ProgressScene {
protected:
    // Reads the menu's own flag, which turns false as soon as a row is chosen, even where paused()
    // stays true.
    bool menuOpen(const char* behaviour) { return isTrue(Script::getValueForScene(behaviour, "Game is Paused")); }
    // Null both for no cursor and for more than one, so a result also proves that there is exactly
    // one.
    std::shared_ptr<Actor> cursor()
    {
        const auto cursors = liveOfType(CURSOR);
        return cursors.size() == 1 ? cursors[0] : nullptr;
    }
    // The pictures share one type and are told apart by their animation; null if none shows the
    // one asked for.
    std::shared_ptr<Actor> picture(const std::string& animation)
    {
        for (const auto& p : liveOfType(PICTURE))
            if (p->getAnimation() == animation) return p;
        return nullptr;
    }
};

} // namespace

TEST_F(PauseMenus, EnterOpensAndClosesTheMenuWithItsSoundsAndTotals)
{
    start(PAUSE, {{"Total Neko", 3}, {"Total Coin", 12}, {"Total Bones", 0}, {"Total Tapes", 2}});
    EXPECT_FALSE(paused());
    tap("enter");
    EXPECT_TRUE(paused());
    EXPECT_TRUE(menuOpen("Pause"));
    EXPECT_EQ(plays(OPENED), 1);
    ASSERT_TRUE(cursor());
    EXPECT_EQ(cursor()->getX(), 140);
    EXPECT_EQ(cursor()->getY(), 60);
    EXPECT_EQ(liveOfType(TITLE_TYPE).size(), 1u);
    // The texts are drawn during a step, so one has to pass after the menu opens before they can
    // be looked up.
    step();
    EXPECT_EQ(drawnAt(TOTALS_FONT, 140, 170), (std::vector<std::string>{"Z", "C3X"}));
    EXPECT_EQ(drawnAt(TOTALS_FONT, 210, 170), (std::vector<std::string>{"Z", "O12X"}));
    // A total of 0 is left out altogether and not drawn as a zero.
    EXPECT_TRUE(drawnAt(TOTALS_FONT, 70, 170).empty()) << "no bones yet";
    EXPECT_EQ(drawnAt(TOTALS_FONT, 280, 170), (std::vector<std::string>{"Z", "T2X"}));

    tap("up"); // already on the first row
    EXPECT_EQ(plays(UP), 0);
    tap("enter");
    EXPECT_FALSE(paused());
    EXPECT_FALSE(menuOpen("Pause"));
    EXPECT_EQ(plays(CLOSED), 1);
    EXPECT_FALSE(cursor());
    EXPECT_TRUE(liveOfType(TITLE_TYPE).empty());
    step();
    EXPECT_TRUE(drawnAt(TOTALS_FONT, 140, 170).empty());
}

TEST_F(PauseMenus, DownTwiceAndActionLeaveForTheWorldMap)
{
    start(PAUSE);
    tap("enter");
    tap("down");
    tap("down");
    tap("down"); // the last row: nothing
    EXPECT_EQ(plays(DOWN), 2);
    // Two rows down from 60, which makes 30 px a row; the third press has moved nothing.
    EXPECT_EQ(cursor()->getY(), 120);
    tap("action1");
    EXPECT_FALSE(menuOpen("Pause"));
    EXPECT_EQ(plays(CHOSEN), 1);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, MAP);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 1);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 1);
    // The standstill has to last until the next scene takes over, though the menu is already
    // closed.
    EXPECT_TRUE(paused()) << "the world map resumes the game";
}

TEST_F(PauseMenus, DownOnceAndActionRetryTheLevel)
{
    start(PAUSE);
    tap("enter");
    tap("down");
    tap("action1");
    ASSERT_EQ(switches.size(), 1u);
    // A retry is a switch to the scene that is already running.
    EXPECT_EQ(switches[0].sceneID, PAUSE);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 0.5);
    // The first load is the one from start(), so the second is the retried level.
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    step();
    EXPECT_FALSE(paused()) << "the reloaded level's menu resumes the game";
}

TEST_F(PauseMenus, WithTheMapPieceTheMapIsFixedWhileTheMenuIsOpen)
{
    start(PAUSE, {{"Level Specific List", texts({"Map"})}});
    tap("enter");
    // Owning the map moves the cursor from x 140 to 70.
    EXPECT_EQ(cursor()->getX(), 70);
    EXPECT_TRUE(actor(LEVEL_MAP)->isAnchoredToScreen());
    tap("enter");
    EXPECT_FALSE(actor(LEVEL_MAP)->isAnchoredToScreen());
}

TEST_F(PauseMenus, SwitchedOffTheMenuIgnoresEnter)
{
    start(PAUSE);
    Script::disableBehaviorForScene("Pause");
    tap("enter");
    EXPECT_FALSE(paused());
    EXPECT_EQ(plays(OPENED), 0);
}

TEST_F(PauseMenus, APitFallSwitchesThePauseMenuOff)
{
    start(PIT);
    const auto hero = player();
    EXPECT_TRUE(Script::isBehaviorEnabledForScene("Pause"));
    press("right");
    // The fall is recognised by its switching "Walking" off, which the test uses as its signal.
    ASSERT_TRUE(stepUntil([&] { return !hero->isBehaviorEnabled("Walking"); }, 400)) << "she never falls";
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Pause"));
    release("right");
    tap("enter");
    EXPECT_FALSE(paused()) << "no menu while she falls";
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    EXPECT_TRUE(Script::isBehaviorEnabledForScene("Pause")) << "the reloaded pit has its menu again";
}

TEST_F(PauseMenus, UsingTheLanternClosesTheMenuAndTheLanternComesBack)
{
    start(ITEMS, {{"Item List", texts({"Lantern", "Coin"})}, {"Level Specific List", texts({})}});
    tap("enter");
    ASSERT_EQ(liveOfType(BAR).size(), 1u);
    const auto selector = liveOfType(SELECTOR);
    ASSERT_EQ(selector.size(), 1u);
    // The slots lie 80 px apart at 20, 100, 180 and 260, and the selector starts on the third. One
    // press to the right therefore reaches the lantern at 260.
    EXPECT_EQ(selector[0]->getX(), 180);
    ASSERT_TRUE(picture("Lantern") && picture("Coin"));
    EXPECT_EQ(picture("Lantern")->getX(), 260);
    EXPECT_EQ(picture("Coin")->getX(), 100);

    tap("right");
    EXPECT_EQ(selector[0]->getX(), 260);
    EXPECT_EQ(plays(UP), 1);
    // The fading of the cursor and the selector follows in the next update, not with the key
    // itself.
    step();
    EXPECT_EQ(cursor()->alpha, 0) << "the item row is active";
    EXPECT_EQ(selector[0]->alpha, 1);
    tap("down"); // the cursor rows wait while the item row is active
    EXPECT_EQ(plays(DOWN), 0);

    const auto hero = player();
    // Noted before the lantern is used, as it must appear at the place where the player stood
    // then.
    const double x = hero->getX(), y = hero->getY();
    tap("action1");
    EXPECT_FALSE(paused());
    EXPECT_FALSE(menuOpen("Pause With Items"));
    EXPECT_EQ(plays(CLOSED), 1);
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(list("Item List"), (std::vector<std::string>{"Coin"}));
    // Using the item takes it out of the carried list and leaves a mark for this level, from which
    // the restart below brings the lantern back.
    EXPECT_EQ(list("Level Specific List"), (std::vector<std::string>{"Lantern Used"}));
    const auto lantern = liveOfType(LANTERN);
    ASSERT_EQ(lantern.size(), 1u);
    EXPECT_EQ(lantern[0]->getX(), x);
    EXPECT_EQ(lantern[0]->getY(), y - 40);
    EXPECT_EQ(liveOfType(COMPANION).size(), 1u);
    EXPECT_TRUE(liveOfType(PICTURE).empty());
    EXPECT_TRUE(liveOfType(SELECTOR).empty());

    // The level restarts: the used lantern is back 500 ms after the start.
    engine().switchScene(ITEMS, nullptr, nullptr);
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    const int started = now();
    EXPECT_TRUE(liveOfType(LANTERN).empty());
    ASSERT_TRUE(stepUntil([&] { return !liveOfType(LANTERN).empty(); }, 100));
    // 500 ms are 50 steps, and the step that loaded the level is the first of them, which leaves
    // 49 to wait.
    EXPECT_EQ(now(), started + 49) << "the loading step counts";
    EXPECT_EQ(liveOfType(LANTERN)[0]->getX(), player()->getX());
}

TEST_F(PauseMenus, AnEmptySlotOnlyPlaysItsSound)
{
    start(ITEMS, {{"Item List", texts({"Cursed Pepper"})}});
    tap("enter");
    tap("left");
    tap("left");
    tap("left"); // the first slot: nothing further
    // From 180 the selector goes to 100 and then to 20, the first slot, so the third press makes
    // no sound.
    EXPECT_EQ(plays(DOWN), 2);
    EXPECT_EQ(liveOfType(SELECTOR)[0]->getX(), 20);
    tap("action1");
    EXPECT_EQ(plays(CHOSEN), 1);
    // Choosing an empty slot neither closes the menu nor uses up the item carried in another slot.
    EXPECT_TRUE(menuOpen("Pause With Items"));
    EXPECT_EQ(list("Item List"), (std::vector<std::string>{"Cursed Pepper"}));
}

TEST_F(PauseMenus, QuestItemsShowGreyOnceTheirQuestIsDone)
{
    start(QUESTS, {{"Game List", texts({"NPC Hand", "Tape08", "NPC Farm"})}, {"Item List", texts({})}});
    // Moves the view away from its start, so that the positions below are checked with a scrolled
    // camera.
    engine().moveCamera(200, 0);
    tap("enter");
    ASSERT_TRUE(picture("Farm") && picture("Hand"));
    EXPECT_EQ(picture("Farm")->getX(), 270);
    EXPECT_EQ(picture("Farm")->getY(), 70);
    EXPECT_FALSE(picture("Farm")->animsBackedUp) << "in colour";
    EXPECT_EQ(picture("Hand")->getX(), 310);
    EXPECT_EQ(picture("Hand")->getY(), 110);
    EXPECT_TRUE(picture("Hand")->animsBackedUp) << "greyed";
    // Nothing in the list belongs to this one, so it gets no picture at all, not even a grey one.
    EXPECT_FALSE(picture("Scale"));
    step();
    bool quest = false, inventory = false;
    // The label must match in font, text and height at once, while "inventory" must not turn up
    // anywhere.
    for (const DrawnString& s : stringsAt(now())) {
        quest = quest || (s.fontID == LABEL_FONT && s.text == "quest items" && s.y == 60);
        inventory = inventory || s.text == "inventory";
    }
    EXPECT_TRUE(quest);
    EXPECT_FALSE(inventory) << "no items carried";
    EXPECT_EQ(drawnAt(TOTALS_FONT, 140, 160).size(), 2u);

    tap("down");
    tap("action1"); // back to the title scene, the saved game reloaded
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, TITLE);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 2);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 1);
    EXPECT_EQ(plays(CHOSEN), 1);
}

TEST_F(PauseMenus, TheCheckpointRowSavesAClearedCheckpointAndLeaves)
{
    start(CHECKPOINT, {{"Checkpoint", true}, {"Player X", 300}, {"Game List", texts({})}});
    tap("enter");
    tap("down");
    tap("down"); // two rows only
    EXPECT_EQ(plays(DOWN), 1);
    tap("action1");
    ASSERT_EQ(saves.size(), 1u);
    // True when the name begins with "mySave", whatever follows it.
    EXPECT_EQ(saves[0].file.rfind("mySave", 0), 0u);
    // The level was started with the checkpoint set and an x of 300, so false and 0 in the saved
    // data show that both were cleared before the save was written.
    EXPECT_FALSE(isTrue(Script::loadData("mySave", "Checkpoint")));
    EXPECT_EQ(Script::loadData("mySave", "Player X").toFloat(), 0);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, MAP);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 1);
    EXPECT_FALSE(menuOpen("Pause With Checkpoint"));
}

} // namespace game_test
