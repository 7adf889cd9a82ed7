/*
 * Checks base64 and the "~x" escape form of non-ASCII text against fixed tables. Well-formed
 * base64 is run in both directions, malformed text only through decoding, and decoded results are
 * compared as byte vectors built by one shared helper.
 */
#include <gtest/gtest.h>

#include "engine/utils/Encodings.h"

using brisane::Encodings;

namespace {
// Takes a view with its own length, so a std::string holding a zero byte is converted whole
// instead of stopping there.
std::vector<uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }
} // namespace

TEST(EncodingsTest, Base64RoundTrips)
{
    struct Case {
        std::string raw, encoded;
    } cases[] = {
        {"", ""},
        {"M", "TQ=="},
        {"Ma", "TWE="},
        {"Man", "TWFu"},
        {"any carnal pleasure.", "YW55IGNhcm5hbCBwbGVhc3VyZS4="},
        {std::string("\x00\xff\xfe\x80", 4), "AP/+gA=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encodings::toBase64(bytes(c.raw)), c.encoded) << c.raw;
        EXPECT_EQ(Encodings::fromBase64(c.encoded), bytes(c.raw)) << c.encoded;
    }
    // 256 is 85 groups of three plus one byte, so this also ends in a padded group.
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[size_t(i)] = uint8_t(i);
    EXPECT_EQ(Encodings::fromBase64(Encodings::toBase64(all)), all);
}

TEST(EncodingsTest, Base64BadTextGivesBytesNotErrors)
{
    EXPECT_EQ(Encodings::fromBase64("TW@Fu"), bytes("Man")); // stray character skipped
    EXPECT_EQ(Encodings::fromBase64("T"), bytes(""));         // lone character: no byte
    EXPECT_EQ(Encodings::fromBase64("=="), bytes(""));
    EXPECT_EQ(Encodings::fromBase64("TQ=x"), bytes("M")); // second-to-last "=": two stripped
}

TEST(EncodingsTest, PseudoUnicode)
{
    // Worked case: C3 A9 gives 3 * 64 + 0x29 = 0xE9, padded to four hex digits; the cut-short E2
    // 82 gives 2 * 64 + 2 = 0x82.
    struct Case {
        std::string in, want;
    } cases[] = {
        {"plain ASCII ~ text", "plain ASCII ~ text"},
        {"caf\xc3\xa9!", "caf~x00E9!"},
        {"\xe2\x82\xac", "~x20AC"},
        {"a\xf0\x9f\x98\x80z", "a~x1F600z"},           // four bytes
        {"\xc3\xa9\xe2\x82\xac", "~x00E9~x20AC"},      // one run, two sequences
        {"x\xe2\x82", "x~x0082"},                       // cut short: decoded from what is there
        {"\xff", "~x003F"}, // a lone lead byte keeps its low six bits
    };
    for (const auto& c : cases) EXPECT_EQ(Encodings::convertToPseudoUnicode(c.in), c.want) << c.in;
}
