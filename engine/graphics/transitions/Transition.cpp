#include "engine/graphics/transitions/Transition.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& Transition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Transition>("com.brisane.graphics.transitions.Transition", &fw::Object::staticClassInfo())
            .ctor<double>()
            .field("duration", &Transition::duration)
            .field("direction", &Transition::direction)
            .field("active", &Transition::active)
            .field("complete", &Transition::complete)
            .method("start", &Transition::start)
            .method("reset", &Transition::reset)
            .method("stop", &Transition::stop)
            .method("deactivate", &Transition::deactivate)
            .method("cleanup", &Transition::cleanup)
            .method("isActive", &Transition::isActive)
            .method("isComplete", &Transition::isComplete)
            .method("update", &Transition::update)
            .method("getDuration", &Transition::getDuration)
            .staticConst("IN", IN)
            .staticConst("OUT", OUT)
            .staticConst("THROUGH", THROUGH)
            .build();
    return info;
}

} // namespace brisane
