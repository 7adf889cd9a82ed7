/*
 * Wraps a bitmap in a sprite so that it can turn and scale about a chosen origin. The sprite sits
 * at the origin point and the bitmap is shifted back by the same amount; imgX and imgY give the
 * position without that offset.
 */
#include "engine/graphics/BitmapWrapper.h"

#include "framework/rt/Reflect.h"

namespace brisane {

BitmapWrapper::BitmapWrapper(std::shared_ptr<fw::Bitmap> image) : img(std::move(image))
{
    if (img) addChild(img);
}

double BitmapWrapper::set_imgX(double v)
{
    // With an origin of 16, an imgX of 100 puts the sprite at 116, and the bitmap at -16 inside it
    // starts at 100 again.
    x = offsetX + v;
    imgX_ = v;
    return v;
}

double BitmapWrapper::set_imgY(double v)
{
    y = offsetY + v;
    imgY_ = v;
    return v;
}

bool BitmapWrapper::set_smoothing(bool v)
{
    // Without an image the value is returned but not kept, and get_smoothing reports false.
    if (img) img->smoothing = v;
    return v;
}

bool BitmapWrapper::get_smoothing() { return img && img->smoothing; }

void BitmapWrapper::setOrigin(double ox, double oy)
{
    // Moves by the change of origin, so the old offsets must be read before they are replaced.
    // Setting the same origin twice moves nothing.
    x += ox - offsetX;
    y += oy - offsetY;
    offsetX = ox;
    offsetY = oy;
    if (img) {
        img->x = -ox;
        img->y = -oy;
    }
}

const fw::ClassInfo& BitmapWrapper::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BitmapWrapper>("com.brisane.graphics.BitmapWrapper", &fw::Sprite::staticClassInfo())
            .ctor<std::shared_ptr<fw::Bitmap>>()
            .field("img", &BitmapWrapper::img)
            .field("offsetX", &BitmapWrapper::offsetX)
            .field("offsetY", &BitmapWrapper::offsetY)
            .property("smoothing", &BitmapWrapper::get_smoothing, &BitmapWrapper::set_smoothing)
            .property("imgX", &BitmapWrapper::get_imgX, &BitmapWrapper::set_imgX)
            .property("imgY", &BitmapWrapper::get_imgY, &BitmapWrapper::set_imgY)
            .method("set_imgX", &BitmapWrapper::set_imgX)
            .method("get_imgX", &BitmapWrapper::get_imgX)
            .method("set_imgY", &BitmapWrapper::set_imgY)
            .method("get_imgY", &BitmapWrapper::get_imgY)
            .method("set_smoothing", &BitmapWrapper::set_smoothing)
            .method("get_smoothing", &BitmapWrapper::get_smoothing)
            .method("setOrigin", &BitmapWrapper::setOrigin)
            .build();
    return info;
}

} // namespace brisane
