#pragma once
// The top of the display list: the window's drawing area. It holds the
// framework's root container `current` (a Sprite) as child 0; everything the
// program shows goes under it or above it. Keyboard, mouse, focus and frame
// events are dispatched to the stage.

#include <functional>
#include <memory>
#include <string>

#include "framework/display/DisplayObjectContainer.h"

namespace fw {

class Sprite;

enum class StageDisplayState { NORMAL, FULL_SCREEN, FULL_SCREEN_INTERACTIVE };

class Stage : public DisplayObjectContainer {
    FW_CLASS_INFO
public:
    Stage(int width = 1200, int height = 660);

    uint32_t color = 0;         // background colour 0xRRGGBB
    double frameRate = 65;      // frames per second the application aims at
    std::string align;          // recorded alignment text ("TOP_LEFT"); the stage is never moved
    std::string scaleMode;      // recorded scale-mode text ("NO_SCALE"); the stage is never scaled
    std::weak_ptr<DisplayObject> focus; // the object holding keyboard focus (recorded), or none

    int stageWidth() const { return width_; }   // drawing-area width in pixels
    int stageHeight() const { return height_; } // drawing-area height in pixels
    // New drawing-area size (the application calls this); dispatches "resize" when it changed.
    void resize(int width, int height);

    double mouseX() const { return mouseX_; } // last pointer position in stage pixels
    double mouseY() const { return mouseY_; }
    void setMousePosition(double x, double y) { mouseX_ = x; mouseY_ = y; } // the application reports the pointer

    StageDisplayState displayState() const { return displayState_; } // windowed or full screen
    // Switches windowed/full screen through the hook the application installs.
    void setDisplayState(StageDisplayState state);
    std::function<void(StageDisplayState)> displayStateHook; // set by the application; may be empty

    const std::shared_ptr<Sprite>& current() const { return current_; } // the root container

    Stage* asStage() override { return this; }

private:
    int width_, height_;
    double mouseX_ = 0, mouseY_ = 0;
    StageDisplayState displayState_ = StageDisplayState::NORMAL;
    std::shared_ptr<Sprite> current_;
};

} // namespace fw
