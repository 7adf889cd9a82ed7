// The falling-block puzzle (scene 53), played with the harness's fixed seed.

#include "BlocksTestSupport.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int PUZZLE = 53;
// These and the kinds below are actor types, looked up with liveOfType; CREATOR and LIFT are the
// ids of single actors in the scene.
constexpr int DUMMY = 1122, PIECE = 1084, WISP = 1126, BANNER = 1051;
constexpr int KIND1 = 1064, KIND2 = 1112, KIND3 = 1118, KIND4 = 1120;
constexpr int CREATOR = 1, LIFT = 2;
constexpr const char* PIECE_BEHAVIOUR = "Puzzle Hitodama Behaviour";

class Puzzle : public BlocksFixture {
protected:
    int loaded = 0; // the step the scene loaded in

    // The speed is handed over with the scene start, so it holds from the first step. 0 keeps the
    // stack where it is, 10 makes it climb.
    void play(double speed)
    {
        start(PUZZLE, {{"Puzzle Game Speed", speed}});
        ASSERT_FALSE(loads.empty());
        loaded = loads.back().step;
    }
    // Plays with the stack standing still until the first piece is there.
    std::shared_ptr<Actor> stillBoardWithPiece()
    {
        play(0);
        // The first piece comes 6 s after the load, so 700 steps leave a second to spare. If none
        // comes the result is null, which callers assert on before using the piece.
        stepUntil([&] { return !liveOfType(PIECE).empty(); }, 700);
        auto pieces = liveOfType(PIECE);
        return pieces.empty() ? nullptr : pieces[0];
    }
    std::shared_ptr<Actor> block(int type, double x, double y)
    {
        return Script::createRecycledActor(Script::getActorType(type), x, y, Script::FRONT);
    }
    // Reads the sensor from the piece's own attribute instead of searching by type, so it is sure
    // to be the one this piece uses. The result must be checked for null.
    std::shared_ptr<Actor> sensor(const std::shared_ptr<Actor>& piece, const char* side)
    {
        return attribute(piece, PIECE_BEHAVIOUR, side).tryAs<Actor>();
    }
    double sinceLoad() const { return (now() - loaded) * STEP_MS; }
};

} // namespace

TEST_F(Puzzle, StartsWithJingleAndBannerThenItsFirstPiece)
{
    play(10);
    EXPECT_EQ(liveOfType(DUMMY).size(), 6u) << "the first row at once";
    ASSERT_TRUE(stepUntil([&] { return plays(1050) == 1; }, 300));
    EXPECT_NEAR(sinceLoad(), 2000, 20);
    EXPECT_EQ(liveOfType(BANNER).size(), 1u);
    ASSERT_TRUE(stepUntil([&] { return !liveOfType(PIECE).empty(); }, 500));
    EXPECT_NEAR(sinceLoad(), 6000, 20);
    const auto piece = liveOfType(PIECE)[0];
    EXPECT_EQ(piece->getX(), 170);
    ASSERT_FALSE(soundsOn(1).empty());
    EXPECT_EQ(soundsOn(1).back().what, "loop");
    EXPECT_EQ(soundsOn(1).back().soundID, 3590);
}

TEST_F(Puzzle, StackRisesARowForEveryRowPitchOfClimb)
{
    play(10);
    const auto creator = actor(CREATOR), lift = actor(LIFT);
    std::vector<int> rows; // steps at which the creator dropped back to lay a row
    double last = creator->getY();
    // The step limit ends the loop if the stack never climbs; the count of rows after it then
    // fails. Three rows at about 2 s each fit well into these 10 s.
    while (rows.size() < 3 && now() - loaded < 1000) {
        step();
        EXPECT_EQ(creator->getX(), 100);
        // Climbing means a falling y. The lift is compared only while the creator climbs or rests;
        // the step in which it drops back is left out.
        if (creator->getY() <= last) {
            EXPECT_EQ(lift->getY(), creator->getY());
        }
        // A larger y than in the step before means the creator has gone back down, which happens
        // once for each new row.
        if (creator->getY() > last) {
            rows.push_back(now());
            EXPECT_EQ(liveOfType(DUMMY).size(), 6u);
            for (const auto& d : liveOfType(DUMMY)) EXPECT_NEAR(d->getY(false), 200, 1.5);
        }
        last = creator->getY();
    }
    ASSERT_EQ(rows.size(), 3u);
    // Speed 10: the stack climbs 1 px per 100 ms, so a row about every 2 s
    // (the creator's height is read rounded).
    EXPECT_NEAR(rows[1] - rows[0], 200, 6);
    EXPECT_NEAR(rows[2] - rows[1], 200, 6);
}

TEST_F(Puzzle, WispsComeInPairsFromEightSecondsOn)
{
    play(10);
    ASSERT_TRUE(stepUntil([&] { return !liveOfType(WISP).empty(); }, 1000));
    EXPECT_NEAR(sinceLoad(), 8000, 20);
    const auto first = liveOfType(WISP)[0];
    EXPECT_GT(first->getXVelocity(), 0);
    EXPECT_EQ(int(first->getY()) % 20, 0);
    ASSERT_TRUE(stepUntil([&] { return liveOfType(WISP).size() == 2; }, 300));
    EXPECT_NEAR(sinceLoad(), 10000, 20);
    // Told apart by identity, since the order of the list is not relied on: the first wisp flies
    // right, the second comes 2 s later from x 260 and flies left.
    for (const auto& w : liveOfType(WISP))
        if (w != first) {
            EXPECT_LT(w->getXVelocity(), 0);
            EXPECT_NEAR(w->getX(false), 260, 1);
            EXPECT_TRUE(w->getY() >= 20 && w->getY() <= 120);
        }
}

TEST_F(Puzzle, PieceEatsTheKindsItMayAndLandsOnAnother)
{
    const auto piece = stillBoardWithPiece();
    ASSERT_TRUE(piece);
    // Column 180, under the piece: a kind-4 block with a kind-2 block on it.
    const auto four = block(KIND4, 180, 150), two = block(KIND2, 180, 120);
    // Time for both to fall and settle. Blocks are 20 px high, so with the top row of the stack at
    // y 200 they rest at 180 and 160.
    step(60);
    ASSERT_NEAR(four->getY(), 180, 1);
    ASSERT_NEAR(two->getY(), 160, 1);
    // Value 3 lies between the two blocks: it passes the kind 2 and stops on the kind 4, and the
    // piece then turns into a kind-3 block.
    piece->setValue(PIECE_BEHAVIOUR, "Self Value", 3);
    press("down");
    ASSERT_TRUE(stepUntil([&] { return !piece->isAlive(); }, 100));
    release("down");
    EXPECT_FALSE(two->isAlive()) << "eaten";
    EXPECT_TRUE(four->isAlive()) << "a higher kind stops it";
    const auto made = liveOfType(KIND3);
    ASSERT_EQ(made.size(), 1u);
    // The piece falls at x 170 but its block is laid at 180, the column's own x. The height is 180
    // - 20 = 160, the place the eaten block had.
    EXPECT_EQ(made[0]->getX(), 180);
    EXPECT_NEAR(made[0]->getY(), 160, 1) << "20 px above the block it landed on";
    const auto next = liveOfType(PIECE);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]->getX(), 170);
    EXPECT_EQ(next[0]->getY(), -10);
    // One sensor of each type means the new piece's pair only; a count of 2 would show that the
    // old pair was left behind.
    EXPECT_EQ(liveOfType(1128).size(), 1u) << "the old sensors went with the old piece";
    EXPECT_EQ(liveOfType(1130).size(), 1u);
}

TEST_F(Puzzle, PieceOfValueZeroVanishesAndSevenWispsShowSix)
{
    const auto piece = stillBoardWithPiece();
    ASSERT_TRUE(piece);
    piece->setValue(PIECE_BEHAVIOUR, "Self Value", 7);
    step(2); // capped in one step, shown in the next
    EXPECT_EQ(piece->getAnimation(), "6");
    EXPECT_EQ(attribute(piece, PIECE_BEHAVIOUR, "Self Value").toFloat(), 6);
    piece->setValue(PIECE_BEHAVIOUR, "Self Value", 0);
    // Counted just before the drop. A piece of value 0 must leave no block, so the same count is
    // expected once it is gone, with the next piece already in place.
    const size_t reals = liveOfType(KIND1).size() + liveOfType(KIND2).size();
    press("down");
    ASSERT_TRUE(stepUntil([&] { return !piece->isAlive(); }, 100));
    EXPECT_EQ(liveOfType(KIND1).size() + liveOfType(KIND2).size(), reals);
    EXPECT_EQ(liveOfType(PIECE).size(), 1u);
}

TEST_F(Puzzle, PieceMovesBetweenItsBoundsAndStopsAtARedSensor)
{
    const auto piece = stillBoardWithPiece();
    ASSERT_TRUE(piece);
    // From x 170 to 230 is three columns of 20 px, so five presses are more than enough and the
    // surplus ones must be refused at the bound. The key is released for a step each time, so that
    // every pass is a press of its own.
    for (int i = 0; i < 5; ++i) {
        press("right");
        step();
        release("right");
        step();
    }
    EXPECT_EQ(piece->getX(), 230) << "the rightmost column";
    const auto left = sensor(piece, "Left Sensor"), right = sensor(piece, "Right Sensor");
    ASSERT_TRUE(left && right);
    // One more step lets the sensors catch up with the piece; they stand 10 px to either side of
    // it.
    step();
    EXPECT_EQ(right->getX(), 240);
    EXPECT_EQ(left->getX(), 220);
    // Turned red by hand with no block beside the piece, so that only the sensor's colour can be
    // what holds it back.
    left->setAnimation("Red");
    press("left");
    step();
    release("left");
    step();
    EXPECT_EQ(piece->getX(), 230) << "blocked on the left";
    EXPECT_EQ(right->getAnimation(), "Green");
}

TEST_F(Puzzle, BlocksOfAKindClearOnlySideBySide)
{
    ASSERT_TRUE(stillBoardWithPiece());
    // Two pairs in one run: the kind-1 blocks share a row in neighbouring columns, the kind-2
    // blocks share a column and end up on top of each other.
    const auto a = block(KIND1, 140, 150), b = block(KIND1, 160, 150);
    const auto low = block(KIND2, 220, 150), high = block(KIND2, 220, 120);
    ASSERT_TRUE(stepUntil([&] { return a->getAnimation() == "Disappear"; }, 60));
    EXPECT_EQ(b->getAnimation(), "Disappear");
    const int cleared = now();
    ASSERT_TRUE(stepUntil([&] { return !a->isAlive() && !b->isAlive(); }, 120));
    // The blocks go 100 steps, or 1 s, after they start to disappear, and the pair scores 10.
    EXPECT_NEAR(now() - cleared, 100, 2);
    EXPECT_EQ(engine().getGameAttribute("Puzzle Game Score").toFloat(), 10);
    EXPECT_EQ(low->getAnimation(), "Solid") << "stacked blocks of one kind stay";
    EXPECT_EQ(high->getAnimation(), "Solid");
}

TEST_F(Puzzle, BlockStillGoesWhenItsClearingNeighbourIsEatenMeanwhile)
{
    // Whichever of the two is taken away first, the other still goes.
    for (int taken : {0, 1}) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(stillBoardWithPiece());
        const auto a = block(KIND1, 140, 150), b = block(KIND1, 160, 150);
        ASSERT_TRUE(stepUntil([&] { return a->getAnimation() == "Disappear"; }, 60));
        const int cleared = now();
        const auto eaten = taken ? b : a, left = taken ? a : b;
        // Recycling the block directly stands in for a piece eating it halfway through its 1 s of
        // clearing.
        Script::recycleActor(eaten);
        ASSERT_TRUE(stepUntil([&] { return !left->isAlive(); }, 120));
        EXPECT_NEAR(now() - cleared, 100, 2);
        // Each order gets a fresh fixture, so nothing is left over from the pass before. The SetUp
        // after the last pass also leaves the framework's own TearDown something to take down.
        TearDown();
        SetUp();
    }
}

TEST_F(Puzzle, BlockInTheTopRowEndsTheGameAndTheSceneStartsAgain)
{
    play(10);
    // A piece has to be there first: its disappearance is the sign of the end below, and with no
    // piece yet that wait would be over at once.
    ASSERT_TRUE(stepUntil([&] { return !liveOfType(PIECE).empty(); }, 700));
    // Only a switch added after this point counts, whatever was recorded before it.
    const size_t switchesBefore = switches.size();
    const auto creator = actor(CREATOR), lift = actor(LIFT);
    block(KIND1, 140, 2);
    ASSERT_TRUE(stepUntil([&] { return liveOfType(PIECE).empty(); }, 10));
    const int over = now();
    EXPECT_TRUE(liveOfType(DUMMY).empty());
    EXPECT_FALSE(creator->isAlive());
    EXPECT_FALSE(lift->isAlive());
    EXPECT_EQ(sounds.back().what, "stop");
    ASSERT_TRUE(stepUntil([&] { return switches.size() > switchesBefore; }, 450));
    // The scene is left 400 steps, or 4 s, after the end.
    EXPECT_NEAR(now() - over, 400, 2);
    const SceneSwitch& reload = switches.back();
    EXPECT_EQ(reload.sceneID, PUZZLE);
    EXPECT_EQ(reload.leave, "com.brisane.graphics.transitions.FadeOutTransition");
    EXPECT_EQ(reload.enter, "com.brisane.graphics.transitions.FadeInTransition");
    EXPECT_EQ(reload.leaveSeconds, 1);
    EXPECT_EQ(reload.enterSeconds, 1);
}

} // namespace game_test
