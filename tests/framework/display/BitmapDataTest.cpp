#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/display/BitmapData.h"
#include "framework/render/DrawList.h"
#include "framework/rt/Trace.h"

using fw::BitmapData;

namespace {
// A file in the temporary folder, by name.
std::string tempFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// A 3 x 2 transparent picture with one half-transparent green pixel at
// (2, 1), saved as a PNG in the temporary folder: its path.
std::string savedPicture(const char* name)
{
    const std::string path = tempFile(name);
    BitmapData b(3, 2, true, 0x00000000);
    b.setPixel32(2, 1, 0x7F00FF00);
    EXPECT_TRUE(b.savePNG(path)) << BitmapData::lastError();
    return path;
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST(BitmapData, PixelsFillAndOpaquePictures)
{
    BitmapData t(4, 3, true, 0x00000000);
    t.setPixel32(1, 2, 0x80FF0000);
    EXPECT_EQ(t.getPixel32(1, 2), 0x80FF0000u);
    EXPECT_EQ(t.getPixel32(4, 0), 0u); // outside
    t.setPixel32(-1, 0, 0xFFFFFFFF);    // ignored
    const uint64_t v = t.version();
    t.fillRect({2, 1, 100, 100}, 0xFF00FF00); // clipped to the picture
    EXPECT_GT(t.version(), v);
    EXPECT_EQ(t.getPixel32(3, 2), 0xFF00FF00u);
    EXPECT_EQ(t.getPixel32(1, 1), 0u);

    BitmapData o(2, 2, false, 0x00123456); // opaque: alpha forced
    EXPECT_EQ(o.getPixel32(0, 0), 0xFF123456u);
    o.setPixel32(1, 1, 0x00ABCDEF);
    EXPECT_EQ(o.getPixel32(1, 1), 0xFFABCDEFu);

    EXPECT_EQ(BitmapData(-3, 5).width(), 0);
    EXPECT_THROW(BitmapData(100000, 100000), fw::ScriptError); // security check
}

TEST(BitmapData, CopyPixelsClipsAndBlends)
{
    BitmapData src(4, 4, true, 0xFFFF0000);
    src.setPixel32(0, 0, 0x800000FF); // half-transparent blue
    BitmapData dst(4, 4, true, 0xFF00FF00);

    // Source rectangle partly outside both pictures: only the overlap moves.
    dst.copyPixels(src, {-1, -1, 3, 3}, {2, 2});
    EXPECT_EQ(dst.getPixel32(3, 3), 0x800000FFu); // src (0, 0) replaces
    EXPECT_EQ(dst.getPixel32(2, 2), 0xFF00FF00u); // src (-1, -1) does not exist
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFF00FF00u);

    dst.copyPixels(src, {0, 0, 1, 1}, {0, 0}, true); // blended over green
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF007F80u);

    BitmapData empty(2, 2, true, 0);
    empty.copyPixels(src, {0, 0, 1, 1}, {0, 0}, true); // over nothing: the source itself
    EXPECT_EQ(empty.getPixel32(0, 0), 0x800000FFu);

    // With an alpha picture: the source's alpha times the alpha picture's,
    // whose pixel at alphaPoint goes with the rectangle's corner; 0 outside it.
    BitmapData mask(2, 1, true, 0x80000000);
    mask.setPixel32(1, 0, 0xFF000000);
    BitmapData masked(3, 1, true, 0);
    masked.copyPixels(src, {1, 1, 3, 1}, {0, 0}, &mask, {0, 0});
    EXPECT_EQ(masked.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(masked.getPixel32(1, 0), 0xFFFF0000u);
    EXPECT_EQ(masked.getPixel32(2, 0), 0x00FF0000u);
    masked.copyPixels(src, {0, 0, 1, 1}, {2, 0}, &mask, {1, 0}, true); // blended by the combined alpha
    EXPECT_EQ(masked.getPixel32(2, 0), 0x800000FFu);
    masked.copyPixels(src, {1, 1, 1, 1}, {0, 0}, nullptr, {}, false); // no alpha picture: as before
    EXPECT_EQ(masked.getPixel32(0, 0), 0xFFFF0000u);

    // Overlapping copy within one picture reads the old pixels.
    BitmapData row(4, 1, true, 0);
    for (int i = 0; i < 4; ++i) row.setPixel32(i, 0, 0xFF000000u | uint32_t(i));
    row.copyPixels(row, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(row.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(row.getPixel32(3, 0), 0xFF000002u);
}

TEST(BitmapData, PngRoundTripAndBadInput)
{
    const auto path = tempFile("fw_bitmapdata_test.png");
    BitmapData b(3, 2, true, 0x00000000);
    b.setPixel32(0, 0, 0xFFFF0000);
    b.setPixel32(2, 1, 0x7F00FF00);
    ASSERT_TRUE(b.savePNG(path)) << BitmapData::lastError();
    auto back = BitmapData::fromFile(path);
    ASSERT_TRUE(back) << BitmapData::lastError();
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->pixels(), b.pixels());
    std::filesystem::remove(path);

    EXPECT_EQ(BitmapData::fromFile("/no/such/picture.png"), nullptr);
    EXPECT_NE(BitmapData::lastError().find("/no/such/picture.png"), std::string::npos);
    EXPECT_EQ(BitmapData::fromBytes({1, 2, 3, 4, 5}), nullptr);
    EXPECT_FALSE(BitmapData::lastError().empty());
    EXPECT_EQ(BitmapData::fromBytes({}), nullptr);
    EXPECT_FALSE(BitmapData(2, 2).savePNG("/no/such/folder/x.png"));
}

// Once a texture holds a picture read from a file, its pixels can be
// freed: they come back from the file when asked for, and stay then. A
// picture changed since its file, or made in memory, keeps its pixels, and
// a file gone meanwhile leaves a transparent picture of the same size with
// a trace naming it, never a crash.
TEST(BitmapData, PixelsReleasedOnlyWhereTheirFileHoldsThem)
{
    const auto path = savedPicture("fw_bitmapdata_release.png");

    auto read = BitmapData::fromFile(path);
    ASSERT_TRUE(read);
    const uint64_t version = read->version();
    read->releasePixels();
    EXPECT_TRUE(read->pixelsReleased());
    EXPECT_EQ(read->getPixel32(2, 1), 0x7F00FF00u); // read again
    EXPECT_FALSE(read->pixelsReleased());
    EXPECT_EQ(read->version(), version); // the texture is still right
    read->releasePixels(); // asked for once: kept from now on
    EXPECT_FALSE(read->pixelsReleased());

    auto changed = BitmapData::fromFile(path);
    changed->releasePixels();
    changed->setPixel32(0, 0, 0xFF0000FF); // read again, then changed
    EXPECT_EQ(changed->getPixel32(2, 1), 0x7F00FF00u);
    changed->releasePixels();
    EXPECT_FALSE(changed->pixelsReleased());
    EXPECT_EQ(changed->getPixel32(0, 0), 0xFF0000FFu);

    BitmapData made(2, 2);
    made.releasePixels();
    EXPECT_FALSE(made.pixelsReleased());

    auto gone = BitmapData::fromFile(path);
    gone->releasePixels();
    std::filesystem::remove(path);
    fw::TraceCapture trace;
    EXPECT_EQ(gone->pixels().size(), 6u);
    EXPECT_EQ(gone->getPixel32(2, 1), 0u);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find(path), std::string::npos);
}

// A picture read when drawn knows its size from the file's header and holds
// no pixels until it is drawn or its pixels are asked for; once read, a
// texture can still take them. A file broken past its header gives a
// transparent picture and a trace naming it; a missing or unreadable file
// gives none, as fromFile does.
TEST(BitmapData, APictureReadWhenDrawnHoldsNoPixelsBefore)
{
    const auto path = savedPicture("fw_bitmapdata_when_drawn.png");

    auto drawn = BitmapData::fromFileWhenDrawn(path);
    ASSERT_TRUE(drawn) << BitmapData::lastError();
    EXPECT_EQ(drawn->width(), 3);
    EXPECT_EQ(drawn->height(), 2);
    EXPECT_FALSE(drawn->pixelsRead());
    fw::DrawList list;
    list.setTexture(drawn);
    EXPECT_TRUE(drawn->pixelsRead());
    EXPECT_FALSE(drawn->pixelsReleased());
    drawn->releasePixels(); // a texture took them: they may go
    EXPECT_TRUE(drawn->pixelsReleased());
    EXPECT_EQ(drawn->getPixel32(2, 1), 0x7F00FF00u);

    auto asked = BitmapData::fromFileWhenDrawn(path);
    EXPECT_EQ(asked->getPixel32(2, 1), 0x7F00FF00u);
    EXPECT_TRUE(asked->pixelsRead());

    const std::string png = fileBytes(path);
    const auto broken = tempFile("fw_bitmapdata_broken.png");
    std::ofstream(broken, std::ios::binary) << png.substr(0, 40); // the header, then nothing
    auto cut = BitmapData::fromFileWhenDrawn(broken);
    ASSERT_TRUE(cut);
    fw::TraceCapture trace;
    EXPECT_EQ(cut->pixels().size(), 6u);
    EXPECT_EQ(cut->getPixel32(2, 1), 0u);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find(broken), std::string::npos);

    std::ofstream(broken, std::ios::binary) << "not a picture";
    EXPECT_FALSE(BitmapData::fromFileWhenDrawn(broken));
    EXPECT_NE(BitmapData::lastError().find(broken), std::string::npos);
    std::filesystem::remove(broken);
    std::filesystem::remove(path);
    EXPECT_FALSE(BitmapData::fromFileWhenDrawn(path));
    EXPECT_NE(BitmapData::lastError().find(path), std::string::npos);
}

// A PNG states its size in its first chunk: a picture too large is refused
// from that, naming the file, before a byte is decoded (a decode would take
// a gigabyte for the 75 bytes below).
TEST(BitmapData, PicturesDeclaredTooLargeAreRefusedBeforeDecoding)
{
    const auto path = tempFile("fw_bitmapdata_large.png");
    ASSERT_TRUE(BitmapData(8, 8).savePNG(path));
    const std::string png = fileBytes(path);
    const auto declaring = [&](uint32_t w, uint32_t h) {
        std::string bytes = png.substr(0, 75);
        for (int i = 0; i < 4; ++i) {
            bytes[size_t(16 + i)] = char(w >> (24 - 8 * i));
            bytes[size_t(20 + i)] = char(h >> (24 - 8 * i));
        }
        return bytes;
    };
    struct Case {
        uint32_t w, h;
    } tooLarge[] = {{16000, 16000}, {16385, 1}, {1, 0xFFFFFFFF}, {8193, 8192}};
    for (const Case& c : tooLarge) {
        const std::string bytes = declaring(c.w, c.h);
        const std::string says = "is too large: it declares " + std::to_string(c.w) + " x " + std::to_string(c.h);
        EXPECT_EQ(BitmapData::fromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end())), nullptr);
        EXPECT_NE(BitmapData::lastError().find("The picture in memory " + says), std::string::npos) << BitmapData::lastError();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(BitmapData::fromFile(path), nullptr);
        EXPECT_NE(BitmapData::lastError().find("The picture \"" + path + "\" " + says), std::string::npos)
            << BitmapData::lastError();
        EXPECT_EQ(BitmapData::fromFileWhenDrawn(path), nullptr);
        EXPECT_NE(BitmapData::lastError().find("The picture \"" + path + "\" " + says), std::string::npos)
            << BitmapData::lastError();
    }
    // A size that fits is decoded, and cut short, fails as a damaged picture.
    const std::string small = declaring(100, 100);
    EXPECT_EQ(BitmapData::fromBytes(std::vector<uint8_t>(small.begin(), small.end())), nullptr);
    EXPECT_NE(BitmapData::lastError().find("Could not read the picture in memory"), std::string::npos)
        << BitmapData::lastError();
    std::filesystem::remove(path);
}

TEST(BitmapData, CloneIsAnIndependentCopy)
{
    BitmapData opaque(3, 2, false, 0x00112233);
    opaque.setPixel32(2, 1, 0x80445566);
    auto copy = opaque.clone();
    EXPECT_EQ(copy->width(), 3);
    EXPECT_FALSE(copy->transparent());
    EXPECT_EQ(copy->pixels(), opaque.pixels());
    copy->setPixel32(0, 0, 0);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF112233u);
    EXPECT_EQ(copy->getPixel32(0, 0), 0xFF000000u); // still opaque
}
