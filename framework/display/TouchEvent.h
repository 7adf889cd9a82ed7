#pragma once
// A finger touching, moving on or leaving a touch screen, dispatched to the
// stage. Each finger down has its own touch point id until it lifts.

#include "framework/display/Event.h"

namespace fw {

class TouchEvent : public Event {
    FW_CLASS_INFO
public:
    TouchEvent(std::string type, int touchPointID, double stageX = 0, double stageY = 0)
        : Event(std::move(type)), touchPointID(touchPointID), stageX(stageX), stageY(stageY) {}

    int touchPointID = 0;            // the finger, stable from touchBegin to touchEnd
    double stageX = 0;               // position in stage pixels
    double stageY = 0;
    bool isPrimaryTouchPoint = false; // the first finger of the current touch

    static inline const std::string TOUCH_BEGIN = "touchBegin";
    static inline const std::string TOUCH_MOVE = "touchMove";
    static inline const std::string TOUCH_END = "touchEnd";
};

} // namespace fw
