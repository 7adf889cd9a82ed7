// The simple collision masks: the dispatch by kind, the rectangle tests,
// grid cells, mask lists and the projection record.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../io/GameDataFixture.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/collision/CollisionInfo.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Mask.h"
#include "engine/models/collision/Masklist.h"
#include "engine/models/collision/Pixelmask.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ScriptError.h"
#include "framework/rt/Trace.h"

namespace brisane::test {
namespace {

// A bare actor used as a mask's parent: only its collision box matters.
std::shared_ptr<Actor> box(double x, double y, double w = 10, double h = 10, int group = 0)
{
    auto a = std::make_shared<Actor>();
    a->colX = x;
    a->colY = y;
    a->cacheWidth = w;
    a->cacheHeight = h;
    // The group matters to masks made with `INHERIT_ID`, which take it over from their parent.
    a->groupID = group;
    return a;
}

template <class M> std::shared_ptr<M> on(std::shared_ptr<M> mask, const std::shared_ptr<Actor>& parent)
{
    // The mask is handed a raw pointer, so the caller keeps the actor alive for as long as the
    // mask is used.
    mask->assignTo(parent.get());
    return mask;
}

std::string throwsText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const fw::ScriptError& e) {
        return e.what();
    }
    // An empty text means nothing was thrown, which fails a comparison with an expected message.
    // Exceptions of other types pass through to the test runner.
    return "";
}

} // namespace

// Each test gets new parents, far enough apart that 10 x 10 masks on them do not meet until the
// test moves one.
class MaskTest : public GameDataTest {
protected:
    std::shared_ptr<Actor> p = box(0, 0), q = box(100, 100);
    fw::TraceCapture traces;
};

TEST_F(MaskTest, HitboxesTouchingDoNotCollideOverlappingDo)
{
    auto a = on(std::make_shared<Hitbox>(10, 10), p);
    auto b = on(std::make_shared<Hitbox>(10, 10), q);
    // The rectangles now span 0 to 10 and 10 to 20 and share just an edge; at 9.5 they overlap by
    // half a pixel.
    q->colX = 10;
    q->colY = 0;
    EXPECT_FALSE(a->collide(*b));
    q->colX = 9.5;
    EXPECT_TRUE(a->collide(*b));
    EXPECT_EQ(a->lastBounds, (fw::Rect{0, 0, 10, 10}));
    EXPECT_EQ(a->getLastCheckedMask(), a);
    // Offsets place the rectangle relative to the parent's corner.
    auto off = on(std::make_shared<Hitbox>(4, 4, 20, 0), p);
    // The offset puts this one at 20 to 24, past the other's 9.5 to 19.5. With x at 6 it spans 6
    // to 10 and overlaps again.
    EXPECT_FALSE(off->collide(*b));
    off->set_x(6);
    EXPECT_TRUE(off->collide(*b));
    EXPECT_EQ(off->lastBounds, (fw::Rect{6, 0, 4, 4}));
}

TEST_F(MaskTest, DispatchByKind)
{
    auto bitmap = fw::Dynamic(std::static_pointer_cast<fw::Object>(std::make_shared<fw::BitmapData>(4, 4)));
    // Every kind overlapping the other parent's box at (5, 5).
    q->colX = q->colY = 5;
    // `kind` must be one of the four names below: another would leave `m` null, and `on`
    // dereferences it.
    auto make = [&](const std::string& kind, const std::shared_ptr<Actor>& parent) -> std::shared_ptr<Mask> {
        std::shared_ptr<Mask> m;
        if (kind == "Mask") m = std::make_shared<Mask>();
        if (kind == "Hitbox") m = std::make_shared<Hitbox>(10, 10);
        if (kind == "Grid") {
            auto g = std::make_shared<Grid>(40, 40, 8, 8);
            // 40 / 8 makes 5 x 5 cells, and all are set, so a miss cannot be blamed on an empty
            // cell.
            g->setRect(0, 0, 5, 5);
            m = g;
        }
        if (kind == "Pixelmask") m = std::make_shared<Pixelmask>(bitmap);
        return on(m, parent);
    };
    struct Case {
        const char* a;
        const char* b;
        bool hit;
        bool traced;
    };
    // Both orders of each pair are listed because the asking mask picks the handler. The parents'
    // boxes overlap throughout, so a false comes from the pair of kinds, not from the distance.
    const Case cases[] = {
        {"Mask", "Mask", true, false},        {"Mask", "Hitbox", true, false},
        {"Mask", "Grid", true, false},        {"Mask", "Pixelmask", false, false},
        {"Hitbox", "Mask", true, false},      {"Hitbox", "Hitbox", true, false},
        {"Hitbox", "Grid", true, false},      {"Hitbox", "Pixelmask", false, false},
        {"Grid", "Mask", true, false},        {"Grid", "Hitbox", true, false},
        {"Grid", "Grid", false, false},       {"Grid", "Pixelmask", false, true},
        {"Pixelmask", "Mask", false, false},  {"Pixelmask", "Hitbox", false, false},
        {"Pixelmask", "Grid", false, true},   {"Pixelmask", "Pixelmask", false, false},
    };
    for (const Case& c : cases) {
        // Without this, the message from an earlier pair would count for the next one.
        traces.clear();
        auto a = make(c.a, p), b = make(c.b, q);
        EXPECT_EQ(a->collide(*b), c.hit) << c.a << " with " << c.b;
        EXPECT_EQ(traces.contains("Grid:299: Pixelmasks will not work"), c.traced) << c.a << " with " << c.b;
    }
}

TEST_F(MaskTest, HitboxAgainstPlainMaskRunsTheHitboxTestEitherWay)
{
    // The hitbox covers 2 to 6 across and 3 to 7 down; the plain mask's box starts at (5, 6), so
    // they overlap by one pixel each way.
    auto h = on(std::make_shared<Hitbox>(4, 4, 2, 3), p);
    auto m = on(std::make_shared<Mask>(), q);
    q->colX = 5;
    q->colY = 6;
    EXPECT_TRUE(m->collide(*h));
    // The hitbox records its own rectangle, not the plain mask's box.
    EXPECT_EQ(h->lastBounds, (fw::Rect{2, 3, 4, 4}));
    EXPECT_EQ(h->getLastCheckedMask(), h);
    // The plain mask did the asking but handed the test over, so it records nothing itself.
    EXPECT_EQ(m->getLastCheckedMask(), nullptr);
    // Wiped so that the second call has to write the rectangle again for the check to hold.
    h->lastBounds = {};
    EXPECT_TRUE(h->collide(*m));
    EXPECT_EQ(h->lastBounds, (fw::Rect{2, 3, 4, 4}));
    // A plain mask against a plain mask records its parent's box.
    auto m2 = on(std::make_shared<Mask>(), p);
    EXPECT_TRUE(m2->collide(*m));
    EXPECT_EQ(m2->lastBounds, (fw::Rect{0, 0, 10, 10}));
}

TEST_F(MaskTest, CollideNeedsAParentAndAMissLeavesTheLastHit)
{
    auto free = std::make_shared<Hitbox>();
    auto b = on(std::make_shared<Hitbox>(), q);
    // The missing parent is an error for the mask that asks, since its own rectangle cannot be
    // placed.
    EXPECT_EQ(throwsText([&] { free->collide(*b); }), "Mask must be attached to a parent Entity");
    // Asked the other way round, the free mask is simply not hit.
    EXPECT_FALSE(b->collide(*free));

    auto a = on(std::make_shared<Hitbox>(10, 10), p);
    q->colX = q->colY = 5;
    ASSERT_TRUE(a->collide(*b));
    const fw::Rect hit = a->lastBounds;
    q->colX = 50;
    EXPECT_FALSE(a->collide(*b));
    // A miss clears nothing, so the last bounds and mask mean something new just after `collide`
    // has returned true.
    EXPECT_EQ(a->lastBounds, hit);
    EXPECT_EQ(a->getLastCheckedMask(), a);
}

TEST_F(MaskTest, HitboxValuesCloneAndByName)
{
    // The arguments are width, height, x, y, solid and group.
    Hitbox h(7, 8, 2, 3, false, 5);
    EXPECT_EQ(h.lastBounds.width, 7);
    EXPECT_EQ(h.lastBounds.height, 8);
    EXPECT_EQ(h.lastColID, -1);
    EXPECT_EQ(h._class, "com.brisane.models.collision.Hitbox");
    h.collideTypes = {1, 2};
    auto c = h.clone();
    EXPECT_EQ((std::vector<int>{c->_width, c->_height, c->_x, c->_y, c->groupID}), (std::vector<int>{7, 8, 2, 3, 5}));
    EXPECT_FALSE(c->solid);
    // The clone takes over size, offset, solidity and group, but not the collide types set above,
    // nor a parent or list: it starts unattached.
    EXPECT_TRUE(c->collideTypes.empty());
    EXPECT_EQ(c->parent, nullptr);
    EXPECT_EQ(c->list, nullptr);
    // The starting bounds carry the size at (0, 0), not at the offset (2, 3).
    EXPECT_EQ(c->lastBounds, (fw::Rect{0, 0, 7, 8}));

    const fw::Dynamic args[] = {fw::Dynamic(3), fw::Dynamic(4)};
    auto made = std::dynamic_pointer_cast<Hitbox>(fw::Registry::get().create("com.brisane.models.collision.Hitbox", args));
    // The cast gives null if the name led to another class. With two arguments passed, `solid`
    // takes its default, true.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->_width, 3);
    EXPECT_TRUE(made->solid);
}

TEST_F(MaskTest, ProjectionOfTheParentsBox)
{
    auto parent = box(300, 300, 20, 10);
    parent->originX = 10;
    parent->originY = 5;
    auto m = on(std::make_shared<Mask>(), parent);
    CollisionInfo info;
    m->projectMask({1, 0}, info);
    // The box is measured from the actor's origin: 20 wide with `originX` 10 runs from -10 to 10,
    // and its place at (300, 300) plays no part.
    EXPECT_EQ(info.min, -10);
    EXPECT_EQ(info.max, 10);
    m->projectMask({0, 2}, info);
    // The axis is not normalised: the box reaches from -5 to 5 vertically, and the axis length of
    // 2 doubles that.
    EXPECT_EQ(info.min, -10);
    EXPECT_EQ(info.max, 10);
}

// ---- grid ---------------------------------------------------------------------------

TEST_F(MaskTest, GridSizesAndTiles)
{
    EXPECT_EQ(throwsText([] { Grid(0, 10, 16, 16); }), "Illegal Grid, sizes cannot be 0.");
    EXPECT_EQ(throwsText([] { Grid(10, 10, 16, 0); }), "Illegal Grid, sizes cannot be 0.");
    Grid g(100, 40, 16, 16, 3, 4);
    // Partial cells are dropped: 100 / 16 gives 6 columns and 40 / 16 gives 2 rows, while `_width`
    // and `_height` keep the full 100 and 40.
    EXPECT_EQ(g.columns, 6);
    EXPECT_EQ(g.rows, 2);
    EXPECT_EQ(g.get_tileWidth(), 16);
    EXPECT_EQ(g.groupID, GameModel::TERRAIN_ID);
    EXPECT_EQ((std::vector<int>{g._width, g._height, g._x, g._y}), (std::vector<int>{100, 40, 3, 4}));
    EXPECT_EQ(g.lastBounds.width, 1);
    g.setTile(6, 0);
    g.setTile(-1, 0);
    g.setTile(0, 2);
    EXPECT_FALSE(g.getTile(6, 0));
    EXPECT_FALSE(g.getTile(-1, 0));
    // Writes outside columns 0 to 5 and rows 0 to 1 are ignored, and storage is not even created
    // for them.
    EXPECT_TRUE(g.data.empty());
    g.setTile(5, 1);
    EXPECT_TRUE(g.getTile(5, 1));
    EXPECT_FALSE(g.getTile(4, 1));
    EXPECT_FALSE(g.getTile(5, 0));
    g.clearTile(5, 1);
    EXPECT_FALSE(g.getTile(5, 1));
    EXPECT_FALSE(g.checkTile(0, 2));
    // The cell was cleared just above and still passes: `checkTile` asks whether it lies in the
    // grid, not whether it is solid.
    EXPECT_TRUE(g.checkTile(5, 1));

    // Positions: every operation divides by the tile size first.
    Grid pos(160, 160, 16, 16);
    pos.usePositions = true;
    pos.setRect(32, 16, 32, 16);
    // In cells the rectangle is column 2, row 1, two wide and one high. `solidAt` takes cell
    // indices even while `usePositions` is on.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(pos.solidAt(c, r), r == 1 && (c == 2 || c == 3)) << c << "," << r;
    // 63 / 16 is 3 and 31 / 16 is 1, the last pixel of the solid area.
    EXPECT_TRUE(pos.getTile(63, 31));
    pos.clearTile(40, 20);
    EXPECT_FALSE(pos.solidAt(2, 1));
    // A rectangle partly outside sets the part inside.
    pos.usePositions = false;
    // Asks for columns 8 to 12 and rows -2 to 1, of which columns 8 and 9 and rows 0 and 1 exist.
    pos.setRect(8, -2, 5, 4);
    EXPECT_TRUE(pos.getTile(9, 0));
    EXPECT_TRUE(pos.getTile(9, 1));
    EXPECT_FALSE(pos.getTile(9, 2));
}

TEST_F(MaskTest, GridCellRangesOfAHitbox)
{
    // The grid's parent is at (500, 500), yet the cases hit near 0: against a hitbox the cells are
    // found from the hitbox's position alone.
    auto gp = box(500, 500);
    auto g = on(std::make_shared<Grid>(160, 160, 16, 16), gp);
    struct Case {
        double x;
        int width;
        std::vector<int> solidColumn; // the one solid column of row 0
        bool hit;
    };
    // x -5, 10 wide: column 0 only; x 16 exactly 16 wide: column 1 only; 17 wide: 1 and 2.
    const Case cases[] = {
        {-5, 10, {0}, true}, {-5, 10, {1}, false}, {16, 16, {1}, true}, {16, 16, {2}, false},
        {16, 17, {2}, true}, {16, 16, {0}, false}, {-30, 10, {0}, false}, {150, 50, {9}, true},
    };
    // A range partly outside is cut to the grid, so 150 to 200 is left with column 9. One wholly
    // outside, -30 to -20, must not be pulled onto column 0.
    for (const Case& c : cases) {
        // Passing false empties the whole grid, so the solid column of the previous case does not
        // linger.
        g->setRect(0, 0, 10, 10, false);
        for (int col : c.solidColumn) g->setTile(col, 0);
        // The actor stands one pixel to the left and the hitbox has offset 1, so the case passes
        // only if both are added up to `c.x`.
        auto actor = box(c.x - 1, 0);
        auto h = on(std::make_shared<Hitbox>(c.width, 4, 1, 0), actor);
        EXPECT_EQ(h->collide(*g), c.hit) << c.x << " " << c.width;
        if (c.hit) {
            // The grid records the cell that was hit, not the hitbox, and the hitbox notes the
            // grid's group.
            EXPECT_EQ(g->lastBounds, (fw::Rect{c.solidColumn[0] * 16.0, 0, 16, 16}));
            EXPECT_EQ(h->lastColID, GameModel::TERRAIN_ID);
        }
    }
}

TEST_F(MaskTest, GridAgainstAParentBoxIsRelativeToItsParent)
{
    // Here the grid's parent counts: 116 - 100 is 16, so the box covers cell (1, 1) and no other.
    auto gp = box(100, 100), mp = box(116, 116, 16, 16);
    auto g = on(std::make_shared<Grid>(64, 64, 16, 16), gp);
    g->setTile(1, 1);
    auto m = on(std::make_shared<Mask>(), mp);
    EXPECT_TRUE(g->collide(*m));
    EXPECT_EQ(g->lastBounds.width, 1); // nothing written
    // 132 - 100 is 32, which moves the box on to column 2, where nothing is set.
    m->parent->colX = 132;
    EXPECT_FALSE(m->collide(*g));
}

TEST_F(MaskTest, SquareProjection)
{
    Grid g(10, 10, 1, 1);
    fw::Point out;
    g.squareProjection({3, 2}, out);
    EXPECT_EQ(out.x, 2);
    EXPECT_EQ(out.y, 3);
    // Both orders of the pair come out as (2, 3), so the first call swapped its values.
    g.squareProjection({2, 3}, out);
    EXPECT_EQ(out.x, 2);
    EXPECT_EQ(out.y, 3);
}

TEST_F(MaskTest, PixelmaskNeedsABitmap)
{
    EXPECT_EQ(throwsText([] { Pixelmask(fw::Dynamic(3)); }), "Invalid Pixelmask source image.");
    Pixelmask pm(fw::Dynamic(std::static_pointer_cast<fw::Object>(std::make_shared<fw::BitmapData>(5, 7))), 2, 3);
    EXPECT_EQ((std::vector<int>{pm._width, pm._height, pm._x, pm._y, pm.threshold}), (std::vector<int>{5, 7, 2, 3, 1}));
    // Replacing the bitmap refreshes the mask's size, which would otherwise stay at 5 x 7.
    pm.set_data(std::make_shared<fw::BitmapData>(9, 4));
    EXPECT_EQ(pm._width, 9);
    EXPECT_EQ(pm._height, 4);
}

// ---- mask lists ------------------------------------------------------------------------

TEST_F(MaskTest, MasklistMembershipAndBounds)
{
    auto owner = box(0, 0);
    auto a = std::make_shared<Hitbox>(4, 4, 0, 0);
    auto b = std::make_shared<Hitbox>(4, 4, 10, 2);
    auto c = std::make_shared<Hitbox>(2, 2, 3, 20, false);
    Masklist list({a, b, c}, owner.get());
    // One solid member is enough to make the list solid, although `c` is not.
    EXPECT_EQ(list.get_count(), 3);
    EXPECT_TRUE(list.solid);
    EXPECT_EQ(b->list, &list);
    EXPECT_EQ(b->parent, owner.get());
    // The bounds enclose all members: `b` reaches 10 + 4 = 14 across and `c` reaches 20 + 2 = 22
    // down.
    EXPECT_EQ((std::vector<int>{list._x, list._y, list._width, list._height}), (std::vector<int>{0, 0, 14, 22}));

    // A member's setter refreshes the list, unless the value is unchanged.
    c->set_y(30);
    EXPECT_EQ(list._height, 32);
    // A false height as a marker: if setting the same y recomputed the bounds, it would be
    // overwritten.
    list._height = 99;
    c->set_y(30);
    EXPECT_EQ(list._height, 99);
    c->set_y(20);

    // getMask: index modulo the count, null for a negative remainder.
    EXPECT_EQ(list.getMask(4), b);
    // In C++ -1 % 3 is -1, not 2, so a negative index does not wrap round to the last member.
    EXPECT_EQ(list.getMask(-1), nullptr);
    EXPECT_EQ(list.getMask(0), a);

    // remove keeps the order and the bounds follow.
    EXPECT_EQ(list.remove(b), b);
    EXPECT_EQ(list._masks, (std::vector<std::shared_ptr<Mask>>{a, c}));
    EXPECT_EQ(b->list, nullptr);
    EXPECT_EQ(b->parent, nullptr);
    EXPECT_EQ(list.get_count(), 2);
    // Without `b` the right edge comes from `c`, 3 + 2 = 5.
    EXPECT_EQ((std::vector<int>{list._x, list._y, list._width, list._height}), (std::vector<int>{0, 0, 5, 22}));
    // Removing a mask that is not a member returns it all the same, so the result does not tell
    // whether it was in the list.
    EXPECT_EQ(list.remove(b), b);
    EXPECT_EQ(list.get_count(), 2);

    // removeAt takes one out, keeps its parent and reverses the others.
    list.add(b);
    // The order was a, c, b. Index 1 takes out `c`, and the others end up as b, a, so indices
    // noted before the call no longer hold.
    list.removeAt(1);
    EXPECT_EQ(list._masks, (std::vector<std::shared_ptr<Mask>>{b, a}));
    EXPECT_EQ(c->list, nullptr);
    EXPECT_EQ(c->parent, owner.get());
    EXPECT_EQ((std::vector<int>{list._x, list._y, list._width, list._height}), (std::vector<int>{0, 0, 14, 6}));

    list.removeAll();
    EXPECT_EQ(list.get_count(), 0);
    EXPECT_EQ(a->list, nullptr);
    // An empty list has extreme placeholder bounds, with a negative width and height, so check the
    // count before using them as a size.
    EXPECT_EQ((std::vector<int>{list._x, list._y, list._width, list._height}),
              (std::vector<int>{100000, 100000, -100000, -100000}));
    // A count of zero has to be caught before the modulo, which would otherwise divide by zero.
    EXPECT_EQ(list.getMask(0), nullptr);
    list.removeAt(0); // nothing to remove
    list.removeAt(-3);
    EXPECT_EQ(list.get_count(), 0);
}

TEST_F(MaskTest, MasklistAddTakesGroupsFromTheGameModel)
{
    // The model pairs group 4 with 5 and with 1, which is where the list's collide types come
    // from.
    useModel(gameXml("", R"(<g id="4" name="A"/><g id="5" name="B"/>)", R"(<c g1="4" g2="5"/><c g1="4" g2="1"/>)"));
    auto owner = box(0, 0, 10, 10, 4);
    Masklist list({}, owner.get());
    EXPECT_FALSE(list.solid);
    list.add(std::make_shared<Hitbox>(1, 1, 0, 0, false, GameModel::INHERIT_ID));
    EXPECT_FALSE(list.solid);
    // `INHERIT_ID` is replaced by the owner's group, 4, when the mask is added.
    EXPECT_EQ(list.getMask(0)->groupID, 4);
    list.add(std::make_shared<Hitbox>(1, 1, 0, 0, true, 4));
    EXPECT_TRUE(list.solid);
    std::vector<int> types = list.collideTypes;
    // Sorted because the order of the types is not what is tested. Two members of group 4 still
    // yield each type once.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<int>{1, 5}));
    // A plain mask is not a hitbox: the bounds cannot be computed.
    EXPECT_EQ(throwsText([&] { list.add(std::make_shared<Mask>()); }), "Invalid Cast");
}

TEST_F(MaskTest, MasklistCollideFiltersByGroup)
{
    useModel(gameXml("", R"(<g id="4" name="A"/><g id="5" name="B"/>)", R"(<c g1="4" g2="5"/>)"));
    auto owner = box(0, 0, 30, 30, 4);
    auto near = std::make_shared<Hitbox>(5, 5, 0, 0, true, 6);          // group 6 meets nobody
    auto far = std::make_shared<Hitbox>(5, 5, 20, 20, true, GameModel::INHERIT_ID); // becomes 4
    Masklist list({near, far}, owner.get());
    // The other hitbox spans 2 to 32 each way and covers both members, so the group filter alone
    // decides which one is reported.
    auto otherParent = box(2, 2);
    auto other = on(std::make_shared<Hitbox>(30, 30, 0, 0, true, 5), otherParent);

    EXPECT_TRUE(list.collide(*other));
    EXPECT_EQ(list.getLastCheckedMask(), far);
    // The list keeps the group of the mask it met, not that of its own member.
    EXPECT_EQ(list.lastColID, 5);
    EXPECT_EQ(list.lastBounds, (fw::Rect{20, 20, 5, 5}));
    // Reached from the other side through the dispatch table.
    list.lastColID = -1;
    EXPECT_TRUE(other->collide(list));
    EXPECT_EQ(list.lastColID, 5);

    // Regions are not filtered.
    other->groupID = GameModel::REGION_ID;
    EXPECT_TRUE(list.collide(*other));
    // With the filter out of play, the first overlapping member in list order is reported.
    EXPECT_EQ(list.getLastCheckedMask(), near);
    // A group pair outside the table is not allowed.
    other->groupID = 4000;
    EXPECT_FALSE(list.collide(*other));
}

TEST_F(MaskTest, MasklistAgainstMasklist)
{
    auto pa = box(0, 0), pb = box(8, 0);
    auto a1 = std::make_shared<Hitbox>(4, 4, 0, 0, true, 7), a2 = std::make_shared<Hitbox>(4, 4, 6, 0, true, 8);
    // With the parent at 8, `b1` spans 18 to 22 and meets nothing, so the search has to go on to
    // `b2`.
    auto b1 = std::make_shared<Hitbox>(4, 4, 10, 0), b2 = std::make_shared<Hitbox>(4, 4, 0, 0);
    auto la = std::make_shared<Masklist>(std::vector<std::shared_ptr<Mask>>{a1, a2}, pa.get());
    auto lb = std::make_shared<Masklist>(std::vector<std::shared_ptr<Mask>>{b1, b2}, pb.get());
    // Pair by pair, no group filter: a2 (6..10) meets b2 (8..12).
    EXPECT_TRUE(la->collideMasklist(*lb));
    EXPECT_EQ(lb->getLastCheckedMask(), b2);
    // The list that was passed in is written to as well: it gets its own member `b2` and the group
    // of `a2`, 8.
    EXPECT_EQ(lb->lastColID, 8);

    // Through collide, the other list's members are filtered by the group
    // pair: without a pair in the game model nothing meets.
    EXPECT_FALSE(la->collide(*lb));
    // The pair of 0 and 8 admits `a2`, which is in group 8; `a1`, in group 7, has no pair.
    useModel(gameXml("", R"(<g id="7" name="A"/><g id="8" name="B"/>)", R"(<c g1="0" g2="8"/>)"));
    EXPECT_TRUE(la->collide(*lb));
    EXPECT_EQ(la->getLastCheckedMask(), a2);
    EXPECT_EQ(lb->getLastCheckedMask(), b2);
    EXPECT_EQ(lb->lastBounds, (fw::Rect{8, 0, 4, 4})); // the member hit, in scene pixels

    pb->colX = 40;
    const fw::Rect before = la->lastBounds;
    // A marker no real hit here would leave, so the checks below show that a miss writes to
    // neither list.
    lb->lastColID = 99;
    EXPECT_FALSE(la->collideMasklist(*lb));
    EXPECT_FALSE(la->collide(*lb));
    EXPECT_EQ(lb->lastColID, 99);
    EXPECT_EQ(la->lastBounds, before);
    Masklist empty;
    empty.assignTo(pa.get());
    EXPECT_FALSE(empty.collideMasklist(*lb));
    EXPECT_FALSE(empty.collide(*lb));
}

TEST_F(MaskTest, CollisionInfoPool)
{
    // The pool is static, so entries from earlier tests could otherwise be handed out here.
    CollisionInfo::infoArray.clear();
    auto fresh = CollisionInfo::getCollisionInfo();
    EXPECT_TRUE(fresh->solidCollision);
    EXPECT_EQ(fresh->maskA, nullptr);
    fresh->min = -3;
    fresh->solidCollision = false;
    CollisionInfo::recycle(fresh);
    auto again = CollisionInfo::getCollisionInfo();
    EXPECT_EQ(again, fresh);
    EXPECT_EQ(again->min, -3); // not reset
    EXPECT_FALSE(again->solidCollision);
    EXPECT_TRUE(CollisionInfo::infoArray.empty());
    // Recycled records come back with their old values, so whoever takes one has to reset it
    // before relying on the defaults.
    again->reset();
    EXPECT_EQ(again->min, 0);
    EXPECT_TRUE(again->solidCollision);
}

TEST_F(MaskTest, CreatedByName)
{
    const fw::Dynamic gridArgs[] = {fw::Dynamic(64), fw::Dynamic(32), fw::Dynamic(16), fw::Dynamic(16)};
    auto g = std::dynamic_pointer_cast<Grid>(fw::Registry::get().create("com.brisane.models.collision.Grid", gridArgs));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->columns, 4);
    EXPECT_EQ(g->rows, 2);
    // A single null argument stands for the mask list, and creation has to cope with it.
    const fw::Dynamic none[] = {fw::Dynamic()};
    EXPECT_TRUE(std::dynamic_pointer_cast<Masklist>(fw::Registry::get().create("com.brisane.models.collision.Masklist", none)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<CollisionInfo>(fw::Registry::get().create("com.brisane.models.collision.CollisionInfo", {})));
}

} // namespace brisane::test
