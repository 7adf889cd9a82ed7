#pragma once
// The game's generated asset loader and configuration: the configuration
// values the engine reads by name while it starts, the binding of the named
// controls to keys (made by the constructor), the loading of every picture
// and font description of the asset scale in use, and the scene list.

#include <functional>
#include <string>

#include "engine/AssetLoader.h"
#include "framework/rt/Object.h"

namespace scripts {

class MyAssets : public fw::Object, public brisane::AssetLoader {
    FW_CLASS_INFO
public:
    // Binds the game's controls to their keys.
    MyAssets();

    // Enters every file of the asset list of the asset scale in use
    // (Engine::IMG_BASE) in `assets`, one progress step per resource: the
    // font descriptions with their text (without a value when it cannot be
    // read), the pictures without a value, left to the atlases that load them.
    void loadResources(const fw::StringMapPtr& assets) override;
    // Fills `scenes` with the game's scene IDs and names, one progress step
    // per scene.
    void loadScenes(const fw::IntMapPtr& scenes) override;

    // Where progress goes: the game data's preloader when empty. Tests listen here.
    static std::function<void(int percent)> progressListener;

    // ---- configuration --------------------------------------------------
    static bool landscape;
    static bool autorotate;
    static int scaleMode;
    static int stageWidth;  // rewritten by the screen set-up
    static int stageHeight; // rewritten by the screen set-up
    static int initSceneID;
    static int physicsMode;
    static double gameScale;
    static std::string gameImageBase;
    static bool antialias;
    static bool pixelsnap;
    static bool startInFullScreen;
    static bool adPositionBottom;
    static bool testAds;
    static std::string whirlID;
    static std::string whirlID1;
    static std::string ioswhirlID;
    static std::string ioswhirlID1;
    static std::string cpmstarID;
    static std::string newgroundsID;
    static std::string newgroundsKey;
    static bool releaseMode;
    static bool showConsole;
    static bool debugDraw;
    static bool always1x;
    static double maxScale;
    static bool disableBackButton;
    static std::string androidPublicKey;

private:
    // The progress value reported after resource `k` of the walk, and after
    // scene `k` of the scene list.
    static int resourceProgress(int k);
    static int sceneProgress(int k);
    static void report(int percent);
};

} // namespace scripts
