// Image backgrounds: loading and unloading their frames, tiling a repeating
// picture over the screen; colour and gradient backgrounds drawing.

#include <gtest/gtest.h>

#include "../io/GameDataFixture.h"
#include "engine/models/ColorBackground.h"
#include "engine/models/GradientBackground.h"
#include "engine/models/ImageBackground.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"

namespace brisane::test {

namespace {

// Builds backgrounds against in-memory game data and checks the pictures they hold and the
// geometry they draw. The game data lists one atlas, id 1, so a background made with atlas 1 reads
// its frames on construction while one made with atlas 2 stays empty. The tiling cases use that
// second kind: they put a picture into `img` by hand and then call `drawRepeated`. The colour and
// gradient cases need no assets and inspect the `Shape` they draw into.
class ImageBackgroundTest : public GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        // The game file and `IMG_BASE` are in place before `Data::get()` is called; the "1x" comes
        // back as the folder in the picture paths below.
        assets->files[Data::GAME_FILE] = gameXml(R"(<atlas id="1" name="Always" allScenes="true" members=""/>)");
        Engine::IMG_BASE = "1x";
        Data::get();
    }
    void TearDown() override
    {
        Engine::resetStatics();
        GameDataTest::TearDown();
    }
    static std::shared_ptr<ImageBackground> background(int atlas, std::vector<int> durations, bool repeats = false)
    {
        return std::make_shared<ImageBackground>(9, atlas, "B", std::move(durations), 0, 0, repeats);
    }
};

std::shared_ptr<fw::BitmapData> picture(int w, int h) { return std::make_shared<fw::BitmapData>(w, h, true, 0xFF112233); }

} // namespace

TEST_F(ImageBackgroundTest, FramesLoadWithTheAtlasAndLeaveTheCacheWhenUnloaded)
{
    // One file per duration, numbered from 0. The 8 is the width the loaded frame reports.
    assets->pictures["assets/graphics/1x/background-9-0.png"] = 8;
    assets->pictures["assets/graphics/1x/background-9-1.png"] = 8;
    assets->pictures["assets/graphics/1x/background-9-2.png"] = 8;
    auto idle = background(2, {100, 100, 200}); // atlas not loaded: nothing read
    EXPECT_TRUE(idle->frames.empty());
    auto bg = background(1, {100, 100, 200});
    ASSERT_EQ(bg->frames.size(), 3u);
    EXPECT_EQ(bg->img, bg->frames[0]);
    EXPECT_EQ(bg->img->width(), 8);
    // The cache key is the bare "9-2.png", without the folder and the "background-" prefix of the
    // file path.
    EXPECT_TRUE(Data::get()->resourceAssets->exists("9-2.png"));
    bg->unloadGraphics();
    ASSERT_EQ(bg->frames.size(), 3u);
    // Unloading keeps the list at three entries but leaves a 1 pixel wide picture in each, so code
    // that indexes by frame still finds something.
    for (const auto& f : bg->frames) EXPECT_EQ(f->width(), 1);
    for (const char* key : {"9-0.png", "9-1.png", "9-2.png"}) EXPECT_FALSE(Data::get()->resourceAssets->exists(key));

    // Without durations: one frame, "-0"; a missing file gives no picture.
    auto single = background(1, {});
    ASSERT_EQ(single->frames.size(), 1u);
    auto missing = std::make_shared<ImageBackground>(10, 1, "M", std::vector<int>{}, 0, 0, true);
    EXPECT_FALSE(missing->img);
    // Repeating was asked for, but without a picture no tiling took place, so the flag stays
    // false.
    EXPECT_FALSE(missing->repeated);
}

TEST_F(ImageBackgroundTest, RepeatingPicturesAreTiledOverTheArea)
{
    struct Case {
        int iw, ih, w, h;
        int outW, outH;
    };
    // Each axis gets floor(area / picture) + 1 tiles: 1200 / 500 gives 3 columns, 1500 wide, and
    // 660 / 400 gives 2 rows, 800 high. An exact fit still gets one more, so 300 over 1200 makes 5
    // columns, 1500 wide.
    for (const Case& c : {Case{500, 400, 1200, 660, 1500, 800}, Case{2000, 400, 1200, 660, 2000, 800},
                          Case{300, 300, 1200, 600, 1500, 900}, Case{1300, 700, 1200, 660, 1300, 700}}) {
        SCOPED_TRACE(c.iw);
        auto bg = background(2, {});
        auto source = picture(c.iw, c.ih);
        bg->img = source;
        bg->drawRepeated(nullptr, c.w, c.h);
        EXPECT_TRUE(bg->repeated);
        EXPECT_EQ(std::make_pair(bg->img->width(), bg->img->height()), std::make_pair(c.outW, c.outH));
        EXPECT_EQ(bg->img == source, c.iw >= c.w && c.ih >= c.h); // a covering picture stays as it is
        // The last pixel of the last tile is filled, so the enlarged picture has no blank right or
        // bottom edge.
        EXPECT_EQ(bg->img->getPixel32(c.outW - 1, c.outH - 1), 0xFF112233u);
    }
    auto empty = background(2, {}, true);
    empty->drawRepeated(nullptr, 100, 100); // no picture: nothing to tile
    EXPECT_FALSE(empty->repeated);
}

TEST_F(ImageBackgroundTest, ColourAndGradientFillTheScreen)
{
    fw::Shape shape;
    ColorBackground(int32_t(0xFF00FF00u)).draw(&shape.graphics, 0, 0, 40, 20);
    EXPECT_EQ(shape.graphics.bounds().width, 40);
    ColorBackground(ColorBackground::TRANSPARENT).draw(&shape.graphics, 0, 0, 10, 10);
    EXPECT_EQ(shape.graphics.bounds().width, 40); // left as it was
    GradientBackground(int32_t(0xFFFF0000u), int32_t(0xFF0000FFu)).draw(&shape.graphics, 0, 0, 30, 60);
    ASSERT_EQ(shape.graphics.batches().size(), 1u);
    // The green rectangle went into the same graphics earlier, yet there is one batch of four
    // vertices, those of the gradient.
    const auto& v = shape.graphics.batches()[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].color, v[1].color); // top edge
    EXPECT_NE(v[0].color, v[2].color); // top to bottom
    EXPECT_EQ(shape.graphics.bounds().height, 60);
}

} // namespace brisane::test
