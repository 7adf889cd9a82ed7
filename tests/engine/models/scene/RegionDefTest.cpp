// The scene's records of regions, terrain regions and outlines.

#include <gtest/gtest.h>

#include <box2d/b2_polygon_shape.h>

#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Wireframe.h"

using namespace brisane;

// A region's shape is the first entry of its shape list, or null when the list is empty. Trailing
// constructor arguments may be left out, which gives an ID of 0 and no bounds.
TEST(RegionDef, FirstShapeAndOptionalValues)
{
    auto one = std::make_shared<b2PolygonShape>(), two = std::make_shared<b2PolygonShape>();
    RegionDef empty({}, 1, "A", 10, 5);
    EXPECT_EQ(empty.shape, nullptr);
    EXPECT_EQ(empty.shapeID, 0);
    EXPECT_FALSE(empty.simpleBounds);
    RegionDef pair({one, two}, 2, "B", 0, 0, 0, fw::Rect{0, 0, 40, 20});
    EXPECT_EQ(pair.shape, one);
    EXPECT_EQ(pair.shapes.size(), 2u);
    EXPECT_EQ(pair.simpleBounds->width, 40);

    TerrainDef terrain({two}, 3, "C", 1, 2);
    EXPECT_EQ(terrain.shape, two);
    EXPECT_EQ(terrain.groupID, 0);
    EXPECT_EQ(terrain.fillColor, 0);

    // Sizes come before the shapes.
    Wireframe outline(1, 2, 10, 5, {one});
    EXPECT_EQ(outline.width, 10);
    EXPECT_EQ(outline.height, 5);
    // Here shape is the whole list, unlike the single first shape of a region; with one entry
    // shape2 stays null.
    EXPECT_EQ(outline.shape.size(), 1u);
    EXPECT_EQ(outline.shape2, nullptr);
}
