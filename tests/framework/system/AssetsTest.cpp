/*
 * Checks the lookups of Assets against a small fake library registered as the default one. A
 * lookup needs the library, then an entry of the right type, then readable content; failing at one
 * of these gives an empty result and a trace line, while success traces nothing. The last test
 * covers the mapping between asset types and their names.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/display/BitmapData.h"
#include "framework/rt/Trace.h"
#include "framework/system/Assets.h"

using fw::Assets;
using fw::AssetType;

namespace {
// A library holding "a.txt" as TEXT (readable) and "lost.txt" as TEXT whose file is gone.
struct FakeLibrary : fw::AssetLibrary {
    bool exists(const std::string& id, std::optional<AssetType> type) const override
    {
        // Without a type either id matches; with one it must be TEXT, so asking for a.txt as an
        // image fails although the id is known.
        return (id == "a.txt" || id == "lost.txt") && (!type || *type == AssetType::TEXT);
    }
    std::optional<std::string> getPath(const std::string& id) const override { return "files/" + id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string& id) const override
    {
        if (id == "a.txt") return std::string("hello");
        // lost.txt counts as existing yet gives no text, which separates an unreadable asset from
        // an unknown one.
        return std::nullopt;
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string&) const override { return nullptr; }
    std::vector<std::string> list(std::optional<AssetType>) const override { return {"a.txt", "lost.txt"}; }
};

struct AssetsTest : testing::Test {
    // Registered libraries outlive a test, so they are cleared to keep one test from leaking into
    // the next.
    void TearDown() override { Assets::reset(); }
};
} // namespace

TEST_F(AssetsTest, LookupsGoThroughTheDefaultLibrary)
{
    {
        fw::TraceCapture traces;
        EXPECT_EQ(Assets::getText("a.txt"), std::nullopt);
        EXPECT_TRUE(traces.contains("[Assets] There is no asset library named \"default\""));
    }
    Assets::registerLibrary("default", std::make_shared<FakeLibrary>());
    fw::TraceCapture traces;
    EXPECT_EQ(Assets::getText("a.txt"), "hello");
    EXPECT_TRUE(Assets::exists("a.txt"));
    EXPECT_FALSE(Assets::exists("a.txt", AssetType::IMAGE));
    EXPECT_EQ(Assets::getPath("a.txt"), "files/a.txt");
    EXPECT_TRUE(traces.lines().empty());

    struct Case {
        std::function<bool()> lookup;
        const char* trace;
    };
    const Case cases[] = {
        {[] { return !Assets::getText("b.txt"); }, "[Assets] There is no TEXT asset with an ID of \"b.txt\""},
        {[] { return !Assets::getBitmapData("a.txt"); }, "[Assets] There is no IMAGE asset with an ID of \"a.txt\""},
        {[] { return !Assets::getBytes("b.bin"); }, "[Assets] There is no BINARY asset with an ID of \"b.bin\""},
        {[] { return !Assets::getPath("b"); }, "[Assets] There is no asset with an ID of \"b\""},
        {[] { return !Assets::getText("lost.txt"); }, "[Assets] Could not read TEXT asset \"lost.txt\" from \"files/lost.txt\""},
    };
    for (const auto& c : cases) {
        // Emptied for every row so that the size check proves exactly one trace per failed lookup.
        traces.clear();
        EXPECT_TRUE(c.lookup()) << c.trace;
        ASSERT_EQ(traces.lines().size(), 1u) << c.trace;
        EXPECT_EQ(traces.lines()[0].rfind("Assets:", 0), 0u);
        EXPECT_NE(traces.lines()[0].find(c.trace), std::string::npos) << traces.lines()[0];
    }
}

TEST(AssetType, NamesRoundTrip)
{
    for (auto t : {AssetType::BINARY, AssetType::FONT, AssetType::IMAGE, AssetType::MOVIE_CLIP, AssetType::MUSIC,
                   AssetType::SOUND, AssetType::TEMPLATE, AssetType::TEXT})
        EXPECT_EQ(fw::assetTypeFromName(fw::assetTypeName(t)), t);
    // Names are matched with case, so the lower-case form is refused.
    EXPECT_EQ(fw::assetTypeFromName("text"), std::nullopt);
    EXPECT_EQ(fw::assetTypeFromName(""), std::nullopt);
}
