/*
 * Passes loading and unloading on to each animation of the sprite, skipping null entries, and
 * describes the sprite for lookup by name at run time; the animation map is not part of that
 * description.
 */
#include "engine/models/Sprite.h"

#include "framework/rt/Reflect.h"

namespace brisane {

void Sprite::loadGraphics()
{
    for (const auto& [id, a] : animations)
        if (a) a->loadGraphics();
}

void Sprite::unloadGraphics()
{
    for (const auto& [id, a] : animations)
        if (a) a->unloadGraphics();
}

const fw::ClassInfo& Sprite::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Sprite>("com.brisane.models.actor.Sprite", &Resource::staticClassInfo())
            .field("width", &Sprite::width)
            .field("height", &Sprite::height)
            .field("defaultAnimation", &Sprite::defaultAnimation)
            .build();
    return info;
}

} // namespace brisane
