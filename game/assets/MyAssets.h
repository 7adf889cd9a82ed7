#pragma once
// The game's asset loader and configuration values.

#include <string>

#include "engine/AssetLoader.h"
#include "framework/rt/Object.h"

namespace scripts {

class MyAssets : public fw::Object, public brisane::AssetLoader {
    FW_CLASS_INFO
public:
    // No pictures are listed yet: resources load their own on demand.
    void loadResources(const fw::StringMapPtr& assets) override;
    // The sample's scenes, taken from its scene list.
    void loadScenes(const fw::IntMapPtr& scenes) override;

    static int stageWidth;
    static int stageHeight;
    static int initSceneID;
    static int physicsMode;
    static bool debugDraw;
    static bool startInFullScreen;
    static double gameScale;
    static bool landscape;
    static int scaleMode;
    static std::string gameImageBase;
    static double maxScale;
    static bool showConsole;
    static bool antialias;
    static bool pixelsnap;
};

} // namespace scripts
