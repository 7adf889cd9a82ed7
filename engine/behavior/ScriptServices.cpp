// The scripting interface: Base64 and the bitmap fonts' text form, web
// links and requests, the hooks for online services of other platforms,
// physics debug drawing and colour filter descriptors.
//
// Only http and https addresses are opened or fetched. Requests run in the
// background and report how they ended: completion calls the handler,
// failure is traced.

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/behavior/WebRequest.h"
#include "engine/utils/ColorMatrix.h"
#include "engine/utils/Encodings.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

// The status-sharing page that simpleTweet opens.
const char* const kShareAddress = "https://twitter.com/home?status=";
constexpr int kPostTimeMs = 500; // a post is closed this long after it starts

// A view, not a copy: it is valid only while the string lives and stays unchanged, so use it
// within the call that receives the string.
std::span<const uint8_t> bytesOf(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Writes two trace entries, the general message and then the reason, both marked with the caller's
// line so that the failing place can be told apart.
void cannotOpen(const std::string& reason, int line)
{
    fw::trace(fw::Pos{"Script", line}, "Cannot open URL.");
    fw::trace(fw::Pos{"Script", line}, reason);
}

// The completion event handed to a handler: its target's `data` is the text received.
fw::Dynamic completionEvent(const std::string& data)
{
    auto loader = fw::newAnon({{"data", data}});
    return fw::Dynamic(fw::newAnon({{"type", std::string("complete")}, {"target", fw::Dynamic(loader)}}));
}

// Starts the request; its number, or 0 when it could not be made.
int request(const std::string& url, const std::optional<std::string>& form, const fw::Callable& handler)
{
    // The handler's value is copied, and the lambda below captures the copy together with the
    // address, because the request ends after this call has returned and its reference parameters
    // may be gone by then.
    fw::Dynamic fn = handler.value;
    std::string error;
    const int started = WebRequest::start(
        url, form,
        [fn, url](const WebRequest::Result& r) {
            if (!r.ok) {
                cannotOpen(url + ": " + r.error, __LINE__);
                return;
            }
            const fw::Dynamic event = completionEvent(r.data);
            // Without a handler the event goes to defaultURLHandler, which traces the text
            // received.
            if (fn.isNull()) Script::defaultURLHandler(event);
            else fn(event);
        },
        error);
    // A request that cannot even start is reported here through `error`; one that fails later is
    // reported by the lambda above. The caller sees 0 only in the first case.
    if (!started) cannotOpen(error, __LINE__);
    return started;
}

// A descriptor of `name` and the 20 values of the matrix, which first get
// written into the matrix's own array.
fw::ArrayPtr matrixFilter(const std::string& name, ColorMatrix& m)
{
    // toArray writes into an existing array, so a matrix that has none yet is given an empty one
    // first.
    if (!m.matrix) m.matrix = fw::newArray();
    m.toArray(m.matrix);
    auto out = fw::newArray({name});
    // The descriptor ends up with 21 entries: the filter's name at index 0 and matrix value i at
    // index i + 1.
    for (size_t i = 0; i < 20; ++i) out->push_back((*m.matrix)[i].toFloat());
    return out;
}

} // namespace

// ---- encodings --------------------------------------------------------------------------------

std::string Script::toBase64(const std::string& bytes) { return Encodings::toBase64(bytesOf(bytes)); }

// The result is a byte string, one char per decoded byte. It may hold zero bytes and need not be
// readable text, so use its size and not a terminator.
std::string Script::fromBase64(const std::string& text)
{
    const std::vector<uint8_t> bytes = Encodings::fromBase64(text);
    return std::string(bytes.begin(), bytes.end());
}

std::string Script::convertToPseudoUnicode(const std::string& text) { return Encodings::convertToPseudoUnicode(text); }

// ---- web links ----------------------------------------------------------------------------------

bool Script::openURLInBrowser(const std::string& url)
{
    // This test has to come before SDL_OpenURL, which would pass other kinds of address to
    // whatever program the system has registered for them.
    if (!WebRequest::isWebAddress(url)) {
        fw::trace(fw::Pos{"Script", __LINE__}, "Cannot open URL.");
        fw::trace(fw::Pos{"Script", __LINE__}, "not an http or https address: " + url);
        return false;
    }
    // SDL gives 0 on success. That means the system took the address, not that the page has
    // loaded.
    if (SDL_OpenURL(url.c_str()) != 0) {
        cannotOpen(url + ": " + SDL_GetError(), __LINE__);
        return false;
    }
    return true;
}

// The request's number is dropped, so a visit gets no closing task and runs until it ends by
// itself, unlike a post.
void Script::visitURL(const std::string& url, fw::Callable handler) { request(url, std::nullopt, handler); }

void Script::postToURL(const std::string& url, const fw::Dynamic& data, fw::Callable handler)
{
    // Null data becomes an empty form, which is still a form: it keeps the request distinct from
    // the std::nullopt that visitURL passes. Without an engine there is nothing to run the closing
    // task, so the post is then left to end by itself.
    const int id = request(url, data.isNull() ? std::string() : WebRequest::encodeForm(data.toString()), handler);
    // A post gets 500 ms of game time: then it is closed, answered or not.
    if (id && engine)
        engine->addTask(std::make_shared<TimedTask>(fw::Callable([id](fw::Dynamic) { WebRequest::close(id); }),
                                                    kPostTimeMs, false));
}

void Script::defaultURLHandler(const fw::Dynamic& event)
{
    // Reads the shape that completionEvent builds, the text under target.data. Both places must
    // change together.
    fw::trace(fw::Pos{"Script", __LINE__}, "Visited URL: " + event.field("target").field("data").toString());
}

void Script::simpleTweet(const std::string& message, const std::string& link)
{
    // The message and link are joined first and escaped as one value, so a character such as & in
    // either cannot end the status parameter early.
    openURLInBrowser(kShareAddress + WebRequest::escape(message + " " + link));
}

std::string Script::gameURL() { return ""; }

int Script::pendingURLRequests() { return WebRequest::pending(); }

// ---- debug drawing ------------------------------------------------------------------------------

namespace {
// Used for switching on and off alike. The flag is set before the physics check, so it is stored
// even when there is no debug layer to clear.
void setDebugDrawing(bool on)
{
    Engine::DEBUG_DRAW = on;
    if (Engine::NO_PHYSICS) return;
    // Clears what is already drawn, so that switching off leaves no old shapes on the screen. Both
    // the engine and its debug layer may be absent.
    if (Engine::engine && Engine::engine->debugLayer) Engine::engine->debugLayer->graphics.clear();
}
} // namespace

void Script::enableDebugDrawing() { setDebugDrawing(true); }
void Script::disableDebugDrawing() { setDebugDrawing(false); }

// ---- colour filters -------------------------------------------------------------------------------

fw::ArrayPtr Script::createGrayscaleFilter() { return fw::newArray({std::string("GrayscaleFilter")}); }

fw::ArrayPtr Script::createNegativeFilter() { return fw::newArray({std::string("NegativeFilter")}); }

// Splits a 0xRRGGBB colour into parts of 0 to 255; higher bits are masked off. For example,
// 0xFF8000 gives 255, 128, 0, followed by the amount unchanged.
fw::ArrayPtr Script::createTintFilter(int color, double amount)
{
    return fw::newArray({std::string("TintFilter"), (color >> 16) & 255, (color >> 8) & 255, color & 255, amount});
}

fw::ArrayPtr Script::createHueFilter(double h)
{
    ColorMatrix m;
    m.adjustHue(h);
    // Saturation 1 is what createSaturationFilter passes for 100 percent. It is applied after the
    // hue, on the same matrix.
    m.adjustSaturation(1);
    return matrixFilter("HueFilter", m);
}

// Takes a percentage: 50 reaches the matrix as 0.5, and 100 as 1.
fw::ArrayPtr Script::createSaturationFilter(double s)
{
    ColorMatrix m;
    m.adjustSaturation(s / 100);
    return matrixFilter("SaturationFilter", m);
}

// Takes a percentage as well, so 25 reaches the matrix as 0.25.
fw::ArrayPtr Script::createBrightnessFilter(double b)
{
    ColorMatrix m;
    m.adjustBrightness(b / 100);
    return matrixFilter("BrightnessFilter", m);
}

// Has the same layout as matrixFilter's result, but with fixed values. Read as four rows of five
// (the factors for red, green, blue and alpha, then an offset), they turn a grey of 100 into red
// 130, green 120 and blue 100: each colour row's factors add up to 1, and the offsets 30, 20 and 0
// give the warm tone. Alpha is kept.
fw::ArrayPtr Script::createSepiaFilter()
{
    auto out = fw::newArray({std::string("SepiaFilter")});
    for (double v : {0.34, 0.33, 0.33, 0.0, 30.0, 0.33, 0.34, 0.33, 0.0, 20.0, 0.33, 0.33, 0.34, 0.0, 0.0, 0.0, 0.0,
                     0.0, 1.0, 0.0})
        out->push_back(v);
    return out;
}

// ---- by-name table ---------------------------------------------------------------------------

void Script::declareServices(Builder& b)
{
    b.staticMethod("toBase64",
                   +[](const fw::Dynamic& bytes) {
                       // A list of byte values is accepted as well as a byte text.
                       if (!bytes.isArray()) return toBase64(bytes.isNull() ? std::string() : bytes.toString());
                       // Each list value is cut to its low 8 bits, so 256 becomes 0 and -1 becomes
                       // 255. A null argument took the branch above and is encoded as an empty
                       // text.
                       std::string s;
                       for (const fw::Dynamic& v : *bytes.asArray()) s.push_back(char(v.toInt() & 255));
                       return toBase64(s);
                   })
        .staticMethod("fromBase64", &Script::fromBase64)
        .staticMethod("convertToPseudoUnicode", &Script::convertToPseudoUnicode)
        .staticMethod("openURLInBrowser", +[](const std::string& url) { openURLInBrowser(url); })
        .staticMethod("visitURL", &Script::visitURL)
        .staticMethod("postToURL", &Script::postToURL)
        .staticMethod("defaultURLHandler", &Script::defaultURLHandler)
        .staticMethod("simpleTweet", &Script::simpleTweet)
        .staticMethod("gameURL", &Script::gameURL)
        .staticMethod("enableDebugDrawing", &Script::enableDebugDrawing)
        .staticMethod("disableDebugDrawing", &Script::disableDebugDrawing)
        .staticMethod("createGrayscaleFilter", &Script::createGrayscaleFilter)
        .staticMethod("createNegativeFilter", &Script::createNegativeFilter)
        .staticMethod("createTintFilter",
                      +[](int color, const fw::Dynamic& amount) {
                          // The amount is optional for scripts: null means 1.0.
                          return createTintFilter(color, amount.isNull() ? 1.0 : amount.toFloat());
                      })
        .staticMethod("createHueFilter", &Script::createHueFilter)
        .staticMethod("createSaturationFilter", &Script::createSaturationFilter)
        .staticMethod("createBrightnessFilter", &Script::createBrightnessFilter)
        .staticMethod("createSepiaFilter", &Script::createSepiaFilter);

    // Hooks for online services of other platforms: they accept any
    // arguments and give a fixed answer.
    for (const char* name : {"gameCenterGetPlayerID", "gameCenterGetPlayerName"})
        b.staticMethod(name, +[] { return fw::Dynamic(std::string("None")); });
    // A script that asks for the connection state is told there is none, and can take its offline
    // path.
    for (const char* name : {"gameCenterIsAuthenticated", "getGPGConnectionInfo"})
        b.staticMethod(name, +[] { return false; });
    // The answers agree with each other: a guest, with user number 0 and the name "Guest". The
    // quest list is a new empty array on each call, so a script may change the one it gets.
    b.staticMethod("kongregateIsGuest", +[] { return true; })
        .staticMethod("kongregateGetUserID", +[] { return 0; })
        .staticMethod("kongregateGetUsername", +[] { return std::string("Guest"); })
        .staticMethod("getCompletedGPGQuests", +[] { return fw::newArray(); });
    // These names are registered with an empty body, so a script that calls one finds it and goes
    // on, with no effect and no result.
    for (const char* name :
         {"gameCenterInitialize", "gameCenterShowAchievements", "gameCenterResetAchievements", "gameCenterShowBanner",
          "gameCenterShowLeaderboard", "gameCenterSubmitScore", "gameCenterSubmitAchievement", "initGooglePlayGames",
          "stopGooglePlayGames", "showGPGAchievements", "showGPGLeaderboards", "showGPGLeaderboard", "showGPGQuests",
          "unlockGPGAchievement", "incrementGPGAchievement", "submitGPGScore", "updateGPGEvent", "newgroundsShowAd",
          "newgroundsSetMedalPosition", "newgroundsUnlockMedal", "newgroundsSubmitScore", "newgroundsShowScore",
          "newgroundsHelper", "kongregateInitAPI", "kongregateSubmitStat", "showAlert", "vibrate", "showKeyboard",
          "hideKeyboard", "setKeyboardText", "setIconBadgeNumber"})
        b.staticMethod(name, +[] {});
}

} // namespace brisane
