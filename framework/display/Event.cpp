/*
 * Builds the runtime class description that lets code working by name construct an Event from a
 * string, reach its type, target and currentTarget fields, and read the event-name constants.
 */
#include "framework/display/Event.h"

#include "framework/display/EventDispatcher.h"
#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& Event::staticClassInfo()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The second argument links the description to that of Object, the C++ base class.
    static const ClassInfo info = ClassBuilder<Event>("openfl.events.Event", &Object::staticClassInfo())
                                      .ctor<std::string>()
                                      .field("type", &Event::type)
                                      .field("target", &Event::target)
                                      .field("currentTarget", &Event::currentTarget)
                                      .staticConst("ENTER_FRAME", ENTER_FRAME)
                                      .staticConst("ADDED_TO_STAGE", ADDED_TO_STAGE)
                                      .staticConst("REMOVED_FROM_STAGE", REMOVED_FROM_STAGE)
                                      .staticConst("ACTIVATE", ACTIVATE)
                                      .staticConst("DEACTIVATE", DEACTIVATE)
                                      .staticConst("RESIZE", RESIZE)
                                      .build();
    return info;
}

} // namespace fw
