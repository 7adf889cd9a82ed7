/*
 * Checks how XmlAccess parses and walks a document, and how it turns attribute texts into numbers.
 * The first tests look up names, attributes and children: a missing item raises ScriptError, a
 * text that does not parse raises DataFileError. The later ones mostly run the static converters
 * over tables of text and expected value, where a malformed number gives a fallback value instead
 * of an error. The physics test joins both sides, reading numbers from an element and tracing
 * those it rejects.
 */
#include <optional>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/io/DataFileError.h"
#include "engine/io/XmlAccess.h"
#include "framework/rt/ScriptError.h"
#include "framework/rt/Trace.h"

using brisane::DataFileError;
using brisane::XmlAccess;

TEST(XmlAccess, MissingItemsRaiseTheTextErrors)
{
    XmlAccess e = XmlAccess::parse(R"(<actor id="3"><snippets/></actor>)", "r.xml");
    EXPECT_EQ(e.name(), "actor");
    EXPECT_EQ(e.att("id"), "3");
    EXPECT_TRUE(e.hasNode("snippets"));
    try {
        e.att("gid");
        // Without this, the test would pass when att() returns instead of throwing.
        FAIL();
    } catch (const fw::ScriptError& err) {
        EXPECT_STREQ(err.what(), "actor is missing attribute gid");
    }
    try {
        e.node("shapes");
        FAIL();
    } catch (const fw::ScriptError& err) {
        EXPECT_STREQ(err.what(), "actor is missing element shapes");
    }
}

TEST(XmlAccess, ValuesReadInOneWalkAreTheFirstOfTheirName)
{
    XmlAccess e = XmlAccess::parse(R"(<actor aid="4" x="1" a="9" x="2" c=""/>)", "r.xml");
    // The order differs from that in the element, a is a prefix of aid, and sx ends in x, so
    // matching by position or by part of a name would fail.
    static constexpr const char* names[] = {"aid", "a", "x", "sx", "c"};
    // Left uninitialised, since values() must write each slot, with null for a name the element
    // lacks.
    const char* at[5];
    e.values(names, at);
    EXPECT_STREQ(at[0], "4");
    EXPECT_STREQ(at[1], "9");
    EXPECT_STREQ(at[2], "1");
    EXPECT_STREQ(e.value("x"), "1");
    EXPECT_EQ(at[3], nullptr);
    EXPECT_STREQ(at[4], "");
    // An empty attribute counts as present: c gives a pointer to an empty text, and null alone
    // means missing.
    EXPECT_EQ(e.required(at[4], "c"), "");
    try {
        e.required(at[3], "sx");
        FAIL();
    } catch (const fw::ScriptError& err) {
        EXPECT_STREQ(err.what(), "actor is missing attribute sx");
    }
}

TEST(XmlAccess, BadDocumentsNameTheFile)
{
    // In turn: an unclosed tag, no text at all, no root element, and an end tag that does not
    // match.
    for (const char* text : {"<game name=\"x\"", "", "<!-- only a comment -->", "<a></b>"}) {
        try {
            XmlAccess::parse(text, "assets/data/game.xml");
            FAIL() << text;
        } catch (const DataFileError& err) {
            // Searching backwards from position 0 can match only at the start, so the message must
            // begin with the file name.
            EXPECT_EQ(std::string(err.what()).rfind("assets/data/game.xml: ", 0), 0u) << err.what();
        }
    }
}

TEST(XmlAccess, ElementsSkipTextAndComments)
{
    XmlAccess e = XmlAccess::parse("<r> text <!-- c --><a/>more<b/></r>", "f");
    auto children = e.elements();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1].name(), "b");
    EXPECT_TRUE(e.hasElements());
    EXPECT_FALSE(children[0].hasElements());
    // The walk gives the same elements, and a copy taken on the way stays valid.
    std::string names;
    std::optional<XmlAccess> kept;
    for (const XmlAccess& c : e.children()) {
        names += c.name();
        if (!kept) kept = c;
    }
    EXPECT_EQ(names, "ab");
    EXPECT_EQ(kept->name(), "a");
    EXPECT_EQ(e.elementCount(), 2u);
    // An element without child elements gives an empty range, so a loop over it runs zero times.
    EXPECT_EQ(children[0].children().begin(), children[0].children().end());
}

// The children of a temporary element (and of a temporary document) can be
// walked: the walk keeps what it walks alive.
TEST(XmlAccess, ChildrenOfATemporaryCanBeWalked)
{
    std::string names;
    for (const XmlAccess& c : XmlAccess::parse("<r><x><a/><b/></x></r>", "f").node("x").children()) names += c.name();
    EXPECT_EQ(names, "ab");
}

TEST(XmlAccess, HandedOverTextsParseInPlace)
{
    std::string text = R"(<r a="x &amp; y"><b/></r>)";
    // The string is given up here and must not be read afterwards. Decoding shortens the value
    // from 9 characters to 5, so the result fits where the source stood.
    XmlAccess e = XmlAccess::parse(std::move(text), "f.xml");
    EXPECT_STREQ(e.value("a"), "x & y");
    EXPECT_EQ(e.elementCount(), 1u);
    EXPECT_EQ(e.file(), "f.xml");
    try {
        XmlAccess::parse(std::string("<a></b>"), "assets/data/bad.xml");
        FAIL();
    } catch (const DataFileError& err) {
        EXPECT_EQ(std::string(err.what()).rfind("assets/data/bad.xml: not well-formed XML", 0), 0u) << err.what();
    }
}

TEST(XmlAccess, IntegersReadTheLeadingNumber)
{
    // Leading blanks and a sign are accepted, 0x switches to hexadecimal, and reading stops at the
    // first character that does not fit, so 3.9 gives 3. A text without a number gives 0.
    // 4294967296 is 2 to the power 32 and gives 0, its low 32 bits, not the largest integer.
    const std::pair<const char*, int32_t> cases[] = {
        {"12", 12}, {"12abc", 12}, {"  -7", -7}, {"+5", 5}, {"0x1F", 31}, {"0X10", 16}, {"abc", 0},
        {"", 0},    {"3.9", 3},    {"-", 0},     {"2147483647", 2147483647}, {"-0", 0}, {"999999999", 999999999},
        {"-999999999", -999999999}, {"1000000000", 1000000000}, {"-12x", -12}, {"4294967296", 0}};
    for (auto [text, value] : cases) EXPECT_EQ(XmlAccess::toInt(text), value) << text;
}

TEST(XmlAccess, FloatsReadTheLeadingDecimalNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Unlike toInt, this reads no hexadecimal: 0x10 stops at the x and gives 0. An exponent
    // without digits is dropped, so 1e gives 1.
    const std::pair<const char*, double> cases[] = {{"1.5", 1.5},  {"1.5px", 1.5}, {" -2e3", -2000}, {".5", 0.5},
                                                    {"5.", 5},     {"+3", 3},      {"1e", 1},        {"0x10", 0},
                                                    {"1e999", inf}, {"1e-999", 0}};
    for (auto [text, value] : cases) EXPECT_EQ(XmlAccess::toFloat(text), value) << text;
    // Texts without a leading number give NaN, not the 0 of toInt, and the words inf and nan are
    // not read as values.
    for (const char* text : {"", "abc", "inf", "nan", "-", ".", "e5"}) EXPECT_TRUE(std::isnan(XmlAccess::toFloat(text))) << text;
}

TEST(XmlAccess, DurationsRoundDownToTheStep)
{
    // The step is 10 and rounding goes towards minus infinity, so 15 gives 10 but -5 gives -10.
    // The smallest integer stays as it is, because -2147483650 would not fit in 32 bits.
    const std::pair<const char*, int32_t> cases[] = {{"95", 90},  {"5", 0},     {"100", 100}, {"15", 10},
                                                     {"-5", -10}, {"abc", 0},   {"", 0},
                                                     {"-2147483648", std::numeric_limits<int32_t>::min()}};
    for (auto [text, value] : cases) EXPECT_EQ(XmlAccess::toDuration(text), value) << text;
}

TEST(XmlAccess, SplitKeepsEmptyPieces)
{
    // There is one piece more than there are separators, so a trailing comma adds an empty piece
    // and an empty text gives one piece, not none.
    EXPECT_EQ(XmlAccess::split("3,8,", ','), (std::vector<std::string>{"3", "8", ""}));
    EXPECT_EQ(XmlAccess::split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(XmlAccess::split("a", ','), (std::vector<std::string>{"a"}));
}

TEST(XmlAccess, SplitNumbersReadsEachPieceAsToFloatDoes)
{
    // Whole numbers take a short way; every other text must read the same.
    const char* texts[] = {"3,0,0,16,0,16,16", "", ",", "4,-0,1.5,2e3,abc", " 7, 8 ,9x,,",
                           "1234567890123456,123456789012345,-99999999999999999999", "1e999,-1e-999,.5,5.,0x10"};
    // The 42 must disappear: if splitNumbers appended, the first text would give 8 numbers for its
    // 7 pieces.
    std::vector<double> numbers{42};
    for (const char* text : texts) {
        XmlAccess::splitNumbers(text, ',', numbers);
        const std::vector<std::string> pieces = XmlAccess::split(text, ',');
        ASSERT_EQ(numbers.size(), pieces.size()) << text;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const double want = XmlAccess::toFloat(pieces[i]);
            // NaN never equals itself, so it needs its own branch.
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(numbers[i])) << text << " piece " << i;
            } else {
                EXPECT_EQ(numbers[i], want) << text << " piece " << i;
                // -0 and 0 compare equal, so only the sign bit shows that the minus was kept.
                EXPECT_EQ(std::signbit(numbers[i]), std::signbit(want)) << text << " piece " << i;
            }
        }
    }
    // The vector still holds the five numbers of the last text and must shrink to two.
    XmlAccess::splitNumbers("2,8", ',', numbers);
    EXPECT_EQ(numbers, (std::vector<double>{2, 8}));
    // Whole numbers past the short way's 15 digits read as the full reading gives them.
    EXPECT_EQ(XmlAccess::toFloat("-0"), 0.0);
    EXPECT_TRUE(std::signbit(XmlAccess::toFloat("-0")));
    EXPECT_EQ(XmlAccess::toFloat("123456789012345"), 123456789012345.0);
    EXPECT_EQ(XmlAccess::toFloat("12345678901234567890"), 12345678901234567890.0);
    EXPECT_EQ(XmlAccess::toFloat("16px"), 16.0);
}

TEST(XmlAccess, PhysicsFloatsAreCheckedAndTraced)
{
    XmlAccess e = XmlAccess::parse(R"(<actor id="2" a="0.5" b="NaN" c="-1" d="1e400" e="-3" f="1e300" g="-1e39"
                                          h="3e38"/>)",
                                   "r.xml");
    fw::TraceCapture trace;
    // The second argument is the fallback for a rejected value. Negative numbers are rejected too
    // unless the third argument is false, so c falls back to 0 while e keeps its -3.
    EXPECT_EQ(e.attPhysicsFloat("a", 0), 0.5);
    EXPECT_EQ(e.attPhysicsFloat("b", 0), 0);
    EXPECT_EQ(e.attPhysicsFloat("c", 0), 0);
    EXPECT_EQ(e.attPhysicsFloat("d", 1), 1);
    EXPECT_EQ(e.attPhysicsFloat("e", 0, false), -3);
    // Finite, but past the physics library's floats.
    EXPECT_EQ(e.attPhysicsFloat("f", 1), 1);
    EXPECT_EQ(e.attPhysicsFloat("g", 2, false), 2);
    // Just below the largest float, about 3.4e38, so it is accepted, and it comes back without
    // being rounded to a float.
    EXPECT_EQ(e.attPhysicsFloat("h", 0), 3e38);
    // One line for each rejected value: b, c, d, f and g.
    ASSERT_EQ(trace.lines().size(), 5u);
    EXPECT_NE(trace.lines()[0].find("r.xml: <actor id=\"2\"> b=\"NaN\""), std::string::npos) << trace.lines()[0];
}
