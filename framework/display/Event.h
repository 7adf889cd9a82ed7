#pragma once
// An event delivered to listeners of an EventDispatcher. Events are shared
// objects: listeners receive them as a Dynamic object reference.

#include <string>

#include "framework/rt/Object.h"

namespace fw {

class EventDispatcher;

class Event : public Object {
    FW_CLASS_INFO
public:
    explicit Event(std::string type) : type(std::move(type)) {}

    std::string type;                          // the event's name ("enterFrame")
    EventDispatcher* target = nullptr;         // the object the event was dispatched to; set by dispatchEvent
    EventDispatcher* currentTarget = nullptr;  // the object whose listeners are running; set by dispatchEvent

    static inline const std::string ENTER_FRAME = "enterFrame";             // once per frame, to every listener
    static inline const std::string ADDED_TO_STAGE = "addedToStage";        // the object joined the stage
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage"; // the object is leaving the stage
    static inline const std::string ACTIVATE = "activate";                  // the window gained focus
    static inline const std::string DEACTIVATE = "deactivate";              // the window lost focus
    static inline const std::string RESIZE = "resize";                      // the stage changed size
};

} // namespace fw
