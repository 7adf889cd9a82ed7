/*
 * Binds the game's controls, fills the asset and scene maps and reports loading progress as a
 * percentage. The constructor does the binding; loadResources and loadScenes each walk a fixed
 * list, fill the map the caller passes in and send a number through report after every step.
 * Resource steps run from 15 to 39 and scene steps from 90 to 99, so the values between and the
 * final 100 do not come from here. The configuration lives in static members that staticClassInfo
 * exposes by name.
 */
#include "game/assets/MyAssets.h"

#include <algorithm>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/system/Assets.h"
#include "game/assets/AssetList.h"
#include "game/assets/SceneList.h"

namespace scripts {

// These are starting values, not constants: the screen set-up rewrites the stage size, so 400 by
// 220 holds only until then.
bool MyAssets::landscape = true;
bool MyAssets::autorotate = true;
int MyAssets::scaleMode = 3;
int MyAssets::stageWidth = 400;
int MyAssets::stageHeight = 220;
// An ID from the scene list, not a position in it: 18 is "Logo Splash Screen".
int MyAssets::initSceneID = 18;
int MyAssets::physicsMode = 0;
double MyAssets::gameScale = 3.0;
std::string MyAssets::gameImageBase = "3x";
bool MyAssets::antialias = false;
bool MyAssets::pixelsnap = true;
bool MyAssets::startInFullScreen = false;
bool MyAssets::adPositionBottom = true;
bool MyAssets::testAds = false;
std::string MyAssets::whirlID;
std::string MyAssets::whirlID1;
std::string MyAssets::ioswhirlID;
std::string MyAssets::ioswhirlID1;
std::string MyAssets::cpmstarID;
std::string MyAssets::newgroundsID;
std::string MyAssets::newgroundsKey;
bool MyAssets::releaseMode = true;
bool MyAssets::showConsole = false;
bool MyAssets::debugDraw = false;
bool MyAssets::always1x = false;
double MyAssets::maxScale = 1.0;
bool MyAssets::disableBackButton = false;
std::string MyAssets::androidPublicKey;

std::function<void(int)> MyAssets::progressListener;

namespace {

// The initializer_list does not own its numbers. They live as long as the table because each entry
// is initialised in place there; a Binding filled from a temporary list by assignment would be
// left dangling.
struct Binding {
    const char* control;
    std::initializer_list<int> keys;
};

// No key code is listed under two controls, so each key has a single meaning in this table.
const Binding kBindings[] = {
    {"up", {38, 87}},          // up arrow, W
    {"down", {40, 83}},        // down arrow, S
    {"left", {37, 65}},        // left arrow, A
    {"right", {39, 68}},       // right arrow, D
    {"action1", {32, 88}},     // space, X
    {"action2", {16, 90}},     // shift, Z
    {"enter", {13, 27}},       // enter, escape
    {"Player 2 Jumpi", {73}},  // I
    {"Player 2 Left", {74}},   // J
    {"Player 2 Right", {76}},  // L
    {"Player 2 Down", {75}},   // K
};

} // namespace

MyAssets::MyAssets()
{
    brisane::Input::enable();
    for (const Binding& b : kBindings) {
        // A new array for every control, so that no two controls share one key list.
        auto keys = fw::newArray();
        for (int code : b.keys) keys->push_back(code);
        brisane::Input::define(b.control, keys);
    }
}

// The divisor is larger than the number of steps, so the walk covers only part of the 50 points: k
// = 0 gives 15, k = 46 is the first to give 16, and the last, k = 1112, gives 15 + int(24.58) =
// 39.
int MyAssets::resourceProgress(int k)
{
    const double step = 50.0 / std::max(1, AssetList::PROGRESS_DIVISOR);
    return 15 + int(k * step);
}

// The 87 is the number of entries in the scene list and has to change with it. The fraction is cut
// off: k = 8 still gives 90, k = 9 gives 91, and the last scene, k = 86, gives 90 + int(9.89) =
// 99.
int MyAssets::sceneProgress(int k) { return 90 + int(k * (10.0 / 87.0)); }

// A listener takes the place of the preloader instead of joining it. With neither a listener nor a
// game data instance the value is dropped, so loading also works without a display for it.
void MyAssets::report(int percent)
{
    if (progressListener)
        progressListener(percent);
    else if (brisane::Data::instance)
        brisane::Data::instance->updatePreloader(percent);
}

void MyAssets::loadResources(const fw::StringMapPtr& assets)
{
    const auto& list = AssetList::resources();
    // The bound is the resource count, not the size of the list: past the end of the list the
    // steps load nothing but still report, which keeps the progress scale the same. Entries of the
    // list beyond the count would not be loaded.
    for (int k = 0; k < AssetList::RESOURCE_COUNT; ++k) {
        if (size_t(k) < list.size()) {
            for (const AssetList::File& f : list[size_t(k)]) {
                // The asset scale in use is read afresh for each file.
                const std::string path = "assets/graphics/" + brisane::Engine::IMG_BASE + "/" + f.name;
                if (f.text) {
                    std::optional<std::string> text = fw::Assets::getText(path);
                    // The key is entered even when the text could not be read, so a null value
                    // under a known key means a failed font description or a picture, not an
                    // unlisted file.
                    assets->set(f.key, text ? fw::Dynamic(std::move(*text)) : fw::Dynamic());
                } else {
                    // A picture is entered without a value: it is read when an
                    // atlas holding it loads (Data::getGraphicAsset), so that
                    // a scene holds only the pictures of its own atlases.
                    assets->set(f.key, fw::Dynamic());
                }
            }
        }
        report(resourceProgress(k));
    }
}

void MyAssets::loadScenes(const fw::IntMapPtr& scenes)
{
    int k = 0;
    for (const SceneList::Entry& e : SceneList::entries()) {
        // Keyed by ID because the IDs have gaps; k counts positions and serves the progress value
        // only.
        scenes->set(e.id, std::string(e.name));
        report(sceneProgress(k++));
    }
}

// Built once, on the first call. The fields are registered by the address of the static members,
// not by their values at that time. A new configuration value must be added here as well, or it
// cannot be found by name.
const fw::ClassInfo& MyAssets::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<MyAssets>("scripts.MyAssets", &fw::Object::staticClassInfo())
                                          .ctor()
                                          .method("loadResources", &MyAssets::loadResources)
                                          .method("loadScenes", &MyAssets::loadScenes)
                                          .staticField("landscape", &landscape)
                                          .staticField("autorotate", &autorotate)
                                          .staticField("scaleMode", &scaleMode)
                                          .staticField("stageWidth", &stageWidth)
                                          .staticField("stageHeight", &stageHeight)
                                          .staticField("initSceneID", &initSceneID)
                                          .staticField("physicsMode", &physicsMode)
                                          .staticField("gameScale", &gameScale)
                                          .staticField("gameImageBase", &gameImageBase)
                                          .staticField("antialias", &antialias)
                                          .staticField("pixelsnap", &pixelsnap)
                                          .staticField("startInFullScreen", &startInFullScreen)
                                          .staticField("adPositionBottom", &adPositionBottom)
                                          .staticField("testAds", &testAds)
                                          .staticField("whirlID", &whirlID)
                                          .staticField("whirlID1", &whirlID1)
                                          .staticField("ioswhirlID", &ioswhirlID)
                                          .staticField("ioswhirlID1", &ioswhirlID1)
                                          .staticField("cpmstarID", &cpmstarID)
                                          .staticField("newgroundsID", &newgroundsID)
                                          .staticField("newgroundsKey", &newgroundsKey)
                                          .staticField("releaseMode", &releaseMode)
                                          .staticField("showConsole", &showConsole)
                                          .staticField("debugDraw", &debugDraw)
                                          .staticField("always1x", &always1x)
                                          .staticField("maxScale", &maxScale)
                                          .staticField("disableBackButton", &disableBackButton)
                                          .staticField("androidPublicKey", &androidPublicKey)
                                          .build();
    return info;
}

} // namespace scripts
