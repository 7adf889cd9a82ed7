/*
 * Tests an integer rectangle, shifted by its parent's collision corner, against another hitbox or
 * against another actor's whole box. Mask::collide reaches these tests through the name table
 * filled in the constructor, and a hit leaves its rectangle and source in lastBounds and
 * lastCheckedMask. Changes of side go through assignSide, which tells the owning list so that its
 * combined bounds stay in step.
 */
#include "engine/models/collision/Hitbox.h"

#include "engine/models/Actor.h"
#include "engine/models/collision/Masklist.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ScriptError.h"

namespace brisane {

Hitbox::Hitbox(int32_t width, int32_t height, int32_t x, int32_t y, bool isSolid, int32_t group)
    : _width(width), _height(height), _x(x), _y(y)
{
    _class = "com.brisane.models.collision.Hitbox";
    lastBounds.width = width;
    lastBounds.height = height;
    solid = isSolid;
    groupID = group;
    // Adds the hitbox test to the entries Mask has already made. The call is virtual, so a
    // subclass that overrides collideHitbox is reached through this entry as well.
    _check["com.brisane.models.collision.Hitbox"] = [this](Mask& o) { return collideHitbox(static_cast<Hitbox&>(o)); };
}

int32_t Hitbox::assignSide(int32_t& field, int32_t v)
{
    // Setting the same value again stops here, which spares the list from recomputing its bounds
    // over its members.
    if (v == field) return field;
    field = v;
    // A list takes precedence: its bounds are derived from the members and would go stale if this
    // side changed without an update.
    if (list) list->update();
    else if (parent) update();
    return field;
}

void Hitbox::update()
{
    // Passes the change upwards only for a mask that is both attached and in a list; a single
    // hitbox has no derived state to refresh.
    if (parent && list) list->update();
}

std::shared_ptr<Hitbox> Hitbox::clone() const
{
    // Going through the constructor gives the copy its own test table. The entries capture this,
    // so a table copied from the source would run its tests on the source.
    return std::make_shared<Hitbox>(_width, _height, _x, _y, solid, groupID);
}

bool Hitbox::collideHitbox(Hitbox& other)
{
    if (!parent || !other.parent) return false;
    const double ax = _x + parent->colX, ay = _y + parent->colY;
    const double bx = other._x + other.parent->colX, by = other._y + other.parent->colY;
    // Strict comparisons on all four sides mean that touching edges do not collide: a box at x 0
    // with width 16 misses one at x 16 and overlaps one at x 15, given that they also overlap
    // vertically.
    if (ax + _width > bx && ay + _height > by && ax < bx + other._width && ay < by + other._height) {
        lastBounds = {ax, ay, double(_width), double(_height)};
        lastCheckedMask = std::static_pointer_cast<Mask>(shared_from_this());
        return true;
    }
    return false;
}

// Serves masks without a rectangle of their own: the other side is its parent actor's cached box,
// placed at the collision corner.
bool Hitbox::collideMask(Mask& other)
{
    const Actor* q = other.parent;
    if (!parent || !q) return false;
    const double ax = _x + parent->colX, ay = _y + parent->colY;
    if (ax + _width > q->colX && ay + _height > q->colY && ax < q->colX + q->cacheWidth &&
        ay < q->colY + q->cacheHeight) {
        // The hit is recorded with this hitbox's own rectangle.
        lastBounds = {ax, ay, double(_width), double(_height)};
        lastCheckedMask = std::static_pointer_cast<Mask>(shared_from_this());
        return true;
    }
    return false;
}

const fw::ClassInfo& Hitbox::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto ci = fw::ClassBuilder<Hitbox>("com.brisane.models.collision.Hitbox", &Mask::staticClassInfo())
                      .property("x", &Hitbox::get_x, &Hitbox::set_x)
                      .property("y", &Hitbox::get_y, &Hitbox::set_y)
                      .property("width", &Hitbox::get_width, &Hitbox::set_width)
                      .property("height", &Hitbox::get_height, &Hitbox::set_height)
                      .method("clone", &Hitbox::clone)
                      .rawMethod("collideHitbox",
                                 [](Hitbox& h, std::span<const fw::Dynamic> a) {
                                     auto o = fw::detail::argAt(a, 0).as<Hitbox>();
                                     // The C++ method takes a reference, so a null argument from a
                                     // script has to be turned into an error before the
                                     // dereference below.
                                     if (!o) fw::throwNullObject();
                                     return fw::Dynamic(h.collideHitbox(*o));
                                 },
                                 1)
                      .method("get_x", &Hitbox::get_x)
                      .method("set_x", &Hitbox::set_x)
                      .method("get_y", &Hitbox::get_y)
                      .method("set_y", &Hitbox::set_y)
                      .method("get_width", &Hitbox::get_width)
                      .method("set_width", &Hitbox::set_width)
                      .method("get_height", &Hitbox::get_height)
                      .method("set_height", &Hitbox::set_height)
                      .build();
        // Absent arguments take the constructor's defaults.
        ci.setFactory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
            // A null argument counts as absent too, so a script can pass null for the width, get
            // 1, and still set the arguments after it.
            auto arg = [&](size_t i, fw::Dynamic def) {
                return i < a.size() && !a[i].isNull() ? a[i] : def;
            };
            return std::make_shared<Hitbox>(arg(0, 1).toInt(), arg(1, 1).toInt(), arg(2, 0).toInt(),
                                            arg(3, 0).toInt(), arg(4, true).toBool(), arg(5, 0).toInt());
        });
        return ci;
    }();
    return info;
}

} // namespace brisane
