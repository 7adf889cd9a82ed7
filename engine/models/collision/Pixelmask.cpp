/*
 * Holds a bitmap as a collision shape whose box takes the bitmap's size and whose tests answer
 * false without reading a pixel. The constructor fills _check with one handler per class name,
 * each forwarding to a collide method here. Replacing the bitmap later goes through set_data,
 * which keeps the size in step with it.
 */
#include "engine/models/collision/Pixelmask.h"

#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ScriptError.h"

namespace brisane {

Pixelmask::Pixelmask(const fw::Dynamic& source, int32_t x, int32_t y)
{
    _class = "com.brisane.models.collision.Pixelmask";
    // tryAs leaves _data null when the source holds something else, and the throw then stops
    // construction before a size is read from it.
    _data = source.tryAs<fw::BitmapData>();
    if (!_data) throw fw::ScriptError("Invalid Pixelmask source image.");
    threshold = 1;
    _width = _data->width();
    _height = _data->height();
    _x = x;
    _y = y;
    _check["com.brisane.models.collision.Mask"] = [this](Mask& o) { return collideMask(o); };
    // The cast is unchecked, so the key must match the real class of the mask handed in.
    _check["com.brisane.models.collision.Pixelmask"] = [this](Mask& o) {
        return collidePixelmask(static_cast<Pixelmask&>(o));
    };
    _check["com.brisane.models.collision.Hitbox"] = [this](Mask& o) { return collideHitbox(static_cast<Hitbox&>(o)); };
}

bool Pixelmask::collideMask(Mask&) { return false; }
bool Pixelmask::collideHitbox(Hitbox&) { return false; }
bool Pixelmask::collidePixelmask(Pixelmask&) { return false; }

std::shared_ptr<fw::BitmapData> Pixelmask::set_data(const std::shared_ptr<fw::BitmapData>& bitmap)
{
    // Unlike the constructor this accepts null, which leaves a mask 0 by 0. The size is set first
    // so that update() works with the new values.
    _data = bitmap;
    _width = bitmap ? bitmap->width() : 0;
    _height = bitmap ? bitmap->height() : 0;
    update();
    return bitmap;
}

const fw::ClassInfo& Pixelmask::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto ci = fw::ClassBuilder<Pixelmask>("com.brisane.models.collision.Pixelmask", &Hitbox::staticClassInfo())
                      .field("threshold", &Pixelmask::threshold)
                      .property("data", &Pixelmask::get_data, &Pixelmask::set_data)
                      .method("get_data", &Pixelmask::get_data)
                      .method("set_data", &Pixelmask::set_data)
                      .build();
        ci.setFactory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
            auto arg = [&](size_t i) { return i < a.size() ? a[i] : fw::Dynamic(); };
            return std::make_shared<Pixelmask>(arg(0), arg(1).toInt(), arg(2).toInt());
        });
        return ci;
    }();
    return info;
}

} // namespace brisane
