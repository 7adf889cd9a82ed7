/*
 * Checks how sprite XML becomes Box2D shapes, fixtures, hitboxes and animation frames. The first
 * group passes comma-separated numbers straight to SpriteReader::createShape() and the winding
 * helpers, and needs no game data. The second group runs on a fixture whose asset files are given
 * as strings: a test sets up the model or the files first, then reads a single animation, a sprite
 * or the whole data set and examines the result. Captured trace lines show which bad values were
 * tolerated, while error text shows which were refused.
 */
#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>

#include <algorithm>

#include "GameDataFixture.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/Sprite.h"
#include "engine/models/collision/Hitbox.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Trace.h"

using namespace brisane;

namespace {

std::vector<std::string> params(const std::string& s) { return XmlAccess::split(s, ','); }

// Lists the corners in the order Box2D stores them, as pairs because std::pair brings the ordering
// and equality that std::sort and the expectations use. A null shape or one that is not a polygon
// gives an empty list, so a failed read appears as a mismatch instead of a crash.
std::vector<std::pair<float, float>> verticesOf(const DecodedShape& d)
{
    auto* p = dynamic_cast<b2PolygonShape*>(d.shape.get());
    std::vector<std::pair<float, float>> out;
    if (p)
        for (int i = 0; i < p->m_count; ++i) out.emplace_back(p->m_vertices[i].x, p->m_vertices[i].y);
    return out;
}

using V = std::vector<b2Vec2>;

} // namespace

// Ten pixels make one physics unit, and the position in the data is the corner of the circle's
// box, not its centre. For "8,0,0" in a 32-pixel image the centre is (0 + 8 - 16) / 10 = -0.8. A
// size of -1 goes through the same sum: (8 + 0.5) / 10 = 0.85.
TEST(SpriteReaderShapes, CirclesAreCentredInTheImage)
{
    struct Case {
        double w, h, cx, cy;
    } cases[] = {{16, 16, 0, 0}, {32, 32, -0.8, -0.8}, {-1, -1, 0.85, 0.85}};
    for (const Case& c : cases) {
        DecodedShape d = SpriteReader::createShape("circle", params("8,0,0"), 0, 0, c.w, c.h);
        auto* circle = dynamic_cast<b2CircleShape*>(d.shape.get());
        ASSERT_NE(circle, nullptr);
        EXPECT_FLOAT_EQ(circle->m_radius, 0.8f);
        EXPECT_NEAR(circle->m_p.x, c.cx, 1e-6) << c.w;
        EXPECT_NEAR(circle->m_p.y, c.cy, 1e-6) << c.w;
    }
}

TEST(SpriteReaderShapes, PolygonsAreCentredAndWound)
{
    // Box2D keeps a counter-clockwise hull starting at its right-most lowest
    // point, so both windings of the square end up the same.
    const std::vector<std::pair<float, float>> square = {{0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}, {-0.8f, -0.8f}};
    EXPECT_EQ(verticesOf(SpriteReader::createShape("poly", params("4,0,0,16,0,16,16,0,16"), 0, 0, 16, 16)), square);
    EXPECT_EQ(verticesOf(SpriteReader::createShape("poly", params("4,0,0,0,16,16,16,16,0"), 0, 0, 16, 16)), square);
    // A box in the top-left quarter of a 16 x 16 frame.
    auto quarter = verticesOf(SpriteReader::createShape("poly", params("4,0,0,8,0,8,8,0,8"), 0, 0, 16, 16));
    // The size is asserted first because the loop below would pass on an empty list. Pixel 0 maps
    // to (0 - 8) / 10 = -0.8 and pixel 8, the middle of the frame, to 0.
    ASSERT_EQ(quarter.size(), 4u);
    for (auto [x, y] : quarter) {
        EXPECT_TRUE(x == -0.8f || x == 0.0f);
        EXPECT_TRUE(y == -0.8f || y == 0.0f);
    }
    // Regions subtract the offset and measure from their smallest corner.
    auto region = verticesOf(SpriteReader::createShape("polyregion", params("3,10,10,30,10,30,30"), 1, 2));
    // Sorting removes the dependence on which corner Box2D puts first. The smallest corner (10,10)
    // becomes (0,0), so the points are (0,0), (2,0) and (2,2) in units, and taking off the offset
    // (1,2) gives the values expected here.
    std::sort(region.begin(), region.end());
    EXPECT_EQ(region, (std::vector<std::pair<float, float>>{{-1, -2}, {1, -2}, {1, 0}}));
}

TEST(SpriteReaderShapes, NegativePolyCoordinatesMeasureFromTheirBox)
{
    // The corner (-8,-8) is moved to (0,0) before centring, which turns the box into the 0 to 16
    // square of the second call. Without that step it would lie half a frame too far up and left.
    auto a = verticesOf(SpriteReader::createShape("poly", params("4,-8,-8,8,-8,8,8,-8,8"), 0, 0, 16, 16));
    auto b = verticesOf(SpriteReader::createShape("poly", params("4,0,0,16,0,16,16,0,16"), 0, 0, 16, 16));
    EXPECT_EQ(a, b);
}

TEST(SpriteReaderShapes, WireframesAreClosedEdgeLoops)
{
    // No image size is passed, so the points are scaled but not centred: pixel (20,10) becomes
    // (2,1).
    DecodedShape d = SpriteReader::createShape("wireframe", params("3,0,0,20,0,20,10"));
    ASSERT_TRUE(d.wireframe);
    ASSERT_EQ(d.edges.size(), 3u);
    EXPECT_EQ(d.edges[0].m_vertex1, b2Vec2(0, 0));
    EXPECT_EQ(d.edges[0].m_vertex2, b2Vec2(2, 0));
    // In a triangle the corner before an edge and the corner after it are the same point, so both
    // neighbours of the first edge are (2,1).
    EXPECT_EQ(d.edges[0].m_vertex0, b2Vec2(2, 1));
    EXPECT_EQ(d.edges[0].m_vertex3, b2Vec2(2, 1));
    // The last edge is the one the data does not spell out: it joins the final point back to the
    // first.
    EXPECT_EQ(d.edges[2].m_vertex1, b2Vec2(2, 1));
    EXPECT_EQ(d.edges[2].m_vertex2, b2Vec2(0, 0));
    EXPECT_DOUBLE_EQ(d.width, 2);
    EXPECT_DOUBLE_EQ(d.height, 1);
    // One-sided edges that know their neighbours, solid side out whichever
    // way the outline runs: Box2D collides with an edge's right-hand side.
    for (const char* data : {"4,0,0,20,0,20,10,0,10", "4,0,0,0,10,20,10,20,0"}) {
        DecodedShape box = SpriteReader::createShape("wireframe", params(data));
        ASSERT_EQ(box.edges.size(), 4u) << data;
        for (const b2EdgeShape& e : box.edges) {
            EXPECT_TRUE(e.m_oneSided) << data;
            const b2Vec2 along = e.m_vertex2 - e.m_vertex1;
            // Turning the edge direction a quarter clockwise gives its right-hand side. For the
            // edge from (0,0) to (2,0) that is (0,-2); its middle lies (0,-0.5) from the centre,
            // and the dot product is 1, so it faces outwards.
            const b2Vec2 right(along.y, -along.x);
            const b2Vec2 middle = 0.5f * (e.m_vertex1 + e.m_vertex2);
            EXPECT_GT(b2Dot(right, middle - b2Vec2(1, 0.5f)), 0) << data; // away from the centre
        }
        // Each edge's neighbours are the far ends of the edges before and after it.
        for (const b2EdgeShape& e : box.edges) {
            // Neighbours are found by shared end points instead of by index, so the check holds
            // whichever edge the loop starts with.
            for (const b2EdgeShape& o : box.edges) {
                if (o.m_vertex2 == e.m_vertex1) {
                    EXPECT_EQ(e.m_vertex0, o.m_vertex1) << data;
                }
                if (o.m_vertex1 == e.m_vertex2) {
                    EXPECT_EQ(e.m_vertex3, o.m_vertex2) << data;
                }
            }
        }
    }
    // A count of zero is a valid outline without edges: it still reads as a wireframe, with width
    // 0, and not as a failed shape.
    DecodedShape empty = SpriteReader::createShape("wireframe", params("0"));
    EXPECT_TRUE(empty.wireframe);
    EXPECT_TRUE(empty.edges.empty());
    EXPECT_EQ(empty.width, 0);
}

TEST(SpriteReaderShapes, UnknownKindsAndUnusableNumbersGiveNoShape)
{
    fw::TraceCapture trace;
    // Kinds are matched by exact case, so "POLY" is as unknown as "box". An unknown kind yields no
    // shape silently, which is why the trace must still be empty before the bad numbers are tried.
    EXPECT_FALSE(SpriteReader::createShape("POLY", params("4,0,0,16,0,16,16,0,16")));
    EXPECT_FALSE(SpriteReader::createShape("box", params("1,2")));
    EXPECT_TRUE(trace.lines().empty());
    const std::pair<const char*, const char*> bad[] = {
        {"poly", "4,0,0,16,0,16,x,0,16"},   // not a number
        {"poly", "3,0,0,8,0,16,0"},         // collinear: no area
        {"poly", "2,0,0,8,8"},              // too few vertices
        {"poly", "9,0,0,1,0,2,1,3,3,2,4,1,5,0,4,0,2,0,1"}, // past Box2D's limit
        {"poly", "4,0,0,16,0"},             // vertices missing
        {"poly", "1000000000"},             // a huge count allocates nothing
        {"polyregion", "3,0,0,1e30,0,0,1e30"}, // too large for the physics world
        {"circle", "-4,0,0"},
        {"circle", "x,0,0"},
        {"wireframe", "1000000000,0,0"},
        {"wireframe", "2,0,0,nan,0"}};
    for (auto [kind, data] : bad) EXPECT_FALSE(SpriteReader::createShape(kind, params(data), 0, 0, 16, 16)) << data;
    // Unusable numbers in a known kind leave one trace line per shape, so a bad shape may neither
    // pass unreported nor be reported twice.
    EXPECT_EQ(trace.lines().size(), std::size(bad));
    // A repeated point makes an edge of no length, which is left out.
    DecodedShape d = SpriteReader::createShape("wireframe", params("3,0,0,0,0,10,10"));
    EXPECT_EQ(d.edges.size(), 2u);
}

TEST(SpriteReaderShapes, WindingHelpers)
{
    // Outlines without area, such as two points or three in a row, have no winding and count as
    // correct, so they are left as they are.
    EXPECT_TRUE(SpriteReader::CheckVertexDirection(V{{0, 0}, {1, 1}}));
    EXPECT_TRUE(SpriteReader::CheckVertexDirection(V{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(SpriteReader::CheckVertexDirection(V{{-1, -1}, {1, -1}, {1, 1}}));
    V v{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // The result tells how the outline was wound on entry, not on return: false means it was
    // clockwise and has been reversed in place. That is why the second call on the same vector
    // gives true.
    EXPECT_FALSE(SpriteReader::EnsureCorrectVertexDirection(v));
    EXPECT_EQ(v, (V{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}));
    EXPECT_TRUE(SpriteReader::EnsureCorrectVertexDirection(v));
    // The far bound starts at 0 while the near one follows the points: -3 to -1 gives 0 - (-3) =
    // 3, not 2, whereas 2 to 5 in the next line gives 5 - 2 = 3.
    EXPECT_DOUBLE_EQ(SpriteReader::getWidth(V{{-3, 0}, {-1, 0}}), 3); // measured from 0
    EXPECT_DOUBLE_EQ(SpriteReader::getHeight(V{{0, 2}, {0, 5}}), 3);
}

class SpriteReaderTest : public brisane::test::GameDataTest {};

TEST_F(SpriteReaderTest, ReadsAnimationsWithFixtures)
{
    useModel(brisane::test::kGameXml);
    XmlAccess xml = XmlAccess::parse(R"(<sprite width="16" height="x">
      <a id="2" name="Walk" width="64" height="16" originx="8" originy="NaN" numframes="4" across="4" down="1"
         loop="true" sync="false" durations="15,9,100">
        <poly id="0" gid="-1000" sensor="true" data="4,0,0,16,0,16,16,0,16" density="2" fric="0.5" rest="0.25"/>
        <wireframe id="1" gid="0" sensor="false" data="3,0,0,1,0,1,1"/>
        <circle id="3" gid="4" sensor="false" data="8,0,0" density="-1" fric="0" rest="0"/>
      </a></sprite>)", "resources.xml");
    // Capture starts before the read so that its warnings are counted. The unreadable sprite
    // height adds none: it becomes 0 silently, unlike the origin.
    fw::TraceCapture trace;
    auto sprite = std::dynamic_pointer_cast<Sprite>(SpriteReader().read(1, 0, "sprite", "Hero", xml));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->height, 0);
    EXPECT_EQ(sprite->defaultAnimation, 0);
    const Animation& a = *sprite->animations.at(2);
    EXPECT_EQ(a.animName, "Walk");
    // The XML carries no sprite id here, so the parent is the id handed to read().
    EXPECT_EQ(a.parentID, 1);
    // Durations are cut down to whole multiples of ten: 15 becomes 10, 9 becomes 0 and 100 stays.
    EXPECT_EQ(a.durations, (std::vector<int>{10, 0, 100}));
    EXPECT_TRUE(a.looping);
    EXPECT_EQ(a.originX, 8);
    EXPECT_EQ(a.originY, 0);
    // Fixtures are keyed by the shape's id, so the keys are 0 and 3. The wireframe with id 1 makes
    // no entry in this map.
    ASSERT_EQ(a.physicsShapes.size(), 2u);
    const B2FixtureDef& f = a.physicsShapes.at(0);
    // The fixture owns its shape, and the plain pointer Box2D reads must refer to that same
    // object, or it would point at nothing usable once the reader returns.
    EXPECT_EQ(f.shape, f.ownedShape.get());
    EXPECT_TRUE(f.isSensor);
    EXPECT_EQ(f.groupID, -1000);
    EXPECT_FLOAT_EQ(f.density, 2);
    EXPECT_FLOAT_EQ(f.restitution, 0.25f);
    EXPECT_EQ(a.physicsShapes.at(3).density, 0);
    EXPECT_EQ(trace.lines().size(), 2u); // originy and the negative density
}

TEST_F(SpriteReaderTest, SimpleShapesAreFourCornerPolygons)
{
    useModel(brisane::test::kGameXml);
    XmlAccess xml = XmlAccess::parse(R"(<a id="0" name="A" width="32" height="32" originx="0" originy="0" numframes="1"
        across="1" down="1" loop="false" sync="false" durations="0">
        <poly id="1" gid="3" sensor="false" data="4,2,4,12,4,12,20,2,20" density="0" fric="0" rest="0"/>
        <poly id="2" gid="3" sensor="true" data="3,0,0,8,0,8,8" density="0" fric="0" rest="0"/>
        <poly id="3" gid="3" sensor="true" data="5,0,0,8,0,8,8,4,9,0,8" density="0" fric="0" rest="0"/>
        <circle id="4" gid="3" sensor="false" data="4,0,0" density="0" fric="0" rest="0"/>
        <polyregion id="5" gid="3" sensor="false" data="4,0,0,8,0,8,8,0,8" density="0" fric="0" rest="0"/>
        <poly id="6" gid="1" sensor="true" data="4,0,0,-2000000000,0,2000000000,8,0,8" density="0" fric="0" rest="0"/>
      </a>)", "r.xml");
    Sprite sprite(9, 0, "S", 32, 32, 0);
    auto a = SpriteReader().readAnimation(xml, sprite);
    EXPECT_EQ(a->physicsShapes.size(), 5u); // the huge box has no usable fixture
    // Only the "poly" shapes with four points, ids 1 and 6, become hitboxes; the triangle, the
    // pentagon, the circle and the four-point polyregion do not. Hitboxes are built apart from
    // fixtures, so id 6 has one although its fixture was rejected.
    ASSERT_EQ(a->simpleShapes.size(), 2u);
    const Hitbox& box = *a->simpleShapes.at(1);
    // Hitboxes stay in pixels and are not centred: x runs from 2 to 12 and y from 4 to 20.
    EXPECT_EQ(box._width, 10);
    EXPECT_EQ(box._height, 16);
    EXPECT_EQ(box._x, 2);
    EXPECT_EQ(box._y, 4);
    EXPECT_TRUE(box.solid);
    EXPECT_EQ(box.groupID, 3);
    EXPECT_FALSE(a->simpleShapes.at(6)->solid);
    // The box spans -2000000000 to 2000000000, a width of 4000000000 that a 32-bit int cannot
    // hold, so it is held at the largest int instead of wrapping round.
    EXPECT_EQ(a->simpleShapes.at(6)->_width, 2147483647);
}

TEST_F(SpriteReaderTest, SheetsFollowTheAtlas)
{
    assets->files[Data::GAME_FILE] = brisane::test::gameXml(R"(<a id="1" name="A" members="4," allScenes="true"/>)");
    assets->files[Data::RESOURCE_FILE] = R"(<resources><sprite id="4" atlasID="1" name="S" width="8" height="8">
        <a id="3" name="A" width="32" height="16" originx="0" originy="0" numframes="8" across="4" down="2"
           loop="true" sync="false" durations="100"/></sprite></resources>)";
    assets->pictures["assets/graphics/2x/sprite-4-3.png"] = 16;
    // The image base is part of the picture's path, so it has to be set before the data is loaded.
    // It is static and therefore cleared at the end, to keep it from reaching later tests.
    Engine::IMG_BASE = "2x";
    auto data = Data::get();
    auto sprite = std::dynamic_pointer_cast<Sprite>(data->getResource(4));
    const Animation& a = *sprite->animations.at(3);
    ASSERT_NE(a.imgData, nullptr);
    EXPECT_EQ(a.imgData->width(), 16);
    EXPECT_TRUE(data->resourceAssets->exists("4-3.png"));
    sprite->unloadGraphics();
    // Unloading swaps the sheet for a tiny bitmap of 4 x 2, matching the across and down counts,
    // so imgData stays usable. The cached "4-3.png" entry goes as well.
    EXPECT_EQ(a.imgData->width(), 4);
    EXPECT_EQ(a.imgData->height(), 2);
    EXPECT_FALSE(data->resourceAssets->exists("4-3.png"));
    data->loadAtlas(1); // already active: nothing reloads
    EXPECT_EQ(a.imgData->width(), 4);
    // Unloading the graphics left the atlas active, so it must be unloaded before loading it again
    // brings the sheet back. That makes two picture reads in total.
    data->unloadAtlas(1);
    data->loadAtlas(1);
    EXPECT_EQ(a.imgData->width(), 16);
    EXPECT_EQ(assets->pictureReads, 2);
    Engine::IMG_BASE.clear();
}

// The frames of an animation are cut from one picture: a grid or sheet it
// cannot hold is refused, naming the file, the sprite and the animation,
// before anything is made of it.
TEST_F(SpriteReaderTest, FramesBeyondWhatTheSheetHoldsAreRefused)
{
    useModel(brisane::test::kGameXml);
    const Sprite sprite(12, 0, "Hero", 16, 16, 0);
    const auto animation = [](const std::string& sizes) {
        return R"(<a id="3" name="Walk" )" + sizes + R"( originx="0" originy="0" loop="true" sync="false" durations="100"/>)";
    };
    // Each row breaks one limit. The last has a grid of 1000 x 1000 that fits its sheet and could
    // hold 70000 frames, so it is the frame limit that refuses it.
    const std::pair<const char*, const char*> refused[] = {
        {R"(width="4" height="16" numframes="8" across="8" down="1")", "a grid of 8 x 1 frames on a sheet of 4 x 16 pixels"},
        {R"(width="16385" height="16" numframes="1" across="1" down="1")", "a sheet of 16385 x 16 pixels, larger than the largest picture (16384 a side)"},
        {R"(width="16384" height="16384" numframes="70000" across="1000" down="1000")",
         "70000 frames, more than an animation may have (65536)"},
    };
    for (const auto& [sizes, says] : refused) {
        const XmlAccess xml = XmlAccess::parse(animation(sizes), Data::RESOURCE_FILE);
        const std::string error = errorOf([&] { SpriteReader().readAnimation(xml, sprite); });
        EXPECT_EQ(error, std::string(Data::RESOURCE_FILE) + ": sprite 12 (\"Hero\"), animation 3 (\"Walk\"): " + says)
            << sizes;
    }
    // What the sheet holds is read.
    for (const char* sizes : {R"(width="64" height="16" numframes="8" across="4" down="2")",
                              R"(width="0" height="0" numframes="1" across="0" down="0")",
                              R"(width="64" height="16" numframes="-3" across="4" down="1")"}) {
        const XmlAccess xml = XmlAccess::parse(animation(sizes), Data::RESOURCE_FILE);
        EXPECT_NE(SpriteReader().readAnimation(xml, sprite), nullptr) << sizes;
    }
}

// A frame count past what the grid holds reads the frames the grid holds,
// with a trace naming the file, the sprite and the animation; the rest of
// the sprite, and of the data, is read on.
TEST_F(SpriteReaderTest, AFrameCountPastTheGridReadsTheGridsFrames)
{
    useModel(brisane::test::kGameXml);
    fw::TraceCapture traces;
    const auto animation = [](int id, const std::string& sizes) {
        return R"(<a id=")" + std::to_string(id) + R"(" name="Walk" )" + sizes +
               R"( originx="0" originy="0" loop="true" sync="false" durations="100"/>)";
    };
    struct Case {
        const char* sizes;
        int frames;
        const char* says;
    };
    // The count is cut to across times down, but never below 1, as the 0 x 0 grid shows. The cut
    // comes before the limit on frames: 100000000 becomes 4 here and is not refused.
    const Case cases[] = {
        {R"(width="64" height="16" numframes="100000000" across="4" down="1")", 4,
         "100000000 frames, more than its grid of 4 x 1 holds; the 4 it holds are read"},
        {R"(width="64" height="16" numframes="9" across="4" down="2")", 8,
         "9 frames, more than its grid of 4 x 2 holds; the 8 it holds are read"},
        {R"(width="64" height="16" numframes="2" across="0" down="0")", 1,
         "2 frames, more than its grid of 0 x 0 holds; the 1 it holds are read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes);
        // Clearing keeps a message from an earlier case from satisfying this one.
        traces.clear();
        const XmlAccess xml = XmlAccess::parse(R"(<sprite id="12" atlasID="0" name="Hero" width="16" height="16">)" +
                                                   animation(3, c.sizes) +
                                                   animation(4, R"(width="32" height="16" numframes="2" across="2" down="1")") +
                                                   "</sprite>",
                                               Data::RESOURCE_FILE);
        auto sprite = std::dynamic_pointer_cast<Sprite>(SpriteReader().read(12, 0, "sprite", "Hero", xml));
        ASSERT_TRUE(sprite);
        ASSERT_EQ(sprite->animations.size(), 2u);
        EXPECT_EQ(sprite->animations.at(3)->frameCount, c.frames);
        EXPECT_EQ(sprite->animations.at(4)->frameCount, 2);
        EXPECT_TRUE(traces.contains(std::string(Data::RESOURCE_FILE) + ": sprite 12 (\"Hero\"), animation 3 (\"Walk\"): " +
                                    c.says))
            << (traces.lines().empty() ? "" : traces.lines().back());
    }

    // In the whole load: the game data is read on past it.
    assets->files[Data::RESOURCE_FILE] = R"(<resources><sprite id="12" atlasID="0" name="Hero" width="16" height="16">)" +
                                         animation(3, cases[0].sizes) +
                                         R"(</sprite><sound id="13" name="S" stream="false" loop="false" pan="0" )"
                                         R"(volume="1" type="OGG"/></resources>)";
    GameModel::reset();
    auto data = Data::get();
    EXPECT_TRUE(data->getResource(12));
    // The sound follows the sprite in the resource file, so finding it shows that loading went on
    // after the frame count was cut.
    EXPECT_TRUE(data->getResource(13));
}
