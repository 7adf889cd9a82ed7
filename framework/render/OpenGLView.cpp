/*
 * Puts a view into the draw list as a command of its own when it has a callback; the object must
 * be held by a shared_ptr, or shared_from_this throws.
 */
#include "framework/render/OpenGLView.h"

#include "framework/render/DrawList.h"
#include "framework/render/GLRenderer.h"
#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& OpenGLView::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<OpenGLView>("openfl.display.OpenGLView", &DisplayObject::staticClassInfo()).ctor().build();
    return info;
}

bool OpenGLView::isSupported() { return GLRenderer::current() != nullptr; }

void OpenGLView::renderSelf(DrawList& list, const RenderState&) const
{
    if (render) list.addView(std::static_pointer_cast<const OpenGLView>(shared_from_this()));
}

} // namespace fw
