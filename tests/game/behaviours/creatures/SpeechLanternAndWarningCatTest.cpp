// The speech-bubble lantern (10) and the warning cat (11) with its watchers
// (12, 13) in the talker level (3704).

#include <map>
#include <set>

#include "MoverFixture.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {
constexpr int LANTERN = 10, CAT = 11, WATCHER_A = 12, WATCHER_B = 13, SPEECH_FONT = 1650;
// drawn() compares these heights with ==, so they must be exactly the values the lantern draws at.
constexpr double OVER_Y = -30, UNDER_Y = 40;
// The spaces and the ">" belong to the text: drawn strings are compared whole, and a leading space
// also counts in the width that centred() measures.
const std::string GREATEST = " (i_am_the_greatest_lantern_the>world_has_ever_known)";
const std::string TAUNT = "(you_think_you>can_pause_me?)";
} // namespace

// Loads the talker level before each test, so the lantern's cycle starts from zero and times can
// be counted in steps from loadedAt.
class SpeechLantern : public MoverFixture {
protected:
    int loadedAt = 0;
    void SetUp() override
    {
        MoverFixture::SetUp();
        start(TALKER_LEVEL);
        loadedAt = loads.back().step;
    }
    // What the lantern drew in the step at height y ("" for nothing).
    std::string drawn(int at, double y) const
    {
        for (const DrawnString& s : stringsAt(at))
            if (s.fontID == SPEECH_FONT && s.y == y) return s.text;
        // An empty result means no string was drawn. It differs from " ", which is what a silent
        // bubble draws, so the tests can tell a disabled lantern from a quiet one.
        return "";
    }
    // The x at which a text is centred on 20: half its width, divided by the engine scale, is
    // taken off. A text 120 wide at scale 2 would start at 20 - 30 = -10. With no font the width
    // counts as 0.
    static double centred(const std::string& text)
    {
        const auto font = Script::getFont(SPEECH_FONT);
        const double w = font && font->font ? font->font->getTextWidth(text) : 0;
        return 20 - w / brisane::Engine::SCALE * 0.5;
    }
};

TEST_F(SpeechLantern, SpeaksItsLinesOnATwelveSecondCycle)
{
    EXPECT_EQ(drawn(now(), OVER_Y), GREATEST);
    EXPECT_EQ(drawn(now(), UNDER_Y), " ");
    // The changes of each bubble over two cycles and a bit, by time since the start.
    std::map<int, std::pair<char, std::string>> changes;
    std::string over = GREATEST, under = " ";
    // Two cycles of 12 s end at 24000 ms; the extra 1900 ms take in the change at 25800 with its
    // tolerance.
    while ((now() - loadedAt) * STEP_MS < 25900) {
        step();
        // Each bubble is compared with its own last text, so only changes are recorded. The map is
        // keyed by time, so two changes in one step would share an entry; the expected ones are at
        // least 200 ms apart.
        for (auto [y, side, last] : {std::tuple{OVER_Y, 'O', &over}, std::tuple{UNDER_Y, 'U', &under}}) {
            const std::string text = drawn(now(), y);
            if (text != *last) changes[(now() - loadedAt) * STEP_MS] = {side, *last = text};
        }
    }
    // A line stays up for 2200 ms and overlaps the next by 200 ms: the lower bubble speaks from
    // 1800 to 4000, the upper again from 3800 to 6000. Entries from 12000 on repeat the first
    // cycle 12 s later.
    const std::vector<std::tuple<int, char, std::string>> expected = {
        {1800, 'U', " (bask_in_my_light_and_my_glory)"},
        {2000, 'O', " "},
        {3800, 'O', " (i_am_the_true>star_of_this_game!)"},
        {4000, 'U', " "},
        {5800, 'U', " (i_finished_this_game_in_just_10_minutes!)"},
        {6000, 'O', " "},
        {7800, 'O', " (i_know_where>all_the_cats_are)"},
        {8000, 'U', " "},
        {9800, 'U', "  (the_final_boss_is_a_giant_skeleton!)"},
        {10000, 'O', " "},
        {11800, 'O', GREATEST},
        {12000, 'U', " "}, // by the periodic handler
        {13800, 'U', " (bask_in_my_light_and_my_glory)"},
        {14000, 'O', " "},
        {15800, 'O', " (i_am_the_true>star_of_this_game!)"},
        {16000, 'U', " "},
        {17800, 'U', " (i_finished_this_game_in_just_10_minutes!)"},
        {18000, 'O', " "},
        {19800, 'O', " (i_know_where>all_the_cats_are!)"}, // from the second cycle on, with "!"
        {20000, 'U', " "},
        {21800, 'U', "  (the_final_boss_is_a_giant_skeleton!)"},
        {22000, 'O', " "},
        {23800, 'O', GREATEST},
        {24000, 'U', " "},
        {25800, 'U', " (bask_in_my_light_and_my_glory)"},
    };
    // Must stop the test on a mismatch, since the loop below advances through both lists together
    // and would otherwise run past the end of the shorter map.
    ASSERT_EQ(changes.size(), expected.size());
    auto it = changes.begin();
    for (const auto& [ms, side, text] : expected) {
        SCOPED_TRACE(ms);
        EXPECT_NEAR(it->first, ms, 20); // within two steps
        EXPECT_EQ(it->second.first, side);
        EXPECT_EQ(it->second.second, text);
        ++it;
    }
}

TEST_F(SpeechLantern, CentresItsBubblesAndTauntsWhilePaused)
{
    step();
    for (const DrawnString& s : stringsAt(now())) {
        // The silent bubble's " " is checked as well; other fonts in the scene are skipped.
        if (s.fontID != SPEECH_FONT) continue;
        EXPECT_DOUBLE_EQ(s.x, centred(s.text)) << s.text;
    }
    Script::pause();
    // At 10 ms a step this is 3 s, past the changes due at 1800 and 2000 ms. Had the timers run
    // on, GREATEST would be gone after the unpause.
    step(300); // the lines wait with the lantern
    const auto shown = stringsAt(now());
    // Exactly one string: the taunt stands in for both bubbles, not beside them.
    ASSERT_EQ(std::count_if(shown.begin(), shown.end(), [](const DrawnString& s) { return s.fontID == SPEECH_FONT; }), 1);
    EXPECT_EQ(drawn(now(), OVER_Y), TAUNT);
    EXPECT_DOUBLE_EQ(stringsAt(now()).front().x, centred(TAUNT));
    Script::unpause();
    step();
    EXPECT_EQ(drawn(now(), OVER_Y), GREATEST); // the texts were kept
}

TEST_F(SpeechLantern, DisabledItDrawsNothingAndStartsNoCycleButItsLinesGoOn)
{
    // Nothing is drawn from here on, so the texts are read from the behaviour's attributes
    // instead.
    actor(LANTERN)->disableBehavior("ActorEvents_2393");
    step(200);
    EXPECT_EQ(drawn(now(), OVER_Y), "");
    EXPECT_EQ(attribute(actor(LANTERN), "ActorEvents_2393", "_SpeechUnder").toString(),
              " (bask_in_my_light_and_my_glory)");
    // In all about 13 s. The upper text was set again at 11800, but the lower still holds its line
    // from 9800, because the periodic handler that blanks it at 12000 did not run.
    step(1100); // past 12 s: no new cycle
    EXPECT_EQ(attribute(actor(LANTERN), "ActorEvents_2393", "_SpeechOver").toString(), GREATEST);
    EXPECT_EQ(attribute(actor(LANTERN), "ActorEvents_2393", "_SpeechUnder").toString(),
              "  (the_final_boss_is_a_giant_skeleton!)");
}

// Unlike the lantern's fixture this one loads nothing in SetUp: a test calls play() itself, so
// that it can set game attributes before the level starts.
class WarningCat : public MoverFixture {
protected:
    std::shared_ptr<Actor> cat, hero;
    void play(const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        start(TALKER_LEVEL, attributes);
        cat = actor(CAT);
        hero = player();
    }
    // She stands against the cat's left side.
    void touch() { place(hero, cat->getX() - hero->getWidth() + 1, cat->getY()); }
    fw::Dynamic catValue(const char* field) { return attribute(cat, "ActorEvents_2140", field); }
    std::string warning() const
    {
        // The lantern shares this level and this font, so the warning is picked out by its fixed
        // position.
        for (const DrawnString& s : stringsAt(now()))
            if (s.fontID == SPEECH_FONT && s.x == -160 && s.y == 100) return s.text;
        return "";
    }
    // Not the opposite of controlsOn(): with some behaviours on and some off, both return false. A
    // test therefore sees a partial switch as a failure either way.
    bool controlsOff()
    {
        for (const char* name : {"Walking", "Jumping", "Ducking", "Animation Manager", "Dust"})
            if (hero->isBehaviorEnabled(name)) return false;
        return true;
    }
    bool controlsOn()
    {
        for (const char* name : {"Walking", "Jumping", "Ducking", "Animation Manager", "Dust"})
            if (!hero->isBehaviorEnabled(name)) return false;
        return true;
    }
};

TEST_F(WarningCat, FirstTouchWarnsHoldsHerAndRestoresAfterThreeSeconds)
{
    play();
    EXPECT_EQ(warning(), "");
    touch();
    const double x = hero->getX();
    step();
    EXPECT_EQ(warning(), "(>please_don't_go_in_there.)");
    // She is pushed about 2 to the left; with the slack of 0.5 she must end at least 1.5 left of
    // where she touched.
    EXPECT_LE(hero->getX(), x - 2 + 0.5);
    EXPECT_TRUE(controlsOff());
    EXPECT_FALSE(isTrue(value(hero, "Facing Right?")));
    EXPECT_EQ(hero->getAnimation(), "Idle Left");
    for (int id : {WATCHER_A, WATCHER_B}) EXPECT_EQ(actor(id)->getAnimation(), "Anger");
    // Touches within the three seconds are first touches still.
    place(hero, 100, 160);
    // One second, well inside the three.
    step(100);
    touch();
    step();
    EXPECT_EQ(warning(), "(>please_don't_go_in_there.)");
    // The flag is cleared by the restore, not by the touch, which is why the second touch repeated
    // the same fixed text.
    EXPECT_TRUE(isTrue(catValue("_FirstTime")));
    place(hero, 100, 160);
    // The first restore ends the warning and gives her controls back.
    ASSERT_TRUE(stepUntil([&] { return controlsOn(); }, 250));
    EXPECT_EQ(warning(), "");
    EXPECT_FALSE(isTrue(catValue("_FirstTime")));
    for (int id : {WATCHER_A, WATCHER_B}) EXPECT_EQ(actor(id)->getAnimation(), "Idle");
}

TEST_F(WarningCat, LaterTouchesWarnAtRandomAndTheRareRollIsOrdinaryWithoutTheTotals)
{
    play();
    touch();
    step();
    place(hero, 100, 160);
    // Waits out the first warning, as the random ones start once the flag is down.
    ASSERT_TRUE(stepUntil([&] { return !isTrue(catValue("_FirstTime")); }, 400));
    std::set<std::string> seen;
    bool rolledOne = false;
    // The warnings are random, so it goes on until a roll of 1 and five different texts have both
    // turned up, with 3000 touches as the limit.
    for (int i = 0; i < 3000 && !(rolledOne && seen.size() == 5); ++i) {
        touch();
        step();
        seen.insert(warning());
        // A roll of 1 opens the way when a total matches, as the next test shows. Here no totals
        // were set, so it must give a warning like the other rolls.
        if (catValue("_Warning").toFloat() == 1) {
            rolledOne = true;
            EXPECT_NE(cat->getAnimation(), "Open");
            EXPECT_NE(warning(), "");
        }
    }
    EXPECT_TRUE(rolledOne);
    EXPECT_EQ(seen.size(), 5u);
    // Away from the cat, the last restore gives her controls back.
    place(hero, 100, 160);
    ASSERT_TRUE(stepUntil([&] { return controlsOn(); }, 350));
}

TEST_F(WarningCat, TheRareRollWithAMatchingTotalOpensTheWay)
{
    play({{"Total Neko", 4}, {"Total Coin", 10}, {"Total Bones", 0}});
    touch();
    step();
    place(hero, 100, 160);
    ASSERT_TRUE(stepUntil([&] { return !isTrue(catValue("_FirstTime")); }, 400));
    // The condition itself puts her back against the cat, so new rolls keep coming until the rare
    // one; the limit is generous because the roll is random.
    ASSERT_TRUE(stepUntil(
        [&] {
            touch();
            return cat->getAnimation() == "Open";
        },
        3000));
    EXPECT_EQ(catValue("_Warning").toFloat(), 1);
}

} // namespace game_test
