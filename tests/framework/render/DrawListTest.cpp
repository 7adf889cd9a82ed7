#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/display/BitmapData.h"
#include "framework/render/DrawList.h"

namespace {
// Plays a frame described by letters: 'q' a quad, 't' a triangle appended with its own
// indices (as shapes do), 'x' a texture change (a new command).
void play(fw::DrawList& list, const std::string& ops)
{
    list.clear();
    auto texture = std::make_shared<fw::BitmapData>(1, 1);
    bool textured = false;
    float at = 0;
    for (char op : ops) {
        if (op == 'q') list.addQuad(fw::Matrix{1, 0, 0, 1, at, 0}, fw::Rect{0, 0, 2, 2}, 0, 0, 1, 1, 0xFFFFFFFFu);
        if (op == 'x') list.setTexture((textured = !textured) ? texture : nullptr);
        if (op == 't') {
            auto s = list.append(3, 3);
            for (uint32_t i = 0; i < 3; ++i) {
                s.vertices[i] = {at, float(i), 0, 0, 0xFF000000u};
                s.indices[i] = s.base + 2 - i;
            }
        }
        at += 1;
    }
}
} // namespace

// Indices kept from earlier frames are reused only where they are right: every frame
// matches the same frame built in a fresh list.
TEST(DrawList, ReusedIndicesMatchAFreshList)
{
    const std::vector<std::string> frames = {"qqqq", "qq", "qqqqqq", "qtqq", "qqqq", "tqqq", "qqqqq",
                                             "qqxqq", "qqtq", "qqqqqq", "", "qqqqqqq"};
    fw::DrawList reused;
    for (const std::string& f : frames) {
        play(reused, f);
        fw::DrawList fresh;
        play(fresh, f);
        const auto a = reused.indices(), b = fresh.indices();
        EXPECT_EQ(std::vector<uint32_t>(a.begin(), a.end()), std::vector<uint32_t>(b.begin(), b.end())) << "frame " << f;
        ASSERT_EQ(reused.commands().size(), fresh.commands().size()) << "frame " << f;
        for (size_t i = 0; i < fresh.commands().size(); ++i)
            EXPECT_EQ(reused.commands()[i].indexCount, fresh.commands()[i].indexCount) << "frame " << f;
    }
    play(reused, "qq");
    const auto k = reused.indices();
    EXPECT_EQ(std::vector<uint32_t>(k.begin(), k.end()), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
}
