/*
 * Registers MouseEvent with the reflection system as a subclass of Event, giving names to its
 * constructor, pointer and button fields and event type strings.
 */
#include "framework/display/MouseEvent.h"

#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& MouseEvent::staticClassInfo()
{
    // Built once, on the first call, which also fetches the parent's description. The constructor
    // takes only the type and position, so buttonDown and delta start as false and 0 and have to
    // be set on the finished event.
    static const ClassInfo info = ClassBuilder<MouseEvent>("openfl.events.MouseEvent", &Event::staticClassInfo())
                                      .ctor<std::string, double, double>()
                                      .field("stageX", &MouseEvent::stageX)
                                      .field("stageY", &MouseEvent::stageY)
                                      .field("buttonDown", &MouseEvent::buttonDown)
                                      .field("delta", &MouseEvent::delta)
                                      .staticConst("MOUSE_DOWN", MOUSE_DOWN)
                                      .staticConst("MOUSE_UP", MOUSE_UP)
                                      .staticConst("MOUSE_MOVE", MOUSE_MOVE)
                                      .staticConst("RIGHT_MOUSE_DOWN", RIGHT_MOUSE_DOWN)
                                      .staticConst("RIGHT_MOUSE_UP", RIGHT_MOUSE_UP)
                                      .staticConst("MIDDLE_MOUSE_DOWN", MIDDLE_MOUSE_DOWN)
                                      .staticConst("MIDDLE_MOUSE_UP", MIDDLE_MOUSE_UP)
                                      .staticConst("MOUSE_WHEEL", MOUSE_WHEEL)
                                      .build();
    return info;
}

} // namespace fw
