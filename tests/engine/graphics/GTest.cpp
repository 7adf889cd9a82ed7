/*
 * Checks the drawing context G, which turns shapes, polygons, images and text in game units into
 * scaled output. An origin taken from the screen or an actor is combined with the engine scale,
 * and the camera shift is added only while drawing for an actor off the HUD. Shapes and text land
 * on the graphics surface and images on the canvas, so the tests read vertices, bounds and areas
 * back from those two. The engine's scale and camera are static state shared by the tests, which
 * the fixture resets after each one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"
#include "framework/display/Sprite.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

using brisane::Engine;
using brisane::G;

namespace {
// Total triangle area of a surface.
double area(const fw::Graphics& g)
{
    // Each triangle adds half the absolute cross product of two edges, so winding does not matter,
    // but overlapping triangles are counted twice.
    double sum = 0;
    for (auto& b : g.batches())
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            auto& p = b.vertices[b.indices[i]];
            auto& q = b.vertices[b.indices[i + 1]];
            auto& r = b.vertices[b.indices[i + 2]];
            sum += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
        }
    return sum;
}

struct Context : ::testing::Test {
    std::shared_ptr<G> g;
    fw::Graphics surface;
    std::shared_ptr<fw::Sprite> canvas = std::make_shared<fw::Sprite>();

    void SetUp() override
    {
        // The scale must be set before the context is created, because the context copies it into
        // scaleX and scaleY at that moment.
        Engine::SCALE = 2;
        g = std::make_shared<G>();
        // The context holds plain pointers here; the fixture owns both the surface and the canvas.
        g->graphics = &surface;
        g->canvas = canvas.get();
    }
    void TearDown() override { Engine::resetStatics(); }

    std::shared_ptr<brisane::Actor> actor(bool hud)
    {
        auto a = std::make_shared<brisane::Actor>();
        a->isHUD = hud;
        // At scale 2 this position becomes the origin (10, 14) that the tests below expect.
        a->colX = 5;
        a->colY = 7;
        return a;
    }
};
} // namespace

TEST_F(Context, CreationTakesTheEngineScaleAndTheDefaultFont)
{
    EXPECT_EQ(g->scaleX, 2);
    EXPECT_EQ(g->scaleY, 2);
    ASSERT_TRUE(g->defaultFont);
    EXPECT_EQ(g->defaultFont->ID, -1);
    EXPECT_TRUE(g->defaultFont->isDefault);
    EXPECT_EQ(g->font, g->defaultFont);
    // Opaque black is 0xFF000000, which reads as -16777216 in a signed 32-bit integer.
    EXPECT_EQ(g->toARGB(0, 255), -16777216);
    EXPECT_EQ(g->toARGB(0x123456, 0x80), int32_t(0x80123456u));
}

TEST_F(Context, ShapesAreScaledAndPlacedFromTheOrigin)
{
    g->x = g->y = 10;
    g->fillColor = 0xFF0000;
    // The position is 10 + 1 * 2 = 12 and 10 + 2 * 2 = 14, and the size 3 x 4 doubles to 6 x 8.
    g->fillRect(1, 2, 3, 4);
    EXPECT_EQ(surface.bounds(), (fw::Rect{12, 14, 6, 8}));
    ASSERT_EQ(surface.batches().size(), 1u);
    EXPECT_EQ(surface.batches()[0].vertices[0].color, 0xFFFF0000u);

    // The corner ellipse is not scaled: 5 x 5 corners on a 6 x 8 box.
    surface.clear();
    g->fillRoundRect(1, 2, 3, 4, 5);
    EXPECT_EQ(surface.bounds(), (fw::Rect{12, 14, 6, 8}));
    EXPECT_NEAR(area(surface), 48 - (4 - M_PI) * 2.5 * 2.5, 1); // scaled corners would leave 37.7

    surface.clear();
    g->fillCircle(0, 0, 3); // radius scaled by scaleX
    // The radius becomes 6, hence the area of 36 pi. The 6% tolerance allows for the circle being
    // made of triangles.
    EXPECT_NEAR(area(surface), M_PI * 36, M_PI * 36 * 0.06);

    // Outlines use the stroke: nothing without a stroke size, a line of that width with one.
    surface.clear();
    g->drawRect(1, 2, 3, 4);
    EXPECT_EQ(area(surface), 0);
    g->strokeSize = 2;
    g->strokeColor = 0x00FF00;
    g->alpha = 0.5;
    // The line runs along y 10 from x 10 to 20. The stroke width of 2 is not scaled and reaches 1
    // to each side, so the bounds start at y 9.
    g->drawLine(0, 0, 5, 0);
    EXPECT_EQ(surface.bounds(), (fw::Rect{10, 9, 10, 2}));
    EXPECT_EQ(surface.batches()[0].vertices[0].color, 0x8000FF00u);
}

TEST_F(Context, FillPixelUsesTheEngineScaleOnly)
{
    Engine::SCALE = 1.5;
    // These scales differ from the engine's so that using them by mistake would show. With 1.5 the
    // pixel is at 10 + 4.5, cut to 14, and at 20 + 6 = 26.
    g->scaleX = 7;
    g->scaleY = 9;
    g->x = 10;
    g->y = 20;
    g->strokeSize = 3; // never outlined
    g->fillPixel(3, 4);
    EXPECT_EQ(surface.bounds(), (fw::Rect{14, 26, 1, 1}));
}

TEST_F(Context, CameraShiftAppliesToActorsOffTheHud)
{
    Engine::cameraX = -100;
    Engine::cameraY = -50;
    g->fillColor = 1;

    g->fillRect(0, 0, 1, 1); // the screen: no shift
    EXPECT_EQ(surface.bounds(), (fw::Rect{0, 0, 2, 2}));

    auto onScene = actor(false);
    // The origin stays free of the camera, which is added only while drawing and is not scaled: 10
    // - 100 = -90 and 14 - 50 = -36.
    g->translateToActor(onScene.get());
    EXPECT_EQ(g->x, 10);
    EXPECT_EQ(g->y, 14);
    surface.clear();
    g->fillRect(0, 0, 1, 1);
    EXPECT_EQ(surface.bounds(), (fw::Rect{-90, -36, 2, 2}));
    EXPECT_EQ(g->x, 10); // origin unchanged after the call
    EXPECT_EQ(g->y, 14);

    auto hud = actor(true);
    g->translateToActor(hud.get());
    surface.clear();
    g->fillRect(0, 0, 1, 1);
    EXPECT_EQ(surface.bounds(), (fw::Rect{10, 14, 2, 2}));

    // Bracketing direct drawing shifts and restores the origin.
    g->translateToActor(onScene.get());
    // The two calls belong in pairs: the first leaves the origin shifted until the second puts it
    // back.
    g->startGraphics();
    EXPECT_EQ(g->x, -90);
    g->endGraphics();
    EXPECT_EQ(g->x, 10);
}

TEST_F(Context, PlacementFollowsTheActor)
{
    auto a = actor(false);
    g->translateToActor(a.get());
    // Offsets are scaled and add up on the current origin: 10 + 2 = 12 and 14 + 4 = 18. The moveTo
    // below drops them and starts from the actor again.
    g->translate(1, 2);
    EXPECT_EQ(g->x, 12);
    EXPECT_EQ(g->y, 18);
    g->moveTo(3, 3); // from the actor's top-left again
    EXPECT_EQ(g->x, 16);
    EXPECT_EQ(g->y, 20);

    // With smooth movement the origin comes from drawX and drawY, less half the cached size and
    // the offset, instead of from colX and colY. That gives 30 and 50 after scaling.
    a->smoothMove = true;
    a->drawX = 20;
    a->drawY = 30;
    a->cacheWidth = 9; // half rounded down: 4
    a->cacheHeight = 6;
    a->currOffset = {1, 2};
    g->translateToActor(a.get());
    EXPECT_EQ(g->x, 2 * (20 - 4 - 1));
    EXPECT_EQ(g->y, 2 * (30 - 3 - 2));

    g->translateToScreen();
    EXPECT_FALSE(g->drawActor);
    EXPECT_EQ(g->actor, nullptr);
    // With the actor gone, the move starts from the screen's corner, so 3 * 2 = 6.
    g->moveTo(3, 3);
    EXPECT_EQ(g->x, 6);
    EXPECT_EQ(g->y, 6);
}

TEST_F(Context, Polygons)
{
    Engine::cameraX = 30;
    auto a = actor(false);
    g->translateToActor(a.get());
    g->fillColor = 0xFF;
    // The camera shift is applied here and taken back by endDrawingPolygon, so the points in
    // between land in shifted coordinates. The triangle's legs of 4 and 3 become 8 and 6.
    g->beginFillPolygon();
    EXPECT_EQ(g->x, 40); // shifted while the polygon is open
    g->addPointToPolygon(0, 0);
    g->addPointToPolygon(4, 0);
    g->addPointToPolygon(0, 3);
    g->endDrawingPolygon();
    EXPECT_EQ(g->x, 10);
    EXPECT_DOUBLE_EQ(area(surface), 8 * 6 / 2.0);
    EXPECT_EQ(surface.bounds(), (fw::Rect{40, 14, 8, 6}));

    // One point: nothing is drawn, and the origin and line style are as before.
    surface.clear();
    g->strokeSize = 1;
    g->beginDrawPolygon();
    g->addPointToPolygon(5, 5);
    g->endDrawingPolygon();
    EXPECT_EQ(g->x, 10);
    EXPECT_EQ(g->y, 14);
    EXPECT_TRUE(surface.bounds().isEmpty());
    // A plain line drawn straight on the surface serves as a probe: it would leave bounds if the
    // stroke of the polygon were still set.
    surface.moveTo(0, 0);
    surface.lineTo(10, 0); // the line style was cleared
    EXPECT_TRUE(surface.bounds().isEmpty());
}

TEST_F(Context, FontsAndSettings)
{
    auto other = std::make_shared<brisane::Font>(3, 0, "other", false);
    g->setFont(other);
    EXPECT_EQ(g->font, other);
    // A null font is ignored and the current one stays.
    g->setFont(nullptr);
    EXPECT_EQ(g->font, other);
    g->alpha = 0.2;
    g->strokeSize = 4;
    g->fillColor = g->strokeColor = 9;
    g->x = 5;
    // The reset restores font, alpha, stroke and colours but leaves the origin where it is.
    g->resetGraphicsSettings();
    EXPECT_EQ(g->font, g->defaultFont);
    EXPECT_EQ(g->alpha, 1);
    EXPECT_EQ(g->strokeSize, 0);
    EXPECT_EQ(g->fillColor, 0);
    EXPECT_EQ(g->strokeColor, 0);
    EXPECT_EQ(g->x, 5);
    g->font = other;
    g->resetFont();
    EXPECT_EQ(g->font, g->defaultFont);
}

TEST_F(Context, DrawImageBatchesOneTileOntoTheCanvas)
{
    auto img = std::make_shared<fw::BitmapData>(4, 2);
    Engine::cameraX = 100;
    auto a = actor(false);
    g->translateToActor(a.get());
    g->alpha = 0.5;
    // The corner is 10 + 1 * 2 + 100 = 112 and 14 + 2 = 16. Only the position is scaled; the image
    // keeps its 4 x 2 pixels and ends at (116, 18).
    g->drawImage(img, 1, 1);
    ASSERT_EQ(canvas->graphics.batches().size(), 1u);
    const auto& b = canvas->graphics.batches()[0];
    EXPECT_EQ(b.texture, img);
    ASSERT_EQ(b.vertices.size(), 4u);
    EXPECT_EQ(b.vertices[0].x, 112);
    EXPECT_EQ(b.vertices[0].y, 16);
    EXPECT_EQ(b.vertices[2].x, 116);
    EXPECT_EQ(b.vertices[2].y, 18);
    EXPECT_EQ(b.vertices[0].color >> 24, 127u); // int(0.5 * 255)
    EXPECT_EQ(g->point.x, 112);
    EXPECT_EQ(g->x, 10);
    EXPECT_EQ(g->data, (std::vector<double>{112, 16, 0, 127 / 255.0}));
    EXPECT_TRUE(surface.empty());

    canvas->graphics.clear();
    // A rotation adds a fifth value to the tile data. The far corner (4, 2) turns to (-2, 4)
    // around the top-left at (110, 14).
    g->drawImage(img, 0, 0, M_PI / 2); // turned about its top-left
    EXPECT_EQ(g->data.size(), 5u);
    EXPECT_NEAR(canvas->graphics.batches()[0].vertices[2].x, 110 - 2, 1e-4);
    EXPECT_NEAR(canvas->graphics.batches()[0].vertices[2].y, 14 + 4, 1e-4);

    g->drawImage(nullptr, 0, 0); // nothing
    g->canvas = nullptr;
    g->drawImage(img, 0, 0);
}

TEST_F(Context, DrawStringRendersTheFontsGlyphsUntinted)
{
    auto font = std::make_shared<brisane::fonts::BitmapFont>();
    font->_tileSheet = std::make_shared<fw::Tilesheet>(std::make_shared<fw::BitmapData>(8, 8));
    font->setGlyph('A', {0, 0, 4, 5}, 0, 0, 1, 4);
    g->defaultFont->font = font;
    g->defaultFont->fontScale = 2;
    g->defaultFont->letterSpacing = 1;
    // With no font set, drawString must fall back to the default font and store it as the current
    // one.
    g->font = nullptr;
    g->x = 0.5;
    g->alpha = 0.25;
    g->drawString("AA", 1, 2);
    EXPECT_EQ(g->font, g->defaultFont);
    // Position int(0.5 + 2) = 2, int(4); glyph y offset 1 scaled by 2; advance 4 * 2 + 1.
    EXPECT_EQ(g->drawData, (std::vector<double>{2, 6, 0, 2, 0, 1, 1, 1, 0.25, 11, 6, 0, 2, 0, 1, 1, 1, 0.25}));
    ASSERT_EQ(surface.batches().size(), 1u);
    EXPECT_EQ(surface.batches()[0].vertices.size(), 8u);
    // The glyphs stay white, and the alpha of 0.25 becomes 0x40.
    EXPECT_EQ(surface.batches()[0].vertices[0].color, 0x40FFFFFFu);
}

TEST_F(Context, WithoutSurfacesNothingIsDrawn)
{
    // Each call below has to return quietly without a surface, and the origin must come out
    // unchanged.
    g->graphics = nullptr;
    g->canvas = nullptr;
    g->fillRect(0, 0, 1, 1);
    g->fillPixel(0, 0);
    g->beginFillPolygon();
    g->addPointToPolygon(1, 1);
    g->endDrawingPolygon();
    g->drawString("x", 0, 0);
    g->startGraphics();
    g->endGraphics();
    EXPECT_EQ(g->x, 0);
}

TEST_F(Context, FieldsAndOperationsByName)
{
    fw::setField(g, "strokeSize", 3);
    EXPECT_EQ(g->strokeSize, 3);
    EXPECT_EQ(fw::getField(g, "blendMode").toString(), "NORMAL");
    // The blend mode is read and written by name as text and converted to the enum value.
    fw::setField(g, "blendMode", "ADD");
    EXPECT_EQ(g->blendMode, fw::BlendMode::ADD);
    EXPECT_TRUE(fw::getField(g, "fontData").isNull());
    const fw::Dynamic args[] = {1, 2, 3, 4};
    g->strokeSize = 0;
    g->fillColor = 5;
    // The integer arguments are accepted by name and scaled as in a direct call, from 1, 2, 3, 4
    // to 2, 4, 6, 8.
    fw::callMethod(g, "fillRect", args);
    EXPECT_EQ(surface.bounds(), (fw::Rect{2, 4, 6, 8}));
}
