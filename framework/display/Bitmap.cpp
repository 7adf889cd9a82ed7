/*
 * Supplies the bitmap's reflection entry, its bounds and its render step, which passes the
 * inherited state on to drawQuad.
 */
#include "framework/display/Bitmap.h"

#include "framework/render/DrawList.h"
#include "framework/render/RenderState.h"
#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& Bitmap::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<Bitmap>("openfl.display.Bitmap", &DisplayObject::staticClassInfo())
                                      .ctor<std::shared_ptr<BitmapData>, bool>()
                                      .field<std::shared_ptr<BitmapData>>("bitmapData", &Bitmap::bitmapData)
                                      .field<bool>("smoothing", &Bitmap::smoothing)
                                      .build();
    return info;
}

// In the bitmap's own coordinates, before any matrix. Only the size is asked for, so a picture
// whose pixels are still unread is not loaded by this.
Rect Bitmap::contentBounds() const
{
    if (!bitmapData) return {};
    return {0, 0, double(bitmapData->width()), double(bitmapData->height())};
}

void Bitmap::renderSelf(DrawList& list, const RenderState& state) const { drawQuad(list, state.matrix, state.alpha); }

} // namespace fw
