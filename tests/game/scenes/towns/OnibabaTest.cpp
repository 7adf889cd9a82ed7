// Onibaba Cave (77) and its inside (80): the secrets on offer and the attack
// bound derived from them, a secret told over its two lines, the attack, the
// menu, leaving with a save, and the pull inside without one; inside, the
// music and the way out to the map.

#include <gmock/gmock.h>

#include <vector>

#include "TownsFixture.h"
#include "game/scenes/towns/OnibabaSecrets.h"

namespace game_test {

namespace {

// Plays out a visit with key taps and steps, and reads or sets the events script's fields by name
// to see its state between them. Two things steer a visit. The flags in "Game List" decide which
// secrets are left to tell, and "_Level" is the bound of the attack roll, so the tests set it to 1
// to force an attack and to 1e9 to make one all but impossible. Keys are tapped only once the
// heroine stands at her mark, which enterCave waits for.
constexpr int CAVE = 77, INSIDE = 80;
constexpr int HEROINE = 3, ONIBABA = 4, MARK = 5, CURSOR = 7;
constexpr const char* kEvents = "Onibaba Cave Events";

using scripts::onibaba::secrets;

// Every flag of every secret but the first `missing` rows.
fw::ArrayPtr flagsLeavingOut(std::size_t missing)
{
    // Starting at `missing` leaves the rows before it on offer: 5 offers rows 0 to 4, and 0 offers
    // none.
    auto list = fw::newArray();
    for (std::size_t i = missing; i < secrets().size(); ++i)
        for (const char* f : secrets()[i].flags) list->push_back(fw::Dynamic(f));
    return list;
}

// Every flag but those of the last row (the temple gardens).
fw::ArrayPtr flagsButTheGarden()
{
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty table.
    auto list = fw::newArray();
    for (std::size_t i = 0; i + 1 < secrets().size(); ++i)
        for (const char* f : secrets()[i].flags) list->push_back(fw::Dynamic(f));
    return list;
}

class Onibaba : public Towns {
protected:
    // The extra step after the heroine's arrival gives the scene a turn to draw its opening line
    // and place the menu before a test looks at them.
    void enterCave(const fw::ArrayPtr& gameList)
    {
        start(CAVE, {{"Game List", gameList}});
        ASSERT_TRUE(stepUntil([&] { return actor(HEROINE)->getAnimation() == "Idle Left"; }, 300));
        step();
    }
    double level() { return field(kEvents, "_Level").toFloat(); }
};

} // namespace

// The expected bounds fit 12 minus half the list's length, rounded down. With 5 rows missing the
// list has 6 entries, giving 12 - 3 = 9; with 10 it has 11, giving 12 - 5 = 7.
TEST_F(Onibaba, TheAttackBoundFollowsTheSecretsOnOffer)
{
    struct Case {
        std::size_t missing;
        double level;
    } cases[] = {{0, 12}, {5, 9}, {10, 7}, {15, 4}, {19, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Only the first round starts the game. Later ones swap the flag list and enter the cave
        // again, so the script has to rebuild its offer from the new flags.
        if (loads.empty())
            start(CAVE, {{"Game List", flagsLeavingOut(c.missing)}});
        else {
            engine().setGameAttribute("Game List", flagsLeavingOut(c.missing));
            enter(CAVE);
        }
        // One more than the missing rows, because the line for having nothing to tell holds entry
        // 0. The secrets follow from entry 1, hence the shift by one below.
        EXPECT_EQ(field(kEvents, "_NumberofItemsinList").toFloat(), double(c.missing + 1));
        EXPECT_EQ(level(), c.level);
        const auto list = field(kEvents, "_InfoList").asArray();
        ASSERT_EQ(list->size(), c.missing + 1);
        EXPECT_EQ((*list)[0].toString(), "(now<what_was_it_again...)");
        for (std::size_t i = 0; i < c.missing; ++i) EXPECT_EQ((*list)[i + 1].toString(), secrets()[i].firstLine);
    }
    // The list was replaced for the last round, so this mark comes from that entry alone.
    EXPECT_EQ(count("Game List", "Visited Onibaba"), 1);
}

TEST_F(Onibaba, ARowStaysOnOfferWhileAnyOfItsFlagsIsMissing)
{
    // Row 5 (jinmenju woods) needs three flags; "Tape05" alone is missing.
    auto list = flagsLeavingOut(0);
    // The flag has to be in the table, or there would be no element here to erase.
    list->erase(std::find_if(list->begin(), list->end(), [](const fw::Dynamic& e) { return e.toString() == "Tape05"; }));
    start(CAVE, {{"Game List", list}});
    const auto offered = field(kEvents, "_InfoList").asArray();
    ASSERT_EQ(offered->size(), 2u);
    EXPECT_EQ((*offered)[1].toString(), "(i've_heard<something_about_jinmenju_woods...)");
}

TEST_F(Onibaba, TellsASecretOverItsTwoLinesAndDrawsTheHeroineCloser)
{
    // With a single secret on offer the choice is certain, so its texts can be asserted.
    enterCave(flagsButTheGarden());
    EXPECT_EQ(actor(HEROINE)->getX(), actor(MARK)->getX() + 1);
    ASSERT_NE(drawn("(come<closer_and_i'll_tell_you_a_secret.)"), nullptr);
    EXPECT_EQ(actor(CURSOR)->getX(), actor(MARK)->getX() - 40);
    EXPECT_EQ(actor(6)->getX(), actor(MARK)->getX() - 60);
    setField(kEvents, "_Level", 1e9); // no attack this time
    // Read before the key, since asking moves the mark 40 to the left and the later positions are
    // measured from here.
    const double mark = actor(MARK)->getX();
    sounds.clear();
    tap("action1");
    const int asked = now();
    EXPECT_EQ(field(kEvents, "_InformationNumber").toFloat(), 1);
    EXPECT_EQ(field(kEvents, "_FirstLine").toString(), "(have_you<been_to_the_temple_gardens?)");
    EXPECT_FALSE(isTrue(field(kEvents, "_Choice")));
    // Asking lowers the bound by one, which makes an attack likelier next time.
    EXPECT_EQ(level(), 1e9 - 1);
    EXPECT_EQ(plays(495), 1);
    EXPECT_EQ(actor(MARK)->getX(), mark - 40);
    EXPECT_EQ(actor(ONIBABA)->getAnimation(), "Talk Right");
    const DrawnString* first = drawn("(have_you<been_to_the_temple_gardens?)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 50);
    EXPECT_EQ(first->y, 100);
    EXPECT_EQ(first->fontID, 1650);
    // The menu keys are ignored while she talks.
    tap("down");
    EXPECT_EQ(actor(CURSOR)->getY(), 80);

    ASSERT_TRUE(stepUntil([&] { return isTrue(field(kEvents, "_LevelInfo")); }, 400));
    EXPECT_NEAR(now() - asked, 300, 3);
    // The flag changes during a step, so one more is run before looking at what is drawn.
    step();
    EXPECT_EQ(drawn("(have_you<been_to_the_temple_gardens?)"), nullptr);
    const DrawnString* second = drawn("(the_front<entrance_is_closed_off_now!)");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x, 60);
    EXPECT_EQ(second->y, 110);
    ASSERT_TRUE(stepUntil([&] { return isTrue(field(kEvents, "_Choice")); }, 400));
    // Counted from the question, not from the second line: two lines of about 300 steps each.
    EXPECT_NEAR(now() - asked, 600, 3);
    // She has followed the mark: had it stood at 200, it would now be at 160 and she at 161.
    EXPECT_EQ(actor(HEROINE)->getX(), mark - 40 + 1);
    step();
    ASSERT_NE(drawn("(come_closer<and_i'll_tell_you_another_secret.)"), nullptr);
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(savesOf(), 0);
}

TEST_F(Onibaba, TheLevelNeverFallsBelowTwo)
{
    enterCave(flagsButTheGarden());
    // Lowering 2 by one, as asking otherwise does, would give 1 and make the next attack certain.
    setField(kEvents, "_Level", 2.0);
    // With a bound of 2 she attacks or tells: either way the bound stays 2.
    tap("action1");
    EXPECT_EQ(level(), 2);
}

TEST_F(Onibaba, AnAttackThrowsTheHeroineOutAfterASave)
{
    enterCave(flagsLeavingOut(3));
    // Set directly, as the script itself keeps the bound at 2 or more.
    setField(kEvents, "_Level", 1.0); // a roll of 1 in 1
    sounds.clear();
    tap("action1");
    EXPECT_EQ(actor(ONIBABA)->getAnimation(), "Attack Right");
    EXPECT_EQ(plays(114), 1);
    EXPECT_FALSE(isTrue(field(kEvents, "_Choice")));
    // The save belongs to the end of the attack: none yet at the key, and one by the time the
    // switch is asked for.
    EXPECT_EQ(savesOf(), 0);
    tap("action1"); // ignored now
    EXPECT_EQ(plays(114), 1);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 150));
    EXPECT_EQ(savesOf(), 1);
    EXPECT_EQ(switches[0].sceneID, 24);
    EXPECT_THAT(switches[0].leave, testing::HasSubstr("CircleTransition"));
    EXPECT_EQ(switches[0].leaveSeconds, 2);
    EXPECT_EQ(switches[0].enterSeconds, 1);
}

TEST_F(Onibaba, TheMenuMovesBetweenItsTwoRowsAndLeavingSaves)
{
    enterCave(flagsLeavingOut(2));
    sounds.clear();
    tap("up");
    EXPECT_EQ(actor(CURSOR)->getY(), 80);
    EXPECT_TRUE(started().empty());
    tap("down");
    EXPECT_EQ(actor(CURSOR)->getY(), 110);
    EXPECT_EQ(plays(858), 1);
    tap("down");
    EXPECT_EQ(plays(858), 1);
    tap("up");
    EXPECT_EQ(plays(859), 1);
    tap("down");
    tap("action1");
    EXPECT_EQ(actor(HEROINE)->getAnimation(), "Run Right");
    EXPECT_GT(actor(HEROINE)->getXVelocity(), 0);
    // Unlike after an attack, the save and the switch are both there as soon as the key has been
    // handled.
    EXPECT_EQ(savesOf(), 1);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 24);
    // The save holds the visit.
    engine().setGameAttribute("Game List", texts({}));
    // The list was emptied just before, so the flag can only come back from the file.
    brisane::Script::loadGame("mySave");
    EXPECT_EQ(count("Game List", "Visited Onibaba"), 1);
}

TEST_F(Onibaba, OutOfSecretsSheLuresTheHeroineInsideWithoutASave)
{
    enterCave(flagsLeavingOut(0));
    setField(kEvents, "_Level", 1e9);
    tap("action1");
    ASSERT_NE(drawn("(now<what_was_it_again...)"), nullptr);
    // The mark goes to 0 to draw her left. Once she is past 100 it moves on to -40, beyond the
    // edge, and the switch follows only after a further wait.
    EXPECT_EQ(actor(MARK)->getX(), 0);
    EXPECT_EQ(actor(HEROINE)->getAnimation(), "Walk Left");
    ASSERT_TRUE(stepUntil([&] { return actor(HEROINE)->getX() < 100; }, 400));
    step();
    EXPECT_EQ(actor(MARK)->getX(), -40);
    EXPECT_TRUE(switches.empty());
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 110));
    EXPECT_EQ(switches[0].sceneID, INSIDE);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    EXPECT_EQ(switches[0].enterSeconds, 1);
    EXPECT_EQ(savesOf(), 0);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == INSIDE; }, 200));
    // Checked again after the load, since entering the inside must not save either.
    EXPECT_EQ(savesOf(), 0);
}

TEST_F(Onibaba, InsideTheMusicStartsLateAndTheExitSavesForTheMap)
{
    start(INSIDE, {{"Game List", texts({"Visited Onibaba"})}});
    const int begun = loads.back().step;
    ASSERT_TRUE(stepUntil(
        [&] {
            // Looks through the channel's whole record, as the loop need not be its latest event.
            for (const SoundEvent& e : soundsOn(1))
                if (e.what == "loop" && e.soundID == 2412) return true;
            return false;
        },
        150));
    EXPECT_NEAR(now() - begun, 100, 3);
    EXPECT_TRUE(switches.empty());
    player()->setX(370);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 20));
    EXPECT_TRUE(engine().isPaused());
    EXPECT_EQ(savesOf(), 1);
    EXPECT_EQ(switches[0].sceneID, 24);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    EXPECT_EQ(switches[0].enterSeconds, 1);
    expectNoComplaint();
}

} // namespace game_test
