/*
 * Draws shapes into a Graphics object and checks the geometry that batches() returns, with no
 * window or renderer involved. The first test sums triangle areas, so it does not depend on how an
 * outline is cut up. The other two read single vertices for packed colours and picture
 * coordinates, and check bounds and clearing. Drawing commands use the fill and line set before
 * them, so their order matters throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"

using fw::Graphics;

namespace {
// Total area of the triangles of all batches, and the triangle count.
double area(const Graphics& g, size_t* triangles = nullptr)
{
    double sum = 0;
    size_t n = 0;
    for (auto& b : g.batches())
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3, ++n) {
            auto& p = b.vertices[b.indices[i]];
            auto& q = b.vertices[b.indices[i + 1]];
            auto& r = b.vertices[b.indices[i + 2]];
            // Half the cross product of two edges. The absolute value makes winding irrelevant,
            // while overlapping triangles count twice, so a concave outline cut wrongly gives too
            // large a sum. For (0, 0), (10, 0), (0, 10) it is |10 * 10 - 0 * 0| / 2 = 50.
            sum += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
        }
    if (triangles) *triangles = n;
    return sum;
}
} // namespace

TEST(Graphics, FillsCoverTheirArea)
{
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
        double area;
        double tolerance;
    };
    // Both L outlines cover 30 x 10 plus 10 x 20 = 500. The circle gets a 2% tolerance because
    // straight-edged triangles only approximate it.
    const Case cases[] = {
        {"rect", [](Graphics& g) { g.beginFill(0xFF0000); g.drawRect(1, 2, 30, 10); }, 300, 1e-9},
        {"circle", [](Graphics& g) { g.beginFill(0xFF0000); g.drawCircle(0, 0, 50); }, M_PI * 2500, 0.02 * M_PI * 2500},
        {"concave L outline closed by endFill",
         [](Graphics& g) {
             g.beginFill(0x00FF00, 0.5);
             g.moveTo(0, 0);
             g.lineTo(30, 0);
             g.lineTo(30, 10);
             g.lineTo(10, 10);
             g.lineTo(10, 30);
             g.lineTo(0, 30);
             g.endFill();
         },
         500, 1e-9},
        {"clockwise concave outline, filled at the end of the commands",
         [](Graphics& g) {
             g.beginFill(0);
             g.moveTo(0, 0);
             g.lineTo(0, 30);
             g.lineTo(10, 30);
             g.lineTo(10, 10);
             g.lineTo(30, 10);
             g.lineTo(30, 0);
         },
         500, 1e-9},
        {"U shape: several reflex corners",
         [](Graphics& g) {
             // A 30 x 30 square less a 10 x 20 notch: 900 - 200 = 700. The reflex corners are (20,
             // 10) and (10, 10).
             g.beginFill(0);
             const double pts[][2] = {{30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
             g.moveTo(0, 0);
             for (auto& p : pts) g.lineTo(p[0], p[1]);
             g.endFill();
         },
         700, 1e-9},
        {"lines only: a 10 x 2 stroke", [](Graphics& g) { g.lineStyle(2, 0xFFFFFF); g.moveTo(0, 0); g.lineTo(10, 0); }, 20, 1e-9},
        {"no fill, no line: nothing", [](Graphics& g) { g.moveTo(0, 0); g.lineTo(10, 10); g.drawRect(0, 0, 5, 5); }, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so no fill or line style carries over into the "nothing"
        // case.
        Graphics g;
        c.draw(g);
        EXPECT_NEAR(area(g), c.area, c.tolerance) << c.name;
    }
}

TEST(Graphics, ColoursBoundsAndClear)
{
    Graphics g;
    g.lineStyle(4, 0x0000FF, 0.5);
    g.beginFill(0x123456, 0.25);
    g.drawRect(0, 0, 10, 10);
    // Fill and line share one batch, with the fill's vertices first, so front() and back() pick
    // out one of each.
    ASSERT_EQ(g.batches().size(), 1u);
    auto& v = g.batches()[0].vertices;
    EXPECT_EQ(v.front().color, 0x40123456u);    // fill, alpha 0.25
    EXPECT_EQ(v.back().color, 0x800000FFu);     // line, alpha 0.5
    EXPECT_EQ(g.bounds(), (fw::Rect{-2, -2, 14, 14})); // half the line width outside

    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().isEmpty());
}

TEST(Graphics, BitmapFillMapsPicturePixels)
{
    auto bmp = std::make_shared<fw::BitmapData>(8, 4);
    Graphics g;
    g.beginFill(0xFF0000);
    g.drawRect(0, 0, 1, 1);
    fw::Matrix m;
    m.scale(2, 2).translate(4, 0); // picture pixel (0, 0) at local (4, 0), twice the size
    g.beginBitmapFill(bmp, m, true, true);
    g.drawRect(4, 0, 16, 8);
    g.endFill();
    ASSERT_EQ(g.batches().size(), 2u); // colour run, then picture run
    const auto& b = g.batches()[1];
    EXPECT_EQ(b.texture, bmp);
    EXPECT_TRUE(b.repeat);
    EXPECT_TRUE(b.smooth);
    ASSERT_EQ(b.vertices.size(), 4u);
    // Vertex 0 is the top left corner and vertex 2 the opposite one. Undoing the matrix takes (20,
    // 8) to ((20 - 4) / 2, 8 / 2) = (8, 4), which is then divided by the 8 x 4 picture size.
    EXPECT_FLOAT_EQ(b.vertices[0].u, 0);
    EXPECT_FLOAT_EQ(b.vertices[2].u, 1); // (20, 8) -> picture (8, 4)
    EXPECT_FLOAT_EQ(b.vertices[2].v, 1);
}
