/*
 * Lets several masks act as one: members share the list's parent, and a collision is the first
 * member hit in member order. Adding or removing members and moving their sides all lead to
 * update, which recomputes the list's rectangle as the union of theirs. Collisions do not use that
 * rectangle but ask each member, after giving it a real group if it was set to inherit one. A hit
 * is then copied from the member to the list for whoever reads the record.
 */
#include "engine/models/collision/Masklist.h"

#include <algorithm>

#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ScriptError.h"

namespace brisane {

Masklist::Masklist(const std::vector<std::shared_ptr<Mask>>& masks, Actor* listParent)
{
    _class = "com.brisane.models.collision.Masklist";
    solid = false;
    // The parent has to be set before the loop, since add hands it to each member and takes an
    // inherited group from it. Likewise solid starts false so that add can turn it on for the
    // first solid member.
    parent = listParent;
    for (const auto& m : masks) add(m);
}

std::shared_ptr<Mask> Masklist::add(const std::shared_ptr<Mask>& mask)
{
    _masks.push_back(mask);
    ++_count;
    // A null entry is still stored and counted, which is why the loops over _masks check for null.
    if (!mask) {
        update();
        return mask;
    }
    mask->list = this;
    mask->parent = parent;
    if (mask->solid) solid = true;
    update();
    // Has to come before the lookup below, which needs the real group rather than the inherit
    // marker.
    if (mask->groupID == GameModel::INHERIT_ID && parent) mask->groupID = parent->groupID;
    if (auto model = GameModel::instance) {
        // Merges the groups this member collides with into the list's own, skipping those another
        // member has already brought in.
        if (const std::vector<int>* groups = model->collidesWith(mask->groupID))
            for (int g : *groups)
                if (std::find(collideTypes.begin(), collideTypes.end(), g) == collideTypes.end())
                    collideTypes.push_back(g);
    }
    return mask;
}

std::shared_ptr<Mask> Masklist::remove(const std::shared_ptr<Mask>& mask)
{
    // A mask that is not a member is returned untouched, so its link to some other list survives.
    if (std::find(_masks.begin(), _masks.end(), mask) == _masks.end()) return mask;
    _temp.clear();
    for (auto& m : _masks) {
        if (m == mask) {
            if (m) {
                m->list = nullptr;
                m->parent = nullptr;
            }
            --_count;
        } else {
            // Survivors are moved to _temp in order and swapped back, so they keep their order and
            // a mask added twice loses both entries.
            _temp.push_back(std::move(m));
        }
    }
    _masks.swap(_temp);
    _temp.clear();
    // The bounds follow the members that are left.
    update();
    return mask;
}

void Masklist::removeAt(int32_t index)
{
    if (_masks.empty()) return;
    _temp.clear();
    // The index wraps around: 5 in a list of 3 removes entry 2.
    const int32_t at = index % int32_t(_masks.size());
    // Walking from the back while appending to _temp reverses the members that stay: removing B
    // from A, B, C, D leaves D, C, A. Since the first hit wins, this also changes which member
    // reports a collision.
    for (int32_t i = int32_t(_masks.size()); i-- > 0;) {
        if (i == at) {
            if (_masks[size_t(i)]) _masks[size_t(i)]->list = nullptr;
            --_count;
        } else {
            _temp.push_back(std::move(_masks[size_t(i)]));
        }
    }
    _masks.swap(_temp);
    _temp.clear();
    update();
}

void Masklist::removeAll()
{
    for (auto& m : _masks)
        if (m) m->list = nullptr;
    _count = 0;
    _masks.clear();
    _temp.clear();
    update();
}

std::shared_ptr<Mask> Masklist::getMask(int32_t index)
{
    if (_count <= 0) return nullptr;
    // Wraps like removeAt, so index 4 of 3 gives member 1. A negative index that is not a multiple
    // of the count leaves a negative remainder and yields null.
    const int32_t i = index % _count;
    if (i < 0 || size_t(i) >= _masks.size()) return nullptr;
    return _masks[size_t(i)];
}

void Masklist::assignTo(Actor* actor)
{
    // Members come first; the base call then stores the list's own parent and, for a non-null
    // actor, runs the update.
    for (auto& m : _masks)
        if (m) m->parent = actor;
    Mask::assignTo(actor);
}

void Masklist::update()
{
    int32_t left = 100000, top = 100000, right = 0, bottom = 0;
    for (size_t i = _masks.size(); i-- > 0;) {
        if (!_masks[i]) continue;
        auto* h = dynamic_cast<Hitbox*>(_masks[i].get());
        // Only members with a rectangle can contribute to the bounds. A nested list passes, being
        // a Hitbox itself.
        if (!h) throw fw::ScriptError("Invalid Cast");
        left = std::min(left, h->_x);
        top = std::min(top, h->_y);
        right = std::max(right, h->_x + h->_width);
        bottom = std::max(bottom, h->_y + h->_height);
    }
    // Written directly, because the setters would start another update for each side that changes.
    // Members at x 5 with width 10 and x 20 with width 4 give x 5 and width 19.
    _x = left;
    _y = top;
    _width = right - left;
    _height = bottom - top;
    // Carries the new bounds on to an outer list when this one is nested.
    Hitbox::update();
}

// Covers members that had no parent when they were added. The marker is overwritten, so the group
// stays fixed even if the mask later moves to another actor.
void Masklist::resolveGroup(Mask& m)
{
    if (m.groupID == GameModel::INHERIT_ID && m.parent) m.groupID = m.parent->groupID;
}

bool Masklist::collide(Mask& other)
{
    for (auto& m : _masks) {
        if (!m) continue;
        resolveGroup(*m);
        // Groups are not compared here when the other side is a list, as its members have groups
        // of their own, or when it is in the region group, which is tested against all members.
        const bool filtered = !dynamic_cast<Masklist*>(&other) && other.groupID != GameModel::REGION_ID;
        if (filtered && !GameModel::collides(m->groupID, other.groupID)) continue;
        // If other is a list, the member's Masklist entry calls back into other.collide with this
        // member, and the group filter is applied there against each of its members.
        if (m->collide(other)) {
            lastBounds = m->lastBounds;
            lastCheckedMask = m;
            lastColID = other.groupID;
            return true;
        }
    }
    return false;
}

bool Masklist::collideMasklist(Masklist& other)
{
    for (auto& a : _masks) {
        if (!a) continue;
        resolveGroup(*a);
        for (auto& b : other._masks) {
            if (!b) continue;
            resolveGroup(*b);
            if (a->collide(*b)) {
                // The hit is recorded on the other list, with the group of this list's member as
                // the one it met.
                other.lastBounds = b->lastBounds;
                other.lastCheckedMask = b;
                other.lastColID = a->groupID;
                return true;
            }
        }
    }
    return false;
}

const fw::ClassInfo& Masklist::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto ci = fw::ClassBuilder<Masklist>("com.brisane.models.collision.Masklist", &Hitbox::staticClassInfo())
                      .field("_count", &Masklist::_count)
                      .property("count", &Masklist::get_count)
                      .method("get_count", &Masklist::get_count)
                      .method("add", &Masklist::add)
                      .method("remove", &Masklist::remove)
                      .method("removeAt", &Masklist::removeAt)
                      .method("removeAll", &Masklist::removeAll)
                      .method("getMask", &Masklist::getMask)
                      .build();
        ci.setFactory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
            std::vector<std::shared_ptr<Mask>> masks;
            // Anything but an array as the first argument gives a list without members.
            if (!a.empty() && a[0].isArray())
                for (const auto& m : *a[0].asArray()) masks.push_back(m.as<Mask>());
            Actor* parent = a.size() > 1 ? a[1].as<Actor>().get() : nullptr;
            return std::make_shared<Masklist>(masks, parent);
        });
        return ci;
    }();
    return info;
}

} // namespace brisane
