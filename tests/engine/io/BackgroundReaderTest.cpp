/*
 * Feeds inline XML elements to a BackgroundReader and checks which background class comes back and
 * with which values. The read helper parses the text and passes it on with a fixed ID, atlas ID
 * and name, and each test then downcasts the returned Resource, so a wrong class shows up as null.
 * Faults are compared as text through errorOf.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "engine/io/BackgroundReader.h"
#include "engine/models/ColorBackground.h"
#include "engine/models/GradientBackground.h"
#include "engine/models/ScrollingBackground.h"

using namespace brisane;

namespace {

class BackgroundReaderTest : public brisane::test::GameDataTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first: its reset clears the game model that useModel installs.
        GameDataTest::SetUp();
        useModel(brisane::test::kGameXml);
    }
    static std::shared_ptr<Resource> read(const std::string& xml, const char* type = "background")
    {
        return BackgroundReader().read(7, 2, type, "Sky", XmlAccess::parse(xml, "r.xml"));
    }
};

} // namespace

TEST_F(BackgroundReaderTest, ColourBackgrounds)
{
    // 255, 128, 0 packs to 0xFFFF8000, with alpha 0xFF on top. A channel of -1 gives TRANSPARENT
    // instead, and white loses its alpha byte while black keeps it.
    const std::tuple<const char*, int32_t> cases[] = {
        {R"(red="255" green="128" blue="0")", int32_t(0xFFFF8000u)},
        {R"(red="255" green="-1" blue="0")", ColorBackground::TRANSPARENT},
        {R"(red="255" green="255" blue="255")", 0xFFFFFF}, // white from the reader is WHITE
        {R"(red="0" green="0" blue="0")", int32_t(0xFF000000u)}};
    for (auto [attributes, color] : cases) {
        auto bg = std::dynamic_pointer_cast<ColorBackground>(read(std::string("<color-bg ") + attributes + "/>", "color-bg"));
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->bgColor, color) << attributes;
        // The helper passes ID 7, atlas 2 and "Sky", but a colour background keeps its own fixed
        // values.
        EXPECT_EQ(bg->ID, 0);
        EXPECT_EQ(bg->atlasID, -1);
        EXPECT_EQ(bg->name, "Color Background");
    }
    auto grad = std::dynamic_pointer_cast<GradientBackground>(
        read(R"(<grad-bg r1="1" g1="2" b1="3" r2="255" g2="0" b2="0"/>)", "grad-bg"));
    ASSERT_NE(grad, nullptr);
    EXPECT_EQ(grad->topColor, int32_t(0xFF010203u));
    EXPECT_EQ(grad->bottomColor, int32_t(0xFFFF0000u));
    EXPECT_EQ(errorOf([] { read(R"(<color-bg red="1" green="2"/>)", "color-bg"); }), "color-bg is missing attribute blue");
}

TEST_F(BackgroundReaderTest, ImageAndScrollingBackgrounds)
{
    auto image = std::dynamic_pointer_cast<ImageBackground>(
        read(R"(<background dx="0" dy="0" xpf="0.5" ypf="1" numframes="3" durations="100,100" repeats="true"/>)"));
    ASSERT_NE(image, nullptr);
    // With dx and dy both 0 the result is a plain image; below, a dy of 0.5 alone makes it scroll.
    EXPECT_EQ(std::dynamic_pointer_cast<ScrollingBackground>(std::static_pointer_cast<Resource>(image)), nullptr);
    // Two durations stay two, although numframes is 3.
    EXPECT_EQ(image->durations, (std::vector<int>{100, 100}));
    EXPECT_EQ(image->parallaxX, 0.5);
    EXPECT_TRUE(image->repeats);
    EXPECT_FALSE(image->repeated);

    auto one = std::dynamic_pointer_cast<ImageBackground>(
        read(R"(<background dx="0" dy="0" xpf="0" ypf="0" numframes="0" durations="5,5" repeats="True"/>)"));
    // With numframes 0 the listed durations are dropped, and "True" does not count as true.
    EXPECT_TRUE(one->durations.empty());
    EXPECT_FALSE(one->repeats);
    auto empty = std::dynamic_pointer_cast<ImageBackground>(
        read(R"(<background dx="0" dy="0" xpf="0" ypf="0" numframes="1" durations="" repeats="false"/>)"));
    EXPECT_EQ(empty->durations, std::vector<int>{0});

    auto scrolling = std::dynamic_pointer_cast<ScrollingBackground>(
        read(R"(<background dx="0" dy="0.5" xpf="0" ypf="0" numframes="0" repeats="false"/>)"));
    ASSERT_NE(scrolling, nullptr);
    EXPECT_EQ(scrolling->yVelocity, 0.5);
    // A missing durations attribute is an error only with frames: the scrolling case above has 0
    // frames and reads without it.
    EXPECT_EQ(errorOf([] { read(R"(<background dx="0" dy="0" xpf="0" ypf="0" numframes="2" repeats="false"/>)"); }),
              "background is missing attribute durations");
}
