/*
 * Describes KeyboardEvent to the reflection system as a subclass of Event, registering its
 * constructor, key fields and two type strings under names.
 */
#include "framework/display/KeyboardEvent.h"

#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& KeyboardEvent::staticClassInfo()
{
    // Built on the first call and shared by later ones.
    static const ClassInfo info =
        ClassBuilder<KeyboardEvent>("openfl.events.KeyboardEvent", &Event::staticClassInfo())
            .ctor<std::string, int, int>()
            .field("keyCode", &KeyboardEvent::keyCode)
            .field("charCode", &KeyboardEvent::charCode)
            .field("shiftKey", &KeyboardEvent::shiftKey)
            .field("ctrlKey", &KeyboardEvent::ctrlKey)
            .field("altKey", &KeyboardEvent::altKey)
            .staticConst("KEY_DOWN", KEY_DOWN)
            .staticConst("KEY_UP", KEY_UP)
            .build();
    return info;
}

} // namespace fw
