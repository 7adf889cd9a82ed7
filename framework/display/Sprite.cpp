/*
 * Registers Sprite as a container class and draws the sprite's own graphics; renderSelf does not
 * touch the children.
 */
#include "framework/display/Sprite.h"

#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& Sprite::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<Sprite>("openfl.display.Sprite", &DisplayObjectContainer::staticClassInfo()).ctor().build();
    return info;
}

void Sprite::renderSelf(DrawList& list, const RenderState& state) const
{
    if (!graphics.empty()) graphics.render(list, state);
}

} // namespace fw
