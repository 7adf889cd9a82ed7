/*
 * Draws a Shape by handing its vector graphics to the draw list, and registers the class with the
 * reflection system.
 */
#include "framework/display/Shape.h"

#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& Shape::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<Shape>("openfl.display.Shape", &DisplayObject::staticClassInfo()).ctor().build();
    return info;
}

void Shape::renderSelf(DrawList& list, const RenderState& state) const
{
    if (!graphics.empty()) graphics.render(list, state);
}

} // namespace fw
