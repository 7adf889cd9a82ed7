#pragma once
// The game's asset loader and configuration values.

#include <string>

#include "framework/rt/Object.h"

namespace scripts {

class MyAssets : public fw::Object {
    FW_CLASS_INFO
public:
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
};

} // namespace scripts
