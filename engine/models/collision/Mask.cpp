/*
 * Finds the right test for a pair of masks and supplies the fallback test, which compares the
 * parents' cached boxes. Each mask carries a table from class name to test; collide searches its
 * own table and then the other mask's, so only one side has to know the pair. Subclass
 * constructors extend the table and set _class, the key under which they are found.
 */
#include "engine/models/collision/Mask.h"

#include "engine/models/Actor.h"
#include "engine/models/collision/CollisionInfo.h"
#include "engine/models/collision/Masklist.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ScriptError.h"

namespace brisane {

Mask::Mask() : _class("com.brisane.models.collision.Mask")
{
    // The entries capture this, so they are valid only for this object; a copied table would still
    // call the source mask.
    _check["com.brisane.models.collision.Mask"] = [this](Mask& o) { return collideMask(o); };
    _check["com.brisane.models.collision.Masklist"] = [this](Mask& o) {
        return collideMasklist(static_cast<Masklist&>(o));
    };
}

bool Mask::collide(Mask& other)
{
    if (!parent) throw fw::ScriptError("Mask must be attached to a parent Entity");
    // Own table first, then the other's with the roles swapped. A Hitbox has no entry for Grid, so
    // the grid's Hitbox entry runs and the hit is recorded on the grid. Two grids find no entry on
    // either side and do not collide.
    if (auto it = _check.find(other._class); it != _check.end()) return it->second(other);
    if (auto it = other._check.find(_class); it != other._check.end()) return it->second(*this);
    return false;
}

bool Mask::collideMask(Mask& other)
{
    // Reached through the other mask's table too, where nothing has checked
    // that this mask has a parent.
    if (!parent || !other.parent) return false;
    const Actor& p = *parent;
    const Actor* q = other.parent;
    if (p.colX + p.cacheWidth > q->colX && p.colY + p.cacheHeight > q->colY && p.colX < q->colX + q->cacheWidth &&
        p.colY < q->colY + q->cacheHeight) {
        lastBounds = {p.colX, p.colY, p.cacheWidth, p.cacheHeight};
        // shared_from_this needs the mask to be owned by a shared_ptr, so a mask that takes part
        // in collisions cannot live on the stack.
        lastCheckedMask = std::static_pointer_cast<Mask>(shared_from_this());
        return true;
    }
    return false;
}

// The list tries its members one by one, so the result and the record of the hit come from the
// list's side.
bool Mask::collideMasklist(Masklist& other) { return other.collide(*this); }

void Mask::assignTo(Actor* actor)
{
    // Set before the update, because overrides of update read parent to decide whether there is
    // anything to pass on.
    parent = actor;
    if (actor) update();
}

void Mask::debugDraw(fw::Graphics&, double, double) {}

void Mask::projectMask(const fw::Point& axis, CollisionInfo& projection)
{
    // Starting values lie outside any ordinary coordinate so that the first corner replaces both.
    // Without a parent they remain, leaving min above max, an interval that contains nothing.
    double lo = 9999999999.0, hi = -9999999999.0;
    if (parent) {
        const double ox = parent->originX, oy = parent->originY;
        const double w = parent->cacheWidth, h = parent->cacheHeight;
        // The four corners are enough, since a projection onto an axis reaches its extremes at
        // corners. A 20 by 10 box with origin (10, 5) on axis (1, 0) gives min -10 and max 10.
        const fw::Point corners[] = {{-ox, -oy}, {w - ox, -oy}, {-ox, h - oy}, {w - ox, h - oy}};
        for (const fw::Point& c : corners) {
            const double v = axis.x * c.x + axis.y * c.y;
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
    }
    projection.min = lo;
    projection.max = hi;
}

const fw::ClassInfo& Mask::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Mask>("com.brisane.models.collision.Mask", &fw::Object::staticClassInfo())
            .ctor()
            .field("parent", &Mask::parent)
            .field("groupID", &Mask::groupID)
            .property("lastCheckedMask", &Mask::getLastCheckedMask)
            .field("lastColID", &Mask::lastColID)
            .field("solid", &Mask::solid)
            .field("_class", &Mask::_class)
            .field("list", &Mask::list)
            .rawMethod("collide",
                       [](Mask& m, std::span<const fw::Dynamic> a) {
                           auto o = fw::detail::argAt(a, 0).as<Mask>();
                           if (!o) fw::throwNullObject();
                           return fw::Dynamic(m.collide(*o));
                       },
                       1)
            .rawMethod("assignTo",
                       [](Mask& m, std::span<const fw::Dynamic> a) {
                           // Only a raw pointer is stored, so the mask does not keep its actor
                           // alive.
                           m.assignTo(fw::detail::argAt(a, 0).as<Actor>().get());
                           return fw::Dynamic();
                       },
                       1)
            .method("update", &Mask::update)
            .rawMethod("collideMask",
                       [](Mask& m, std::span<const fw::Dynamic> a) {
                           auto o = fw::detail::argAt(a, 0).as<Mask>();
                           if (!o) fw::throwNullObject();
                           return fw::Dynamic(m.collideMask(*o));
                       },
                       1)
            .build();
    return info;
}

} // namespace brisane
