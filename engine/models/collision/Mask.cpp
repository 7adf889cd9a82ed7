#include "engine/models/collision/Mask.h"

#include "engine/models/Actor.h"
#include "engine/models/collision/Masklist.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ScriptError.h"

namespace brisane {

Mask::Mask() : _class("com.brisane.models.collision.Mask")
{
    _check["com.brisane.models.collision.Mask"] = [this](Mask& o) { return collideMask(o); };
    _check["com.brisane.models.collision.Masklist"] = [this](Mask& o) {
        return collideMasklist(static_cast<Masklist&>(o));
    };
}

bool Mask::collide(Mask& other)
{
    if (!parent) throw fw::ScriptError("Mask must be attached to a parent Entity");
    if (auto it = _check.find(other._class); it != _check.end()) return it->second(other);
    if (auto it = other._check.find(_class); it != other._check.end()) return it->second(*this);
    return false;
}

bool Mask::collideMask(Mask& other)
{
    const Actor& p = *parent;
    const Actor* q = other.parent;
    if (!q) return false;
    if (p.colX + p.cacheWidth > q->colX && p.colY + p.cacheHeight > q->colY && p.colX < q->colX + q->cacheWidth &&
        p.colY < q->colY + q->cacheHeight) {
        lastBounds = {p.colX, p.colY, p.cacheWidth, p.cacheHeight};
        lastCheckedMask = std::static_pointer_cast<Mask>(shared_from_this());
        return true;
    }
    return false;
}

bool Mask::collideMasklist(Masklist& other) { return other.collide(*this); }

void Mask::assignTo(Actor* actor)
{
    parent = actor;
    if (actor) update();
}

void Mask::debugDraw(fw::Graphics&, double, double) {}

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
            .rawMethod("collide",
                       [](Mask& m, std::span<const fw::Dynamic> a) {
                           auto o = fw::detail::argAt(a, 0).as<Mask>();
                           if (!o) fw::throwNullObject();
                           return fw::Dynamic(m.collide(*o));
                       },
                       1)
            .rawMethod("assignTo",
                       [](Mask& m, std::span<const fw::Dynamic> a) {
                           m.assignTo(fw::detail::argAt(a, 0).as<Actor>().get());
                           return fw::Dynamic();
                       },
                       1)
            .method("update", &Mask::update)
            .build();
    return info;
}

} // namespace brisane
