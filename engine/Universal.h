#pragma once
// The game's root sprite. Once on the stage it picks the asset scale (which
// image set the game loads), applies the configured scale mode to its own
// scale, position and clipping, and creates the Engine with itself as root.

#include <string>
#include <vector>

#include "framework/display/Sprite.h"

namespace brisane {

// Everything the screen set-up reads, gathered so the arithmetic can be run
// (and tested) apart from the window.
struct ScreenInput {
    int stageWidth = 0, stageHeight = 0;       // the window's stage, pixels
    double displayWidth = 0, displayHeight = 0; // the display's resolution
    double dpi = 0;
    std::vector<bool> scales;                   // enabled asset scales 1x, 1.5x, 2x, 3x, 4x
    bool fullScreen = false;                    // the flag initScreen was called with
    // Configuration.
    int configWidth = 0, configHeight = 0;
    double gameScale = 1, maxScale = 1;
    std::string gameImageBase;
    int scaleMode = 0;
    bool landscape = true;
    // The sprite's state before the mode is applied.
    double scaleX = 1, scaleY = 1, x = 0, y = 0;
};

struct ScreenResult {
    double SCALE = 1;
    std::string IMG_BASE;
    bool isStandardIOS = false, isExtendedIOS = false, isIPhone6 = false, isIPhone6Plus = false,
         isTabletIOS = false;
    double scaleX = 1, scaleY = 1, x = 0, y = 0;
    int clipWidth = 0, clipHeight = 0;
    int restoreWidth = 0, restoreHeight = 0; // configured stage size afterwards
    double theoreticalScale = 1;
};

class Universal : public fw::Sprite {
    FW_CLASS_INFO
public:
    static constexpr int NO_SCALING = 0;
    static constexpr int FULLSCREEN = 1;
    static constexpr int STRETCH_TO_FIT = 2;
    static constexpr int SCALE_TO_FIT_LETTERBOX = 3;
    static constexpr int SCALE_TO_FIT_FILL = 4;
    static constexpr int SCALE_TO_FIT_FULLSCREEN = 5;

    Universal();
    // Creates the root sprite and adds it to the framework's root container;
    // its arrival on the stage runs the whole start-up.
    static void main();

    virtual void onAdded(fw::Event* e);
    virtual void init();
    virtual void onKeyDown(fw::Event* e);
    virtual void initServices() {}
    virtual void initScreen(bool fullScreen = false);

    // The screen-scaling arithmetic with its traces.
    static ScreenResult computeScreen(const ScreenInput& in);
    // The enabled-scale list of "assets/data/game.xml"; throws when the
    // description is unreadable or lacks "projectScales"/"desktopScales".
    static std::vector<bool> readEnabledScales();

private:
    fw::Dynamic addedListener_;
};

} // namespace brisane
