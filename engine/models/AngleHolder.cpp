/*
 * Registers AngleHolder for reflection, with its constructor and its angle, so the field can be
 * reached by name.
 */
#include "engine/models/AngleHolder.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& AngleHolder::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<AngleHolder>("com.brisane.models.actor.AngleHolder", &fw::Object::staticClassInfo())
            .ctor()
            .field("angle", &AngleHolder::angle)
            .build();
    return info;
}

} // namespace brisane
