/*
 * Builds small display trees and checks how they keep parent links, child order, stage membership,
 * coordinates and frame events consistent. Most tests hang sprites below the stage's root
 * container and read the effect back from the tree or from a log string that listeners append to.
 * The order of letters in that log is the order of dispatch, so a test clears it before the step
 * it wants to see alone. Ownership runs from parent to child through shared pointers, which
 * several tests use by dropping their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/display/Bitmap.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"

using fw::Event;
using fw::Sprite;

namespace {
// Gives each test a fresh stage and log. A question mark in the log means that stage() was null
// during the event, so an expected string without one also checks that.
struct Tree : ::testing::Test {
    std::shared_ptr<fw::Stage> stage = std::make_shared<fw::Stage>(800, 600);
    std::string log;
    // Logs "+name" on addedToStage and "-name" on removedFromStage, with whether stage() was set.
    std::shared_ptr<Sprite> node(const std::string& name)
    {
        auto s = std::make_shared<Sprite>();
        s->name = name;
        // The listeners belong to the sprite itself, so capturing its shared pointer would form a
        // cycle and keep it alive for good.
        Sprite* raw = s.get();
        s->on(Event::ADDED_TO_STAGE, [this, raw](Event&) { log += "+" + raw->name + (raw->stage() ? "" : "?"); });
        s->on(Event::REMOVED_FROM_STAGE, [this, raw](Event&) { log += "-" + raw->name + (raw->stage() ? "" : "?"); });
        return s;
    }
};
} // namespace

TEST_F(Tree, AddedToStageFiresSynchronouslyForTheSubtree)
{
    EXPECT_EQ(stage->numChildren(), 1); // the root container
    Sprite& root = *stage->current();
    EXPECT_EQ(root.stage(), stage.get());

    auto a = node("a"), b = node("b"), c = node("c");
    a->addChild(b);
    b->addChild(c);
    EXPECT_EQ(log, ""); // not on the stage yet
    root.addChild(a);
    // One addChild reports the whole subtree before it returns, each parent ahead of its child.
    EXPECT_EQ(log, "+a+b+c");
    log.clear();

    auto d = node("d");
    c->addChild(d);
    EXPECT_EQ(log, "+d");
    log.clear();

    root.removeChild(a);
    // The absence of question marks shows that stage() is cleared only after the removal events
    // have been sent.
    EXPECT_EQ(log, "-a-b-c-d"); // while still on the stage
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(d->stage(), nullptr);
}

TEST_F(Tree, ReparentingAndOrder)
{
    auto p = node("p"), q = node("q"), x = node("x"), y = node("y"), z = node("z");
    stage->current()->addChild(p);
    stage->current()->addChild(q);
    p->addChild(x);
    p->addChild(y);
    p->addChild(z);
    log.clear();

    q->addChild(x); // moves: leaves p first
    // Both parents are on the same stage, yet the move still counts as a removal followed by an
    // addition.
    EXPECT_EQ(log, "-x+x");
    EXPECT_EQ(p->numChildren(), 2);
    EXPECT_EQ(x->parent(), q.get());

    // p holds y and z at this point, so inserting x at 0 gives x y z, and the swap turns that into
    // z y x.
    p->addChildAt(x, 0);
    p->swapChildren(x, z); // order: z y x
    EXPECT_EQ(p->getChildAt(0), z);
    EXPECT_EQ(p->getChildIndex(x.get()), 2);
    p->setChildIndex(x, 0); // x z y
    EXPECT_EQ(p->getChildAt(1), z);
    p->addChild(x); // already a child: to the top
    // From x z y the order becomes z y x: x is moved, not added a second time, so its index is 2
    // and not 3.
    EXPECT_EQ(p->getChildIndex(x.get()), 2);
    EXPECT_TRUE(p->contains(x.get()));
    // The search covers all descendants, as x sits below p, which sits below the root container.
    EXPECT_TRUE(stage->contains(x.get()));
    EXPECT_FALSE(q->contains(x.get()));
}

TEST_F(Tree, MisuseThrowsScriptError)
{
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), stranger = std::make_shared<Sprite>();
    a->addChild(b);
    EXPECT_THROW(b->addChild(a), fw::ScriptError);      // an ancestor
    EXPECT_THROW(a->addChild(a), fw::ScriptError);      // itself
    // With one child, only positions 0 and 1 can take an insertion.
    EXPECT_THROW(a->addChildAt(stranger, 5), fw::ScriptError);
    EXPECT_THROW(a->getChildAt(1), fw::ScriptError);
    EXPECT_THROW(a->removeChildAt(-1), fw::ScriptError);
    EXPECT_THROW(a->removeChild(stranger), fw::ScriptError);
    EXPECT_THROW(a->addChild(nullptr), fw::ScriptError);
    // Each refused call must leave the child list as it was.
    EXPECT_EQ(a->numChildren(), 1);
}

TEST_F(Tree, DestroyedParentLeavesChildrenOrphaned)
{
    auto child = std::make_shared<Sprite>();
    {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(child);
    }
    // The link to the parent does not own it, so the parent died with the block above and had to
    // clear the link in its surviving child.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(Tree, CoordinatesAndBounds)
{
    auto outer = std::make_shared<Sprite>();
    outer->x = 100;
    outer->y = 50;
    outer->scaleX = 2;
    outer->scaleY = 2;
    outer->scrollRect = fw::Rect{10, 20, 300, 200};
    auto inner = std::make_shared<fw::Shape>();
    inner->x = 30;
    inner->rotation = 90;
    inner->graphics.beginFill(0xFF0000);
    inner->graphics.drawRect(0, 0, 40, 10);
    outer->addChild(inner);
    stage->current()->addChild(outer);

    // inner (5, 0) -> rotated (0, 5) -> +30 -> (30, 5) -> scroll -(10, 20) -> (20, -15) -> x2 + (100, 50)
    fw::Point g = inner->localToGlobal({5, 0});
    // The last step of the chain in numbers: 20 x 2 + 100 = 140 and -15 x 2 + 50 = 20.
    EXPECT_NEAR(g.x, 140, 1e-9);
    EXPECT_NEAR(g.y, 20, 1e-9);
    fw::Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    EXPECT_NEAR(inner->width(), 10, 1e-9); // rotated: the 40 x 10 rectangle stands up
    EXPECT_NEAR(inner->height(), 40, 1e-9);
    EXPECT_NEAR(outer->width(), 600, 1e-9); // the scroll rectangle, scaled
    inner->setWidth(40);                    // scales the unrotated width of 40
    // The scale is 40 / 40 = 1, although width() reported 10 for the rotated shape. The height
    // works alike: 80 / 10 = 8.
    EXPECT_DOUBLE_EQ(inner->scaleX, 1);
    inner->setHeight(80);
    EXPECT_DOUBLE_EQ(inner->scaleY, 8);

    auto bmp = std::make_shared<fw::Bitmap>(std::make_shared<fw::BitmapData>(16, 8));
    bmp->x = -4;
    auto holder = std::make_shared<Sprite>();
    holder->addChild(bmp);
    fw::Rect r = holder->localBounds();
    // Local bounds include the child's own offset, so the 16 x 8 picture starts at -4.
    EXPECT_EQ(r, (fw::Rect{-4, 0, 16, 8}));
}

TEST(EnterFrame, ReachesEveryListeningObjectOnStageOrNot)
{
    auto stage = std::make_shared<fw::Stage>();
    auto onStage = std::make_shared<Sprite>();
    auto offStage = std::make_shared<fw::Shape>();
    stage->current()->addChild(onStage);
    std::string log;
    stage->on(Event::ENTER_FRAME, [&](Event&) { log += 's'; });
    onStage->on(Event::ENTER_FRAME, [&](Event&) { log += 'o'; });
    fw::Dynamic h = offStage->on(Event::ENTER_FRAME, [&](Event& e) {
        log += 'f';
        EXPECT_EQ(e.target, offStage.get());
    });
    fw::DisplayObject::broadcastEnterFrame();
    // The listeners ran in the order they were registered, including the one on a shape that was
    // never added to a stage.
    EXPECT_EQ(log, "sof");

    log.clear();
    offStage->removeEventListener(Event::ENTER_FRAME, h);
    onStage.reset(); // still held by the tree
    // The tree held the last reference, so this destroys the sprite, and its listener must vanish
    // from the broadcast with it.
    stage->current()->removeChildren(); // now gone
    fw::DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(log, "s");

    // A listener that destroys a later listener's object and starts a new listener.
    auto victim = std::make_shared<Sprite>();
    auto late = std::make_shared<Sprite>();
    // Removes the listener from the first part, which would otherwise log a second s.
    stage->removeAllListeners();
    stage->on(Event::ENTER_FRAME, [&](Event&) {
        log += 's';
        // Destroys an object whose turn is still to come in the running broadcast, which must skip
        // it instead of reaching a dead object.
        victim.reset();
        late->on(Event::ENTER_FRAME, [&](Event&) { log += 'l'; });
    });
    victim->on(Event::ENTER_FRAME, [&](Event&) { log += 'v'; });
    log.clear();
    fw::DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(log, "s"); // the victim is gone, the newcomer waits for the next frame
    // These listeners refer to local variables of the test, so they are removed before those go
    // out of scope.
    late->removeAllListeners();
    stage->removeAllListeners();
}
