// The Jinmenju face tree (Design_227_227_JinmenjuBehaviour) in bay F of the
// creature test area: it shakes when the player lands on it, falls a second
// later and comes back where it first stood two seconds after the landing.

#include "FighterCreatures.h"

namespace game_test {

namespace {

constexpr int JINMENJU_TYPE = 409;

class Jinmenju : public FighterCreatures {
protected:
    std::shared_ptr<brisane::Actor> tree;

    void meet()
    {
        play();
        tree = actor(JINMENJU);
        ASSERT_TRUE(tree);
        visit(2100);
    }
};

} // namespace

TEST_F(Jinmenju, ItShakesUnderHerFallsAfterASecondAndComesBackAfterTwo)
{
    meet();
    EXPECT_EQ(tree->getAnimation(), "Solid");
    // She drops onto it from above.
    hero->setX(tree->getX() + 20);
    hero->setY(tree->getY() - hero->getHeight() - 10);
    ASSERT_TRUE(stepUntil([&] { return tree->getAnimation() == "Shake"; }, 100)) << "she never lands on it";
    step(99);
    EXPECT_NEAR(tree->getYVelocity(), 0, 1e-3) << "still in place for a second";
    EXPECT_EQ(tree->getY(), 140);
    step();
    EXPECT_NEAR(tree->getYVelocity(), 25, 1e-3);
    step(99);
    EXPECT_TRUE(tree->isAlive());
    EXPECT_GT(tree->getY(), 160) << "dropped away";
    step();
    EXPECT_FALSE(tree->isAlive()) << "recycled";
    const auto trees = ofType(JINMENJU_TYPE);
    ASSERT_EQ(trees.size(), 1u);
    const auto fresh = trees[0];
    EXPECT_EQ(fresh->getX(), 2168) << "where the first one stood";
    EXPECT_EQ(fresh->getY(), 140);
    EXPECT_EQ(fresh->getLayerID(), tree->getLayerID());
    EXPECT_EQ(fresh->getAnimation(), "Grow");
    // Its settling task, made by the old tree's task, counts from that step
    // on (tasks added during the walk run in the step they are added).
    step(38);
    EXPECT_EQ(fresh->getAnimation(), "Grow");
    step();
    EXPECT_EQ(fresh->getAnimation(), "Solid");
}

TEST_F(Jinmenju, TouchesFromTheSideOrBelowDoNothing)
{
    meet();
    for (const Sides& s : {Sides{.left = true}, Sides{.right = true}, Sides{.bottom = true, .otherTop = true},
                           Sides{.top = true}}) {
        touch(tree, hero, s);
        EXPECT_EQ(tree->getAnimation(), "Solid");
    }
    step(250);
    EXPECT_TRUE(tree->isAlive());
    EXPECT_EQ(tree->getY(), 140);
}

} // namespace game_test
