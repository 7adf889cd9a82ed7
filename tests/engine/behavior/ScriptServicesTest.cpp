// The scripting interface on encodings, web links and requests, service
// hooks, debug drawing and colour filter descriptors.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/WebRequest.h"
#include "engine/utils/ColorMatrix.h"
#include "framework/display/DisplayObject.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

using namespace brisane;

namespace {

fw::Dynamic byName(const char* name, std::vector<fw::Dynamic> args = {})
{
    return fw::Registry::get().callStatic("com.brisane.behavior.Script", name, args);
}

// Slot 0 of a filter descriptor holds its name, so reading starts at 1 by default and returns just
// the parameters.
std::vector<double> numbers(const fw::ArrayPtr& a, size_t from = 1)
{
    std::vector<double> out;
    for (size_t i = from; i < a->size(); ++i) out.push_back((*a)[i].toFloat());
    return out;
}

} // namespace

TEST(ScriptServices, Base64RoundTripsWithPadding)
{
    // The cases cover two, one and no padding characters. The explicit length 2 is needed because
    // the literal begins with a zero byte and would otherwise give an empty string. Its bytes 00
    // FF split into the six-bit groups 0, 15 and 60, written A, P and 8, plus one padding sign.
    const struct {
        std::string bytes, text;
    } cases[] = {{"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {std::string("\0\xff", 2), "AP8="}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Script::toBase64(c.bytes), c.text);
        EXPECT_EQ(Script::fromBase64(c.text), c.bytes);
    }
    // By name a list of byte values is accepted too.
    EXPECT_EQ(byName("toBase64", {fw::newArray({97, 98, 99})}).asString(), "YWJj");
    EXPECT_EQ(byName("fromBase64", {"YWI="}).asString(), "ab");
}

TEST(ScriptServices, PseudoUnicodeWritesCodePoints)
{
    // The input is UTF-8: the two bytes C3 A9 decode to the single code point E9, written as ~x
    // and four hex digits. ASCII characters pass through unchanged.
    EXPECT_EQ(Script::convertToPseudoUnicode("caf\xc3\xa9!"), "caf~x00E9!");
    EXPECT_EQ(Script::convertToPseudoUnicode("\xe2\x82\xac 5"), "~x20AC 5");
    EXPECT_EQ(Script::convertToPseudoUnicode("plain"), "plain");
}

TEST(ScriptServices, FilterDescriptors)
{
    auto tint = Script::createTintFilter(0xFF8000);
    EXPECT_EQ((*tint)[0].asString(), "TintFilter");
    // The colour is split into its bytes, FF, 80 and 00, giving 255, 128 and 0. The last value is
    // the default of the omitted second argument.
    EXPECT_EQ(numbers(tint), (std::vector<double>{255, 128, 0, 1}));
    // A null second argument counts as omitted, so the trailing 1 is the same as above.
    EXPECT_EQ(numbers(byName("createTintFilter", {0x0000FF, fw::Dynamic()}).asArray()),
              (std::vector<double>{0, 0, 255, 1}));

    auto bright = Script::createBrightnessFilter(20);
    // One name plus a matrix of four rows by five columns makes 21 entries.
    ASSERT_EQ(bright->size(), 21u);
    EXPECT_EQ((*bright)[0].asString(), "BrightnessFilter");
    // A brightness of 20 percent becomes an offset of 0.2 * 255 = 51 in the last column of the
    // red, green and blue rows. The alpha row stays as in the identity matrix.
    const std::vector<double> expected{1, 0, 0, 0, 51, 0, 1, 0, 0, 51, 0, 0, 1, 0, 51, 0, 0, 0, 1, 0};
    const std::vector<double> got = numbers(bright);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;

    // At saturation 0 the three colour rows carry the same luma weights, so red, green and blue
    // come out equal. Entry row * 5 + column addresses the matrix once the name has been dropped.
    auto grey = numbers(Script::createSaturationFilter(0));
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(grey[size_t(row * 5 + 0)], ColorMatrix::LUMA_R, 1e-9);
        EXPECT_NEAR(grey[size_t(row * 5 + 1)], ColorMatrix::LUMA_G, 1e-9);
        EXPECT_NEAR(grey[size_t(row * 5 + 2)], ColorMatrix::LUMA_B, 1e-9);
        EXPECT_EQ(grey[size_t(row * 5 + 3)], 0);
        EXPECT_EQ(grey[size_t(row * 5 + 4)], 0);
    }
    // Entries 15 to 19 are the alpha row, which must leave transparency as it was.
    EXPECT_EQ(std::vector<double>(grey.begin() + 15, grey.end()), (std::vector<double>{0, 0, 0, 1, 0}));

    EXPECT_EQ(Script::createHueFilter(0)->size(), 21u);
    EXPECT_EQ(Script::createSepiaFilter()->size(), 21u);
    // This descriptor is a single entry with no matrix after it, so a reader must not expect 21
    // entries from each filter.
    EXPECT_EQ(Script::createGrayscaleFilter()->size(), 1u);
    EXPECT_EQ((*Script::createNegativeFilter())[0].asString(), "NegativeFilter");
}

TEST(ScriptServices, ServiceHooksGiveFixedAnswers)
{
    // The hooks answer without any service behind them, and arguments passed to them make no
    // difference to the fixed result.
    EXPECT_EQ(byName("kongregateGetUsername", {1, "x"}).asString(), "Guest");
    EXPECT_EQ(byName("gameCenterGetPlayerID").asString(), "None");
    EXPECT_EQ(byName("gameCenterGetPlayerName").asString(), "None");
    EXPECT_FALSE(byName("gameCenterIsAuthenticated").asBool());
    EXPECT_FALSE(byName("getGPGConnectionInfo").asBool());
    EXPECT_TRUE(byName("kongregateIsGuest").asBool());
    EXPECT_EQ(byName("kongregateGetUserID").toInt(), 0);
    EXPECT_EQ(byName("getCompletedGPGQuests").asArray()->size(), 0u);
    EXPECT_TRUE(byName("showAlert", {"title", "text"}).isNull());
    EXPECT_TRUE(byName("submitGPGScore", {"board", 10}).isNull());
    EXPECT_EQ(Script::gameURL(), "");
}

TEST(ScriptServices, DebugDrawingWithoutPhysicsOnlySetsTheFlag)
{
    // NO_PHYSICS and DEBUG_DRAW are statics shared by the whole test program, so they are reset at
    // the end to keep them from leaking into later tests.
    Engine::NO_PHYSICS = true;
    Script::enableDebugDrawing();
    EXPECT_TRUE(Engine::DEBUG_DRAW);
    Script::disableDebugDrawing();
    EXPECT_FALSE(Engine::DEBUG_DRAW);
    Engine::resetStatics();
}

TEST(ScriptServices, OnlyWebAddressesAreOpenedOrFetched)
{
    fw::TraceCapture traces;
    // The list mixes foreign schemes with malformed web addresses: a space in the host, a trailing
    // newline, no host at all and an empty string. Each must be refused both for opening and for
    // fetching.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "http://a b/",
                            "https://x\n", "http:", "", "mailto:x@example.com"}) {
        traces.clear();
        EXPECT_FALSE(Script::openURLInBrowser(url)) << url;
        EXPECT_TRUE(traces.contains("Cannot open URL.")) << url;
        // Both calls trace the same message, so the capture is emptied in between; otherwise the
        // first refusal would satisfy the second check.
        traces.clear();
        Script::visitURL(url, [](fw::Dynamic) { ADD_FAILURE() << "handler called"; });
        EXPECT_TRUE(traces.contains("Cannot open URL.")) << url;
        // The refusal comes before a request is started, so nothing is left pending that could
        // call the handler later.
        EXPECT_EQ(Script::pendingURLRequests(), 0);
    }
    // The scheme is matched without regard to case, and a numeric host with a port is accepted.
    EXPECT_TRUE(WebRequest::isWebAddress("HTTPS://example.com/a?b=c"));
    EXPECT_TRUE(WebRequest::isWebAddress("http://127.0.0.1:8080/"));
}

TEST(ScriptServices, FormDataIsReencoded)
{
    // Each part is decoded and then escaped again: %41 becomes A and the space becomes %20. The
    // empty part between the two ampersands is dropped, and d stays without an equals sign.
    EXPECT_EQ(WebRequest::encodeForm("a=1&b=x y&c=%41&&d"), "a=1&b=x%20y&c=A&d");
    EXPECT_EQ(WebRequest::encodeForm(""), "");
    // Separators are escaped too, and a character outside ASCII is escaped byte by byte, so the
    // two bytes of C3 A9 give two escapes.
    EXPECT_EQ(WebRequest::escape("a b&c/\xc3\xa9"), "a%20b%26c%2F%C3%A9");
}

TEST(ScriptServices, AFailedRequestIsReportedAndCallsNothing)
{
    fw::TraceCapture traces;
    bool called = false;
    // Port 1 of the loopback address refuses the connection at once.
    Script::postToURL("http://127.0.0.1:1/", "a=1", [&](fw::Dynamic) { called = true; });
    // The post returns before its outcome is known, so the request counts as pending even though
    // the connection is refused at once.
    EXPECT_EQ(Script::pendingURLRequests(), 1);
    // Each turn gives the request 10 ms and then broadcasts a frame. After 500 turns, about five
    // seconds, the loop gives up, so a request that never ends fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 500 && Script::pendingURLRequests() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        fw::DisplayObject::broadcastEnterFrame();
    }
    EXPECT_EQ(Script::pendingURLRequests(), 0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(traces.contains("Cannot open URL."));
}
