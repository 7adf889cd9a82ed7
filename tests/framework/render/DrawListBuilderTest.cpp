/*
 * Builds small display trees on a 400 by 300 stage and checks the vertices, indices and draw
 * commands that come from walking them. A test hangs sprites and bitmaps under the shared root,
 * then calls frame(), which turns the stage into a draw list and plays that list into a recording
 * backend. The recorded commands show batching, texture, blend, smoothing and clip; the list's
 * vertices show position, colour and texture coordinates. Both live in the fixture and are
 * replaced by the next frame, so values are read before building again.
 */
#include <gtest/gtest.h>

#include "framework/display/Bitmap.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/render/DrawListBuilder.h"
#include "framework/render/RecordingBackend.h"

using fw::BlendMode;
using fw::ClipRect;

namespace {
struct Walk : ::testing::Test {
    std::shared_ptr<fw::Stage> stage = std::make_shared<fw::Stage>(400, 300);
    // Reached through stage, so stage has to stay declared above it: members are initialised in
    // declaration order.
    fw::Sprite& root = *stage->current();
    std::shared_ptr<fw::BitmapData> pic = std::make_shared<fw::BitmapData>(10, 10);
    std::shared_ptr<fw::BitmapData> other = std::make_shared<fw::BitmapData>(4, 4);
    fw::DrawList list;
    fw::RecordingBackend rec;

    // The bitmap is already in the tree when it is returned. Setting a property on the result
    // still counts, because the tree is only read when a draw list is built.
    std::shared_ptr<fw::Bitmap> bitmap(fw::DisplayObjectContainer& parent, std::shared_ptr<fw::BitmapData> data,
                                       double x = 0, double y = 0)
    {
        auto b = std::make_shared<fw::Bitmap>(std::move(data));
        b->x = x;
        b->y = y;
        parent.addChild(b);
        return b;
    }
    const std::vector<fw::RecordedCommand>& frame()
    {
        // Building adds to what the list already holds, so the previous frame has to be dropped
        // first.
        list.clear();
        fw::DrawListBuilder::build(*stage, list);
        rec.render(list, {400, 300, 400, 300, 0});
        return rec.commands();
    }
};
} // namespace

TEST_F(Walk, SameStateBatchesIntoOneCommand)
{
    bitmap(root, pic, 0, 0);
    bitmap(root, pic, 20, 0);
    auto& cmds = frame();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].texture, pic.get());
    // Two quads of two triangles each: 2 x 6 indices over 2 x 4 shared corners.
    EXPECT_EQ(cmds[0].indexCount, 12u);
    EXPECT_EQ(rec.vertexCount(), 8u);
    EXPECT_EQ(rec.drawCalls(), 1);
}

// Each of the seven bitmaps differs from the one drawn just before it in at least one piece of
// state, so seven commands are due. If two neighbours merged, the count would drop and the later
// indices would shift.
TEST_F(Walk, StateChangesStartCommands)
{
    bitmap(root, pic);
    bitmap(root, other);                       // texture change
    bitmap(root, other)->smoothing = true;     // filtering change
    bitmap(root, other)->blendMode = BlendMode::ADD; // blend change
    auto sprite = std::make_shared<fw::Sprite>();
    sprite->blendMode = BlendMode::SCREEN;
    root.addChild(sprite);
    bitmap(*sprite, other);                    // inherits SCREEN
    // A mode set on the child itself wins over the parent's SCREEN.
    bitmap(*sprite, other)->blendMode = BlendMode::MULTIPLY;
    bitmap(root, other);                       // back to NORMAL
    auto& cmds = frame();
    ASSERT_EQ(cmds.size(), 7u);
    EXPECT_EQ(cmds[0].texture, pic.get());
    EXPECT_EQ(cmds[1].texture, other.get());
    EXPECT_TRUE(cmds[2].smooth);
    EXPECT_EQ(cmds[3].blend, BlendMode::ADD);
    EXPECT_EQ(cmds[4].blend, BlendMode::SCREEN);
    EXPECT_EQ(cmds[5].blend, BlendMode::MULTIPLY);
    EXPECT_EQ(cmds[6].blend, BlendMode::NORMAL);
}

TEST_F(Walk, ScrollRectClipsAndOffsets)
{
    auto view = std::make_shared<fw::Sprite>();
    view->x = 100;
    view->y = 50;
    view->scaleX = 2;
    view->scaleY = 2;
    view->scrollRect = fw::Rect{5, 5, 40, 30};
    root.addChild(view);
    bitmap(*view, pic, 5, 5); // at the scroll origin: drawn at the view's position
    auto nested = std::make_shared<fw::Sprite>();
    nested->scrollRect = fw::Rect{0, 0, 100, 10}; // reaches past the view: cut to it
    view->addChild(nested);
    bitmap(*nested, pic);
    bitmap(root, pic); // outside: no clip

    auto& cmds = frame();
    ASSERT_EQ(cmds.size(), 3u);
    ASSERT_TRUE(cmds[0].clip);
    // The rect's own corner (5, 5) lands on the view's position, and its 40 x 30 size is doubled
    // by the view's scale.
    EXPECT_EQ(*cmds[0].clip, (ClipRect{100, 50, 80, 60}));
    ASSERT_TRUE(cmds[1].clip);
    // Each coordinate p becomes (p - 5) x 2 plus the view's position, so x runs from 90 to 290 and
    // y from 40 to 60. Cut to the view's (100, 50)-(180, 110), that leaves 80 x 10.
    EXPECT_EQ(*cmds[1].clip, (ClipRect{100, 50, 80, 10})); // nested (0,0)-(100,10) -> (90,40)-(290,60), cut
    EXPECT_FALSE(cmds[2].clip);
    const fw::Vertex& first = list.vertices()[0];
    EXPECT_FLOAT_EQ(first.x, 100);
    EXPECT_FLOAT_EQ(first.y, 50);

    view->scrollRect = fw::Rect{0, 0, 0, 0}; // nothing visible: the subtree is skipped
    // Only the bitmap on the root is left; the nested sprite's own rect is not empty, but it goes
    // with its parent.
    EXPECT_EQ(frame().size(), 1u);
}

// All three bitmaps share picture, blend and smoothing, so the clip alone keeps them in separate
// commands.
TEST_F(Walk, ClipIsRestoredAfterClippedSiblings)
{
    auto view = std::make_shared<fw::Sprite>();
    view->scrollRect = fw::Rect{0, 0, 50, 50};
    root.addChild(view);
    auto nested = std::make_shared<fw::Sprite>();
    nested->scrollRect = fw::Rect{0, 0, 10, 10};
    view->addChild(nested);
    bitmap(*nested, pic);
    bitmap(*view, pic, 20, 20); // after a clipped sibling: the view's clip again
    auto loose = bitmap(root, pic, 100, 0); // after the view: no clip

    auto& cmds = frame();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].clip, (ClipRect{0, 0, 10, 10}));
    EXPECT_EQ(cmds[1].clip, (ClipRect{0, 0, 50, 50}));
    EXPECT_FALSE(cmds[2].clip);

    // A single object built onto a list left under a clip is drawn unclipped.
    list.clear();
    fw::DrawListBuilder::build(*nested, list);
    // There is no clear in between, so a builder that touched the clip only for objects with a
    // scroll rect would let this bitmap inherit the 10 x 10 one.
    fw::DrawListBuilder::build(*loose, list);
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_TRUE(list.commands()[0].clip);
    EXPECT_FALSE(list.commands()[1].clip);
}

// One bitmap shows, so the whole list is one quad. Its corners run (0, 0), (20, 0), (20, 10), (0,
// 10), with the width doubled, and the parent's quarter turn and offset then take (x, y) to (50 -
// y, x).
TEST_F(Walk, TransformsAlphaAndVisibility)
{
    auto parent = std::make_shared<fw::Sprite>();
    parent->x = 50;
    parent->rotation = 90;
    parent->alpha = 0.5;
    root.addChild(parent);
    auto b = bitmap(*parent, pic, 0, 0);
    b->alpha = 0.5;
    b->scaleX = 2;
    // The two that must not show use the other picture, so drawing either would start a command of
    // its own and break the count.
    auto hidden = bitmap(root, other);
    hidden->visible = false;
    auto clear = bitmap(root, other);
    clear->alpha = 0;

    auto& cmds = frame();
    ASSERT_EQ(cmds.size(), 1u);
    ASSERT_EQ(list.vertices().size(), 4u);
    const auto& v = list.vertices();
    // 0.25 x 255 is 63.75, rounded to 64, which is 0x40 in the top byte.
    EXPECT_EQ(v[0].color, 0x40FFFFFFu);   // 0.5 x 0.5
    EXPECT_FLOAT_EQ(v[0].x, 50);          // (0, 0)
    EXPECT_FLOAT_EQ(v[1].x, 50);          // (20, 0) rotated to (0, 20)
    EXPECT_FLOAT_EQ(v[1].y, 20);
    EXPECT_FLOAT_EQ(v[2].x, 40);          // (20, 10) rotated to (-10, 20)
    EXPECT_FLOAT_EQ(v[2].u, 1);
}

TEST_F(Walk, GraphicsDrawUnderChildrenAndFade)
{
    auto s = std::make_shared<fw::Sprite>();
    s->alpha = 0.5;
    s->graphics.beginFill(0xFF0000, 0.5);
    s->graphics.drawRect(0, 0, 10, 10);
    root.addChild(s);
    bitmap(*s, pic);
    auto& cmds = frame();
    ASSERT_EQ(cmds.size(), 2u);
    // A fill has no texture, so it cannot share a command with the bitmap above it.
    EXPECT_EQ(cmds[0].texture, nullptr); // the fill first
    EXPECT_EQ(cmds[1].texture, pic.get());
    EXPECT_EQ(list.vertices()[0].color, 0x40FF0000u);
}

// Siblings that draw alike are written as one run of quads; every kind of sibling that
// breaks a run draws as before, and the run after it starts again. Every quad, run or
// not, lands where its transform puts it, with the indices of a list of quads, frame
// after frame.
TEST_F(Walk, RunsOfAlikeSiblingsDrawAsSingleQuads)
{
    auto layer = std::make_shared<fw::Sprite>();
    layer->x = 5;
    layer->y = 7;
    layer->scaleX = layer->scaleY = 2;
    root.addChild(layer);
    struct Case {
        std::shared_ptr<fw::BitmapData> data;
        double x, y;
        bool drawn = true;
        // The expected vertex colour. Anything but opaque white makes the loop below set alpha to
        // exactly 0.5, so a case with another alpha needs a change there too.
        uint32_t color = 0xFFFFFFFFu;
    };
    std::vector<Case> cases = {{pic, 0, 0}, {pic, 10, 0}, {pic, 20, 1}, // a run
                               {pic, 30, 0, true, fw::DrawList::packColor(0xFFFFFF, 0.5)}, // half opaque
                               {pic, 40, 0}, {pic, 50, 0},                                  // a run again
                               {pic, 60, 0, false},                                         // hidden
                               {pic, 70, 0}, {other, 80, 0}, {other, 90, 0},                // new picture
                               {pic, 100, 0}, {pic, 110, 2}};
    for (const Case& c : cases) {
        auto b = bitmap(*layer, c.data, c.x, c.y);
        if (c.color != 0xFFFFFFFFu) b->alpha = 0.5;
        b->visible = c.drawn;
    }
    auto rotated = bitmap(*layer, pic, 120, 0);
    rotated->rotation = 90;
    bitmap(*layer, pic, 130, 0);

    // The second pass builds the same frame into a list that has been used before, so anything
    // wrongly kept from the first shows up.
    for (int pass = 0; pass < 2; ++pass) {
        auto& cmds = frame();
        // Only a new picture splits commands here. Alpha and rotation end up in the vertices and a
        // hidden sibling leaves nothing, so those end a run without costing a draw call.
        ASSERT_EQ(cmds.size(), 3u);
        EXPECT_EQ(cmds[0].texture, pic.get());
        EXPECT_EQ(cmds[1].texture, other.get());
        EXPECT_EQ(cmds[2].texture, pic.get());
        const auto vertices = list.vertices();
        const auto indices = list.indices();
        // Twelve cases less the hidden one, plus the rotated bitmap and the last one, make 13
        // quads.
        ASSERT_EQ(vertices.size(), 4u * 13);
        ASSERT_EQ(indices.size(), 6u * 13);
        // Counts quads, not cases: a hidden case must not advance it. After the loop it is 11, the
        // rotated bitmap's quad.
        size_t q = 0;
        for (const Case& c : cases) {
            if (!c.drawn) continue;
            // The layer doubles sizes and offsets, so the picture at (110, 2) covers (225, 11) to
            // (245, 31). These small whole numbers are exact in a float, which allows plain
            // equality below.
            const float side = c.data == pic ? 20.f : 8.f, x = float(5 + 2 * c.x), y = float(7 + 2 * c.y);
            const fw::Vertex* v = &vertices[4 * q];
            EXPECT_EQ(v[0].x, x) << "quad " << q;
            EXPECT_EQ(v[0].y, y) << "quad " << q;
            EXPECT_EQ(v[2].x, x + side) << "quad " << q;
            EXPECT_EQ(v[2].y, y + side) << "quad " << q;
            EXPECT_EQ(v[1].u, 1.f);
            EXPECT_EQ(v[3].v, 1.f);
            EXPECT_EQ(v[0].color, c.color) << "quad " << q;
            ++q;
        }
        // Compared with a tolerance, since the sine and cosine of a quarter turn need not come out
        // exact.
        EXPECT_NEAR(vertices[4 * q].x, 5 + 2 * 120, 1e-4); // the rotated one turns about its corner
        EXPECT_NEAR(vertices[4 * q + 1].y, 7 + 2 * 10, 1e-4);
        EXPECT_EQ(vertices[4 * (q + 1)].x, float(5 + 2 * 130));
        for (uint32_t i = 0; i < 13; ++i) {
            // Quad 2, for instance, starts at vertex 8 and needs 8, 9, 10, 8, 10, 11.
            const uint32_t b = 4 * i, want[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            for (int k = 0; k < 6; ++k) ASSERT_EQ(indices[6 * i + k], want[k]) << "quad " << i << ", pass " << pass;
        }
    }
}

TEST_F(Walk, RunsEndWhereASiblingDrawsOtherwise)
{
    // Siblings that differ in blend mode, smoothing, scale or the sign of a zero
    // rotation, between plain ones: each draws as it would on its own.
    struct Case {
        BlendMode blend = BlendMode::NORMAL;
        bool smooth = false;
        double scaleX = 1, rotation = 0;
        size_t command; // the draw call it lands in
    };
    // Blend and smoothing cost a draw call on the way in and another on the way out. Scale and
    // rotation only alter vertices, so the last four share command 4. Negative zero compares equal
    // to zero but has other bits, so the quad must come out right whichever way siblings are
    // compared.
    const std::vector<Case> cases = {{.command = 0},
                                     {.blend = BlendMode::ADD, .command = 1},
                                     {.command = 2},
                                     {.smooth = true, .command = 3},
                                     {.command = 4},
                                     {.scaleX = 2, .command = 4},
                                     {.rotation = -0.0, .command = 4},
                                     {.command = 4}};
    for (size_t i = 0; i < cases.size(); ++i) {
        auto b = std::make_shared<fw::Bitmap>(pic, cases[i].smooth);
        b->x = 20.0 * double(i);
        b->y = 3;
        b->blendMode = cases[i].blend;
        b->scaleX = cases[i].scaleX;
        b->rotation = cases[i].rotation;
        root.addChild(b);
    }
    auto& cmds = frame();
    ASSERT_EQ(cmds.size(), 5u);
    for (size_t i = 0; i < cases.size(); ++i) {
        const fw::RecordedCommand& c = cmds[cases[i].command];
        EXPECT_EQ(c.blend, cases[i].blend) << "child " << i;
        EXPECT_EQ(c.smooth, cases[i].smooth) << "child " << i;
        // No child is hidden, so child i owns vertices 4i to 4i + 3 whichever command it fell
        // into.
        const fw::Vertex* v = &list.vertices()[4 * i];
        EXPECT_EQ(v[0].x, float(20 * i)) << "child " << i;
        // The picture is 10 wide, so child 5, at twice the width, spans 100 to 120.
        EXPECT_EQ(v[2].x, float(20 * i + 10 * cases[i].scaleX)) << "child " << i;
        EXPECT_EQ(v[2].y, 13.f) << "child " << i;
    }
    EXPECT_EQ(cmds[4].indexCount, 6u * 4);
}
