// The world map (scene 24) played in the harness: its start (the save
// reloaded with the coins carried over, the pending path reveal, the layout
// and the figure's return square), the information panel, the names and
// marks drawn over a square, the layer swap by height, and entering a
// square's scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/models/Region.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"
#include "game/scenes/map/MapSquares.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int MAP = 24, MOVEMENT = 46;
constexpr int FIGURE = 1, PANEL = 2;
constexpr int NAME_FONT = 2101, MEASURE_FONT = 1659;
constexpr int MAP_SIZE = 1100; // the map scene is square: width and height
constexpr const char* kEight = "8 Way Movement";

fw::ArrayPtr texts(std::initializer_list<const char*> entries)
{
    auto list = fw::newArray();
    for (const char* e : entries) list->push_back(e);
    return list;
}

class Map : public GameFixture {
protected:
    // Writes `saved` to "mySave" (from the movement scene the first time),
    // then sets `memory` and goes to the map, as a level's exit does.
    void toMap(const std::map<std::string, fw::Dynamic>& saved, const std::map<std::string, fw::Dynamic>& memory = {})
    {
        if (loads.empty())
            start(MOVEMENT, saved);
        else
            for (const auto& [name, value] : saved) engine().setGameAttribute(name, value);
        Script::saveGame("mySave");
        step(); // the save recorded before the records are cleared
        for (const auto& [name, value] : memory) engine().setGameAttribute(name, value);
        sounds.clear();
        saves.clear();
        reload();
    }
    // Switches to the map and waits for it.
    void reload()
    {
        const size_t before = loads.size();
        engine().switchScene(MAP, nullptr, nullptr);
        ASSERT_TRUE(stepUntil([&] { return loads.size() > before && loads.back().sceneID == MAP; }, 400));
        switches.clear();
        step();
    }
    // Writes of the save file (its backup aside).
    int saved() const
    {
        return int(std::count_if(saves.begin(), saves.end(), [](const SaveWrite& w) { return w.file == "mySave.sol"; }));
    }
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    int count(const char* flag)
    {
        const auto list = game("Game List").asArray();
        return int(std::count_if(list->begin(), list->end(), [&](const fw::Dynamic& e) { return e.toString() == flag; }));
    }
    int plays(int soundID) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(),
                                 [&](const SoundEvent& e) { return e.what == "play" && e.soundID == soundID; }));
    }
    bool musicLoops() const
    {
        for (const SoundEvent& e : soundsOn(3))
            if (e.what == "loop" && e.soundID == 744) return true;
        return false;
    }
    bool playingCutscene()
    {
        const auto events = engine().behaviors->find("Map Events");
        if (!events || !events->script) {
            ADD_FAILURE() << "no map events";
            return false;
        }
        return fw::getField(events->script, "_PlayingCutscene").asBool();
    }
    // Puts the figure on a square by its return position and waits for the
    // panel to open.
    void standOn(double x, double y)
    {
        actor(FIGURE)->setX(x);
        actor(FIGURE)->setY(y);
        ASSERT_TRUE(stepUntil([&] { return actor(PANEL)->getCurrentFrame() == 9; }, 100));
        step();
    }
    static double width(const std::string& text)
    {
        return Script::getFont(MEASURE_FONT)->font->getTextWidth(text) / brisane::Engine::SCALE;
    }
    // Holds a control for n steps, then lets go and lets the figure stop.
    void hold(const char* control, int n)
    {
        press(control);
        step(n);
        release(control);
        step(2);
    }
    void tap(const char* control)
    {
        press(control);
        step();
        release(control);
        step();
    }
    // Waits for a pending path reveal to give the figure back.
    void awaitTheRevealsEnd()
    {
        ASSERT_TRUE(stepUntil([&] { return !playingCutscene(); }, 800));
        step();
    }
    bool figureOn(int region)
    {
        return Script::isInRegion(actor(FIGURE), fw::Conv<std::shared_ptr<brisane::Region>>::to(Script::getRegion(region)));
    }
    // The strings drawn in this step, less the map doors' signs (drawn by
    // their keepers far above the squares, out of sight).
    std::vector<DrawnString> drawn() const
    {
        std::vector<DrawnString> seen;
        for (const DrawnString& s : stringsAt(now()))
            if (s.text.rfind("(temple_challenge_", 0) != 0 && s.text != "(999>)") seen.push_back(s);
        return seen;
    }
    const DrawnString* drawn(const std::string& text) const
    {
        for (const DrawnString& s : strings)
            if (s.step == now() && s.text == text) return &s;
        return nullptr;
    }
};

} // namespace

TEST_F(Map, StartsWithoutAComplaintAndPlaysItsMusic)
{
    toMap({{"Cutscene", "Blank"}});
    for (const std::string& line : traces.lines())
        for (const char* complaint : {"[Assets]", "Could not", "Warning", "Error"})
            EXPECT_EQ(line.find(complaint), std::string::npos) << line;
    EXPECT_TRUE(musicLoops());
    EXPECT_EQ(game("Cutscene").toString(), "Blank");
    EXPECT_FALSE(engine().isPaused());
    ASSERT_TRUE(stepUntil([&] { return !engine().isTransitioning(); }, 300));
    EXPECT_TRUE(fw::Registry::get().find("scripts.SceneEvents_24"));
    // A new game: the figure stays where the scene puts it, on the Prologue square.
    EXPECT_EQ(actor(FIGURE)->getX(), 295);
    EXPECT_EQ(actor(FIGURE)->getY(), 990);
}

TEST_F(Map, CarriesTheCoinsAcrossTheReloadAndResetsTheVisit)
{
    toMap({{"Total Coin", 80}, {"Coins Spent", 5}, {"Coin", 7}, {"Checkpoint", true},
           {"Level Specific List", texts({"Map", "Lantern Used", "Cursed Lantern Used"})}, {"Cutscene", "Elsewhere"}},
          {{"Total Coin", 120}, {"Coins Spent", 9}, {"Player X", 300}});
    EXPECT_EQ(game("Total Coin").toFloat(), 120);
    EXPECT_EQ(game("Coins Spent").toFloat(), 9);
    EXPECT_EQ(game("Coin").toInt(), 0);
    EXPECT_EQ(game("Player X").toInt(), 0);
    EXPECT_EQ(game("Previous Temple Room Number").toInt(), 99);
    EXPECT_FALSE(isTrue(game("Checkpoint")));
    EXPECT_TRUE(game("Level Specific List").asArray()->empty());
    // A "Cutscene" that is no reveal's key is left as it is; the music starts.
    EXPECT_EQ(game("Cutscene").toString(), "Elsewhere");
    EXPECT_TRUE(musicLoops());
}

TEST_F(Map, PlaysAPendingRevealThenRecordsItsFlagOnceAndSaves)
{
    toMap({{"Cutscene", "Field 01 CUT"}, {"Game List", texts({})}});
    const int started = loads.back().step;
    const auto figure = actor(FIGURE);
    EXPECT_EQ(game("Cutscene").toString(), "Blank");
    EXPECT_TRUE(playingCutscene());
    EXPECT_FALSE(figure->isBehaviorEnabled(kEight));
    EXPECT_FALSE(figure->isBehaviorEnabled("Camera Follow Player"));
    EXPECT_FALSE(musicLoops());
    EXPECT_EQ(actor(PANEL)->getAnimation(), "Blank");

    // The action key does nothing while it plays.
    press("action1");
    step(2);
    release("action1");
    EXPECT_TRUE(switches.empty());

    ASSERT_TRUE(stepUntil([&] { return plays(2237) == 1; }, 120));
    EXPECT_NEAR(now() - started, 100, 3);
    EXPECT_EQ(actor(6)->getX(), MAP_SIZE);
    ASSERT_TRUE(stepUntil([&] { return plays(2238) == 1; }, 210));
    EXPECT_EQ(count("Field 01 Beat"), 0);
    ASSERT_TRUE(stepUntil([&] { return saved() > 0; }, 210));
    EXPECT_NEAR(now() - started, 500, 3);
    EXPECT_EQ(count("Field 01 Beat"), 1);
    EXPECT_TRUE(musicLoops());
    EXPECT_FALSE(playingCutscene());
    EXPECT_TRUE(figure->isBehaviorEnabled(kEight));
    EXPECT_TRUE(figure->isBehaviorEnabled("Camera Follow Player"));

    // The same reveal again (an old save): it plays, but the flag stays single.
    engine().setGameAttribute("Cutscene", "Field 01 CUT");
    Script::saveGame("mySave");
    step();
    saves.clear();
    reload();
    ASSERT_TRUE(stepUntil([&] { return saved() > 0; }, 700));
    EXPECT_EQ(count("Field 01 Beat"), 1);
    // And the layout has the area cleared from the start.
    EXPECT_EQ(actor(58)->getX(), MAP_SIZE);
}

TEST_F(Map, TheField02RevealIsShorterWhenTheForestIsAlreadyOpen)
{
    // Without "Forest 01 Beat": two steps, the second sounding 2238; with
    // it: one step, actor 40 moved away after the flag.
    const struct {
        bool forestOpen;
        int lastSounds;
        int lastStepAt;
    } cases[] = {{false, 1, 500}, {true, 0, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forestOpen);
        toMap({{"Cutscene", "Field 02 CUT"}, {"Game List", c.forestOpen ? texts({"Forest 01 Beat"}) : texts({})}});
        const int started = loads.back().step;
        ASSERT_TRUE(stepUntil([&] { return saved() > 0; }, 600));
        EXPECT_NEAR(now() - started, c.lastStepAt, 3);
        EXPECT_EQ(plays(2238), c.lastSounds);
        EXPECT_EQ(count("Field 02 Beat"), 1);
        EXPECT_EQ(actor(40)->getX(), MAP_SIZE);
        EXPECT_EQ(actor(12)->getX(), MAP_SIZE);
        step(200); // the fades are over
        EXPECT_EQ(actor(90)->getX(), 620);
        EXPECT_DOUBLE_EQ(actor(90)->alpha, 1);
    }
}

TEST_F(Map, House02CutRecordsItsFlagOnceAndSavesBeforeTheMusic)
{
    toMap({{"Cutscene", "House 02 CUT"}, {"Game List", texts({"House 02 Beat"})}});
    EXPECT_EQ(game("Cutscene").toString(), "Blank");
    EXPECT_EQ(count("House 02 Beat"), 1);
    ASSERT_EQ(saved(), 1);
    EXPECT_TRUE(musicLoops());
    EXPECT_FALSE(playingCutscene());
    EXPECT_TRUE(actor(FIGURE)->isBehaviorEnabled(kEight));
}

TEST_F(Map, LaysTheMapOutForTheProgressMade)
{
    struct Case {
        std::vector<const char*> flags;
        int piece;
        double x, y; // -1: as the scene places it
    };
    const Case cases[] = {
        {{"Field 02 Beat"}, 12, MAP_SIZE, -1},
        {{"Field 02 Beat"}, 90, 620, -1},
        {{"Field 02 Beat", "Forest 01 Beat"}, 56, 540, -1},
        {{"Cave 01 LEFT", "Cave 01 RIGHT", "Cave 01 SECRET"}, 32, MAP_SIZE, MAP_SIZE},
        {{"Sea 02 Beat"}, 100, -1, MAP_SIZE},
        {{"Boss 01 Beat"}, 54, 870, -1},
    };
    for (const Case& c : cases) {
        auto list = fw::newArray();
        for (const char* f : c.flags) list->push_back(f);
        toMap({{"Game List", list}});
        SCOPED_TRACE(std::string(c.flags.front()) + " piece " + std::to_string(c.piece));
        if (c.x >= 0) {
            EXPECT_EQ(actor(c.piece)->getX(), c.x);
        }
        if (c.y >= 0) {
            EXPECT_EQ(actor(c.piece)->getY(), c.y);
        }
    }
    // A new game moves nothing.
    toMap({{"Game List", texts({})}});
    EXPECT_LT(actor(12)->getX(), MAP_SIZE);
}

TEST_F(Map, PutsTheFigureBackOnTheSquareItLeftFrom)
{
    struct Case {
        const char* previous;
        double x, y;
    };
    const Case cases[] = {
        {"Garden", 320, 885}, {"Cave 01 Left", 765, 330}, {"Boss 04", 645, 15}, {"Cave 01 LEFT", 295, 990}};
    for (const Case& c : cases) {
        toMap({{"Previous Scene", c.previous}});
        SCOPED_TRACE(c.previous);
        EXPECT_EQ(actor(FIGURE)->getX(), c.x);
        EXPECT_EQ(actor(FIGURE)->getY(), c.y);
    }
}

TEST_F(Map, ThePanelOpensOverASquareClosesOffItAndBlanksWhilePaused)
{
    toMap({});
    const auto panel = actor(PANEL);
    ASSERT_TRUE(stepUntil([&] { return panel->getCurrentFrame() == 9; }, 100));
    EXPECT_EQ(panel->getAnimation(), "Open");
    // Straight onto the neighbouring square: "Open" keeps its frame.
    actor(FIGURE)->setX(305);
    step(2);
    EXPECT_EQ(panel->getAnimation(), "Open");
    EXPECT_EQ(panel->getCurrentFrame(), 9);
    actor(FIGURE)->setX(600);
    actor(FIGURE)->setY(1060);
    step(2);
    EXPECT_EQ(panel->getAnimation(), "Close");
    engine().pause();
    step();
    EXPECT_EQ(panel->getAnimation(), "Blank");
    engine().unpause();
    actor(FIGURE)->setX(295);
    actor(FIGURE)->setY(990);
    step(2);
    EXPECT_EQ(panel->getAnimation(), "Open");
    EXPECT_LT(panel->getCurrentFrame(), 9);
}

TEST_F(Map, DrawsTheAreaNameTheCompletionMarkAndTheCollectionMarks)
{
    toMap({{"Game List",
            texts({"Field 02 Beat", "Field 02 SECRET", "Neko04", "Neko05", "Neko06", "Tape02", "Neko51", "Tape19", "Bone05"})}});
    standOn(525, 885); // "Field 02"
    const double W = Script::getScreenWidth();
    const std::string name = "doro_doro_field";
    const DrawnString* label = drawn(name);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->fontID, NAME_FONT);
    EXPECT_DOUBLE_EQ(label->x, (W - width(name)) * 0.5);
    EXPECT_EQ(label->y, 19);
    const DrawnString* mark = drawn(" !");
    ASSERT_TRUE(mark);
    EXPECT_DOUBLE_EQ(mark->x, label->x + width(name)); // right where the name ends
    EXPECT_EQ(mark->y, 19);
    ASSERT_TRUE(drawn("C") && drawn("T"));
    EXPECT_EQ(drawn("C")->x, W * 0.5 + 70);
    EXPECT_EQ(drawn("C")->y, 17);
    EXPECT_EQ(drawn("T")->y, 24);
    EXPECT_FALSE(drawn("B"));

    // "House 02": two of three cats, the tape and the bone on the second line.
    standOn(285, 595);
    EXPECT_FALSE(drawn("C"));
    EXPECT_FALSE(drawn(" !"));
    ASSERT_TRUE(drawn("B"));
    EXPECT_EQ(drawn("B")->x, W * 0.5 + 60);
    EXPECT_EQ(drawn("B")->y, 24);

    // Paused, or the figure held: nothing is drawn.
    actor(FIGURE)->disableBehavior(kEight);
    step();
    EXPECT_FALSE(drawn("haikyo_house"));
    EXPECT_FALSE(drawn("B"));
}

TEST_F(Map, NearTheTopEdgeTheFiguresTakeTheUpperLayerAndThePanelDrops)
{
    toMap({{"Previous Scene", "Boss 04"}, {"Game List", texts({"Boss 04 Beat", "Tape23"})}});
    standOn(645, 15);
    EXPECT_EQ(actor(FIGURE)->layerID, 12);
    EXPECT_EQ(actor(PANEL)->getY(), 60);
    ASSERT_TRUE(drawn("oyakoyama_peak") && drawn(" !") && drawn("T"));
    EXPECT_EQ(drawn("oyakoyama_peak")->y, 79);
    EXPECT_EQ(drawn(" !")->y, 79);
    EXPECT_EQ(drawn("T")->y, 77);

    const struct {
        double y;
        int layer;
        double panelY;
    } heights[] = {{79.4, 12, 60}, {79.5, 5, 0}, {200, 5, 0}};
    for (const auto& h : heights) {
        actor(FIGURE)->setY(h.y);
        actor(FIGURE)->setYVelocity(0);
        step();
        SCOPED_TRACE(h.y);
        EXPECT_EQ(actor(FIGURE)->layerID, h.layer);
        EXPECT_EQ(actor(PANEL)->getY(), h.panelY);
    }
}

TEST_F(Map, ActionOnASquareRecordsItSavesAndEntersItsScene)
{
    toMap({{"Previous Scene", "Town 03"}, {"Game List", texts({})}});
    standOn(645, 765);
    press("action1");
    step();
    EXPECT_EQ(game("Previous Scene").toString(), "Town 03");
    EXPECT_EQ(count("Town 03 Beat"), 1);
    EXPECT_EQ(actor(FIGURE)->getAnimation(), "Enter Level");
    ASSERT_FALSE(soundsOn(3).empty());
    EXPECT_EQ(soundsOn(3).back().soundID, 2096);
    for (int atlas : {12, 9, 10}) EXPECT_TRUE(engine().atlasesToLoad.count(atlas)) << atlas;
    ASSERT_EQ(saved(), 1);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 72);
    EXPECT_THAT(switches[0].leave, testing::HasSubstr("CircleTransition"));
    EXPECT_THAT(switches[0].enter, testing::HasSubstr("CircleTransition"));
    EXPECT_EQ(switches[0].leaveSeconds, 1.5);
    EXPECT_EQ(switches[0].enterSeconds, 1.5);
    release("action1");
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 72; }, 400));
    for (const std::string& line : traces.lines()) EXPECT_EQ(line.find("Could not"), std::string::npos) << line;

    // The town's exit leads back to the map, where the figure stands on the
    // square again; a second entry adds no flag.
    ASSERT_TRUE(stepUntil([&] { return !engine().isTransitioning(); }, 300));
    player()->setX(4710);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == MAP; }, 600));
    EXPECT_FALSE(engine().isPaused());
    ASSERT_TRUE(stepUntil([&] { return !engine().isTransitioning(); }, 300));
    EXPECT_EQ(actor(FIGURE)->getX(), 645);
    standOn(645, 765);
    switches.clear();
    press("action1");
    step();
    EXPECT_EQ(count("Town 03 Beat"), 1);
    ASSERT_EQ(switches.size(), 1u);
}

TEST_F(Map, ShopsAreLeftFasterAndOffTheSquaresTheKeyDoesNothing)
{
    toMap({});
    actor(FIGURE)->setX(600);
    actor(FIGURE)->setY(1060);
    step(2);
    press("action1");
    step();
    release("action1");
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(saved(), 0);
    EXPECT_TRUE(game("Previous Scene").isNull());

    standOn(415, 1040); // "Item Store"
    press("action1");
    step();
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 76);
    EXPECT_EQ(switches[0].leaveSeconds, 1.0);
    EXPECT_EQ(switches[0].enterSeconds, 0.5);
}

TEST_F(Map, TheEdgeOfTheMapStopsTheFigure)
{
    // The two roads that run to the edge: the Item Store's beach at the
    // bottom and the peak at the top. The edge is 12 pixels wide.
    const struct {
        const char* previous;
        const char* control;
        double x, y; // where the figure comes to rest
        int square;
    } cases[] = {{"Item Store", "down", 415, MAP_SIZE - 12 - 16, 20}, {"Boss 04", "up", 645, 12, 19}};
    auto all = fw::newArray();
    for (const char* flag : {"Field 01 Beat", "Field 02 Beat", "Forest 01 Beat", "Town 02 Beat", "Volcano 02 Beat",
                             "Cave 01 LEFT", "Volcano 01 Beat", "Boss 03 Beat", "Mountain 01 Beat", "Mountain 02 Beat"})
        all->push_back(flag);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        toMap({{"Previous Scene", c.previous}, {"Game List", all}});
        hold(c.control, 150);
        EXPECT_NEAR(actor(FIGURE)->getX(), c.x, 0.5);
        EXPECT_NEAR(actor(FIGURE)->getY(), c.y, 0.5);
        hold(c.control, 50); // pressing on moves it no further
        EXPECT_NEAR(actor(FIGURE)->getY(), c.y, 0.5);
        EXPECT_TRUE(figureOn(c.square));
    }
}

TEST_F(Map, EachToriiShowsItsAreasCatsFoundAndTheWalkingCatGoesWithTheFigure)
{
    constexpr int FIELD_01_TORII = 2201, FIELD_02_TORII = 2202, WALKING_CAT = 2300;
    toMap({{"Previous Scene", "Prologue"}, {"Game List", texts({"Prologue Beat", "Neko01", "Neko02", "Neko03", "Neko04"})}});
    EXPECT_EQ(actor(FIELD_01_TORII)->getAnimation(), "Complete");
    EXPECT_EQ(actor(FIELD_02_TORII)->getAnimation(), "Idle") << "one cat of three";
    // On the arrows the cat walks at the figure's speed; the figure stops at
    // the wild land beside the road, the cat, touching nothing, walks on.
    const double catX = actor(WALKING_CAT)->getX(), catY = actor(WALKING_CAT)->getY();
    const double figureY = actor(FIGURE)->getY();
    hold("up", 20);
    EXPECT_LT(actor(WALKING_CAT)->getY(), catY - 20);
    EXPECT_NEAR(actor(WALKING_CAT)->getY() - catY, actor(FIGURE)->getY() - figureY, 0.5) << "the same speed";
    hold("left", 60);
    EXPECT_NEAR(actor(FIGURE)->getX(), 283, 0.5);
    EXPECT_LT(actor(WALKING_CAT)->getX(), catX - 80);
}

TEST_F(Map, APieceInTheRoadHoldsItShutUntilTheRevealOrTheLayoutMovesItAway)
{
    // From a square, a control held long: where the figure comes to rest.
    // Before "Field 01 Beat" the rocks east (5) and north (6, 49) of Field 01
    // stop it; its reveal, and at later starts the layout, take them away,
    // and the figure walks on to the next piece in the road.
    const struct {
        std::vector<const char*> flags;
        const char* cutscene;
        const char* from;
        const char* control;
        double x, y;
        int reaches; // a square passed or reached on the way (-1: none)
    } cases[] = {
        {{}, "Blank", "Field 01", "right", 463 - 16, 885, -1},
        {{}, "Blank", "Field 01", "up", 405, 833 + 20, -1},
        {{}, "Field 01 CUT", "Field 01", "right", 620 - 16, 885, 2},     // on to the flood east of Field 02
        {{"Field 01 Beat"}, "Blank", "Field 01", "up", 405, 713 + 20, 3}, // past Forest 01 to its rocks
        {{"Field 01 Beat"}, "Blank", "Field 02", "right", 620 - 16, 885, -1},
        {{"Field 01 Beat", "Field 02 Beat"}, "Blank", "Field 02", "right", 823 - 16, 885, 16}, // past Boss 01
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cutscene) + " " + c.from + " " + c.control);
        auto flags = fw::newArray();
        for (const char* f : c.flags) flags->push_back(f);
        toMap({{"Previous Scene", c.from}, {"Game List", flags}, {"Cutscene", c.cutscene}});
        awaitTheRevealsEnd();
        press(c.control);
        bool reached = false;
        for (int i = 0; i < 300; ++i) {
            step();
            reached = reached || (c.reaches >= 0 && figureOn(c.reaches));
        }
        release(c.control);
        step(2);
        EXPECT_NEAR(actor(FIGURE)->getX(), c.x, 0.5);
        EXPECT_NEAR(actor(FIGURE)->getY(), c.y, 0.5);
        if (c.reaches >= 0) {
            EXPECT_TRUE(reached);
        }
    }
}

TEST_F(Map, ATapMovesTheFigureAStepSoThatItStopsOnASquare)
{
    toMap({{"Previous Scene", "Field 01"}, {"Game List", texts({"Field 01 Beat"})}});
    // Walking speed: 1.5 pixels a step; the neighbouring square is 120 away.
    press("right");
    ASSERT_TRUE(stepUntil([&] { return figureOn(2); }, 100));
    const int onIt = now();
    ASSERT_TRUE(stepUntil([&] { return !figureOn(2); }, 100));
    release("right");
    EXPECT_GE(now() - onIt, 30) << "the square takes a third of a second to cross";
    // Back a tap at a time: each moves the figure a few pixels, one of them onto the square.
    int taps = 0;
    while (!figureOn(2) && taps < 10) {
        const double x = actor(FIGURE)->getX();
        hold("left", 5); // a twentieth of a second
        EXPECT_GT(x - actor(FIGURE)->getX(), 2);
        EXPECT_LT(x - actor(FIGURE)->getX(), 10);
        ++taps;
    }
    EXPECT_TRUE(figureOn(2));
    EXPECT_EQ(taps, 1);
}

TEST_F(Map, ThePauseMenuWaitsForTheRevealThenQuitsToTheTitle)
{
    toMap({{"Cutscene", "Field 01 CUT"}, {"Game List", texts({})}});
    // While the reveal plays "Pause On Map" is off: enter does nothing.
    tap("enter");
    EXPECT_FALSE(engine().isPaused());
    awaitTheRevealsEnd();
    EXPECT_FALSE(isTrue(Script::getValueForScene("Pause On Map", "Game is Paused")));

    tap("enter");
    EXPECT_TRUE(engine().isPaused());
    EXPECT_TRUE(isTrue(Script::getValueForScene("Pause On Map", "Game is Paused")));
    EXPECT_EQ(actor(PANEL)->getAnimation(), "Blank");
    hold("right", 20); // the figure stays put while the game is paused
    EXPECT_EQ(actor(FIGURE)->getX(), 295);
    // The second row: back to the title, the save reloaded first.
    tap("down");
    tap("action1");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 44);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == 44; }, 400));
}

TEST_F(Map, ThePanelShowsOnlyOverASquareAndItsNamesReadClearly)
{
    toMap({{"Game List", texts({})}});
    const auto panel = actor(PANEL);
    // The figure starts on the Prologue square: the panel open, a dark plate.
    ASSERT_TRUE(stepUntil([&] { return panel->getCurrentFrame() == 9; }, 100));
    const auto opaque = [](const std::shared_ptr<fw::BitmapData>& image) {
        return image ? std::count_if(image->pixels().begin(), image->pixels().end(),
                                     [](uint32_t p) { return (p >> 24) != 0; })
                     : 0;
    };
    const auto open = panel->getCurrentImage();
    ASSERT_TRUE(open);
    EXPECT_EQ(opaque(open), long(open->pixels().size()));
    // The names' pale font on it: a contrast of at least 7 to 1.
    const auto luminance = [](uint32_t argb) {
        const auto channel = [](uint32_t c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel((argb >> 16) & 0xFF) + 0.7152 * channel((argb >> 8) & 0xFF) +
               0.0722 * channel(argb & 0xFF);
    };
    const auto& glyphs = Script::getFont(NAME_FONT)->font->_tileSheet->image()->pixels();
    // The letters' ink is the font's palest opaque colour (a dark rim may frame it).
    auto ink = glyphs.end();
    for (auto p = glyphs.begin(); p != glyphs.end(); ++p)
        if ((*p >> 24) == 0xFF && (ink == glyphs.end() || luminance(*p) > luminance(*ink))) ink = p;
    ASSERT_NE(ink, glyphs.end());
    const double plate = luminance(open->getPixel32(open->width() / 2, open->height() / 2));
    EXPECT_GE((luminance(*ink) + 0.05) / (plate + 0.05), 7);

    // Up the road off the square: the panel closes and shows nothing.
    hold("up", 40);
    ASSERT_FALSE(figureOn(21));
    step(20);
    EXPECT_EQ(panel->getAnimation(), "Close");
    EXPECT_EQ(opaque(panel->getCurrentImage()), 0);
    EXPECT_TRUE(drawn().empty());
    // Paused ("Blank"): nothing either.
    engine().pause();
    step();
    EXPECT_EQ(panel->getAnimation(), "Blank");
    EXPECT_EQ(opaque(panel->getCurrentImage()), 0);
}

TEST(MapSquares, EverySquareLeadsToASceneOfTheContent)
{
    std::vector<int> regions;
    for (const auto& e : scripts::map::squareEntries()) regions.push_back(e.region);
    std::sort(regions.begin(), regions.end());
    for (int r = 0; r <= 28; ++r) EXPECT_EQ(regions[size_t(r)], r);
    EXPECT_EQ(scripts::map::squareAreas().size(), 29u);
}

TEST_F(Map, EverySquaresSceneLoadsWithoutAComplaint)
{
    start(MOVEMENT);
    for (const auto& e : scripts::map::squareEntries()) {
        SCOPED_TRACE(e.previousScene);
        ASSERT_TRUE(brisane::GameModel::get()->scenes.count(e.scene)) << e.scene;
        traces.clear();
        const size_t before = loads.size();
        engine().switchScene(e.scene, nullptr, nullptr);
        ASSERT_TRUE(stepUntil([&] { return loads.size() > before; }, 50));
        EXPECT_EQ(loads.back().sceneID, e.scene);
        step(5);
        for (const std::string& line : traces.lines())
            for (const char* complaint : {"Could not", "Warning", "Error"})
                EXPECT_EQ(line.find(complaint), std::string::npos) << line;
    }
}

} // namespace game_test
