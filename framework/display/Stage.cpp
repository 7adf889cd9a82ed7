/*
 * Keeps the window's size and display state and reports changes in them: a new size goes out as a
 * resize event, a new display state through displayStateHook. Reflection sees the display state as
 * text, converted here in both directions.
 */
#include "framework/display/Stage.h"

#include "framework/display/Sprite.h"
#include "framework/rt/Reflect.h"

namespace fw {

namespace {
// The strings must match those compared in set_displayState, or a value read and written back
// would change the mode.
const char* stateName(StageDisplayState s)
{
    switch (s) {
    case StageDisplayState::FULL_SCREEN: return "fullScreen";
    case StageDisplayState::FULL_SCREEN_INTERACTIVE: return "fullScreenInteractive";
    default: return "normal";
    }
}
} // namespace

const ClassInfo& Stage::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<Stage>("openfl.display.Stage", &DisplayObjectContainer::staticClassInfo())
            .field("color", &Stage::color)
            .field("frameRate", &Stage::frameRate)
            .field("align", &Stage::align)
            .field("scaleMode", &Stage::scaleMode)
            .property("stageWidth", &Stage::stageWidth)
            .property("stageHeight", &Stage::stageHeight)
            .property("mouseX", &Stage::mouseX)
            .property("mouseY", &Stage::mouseY)
            .rawMethod("get_displayState",
                       [](Stage& s, std::span<const Dynamic>) { return Dynamic(stateName(s.displayState())); })
            .rawMethod("set_displayState",
                       [](Stage& s, std::span<const Dynamic> a) {
                           // Text other than the two full-screen names, matched with exact case,
                           // selects NORMAL.
                           std::string v = detail::argAt(a, 0).toString();
                           s.setDisplayState(v == "fullScreenInteractive" ? StageDisplayState::FULL_SCREEN_INTERACTIVE
                                             : v == "fullScreen"          ? StageDisplayState::FULL_SCREEN
                                                                          : StageDisplayState::NORMAL);
                           return Dynamic();
                       })
            .build();
    return info;
}

Stage::Stage(int width, int height) : width_(width), height_(height), current_(std::make_shared<Sprite>())
{
    addChild(current_);
}

void Stage::resize(int width, int height)
{
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Sent after both fields are set, so a listener reading stageWidth() and stageHeight() gets
    // the new size.
    dispatchEvent(*std::make_shared<Event>(Event::RESIZE));
}

void Stage::setDisplayState(StageDisplayState state)
{
    if (state == displayState_) return;
    displayState_ = state;
    // displayState_ already holds the new value, so a hook that sets the same state again returns
    // at the check above instead of recursing.
    if (displayStateHook) displayStateHook(state);
}

} // namespace fw
