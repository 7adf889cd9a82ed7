/*
 * Registers TouchEvent with the reflection system as a subclass of Event, with its constructor,
 * touch fields and the three type strings of a touch.
 */
#include "framework/display/TouchEvent.h"

#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& TouchEvent::staticClassInfo()
{
    // Made once, on the first call. isPrimaryTouchPoint is not a constructor argument, so it stays
    // false until set on the event.
    static const ClassInfo info = ClassBuilder<TouchEvent>("openfl.events.TouchEvent", &Event::staticClassInfo())
                                      .ctor<std::string, int, double, double>()
                                      .field("touchPointID", &TouchEvent::touchPointID)
                                      .field("stageX", &TouchEvent::stageX)
                                      .field("stageY", &TouchEvent::stageY)
                                      .field("isPrimaryTouchPoint", &TouchEvent::isPrimaryTouchPoint)
                                      .staticConst("TOUCH_BEGIN", TOUCH_BEGIN)
                                      .staticConst("TOUCH_MOVE", TOUCH_MOVE)
                                      .staticConst("TOUCH_END", TOUCH_END)
                                      .build();
    return info;
}

} // namespace fw
