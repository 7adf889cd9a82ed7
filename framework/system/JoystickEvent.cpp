/*
 * Describes JoystickEvent to the reflection layer: its parent, constructor, plain fields and
 * type-name constants, plus an axis field with hand-written access. The description is built on
 * the first call and shared by later ones.
 */
#include "framework/system/JoystickEvent.h"

#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& JoystickEvent::staticClassInfo()
{
    static const ClassInfo info = [] {
        ClassInfo ci = ClassBuilder<JoystickEvent>("openfl.events.JoystickEvent", &Event::staticClassInfo())
                           .ctor<std::string, int, int>()
                           .field("device", &JoystickEvent::device)
                           .field("id", &JoystickEvent::id)
                           .field("x", &JoystickEvent::x)
                           .field("y", &JoystickEvent::y)
                           .field("z", &JoystickEvent::z)
                           .staticConst("AXIS_MOVE", AXIS_MOVE)
                           .staticConst("BALL_MOVE", BALL_MOVE)
                           .staticConst("HAT_MOVE", HAT_MOVE)
                           .staticConst("BUTTON_DOWN", BUTTON_DOWN)
                           .staticConst("BUTTON_UP", BUTTON_UP)
                           .build();
        // The axis values as a fresh list of floats.
        FieldInfo axis;
        // Each read builds a new list, so changing that list leaves the event alone; the field
        // must be assigned to change the axes.
        axis.get = [](Object& o) {
            auto list = newArray();
            for (double v : static_cast<JoystickEvent&>(o).axis) list->push_back(v);
            return Dynamic(list);
        };
        // Replaces the whole list, turning every element into a float; null leaves it empty.
        axis.set = [](Object& o, const Dynamic& v) {
            auto& out = static_cast<JoystickEvent&>(o).axis;
            out.clear();
            if (v.isNull()) return;
            for (auto& e : *v.asArray()) out.push_back(e.toFloat());
        };
        ci.addField("axis", std::move(axis));
        return ci;
    }();
    return info;
}

} // namespace fw
