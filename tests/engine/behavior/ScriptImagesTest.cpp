// The scripting interface on pictures: editing at asset scales 1, 2 and 3
// with pixel checks, the text form and hostile texts, showing, ordering and
// tweening image instances. Scaled and blended drawing needs a GL context
// (suite DisplayScriptImages, skipped without one).

#include "../models/ActorFixture.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/DefaultFontGenerator.h"
#include "engine/models/Font.h"
#include "framework/system/Application.h"
#include "framework/tween/Actuate.h"

using namespace brisane;

namespace {

using Image = std::shared_ptr<fw::BitmapData>;

// Calls by class path and method name, as a script would, so the arguments pass as dynamic values.
// This lets a test hand over a null where the C++ signature wants a number or an object.
fw::Dynamic byName(const char* name, std::vector<fw::Dynamic> args = {})
{
    return fw::Registry::get().callStatic("com.brisane.behavior.Script", name, args);
}

// The default fill 0 is fully transparent, so marked() with its default background lists exactly
// the pixels written afterwards.
Image picture(int w, int h, uint32_t fill = 0) { return std::make_shared<fw::BitmapData>(w, h, true, fill); }

// Every call makes a new bitmap and wrapper, so instances in one test share no pixels, parent or
// transform.
std::shared_ptr<BitmapWrapper> instance(int w = 4, int h = 4)
{
    return std::make_shared<BitmapWrapper>(std::make_shared<fw::Bitmap>(picture(w, h)));
}

// The pixels of `img` that are not `background`, as "x,y" texts.
std::vector<std::string> marked(const fw::BitmapData& img, uint32_t background = 0)
{
    std::vector<std::string> out;
    // Rows run outermost, so an expected list must go row by row: "2,2", "3,2", then "2,3", "3,3".
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.getPixel32(x, y) != background) out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

// Script reaches the engine through a static raw pointer. It is set once the base fixture is up,
// since engine.get() is read there, and dropped before the base is torn down, so it does not
// outlive the engine it points to.
class ScriptImages : public test::ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        Script::engine = engine.get();
    }
    void TearDown() override
    {
        Script::resetStatics();
        ActorTest::TearDown();
    }
};

} // namespace

TEST_F(ScriptImages, SetPixelCoversTheWholeGamePixelAtEveryScale)
{
    // Game pixel (1, 1) covers the columns and rows S to 2S - 1. At scale 3 that is 3 to 5 both
    // ways, nine pixels.
    const struct {
        double scale;
        std::vector<std::string> pixels;
    } cases[] = {{1, {"1,1"}}, {2, {"2,2", "3,2", "2,3", "3,3"}},
                 {3, {"3,3", "4,3", "5,3", "3,4", "4,4", "5,4", "3,5", "4,5", "5,5"}}};
    for (const auto& c : cases) {
        Engine::SCALE = c.scale;
        // Half transparent black as background shows two things at once: which pixels changed, and
        // that their alpha did not.
        auto img = picture(8, 8, 0x80000000);
        Script::imageSetPixel(img, 1, 1, 0x123456);
        EXPECT_EQ(marked(*img, 0x80000000), c.pixels) << c.scale;
        EXPECT_EQ(img->getPixel32(int(c.scale), int(c.scale)), 0x80123456u) << "alpha kept";
        EXPECT_EQ(Script::imageGetPixel(img, 1, 1), 0x123456);
        // The background reads as 0, not 0x80000000, because imageGetPixel returns the colour
        // without its alpha.
        EXPECT_EQ(Script::imageGetPixel(img, 0, 0), 0);
    }
    // Off the picture or without one: nothing.
    auto img = picture(2, 2);
    // The scale is still 3 from the last case, so this aims at pixel (15, -3), outside a 2 x 2
    // picture on both axes.
    Script::imageSetPixel(img, 5, -1, 0xFFFFFF);
    Script::imageSetPixel(nullptr, 0, 0, 0xFFFFFF);
    EXPECT_TRUE(marked(*img).empty());
    // No picture reads as 0, which is also what black gives, so a caller cannot tell the two
    // apart.
    EXPECT_EQ(Script::imageGetPixel(nullptr, 0, 0), 0);
}

TEST_F(ScriptImages, FillClearSwapAndFlip)
{
    Engine::SCALE = 3;
    // In game units this is 2 x 1, so column 1 of the partial clear below is the right half of the
    // picture.
    auto img = picture(6, 3);
    Script::fillImage(img, 0x00FF00); // top byte 0: still opaque
    EXPECT_EQ(img->getPixel32(5, 2), 0xFF00FF00u);
    Script::clearImagePartially(img, 1, 0, 1, 1); // pixels 3..5 of row 0..2
    // Columns 2 and 3 lie on either side of the cleared edge, so an offset wrong by one pixel
    // fails one of these checks.
    EXPECT_EQ(img->getPixel32(2, 0), 0xFF00FF00u);
    EXPECT_EQ(img->getPixel32(3, 0), 0u);
    EXPECT_EQ(img->getPixel32(5, 2), 0u);

    img->setPixel32(0, 0, 0x8000FF00); // half transparent: not swapped
    // Both colours are given without alpha, yet only opaque pixels match: 0xFF00FF00 becomes
    // 0xFF0000FF, while 0x8000FF00 has the same colour and stays.
    Script::imageSwapColor(img, 0x00FF00, 0x0000FF);
    EXPECT_EQ(img->getPixel32(1, 0), 0xFF0000FFu);
    EXPECT_EQ(img->getPixel32(0, 0), 0x8000FF00u);
    EXPECT_EQ(img->getPixel32(4, 0), 0u);

    auto flip = picture(3, 2);
    // Two different marks in opposite corners show the direction of each flip. Horizontally x
    // becomes 2 - x, so (0, 0) goes to (2, 0) and (2, 1) to (0, 1).
    flip->setPixel32(0, 0, 0xFF111111);
    flip->setPixel32(2, 1, 0xFF222222);
    Script::flipImageHorizontal(flip);
    EXPECT_EQ(flip->getPixel32(2, 0), 0xFF111111u);
    EXPECT_EQ(flip->getPixel32(0, 1), 0xFF222222u);
    // Applied to the flipped picture: y becomes 1 - y, so after both flips the two marks have
    // changed places.
    Script::flipImageVertical(flip);
    EXPECT_EQ(flip->getPixel32(2, 1), 0xFF111111u);
    EXPECT_EQ(flip->getPixel32(0, 0), 0xFF222222u);
    // Still two marked pixels, so neither flip left a copy behind at the old place.
    EXPECT_EQ(marked(*flip).size(), 2u);

    Script::clearImage(img);
    EXPECT_TRUE(marked(*img).empty());
}

TEST_F(ScriptImages, SubImagesAndDrawingAtScaleThree)
{
    Engine::SCALE = 3;
    auto src = picture(9, 9);
    // The marks sit on the first and last pixel of the wanted area: game position 1 and size 2 at
    // scale 3 cover the pixels 3 to 8.
    src->setPixel32(3, 3, 0xFFAA0000);
    src->setPixel32(8, 8, 0xFF00AA00);
    auto sub = Script::getSubImage(src, 1, 1, 2, 2); // (3, 3) 6 x 6
    ASSERT_EQ(sub->width(), 6);
    EXPECT_EQ(sub->getPixel32(0, 0), 0xFFAA0000u);
    EXPECT_EQ(sub->getPixel32(5, 5), 0xFF00AA00u);
    // Starting outside, no area or no picture: 1 x 1.
    for (auto bad : {Script::getSubImage(src, 3, 0, 1, 1), Script::getSubImage(src, 0, 0, 0, 1),
                     Script::getSubImage(nullptr, 0, 0, 1, 1), Script::getSubImage(src, 0, 0, 1e9, 1e9)})
        EXPECT_EQ(bad->width() * bad->height(), 1);

    // Normal drawing merges by alpha at int(x * S), once scaled.
    auto dst = picture(9, 9, 0xFF000000);
    auto dot = picture(1, 1, 0xFFFFFFFF);
    // Scaling applies to the position alone. The 1 x 1 source stays one pixel, so exactly (3, 6)
    // changes and no 3 x 3 block.
    Script::drawImageOnImage(dot, dst, 1, 2);
    EXPECT_EQ(marked(*dst, 0xFF000000), (std::vector<std::string>{"3,6"}));
    // A missing source or target is passed over quietly; an exception here would fail the test.
    Script::drawImageOnImage(nullptr, dst, 0, 0);
    Script::drawImageOnImage(dot, nullptr, 0, 0);
}

TEST_F(ScriptImages, MasksEraseOrRetainAlpha)
{
    Engine::SCALE = 3;
    // The mask is measured in real pixels, two of them here, although its position is given in
    // game units. Its alpha decides the effect: one pixel opaque, one about half.
    auto mask = picture(2, 1);
    mask->setPixel32(0, 0, 0xFF000000);
    mask->setPixel32(1, 0, 0x80000000);
    auto a = picture(6, 3, 0xFF336699);
    Script::clearImageUsingMask(a, mask, 1, 0); // at pixel (3, 0)
    // Only the alpha is erased. The colour 336699 stays in the pixel, so the expected value is not
    // plain 0.
    EXPECT_EQ(a->getPixel32(3, 0), 0x00336699u);
    // 255 * (1 - 128 / 255) is 127; the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(int(a->getPixel32(4, 0) >> 24), 127, 1);
    EXPECT_EQ(a->getPixel32(5, 0), 0xFF336699u);
    EXPECT_EQ(a->getPixel32(2, 0), 0xFF336699u);

    auto b = picture(6, 3, 0xFF336699);
    // Row 3 is just past the last row of a picture 3 high. The mask touches no pixel, and
    // retaining must then leave the picture as it is rather than erase it.
    Script::retainImageUsingMask(b, mask, 1, 1); // at pixel (3, 3): outside but for nothing
    EXPECT_EQ(marked(*b, 0xFF336699).size(), 0u);
    Script::retainImageUsingMask(b, mask, 0, 0);
    EXPECT_EQ(b->getPixel32(0, 0), 0xFF336699u);
    // Retaining multiplies the alphas: 255 * 128 / 255 is 128, or 0x80. The opaque mask pixel
    // before it keeps its target unchanged.
    EXPECT_EQ(b->getPixel32(1, 0), 0x80336699u);
}

TEST_F(ScriptImages, TextFormRoundTripsAndRefusesBadTexts)
{
    auto img = picture(2, 1);
    // All eight bytes differ, so a swapped channel or pixel order would change the text.
    img->setPixel32(0, 0, 0x01020304);
    img->setPixel32(1, 0, 0xFFFEFDFC);
    const std::string text = Script::imageToText(img);
    // The form is width, height, then the Base64 of four bytes per pixel with alpha first and blue
    // last, row by row.
    EXPECT_EQ(text, "2,1," + Script::toBase64(std::string("\x01\x02\x03\x04\xff\xfe\xfd\xfc", 8)));
    // Anything after a further comma is ignored, so a text with extra fields still loads.
    auto back = Script::imageFromText(text + ",ignored");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), img->pixels());

    fw::TraceCapture traces;
    // Eight bytes are right for 2 x 1 pixels. "3,1" needs twelve, and "-2,-1" also multiplies to
    // 2, so the signs need a check of their own. The product of the two huge sizes does not fit in
    // 32 bits.
    const std::string eight = Script::toBase64(std::string(8, 'x'));
    for (const std::string& bad : std::vector<std::string>{"", "2", "2,1", "2,1," + Script::toBase64("short"), "3,1," + eight,
                                  "-2,-1," + eight, "0,0,", "99999999,99999999," + eight, "x,y," + eight,
                                  "2,1," + eight + eight}) {
        // Emptied for each text, so that a message left by an earlier one cannot pass for this
        // one.
        traces.clear();
        EXPECT_EQ(Script::imageFromText(bad), nullptr) << bad;
        EXPECT_TRUE(traces.contains("imageFromText")) << bad;
    }
    // Reading a bad text gives null and a trace, but writing without a picture throws.
    EXPECT_THROW(Script::imageToText(nullptr), fw::ScriptError);
}

TEST_F(ScriptImages, AttachingPlacesOnceScaled)
{
    Engine::SCALE = 2;
    auto img = instance();
    Script::attachImageToHUD(img, 10, 5);
    EXPECT_EQ(img->parent(), engine->hudLayer.get());
    EXPECT_DOUBLE_EQ(img->x, 20);
    EXPECT_DOUBLE_EQ(img->y, 10);
    // Later moves use game units too: 3.3 * 2 = 6.6.
    Script::setXForImage(img, 3.3);
    EXPECT_DOUBLE_EQ(img->get_imgX(), 6.6);

    for (double scale : {1.0, 2.0}) {
        Engine::SCALE = scale;
        auto actor = makeActor();
        // The cached size is set by hand because the expected position is minus half of it: 32 / 2
        // = 16 and 16 / 2 = 8, before the scale.
        actor->cacheWidth = 32;
        actor->cacheHeight = 16;
        auto onActor = instance();
        Script::attachImageToActor(onActor, actor, 0, 0, 2);
        // The actor's size counts times the scale twice: -16, -8 at scale 1; -64, -32 at scale 2.
        EXPECT_DOUBLE_EQ(onActor->get_imgX(), -16 * scale * scale);
        EXPECT_DOUBLE_EQ(onActor->get_imgY(), -8 * scale * scale);
        EXPECT_EQ(actor->getChildIndex(onActor.get()), 0);
        // The actor keeps its attached images in a list besides its children. Removing an image
        // has to update both, or the list would still hold an image without a parent.
        ASSERT_EQ(actor->attachedImages->size(), 1u);
        Script::removeImage(onActor);
        EXPECT_EQ(onActor->parent(), nullptr);
        EXPECT_EQ(actor->attachedImages->size(), 0u);
    }

    // Clearing the filters leaves an empty list; a missing image is ignored.
    auto filtered = instance();
    filtered->filters = fw::newArray({fw::Dynamic(1)});
    Script::clearFiltersForImage(filtered);
    ASSERT_TRUE(filtered->filters);
    EXPECT_TRUE(filtered->filters->empty());
    // Read by name, the field must still be an array and not null, so scripts can go on using it.
    EXPECT_TRUE(fw::getField(filtered, "filters").isArray());
    Script::clearFiltersForImage(nullptr);

    // A missing image does nothing; a missing actor, layer or parent throws.
    Script::attachImageToActor(nullptr, nullptr, 0, 0);
    Script::attachImageToHUD(nullptr, 0, 0);
    EXPECT_THROW(Script::attachImageToActor(instance(), nullptr, 0, 0), fw::ScriptError);
    EXPECT_THROW(Script::attachImageToLayer(instance(), 1, "no such layer", 0, 0), fw::ScriptError);
    // A new instance has not been attached to anything, so there is no parent to remove it from.
    EXPECT_THROW(Script::removeImage(instance()), fw::ScriptError);
    EXPECT_THROW(Script::getImageForActor(nullptr), fw::ScriptError);
    EXPECT_THROW(Script::fadeImageTo(nullptr, 0), fw::ScriptError);
}

TEST_F(ScriptImages, OrderOfImages)
{
    auto a = instance(), b = instance(), c = instance();
    // -1 stands for an image that has no parent.
    EXPECT_EQ(Script::getOrderForImage(a), -1);
    // Attached in turn, a, b and c get the orders 0, 1 and 2; the steps below build on each other
    // from there.
    for (auto& i : {a, b, c}) Script::attachImageToHUD(i, 0, 0);
    EXPECT_EQ(Script::getOrderForImage(c), 2);
    Script::setOrderForImage(a, 3); // the child count: nothing
    EXPECT_EQ(Script::getOrderForImage(a), 0);
    // The order is now b, c, a. One step back gives b, a, c, and sending a to the back restores a,
    // b, c.
    Script::bringImagetoFront(a);
    EXPECT_EQ(Script::getOrderForImage(a), 2);
    Script::bringImageBack(a);
    EXPECT_EQ(Script::getOrderForImage(a), 1);
    Script::bringImageToBack(a);
    EXPECT_EQ(Script::getOrderForImage(a), 0);
    Script::bringImageBack(a); // already at the back
    EXPECT_EQ(Script::getOrderForImage(a), 0);
    // Swaps b with the image above it, giving a, c, b.
    Script::bringImageForward(b);
    EXPECT_EQ(Script::getOrderForImage(b), 2);
    // A null image by name also gives -1 instead of throwing.
    EXPECT_EQ(byName("getOrderForImage", {fw::Dynamic()}).toInt(), -1);
}

TEST_F(ScriptImages, TweensReachTheirTargets)
{
    Engine::SCALE = 2;
    auto img = instance();
    // A start other than 0 tells turning by an angle from turning to it: 30 + 90 = 120.
    img->rotation = 30;
    Script::spinImageBy(img, 90, 0);
    Script::moveImageTo(img, 1.3, 0, 0);
    Script::fadeImageTo(img, 0.25, 0);
    // By name the vertical scale can be left null; the image must then end with scaleY 1 while
    // scaleX goes to 3.
    byName("growImageTo", {fw::Conv<std::shared_ptr<BitmapWrapper>>::to(img), 3, fw::Dynamic(), 0});
    // With duration 0, one update is enough to bring the tweens to their ends.
    fw::Actuate::update();
    EXPECT_DOUBLE_EQ(img->rotation, 120);
    EXPECT_DOUBLE_EQ(img->get_imgX(), 2.6);
    // imgX and x are checked apart, since the tweened position must also reach the displayed one.
    EXPECT_DOUBLE_EQ(img->x, 2.6);
    EXPECT_DOUBLE_EQ(img->alpha, 0.25);
    EXPECT_DOUBLE_EQ(img->scaleX, 3);
    EXPECT_DOUBLE_EQ(img->scaleY, 1);
    // Starts from where the first tween ended: 2.6 + 1 * 2 = 4.6 across, and 0 + 2 = 2 down.
    Script::moveImageBy(img, 1, 1, 0);
    fw::Actuate::update();
    EXPECT_DOUBLE_EQ(img->get_imgX(), 4.6);
    EXPECT_DOUBLE_EQ(img->get_imgY(), 2);
}

TEST(DisplayScriptImages, ResizeAndBlendedDrawingApplyTheScaleOnce)
{
    // Filled inside the callback and checked after the run, when the cleanup is done.
    Image resized, dst, text;
    fw::WindowConfig c;
    c.width = 32;
    c.height = 32;
    c.maxFrames = 1;
    // Starts as true, so if the callback is not reached the test is skipped instead of reading
    // empty pictures.
    bool headless = true;
    ::testing::internal::CaptureStderr();
    fw::Application::run(c, [&] {
        headless = fw::Application::isHeadless();
        if (headless) return;
        Engine::SCALE = 3;
        // 2 and 3 are factors, not sizes: 2 * 2 = 4 wide and 1 * 3 = 3 high. The engine scale of 3
        // must not enter.
        resized = Script::resizeImage(picture(2, 1, 0xFFFF0000), 2, 3, false);
        // Large enough to contain (9, 18), where the blended dot is expected.
        dst = picture(24, 24, 0xFF000000);
        Script::drawImageOnImage(picture(1, 1, 0xFF00FF00), dst, 1, 2, fw::BlendMode::ADD);
        // Has to come before the fetch of "default" below, which looks among the stored fonts.
        fonts::DefaultFontGenerator::generateAndStoreDefaultFont();
        auto font = std::make_shared<Font>(1, 0, "Default", true);
        font->font = fonts::BitmapFont::fetch("default");
        text = picture(12, 12);
        Script::drawTextOnImage(text, "I", 1, 1, font);
    });
    fonts::BitmapFont::_storedFonts.clear();
    ::testing::internal::GetCapturedStderr();
    // This test has no fixture, so it resets the statics itself, and does so before GTEST_SKIP,
    // which returns at once.
    Engine::resetStatics();
    if (headless) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->width(), 4);
    EXPECT_EQ(resized->height(), 3);
    EXPECT_EQ(resized->getPixel32(3, 2), 0xFFFF0000u);
    // With a blend mode other than NORMAL the position (3, 6) is scaled a second time.
    EXPECT_EQ(marked(*dst, 0xFF000000), (std::vector<std::string>{"9,18"}));
    // The glyph's top bar "###" starts at (3, 3); nothing above or left of it.
    ASSERT_TRUE(text);
    EXPECT_FALSE(fonts::BitmapFont::skipFlags);
    EXPECT_EQ(text->getPixel32(3, 3) >> 24, 0xFFu);
    EXPECT_EQ(text->getPixel32(5, 3) >> 24, 0xFFu);
    // Row 2 and column 2 border the start at (3, 3), so a glyph drawn a pixel too early would show
    // here.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(text->getPixel32(i, 2), 0u) << i;
        EXPECT_EQ(text->getPixel32(2, i), 0u) << i;
    }
}
