/*
 * Starts the game once its root sprite reaches the stage and fits the picture to the window or
 * display. The arrival event leads to init, which prepares the services, sets up the screen and
 * then creates the Engine. initScreen gathers the configuration, stage and display sizes, hands
 * them to computeScreen and stores the results in the Engine's statics, the sprite and the
 * configuration. The order matters: the Engine is created after the image scale and stage size
 * have been settled. computeScreen itself changes nothing outside its result apart from writing
 * traces.
 */
#include "engine/Universal.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/display/Stage.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/system/Application.h"
#include "framework/system/Assets.h"
#include "framework/system/Screen.h"

namespace brisane {

namespace {
constexpr const char* kFile = "Universal";
// The position number is passed by hand, so it does not follow the place of the call in the
// source.
void line(int n, const std::string& text) { fw::trace(fw::Pos{kFile, n}, text); }
std::string num(double d) { return fw::formatFloat(d); }
} // namespace

Universal::Universal()
{
    // The listener is kept because init needs the same value to remove it.
    addedListener_ = on(fw::Event::ADDED_TO_STAGE, [this](fw::Event& e) { onAdded(&e); });
}

void Universal::main()
{
    fw::Stage* stage = fw::Application::stage();
    stage->align = "TOP_LEFT";
    stage->scaleMode = "NO_SCALE";
    // Must be owned by a shared pointer: init calls shared_from_this to hand the sprite to the
    // Engine.
    auto u = std::make_shared<Universal>();
    fw::Application::current()->addChild(u);
}

void Universal::onAdded(fw::Event*) { init(); }

void Universal::init()
{
    initServices();
    // Removed so that adding the sprite to the stage again does not run the start-up and create a
    // second Engine.
    removeEventListener(fw::Event::ADDED_TO_STAGE, addedListener_);
    if (Config::getBool("startInFullScreen")) {
        // The display state is changed before the sizes are read. Passing true then makes the
        // scaling use the display resolution instead of the stage size.
        stage()->setDisplayState(fw::StageDisplayState::FULL_SCREEN_INTERACTIVE);
        initScreen(true);
        stage()->on(fw::KeyboardEvent::KEY_DOWN, [this](fw::Event& e) { onKeyDown(&e); }, 2);
    } else {
        initScreen(false);
    }
    Engine::create(std::static_pointer_cast<Universal>(shared_from_this()));
}

// An empty hook for derived classes, connected only when the game starts in full screen.
void Universal::onKeyDown(fw::Event*) {}

std::vector<bool> Universal::readEnabledScales()
{
    const std::string file = "assets/data/game.xml";
    auto text = fw::Assets::getText(file);
    if (!text || text->empty()) throw std::runtime_error(file + ": the game description is missing or empty");
    pugi::xml_document doc;
    auto res = doc.load_string(text->c_str());
    if (!res) throw std::runtime_error(file + ": not readable XML (" + res.description() + ")");
    pugi::xml_node rootNode = doc.document_element();
    // projectScales only has to exist; the flags themselves are read from desktopScales.
    if (!rootNode.child("projectScales")) throw std::runtime_error(file + ": the root element has no projectScales");
    pugi::xml_node desktop = rootNode.child("desktopScales");
    if (!desktop) throw std::runtime_error(file + ": the root element has no desktopScales");
    std::vector<bool> scales;
    // The order in the file decides the meaning, as computeScreen looks the scales up by index.
    // Only the exact text "true" enables one; a missing attribute reads as empty text and counts
    // as disabled.
    for (pugi::xml_node s : desktop.children("scale")) scales.push_back(std::string(s.attribute("enabled").value()) == "true");
    return scales;
}

// Works in three stages: choose the target size W x H, choose the image scale that suits it, then
// apply the scale mode. The examples below use a landscape stage of 640x360, a gameScale of 1, a
// target of 1920x1200 and a sprite at scale 1 and position 0, with 2x as the largest enabled image
// set.
ScreenResult Universal::computeScreen(const ScreenInput& in)
{
    ScreenResult r;
    bool full = in.fullScreen;
    bool unscaled = false;
    double W = in.stageWidth, H = in.stageHeight;
    if (full) {
        W = std::trunc(in.displayWidth);
        H = std::trunc(in.displayHeight);
    } else if (in.configWidth == in.stageWidth) {
        unscaled = true;
    } else {
        // From here on `full` means that the image scale is computed, not that the window fills
        // the display; in.fullScreen still holds the original flag.
        full = true;
    }

    line(222, "Stage Width: " + std::to_string(in.configWidth));
    line(223, "Stage Height: " + std::to_string(in.configHeight));
    line(224, "Screen Width: " + num(W));
    line(225, "Screen Height: " + num(H));
    line(226, "Screen DPI: " + num(in.dpi));

    double T = 1;
    if (!unscaled) {
        double shortSide = std::min(W, H), longSide = std::max(W, H);
        // Compares the short and long sides, so a device is recognised in either orientation, but
        // only at its exact resolution.
        auto is = [&](double a, double b) { return shortSide == a && longSide == b; };
        r.isStandardIOS = is(320, 480) || is(640, 960);
        r.isExtendedIOS = is(640, 1136);
        r.isIPhone6 = is(750, 1334);
        r.isIPhone6Plus = is(1242, 2208) || is(1125, 2001);
        r.isTabletIOS = is(768, 1024) || is(1536, 2048);

        // a is the stage's long side and b its short side, matching longSide and shortSide. If
        // either configured size is -1, 480x320 stands in for both.
        double a, b;
        if (in.configWidth == -1 || in.configHeight == -1) {
            a = 480;
            b = 320;
        } else if (in.landscape) {
            a = in.configWidth;
            b = in.configHeight;
        } else {
            a = in.configHeight;
            b = in.configWidth;
        }
        auto fits = [&](double t) { return longSide >= t * a && shortSide >= t * b; };
        // The largest step whose scaled stage fits on both sides, whether or not its images are
        // enabled. In the example 4 needs 2560x1440 and fails, while 3 needs 1920x1080 and fits,
        // so T is 3.
        for (double t : {4.0, 3.0, 2.0, 1.5})
            if (fits(t)) {
                T = t;
                break;
            }
        auto enabled = [&](size_t i) { return i < in.scales.size() && in.scales[i]; };
        // The same steps, but now the image set must also be enabled. In the example 3x fits but
        // is disabled, so SCALE becomes 2 although T is 3. 1x is the fallback whatever its own
        // entry says.
        if (fits(4) && in.scales.size() >= 5 && enabled(4)) r.SCALE = 4, r.IMG_BASE = "4x";
        else if (fits(3) && enabled(3)) r.SCALE = 3, r.IMG_BASE = "3x";
        else if (fits(2) && enabled(2)) r.SCALE = 2, r.IMG_BASE = "2x";
        else if (fits(1.5) && enabled(1)) r.SCALE = 1.5, r.IMG_BASE = "1.5x";
        else r.SCALE = 1, r.IMG_BASE = "1x";
        line(374, "Theoretical Scale: " + num(T));
    }
    r.theoreticalScale = T;
    // Reached with `full` false only in the unscaled case, which takes the configured image scale
    // and folder name.
    if (!full) {
        r.SCALE = in.gameScale;
        r.IMG_BASE = in.gameImageBase;
    }
    line(386, "Max Scale: " + num(in.maxScale));
    line(387, "Engine Scale: " + r.IMG_BASE);

    const double g = in.gameScale;
    const int w0 = in.configWidth, h0 = in.configHeight;
    // The stage size in pixels of the chosen image set: 640x360 at SCALE 2 gives 1280x720.
    double SW = std::trunc(w0 * g * r.SCALE), SH = std::trunc(h0 * g * r.SCALE);
    double restoreW = w0, restoreH = h0;
    double sx = in.scaleX, sy = in.scaleY, x = in.x, y = in.y;

    if (!unscaled) {
        int mode = in.scaleMode;
        // Any value outside 1 to 5 is treated as NO_SCALING.
        if (mode < 1 || mode > 5) mode = NO_SCALING;
        if (mode == STRETCH_TO_FIT) {
            // Each axis gets its own factor, so the picture is distorted when the proportions
            // differ: 1920/1280 = 1.5 across, but 1200/720 = 1.67 down.
            sx *= W / SW;
            sy *= H / SH;
            line(404, "Algorithm: Stretch to Fit");
        } else if (mode == FULLSCREEN) {
            // Above maxScale the sprite itself is enlarged by T and the visible area shrinks to
            // match. Otherwise the sprite keeps its scale and the whole target is shown.
            if (T > in.maxScale) {
                sx = sy = T;
                W = std::trunc(W / T);
                H = std::trunc(H / T);
            }
            SW = W;
            SH = H;
            // The stage takes on the size of the visible area. In the example with a maxScale of
            // 4, 1920x1200 at SCALE 2 becomes a stage of 960x600.
            restoreW = std::trunc(W / r.SCALE);
            restoreH = std::trunc(H / r.SCALE);
            line(425, "Algorithm: Full Screen");
        } else {
            // These two values are used for the traces only; the scaling below works with W and H.
            double dw = std::trunc(in.displayWidth), dh = std::trunc(in.displayHeight);
            if (dh > dw && in.landscape) std::swap(dw, dh);
            line(443, num(dw));
            line(444, num(dh));
            line(445, in.displayWidth > in.displayHeight ? "true" : "false");
            if (mode == SCALE_TO_FIT_LETTERBOX) {
                // The smaller factor keeps the whole stage visible. Here min(1.5, 1.67) gives 1.5,
                // a picture of 1920x1080, and the centring below leaves bars of 60 pixels above
                // and below.
                sx = std::min(W * g / SW, H * g / SH);
                sy = sx;
                SW = std::trunc(SW / g);
                SH = std::trunc(SH / g);
                line(456, "Algorithm: Scale to Fit (Letterbox)");
            } else if (mode == SCALE_TO_FIT_FILL) {
                // The larger factor covers the whole target and lets the stage run over its edges.
                // Here 1.67 makes it about 2133 wide, so x becomes about -107.
                sx = sx * std::max(W / SW, H / SH);
                sy = sx;
                SW = std::trunc(SW / g);
                SH = std::trunc(SH / g);
                line(468, "Algorithm: Scale to Fit (Fill)");
            } else if (mode == SCALE_TO_FIT_FULLSCREEN) {
                sx = sx * std::min(W / SW, H / SH);
                sy = sx;
                line(477, "Algorithm: Scale to Fit (Full Screen)");
                // Fits like the letterbox, but enlarges the stage instead of leaving bars: with a
                // factor of 1.5, 1920x1200 gives a stage of 640x400 and a clip of 1280x800.
                restoreW = std::trunc(W / (sy * r.SCALE));
                restoreH = std::trunc(H / (sx * r.SCALE));
                SW = std::trunc(W / sx);
                SH = std::trunc(H / sy);
            } else {
                // Only whole factors are used, and at least 1: here 1.5 is cut to 1 and the
                // picture is centred at 320, 240. A target smaller than the stage gives a negative
                // offset, which cuts both sides equally.
                double k = std::trunc(std::min(W * g / SW, H * g / SH));
                sx = std::max(1.0, k);
                sy = sx;
                SW = std::trunc(SW / g);
                SH = std::trunc(SH / g);
                line(499, "Algorithm: No Scaling (Integer Scaling)");
            }
            // The remaining modes fill the target from the sprite's own position, so they need no
            // centring.
            if (mode == SCALE_TO_FIT_LETTERBOX || mode == SCALE_TO_FIT_FILL || mode == NO_SCALING) {
                x = (W - sx * SW) * 0.5 + x;
                y = (H - sy * SH) * 0.5 + y;
            }
        }
    }
    r.scaleX = sx;
    r.scaleY = sy;
    r.x = x;
    r.y = y;
    r.clipWidth = int(SW);
    r.clipHeight = int(SH);
    r.restoreWidth = int(restoreW);
    r.restoreHeight = int(restoreH);
    line(526, "Scale X: " + num(sx));
    line(527, "Scale Y: " + num(sy));
    return r;
}

void Universal::initScreen(bool fullScreen)
{
    auto* rootContainer = fw::Application::current();
    rootContainer->x = 0;
    rootContainer->y = 0;
    rootContainer->scaleX = 1;
    rootContainer->scaleY = 1;
    // Set first, because the stage sizes below are read through it.
    Engine::stage = stage();

    ScreenInput in;
    in.scales = readEnabledScales();
    in.stageWidth = Engine::stage->stageWidth();
    in.stageHeight = Engine::stage->stageHeight();
    fw::Screen::resolution(in.displayWidth, in.displayHeight);
    in.dpi = fw::Screen::dpi();
    in.fullScreen = fullScreen;
    // The stage size, like the sprite's scale and position, is read here and overwritten at the
    // end, so a repeated call starts from the earlier results.
    in.configWidth = Config::getInt("stageWidth");
    in.configHeight = Config::getInt("stageHeight");
    in.gameScale = Config::getFloat("gameScale");
    in.maxScale = Config::getFloat("maxScale");
    in.gameImageBase = Config::getString("gameImageBase");
    in.scaleMode = Config::getInt("scaleMode");
    in.landscape = Config::getBool("landscape");
    in.scaleX = scaleX;
    in.scaleY = scaleY;
    in.x = x;
    in.y = y;

    ScreenResult r = computeScreen(in);
    Engine::SCALE = r.SCALE;
    Engine::IMG_BASE = r.IMG_BASE;
    Engine::isStandardIOS = r.isStandardIOS;
    Engine::isExtendedIOS = r.isExtendedIOS;
    Engine::isIPhone6 = r.isIPhone6;
    Engine::isIPhone6Plus = r.isIPhone6Plus;
    Engine::isTabletIOS = r.isTabletIOS;
    scaleX = r.scaleX;
    scaleY = r.scaleY;
    x = r.x;
    y = r.y;
    // The clip size is measured before the sprite's scale: 1280x720 at scale 1.5 covers 1920x1080.
    scrollRect = fw::Rect{0, 0, double(r.clipWidth), double(r.clipHeight)};
    // Some modes change the stage size, so code that reads the configuration later gets the
    // adjusted one.
    Config::set("stageWidth", r.restoreWidth);
    Config::set("stageHeight", r.restoreHeight);
}

const fw::ClassInfo& Universal::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Universal>("Universal", &fw::Sprite::staticClassInfo())
                                          .ctor()
                                          .method("init", &Universal::init)
                                          .method("initServices", &Universal::initServices)
                                          .method("initScreen", &Universal::initScreen)
                                          .staticMethod("main", &Universal::main)
                                          .staticConst("NO_SCALING", NO_SCALING)
                                          .staticConst("FULLSCREEN", FULLSCREEN)
                                          .staticConst("STRETCH_TO_FIT", STRETCH_TO_FIT)
                                          .staticConst("SCALE_TO_FIT_LETTERBOX", SCALE_TO_FIT_LETTERBOX)
                                          .staticConst("SCALE_TO_FIT_FILL", SCALE_TO_FIT_FILL)
                                          .staticConst("SCALE_TO_FIT_FULLSCREEN", SCALE_TO_FIT_FULLSCREEN)
                                          .build();
    return info;
}

} // namespace brisane
