// The scripting interface's transition factories, typed and by name.

#include "engine/Universal.h"
#include "engine/graphics/transitions/BlindsTransition.h"
#include "engine/graphics/transitions/BubblesTransition.h"
#include "engine/graphics/transitions/CircleTransition.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"
#include "engine/graphics/transitions/PixelizeTransition.h"
#include "engine/graphics/transitions/RectangleTransition.h"
#include "engine/graphics/transitions/SlideTransition.h"
#include "tests/engine/graphics/transitions/TransitionFixture.h"

namespace brisane::test {

namespace {
// Checks which transition objects Script's factories build and which defaults they fill in. Most
// calls go through byName, which looks the factory up in the registry as a script would, so
// left-out and null arguments are covered too; a few use the typed functions. The results are
// inspected by class name and reflected fields, or cast to the concrete transition to read its own
// settings. The first argument is the duration throughout.
fw::Dynamic byName(const char* name, std::vector<fw::Dynamic> args)
{
    return fw::Registry::get().callStatic("com.brisane.behavior.Script", name, args);
}
// Reads the class of the object itself, package included, whatever type the factory declares. The
// value must hold an object, which the caller asserts first.
std::string classOf(const fw::Dynamic& d) { return d.asObject()->classInfo().name(); }
} // namespace

TEST_F(TransitionTest, FactoriesMakeTheKindsWithTheirDefaults)
{
    const fw::Dynamic none;
    // cls is the class name without its package, which is put in front at the comparison.
    struct Case {
        const char* op;
        std::string cls;
        fw::Dynamic direction;
    };
    const Case cases[] = {
        {"createFadeOut", "FadeOutTransition", "in"},       {"createFadeIn", "FadeInTransition", "in"},
        {"createCircleOut", "CircleTransition", "out"},     {"createCircleIn", "CircleTransition", "in"},
        {"createRectangleOut", "RectangleTransition", "out"}, {"createRectangleIn", "RectangleTransition", "in"},
        {"createBlindsOut", "BlindsTransition", "out"},     {"createBlindsIn", "BlindsTransition", "in"},
        {"createBubblesOut", "BubblesTransition", "out"},   {"createBubblesIn", "BubblesTransition", "in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // Colour left out, given as null, and given.
        for (const auto& args : {std::vector<fw::Dynamic>{0.75}, std::vector<fw::Dynamic>{0.75, none},
                                 std::vector<fw::Dynamic>{0.75, 0xFF123456u}}) {
            // Ten factories with three argument lists each, so thirty transitions are made and
            // checked.
            const fw::Dynamic t = byName(c.op, args);
            ASSERT_TRUE(t.isObject());
            EXPECT_EQ(classOf(t), "com.brisane.graphics.transitions." + c.cls);
            auto obj = t.asObject();
            EXPECT_DOUBLE_EQ(fw::getField(obj, "duration").toFloat(), 0.75);
            // Both fades report "in"; they differ by class, whereas the other pairs share a class
            // and differ by direction.
            EXPECT_TRUE(fw::getField(obj, "direction").sameAs(c.direction));
            EXPECT_FALSE(fw::getField(obj, "active").toBool()); // not started
            // Compared as unsigned 32-bit values, since 0xFF123456 has its top bit set and does
            // not fit a positive int. Left out and null both give 0xFF000000.
            EXPECT_EQ(uint32_t(fw::getField(obj, "color").toInt()), args.size() == 2 && !args[1].isNull() ? 0xFF123456u : 0xFF000000u);
        }
    }
    // Only the duration is passed, so the counts 10 and 50 are the factories' own.
    EXPECT_EQ(std::static_pointer_cast<BlindsTransition>(Script::createBlindsIn(1))->numBlinds, 10);
    EXPECT_EQ(std::static_pointer_cast<BubblesTransition>(Script::createBubblesOut(1))->numBubbles, 50);
}

TEST_F(TransitionTest, PixelizeSlideAndCrossfadeFactories)
{
    // The second argument has no effect: null, a number and a text all leave the pixel sizes at 15
    // and 1, with in and out running in opposite directions.
    for (const fw::Dynamic& second : {fw::Dynamic(), fw::Dynamic(99), fw::Dynamic("x")}) {
        auto in = byName("createPixelizeIn", {2.0, second}).as<PixelizeTransition>();
        auto out = byName("createPixelizeOut", {2.0, second}).as<PixelizeTransition>();
        ASSERT_TRUE(in && out);
        EXPECT_EQ(in->beginPixelSize, 15);
        EXPECT_EQ(in->endPixelSize, 1);
        EXPECT_EQ(out->beginPixelSize, 1);
        EXPECT_EQ(out->endPixelSize, 15);
    }

    struct Slide {
        const char* op;
        double tx, ty;
    };
    // Opposite directions differ only in the sign of one offset, and the other offset stays 0.
    for (const Slide& s : {Slide{"createSlideUpTransition", 0, 660}, Slide{"createSlideDownTransition", 0, -660},
                           Slide{"createSlideLeftTransition", 1200, 0}, Slide{"createSlideRightTransition", -1200, 0}}) {
        SCOPED_TRACE(s.op);
        auto t = byName(s.op, {1.0}).as<SlideTransition>();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->sceneSpr, engine->master);
        EXPECT_EQ(t->sceneCol, engine->colorLayer);
        EXPECT_EQ(t->tx, s.tx);
        EXPECT_EQ(t->ty, s.ty);
    }
    // The general factory takes the direction as text; "left" gives the same 1200 as
    // createSlideLeftTransition.
    EXPECT_EQ(byName("createSlideTransition", {1.0, "left"}).as<SlideTransition>()->tx, 1200);

    // The root must be in place before the factory runs, since the transition is expected to hold
    // it as its old image.
    engine->root = std::make_shared<Universal>();
    auto fade = byName("createCrossfadeTransition", {0.5}).as<CrossfadeTransition>();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->oldImg, engine->root);
    EXPECT_DOUBLE_EQ(fade->duration, 0.5);
}

} // namespace brisane::test
