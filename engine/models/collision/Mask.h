#pragma once
// A simple collision mask: attached to one actor (its parent), it answers
// whether it overlaps another mask. The kinds (Hitbox, Grid, Pixelmask,
// Masklist) dispatch on each other's class name through `_check`, so a pair
// is tested by whichever side knows the other's kind. After a hit the mask
// leaves `lastBounds`, `lastCheckedMask` and `lastColID` behind for the
// actor's collision record.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/rt/Object.h"

namespace fw {
class Graphics;
}

namespace brisane {

class Actor;
class CollisionInfo;
class Masklist;

class Mask : public fw::Object {
    FW_CLASS_INFO
public:
    Actor* parent = nullptr;             // the actor the mask belongs to; collide requires one
    int32_t groupID = 0;                 // collision group; -1000 stands for the parent's group
    Masklist* list = nullptr;            // the list the mask is a member of
    fw::Rect lastBounds;                 // rectangle of the last hit
    std::weak_ptr<Mask> lastCheckedMask; // the mask that produced the last hit
    int32_t lastColID = -1;              // a group ID recorded at a hit
    bool solid = true;                   // hits with this mask are solid
    std::vector<int32_t> collideTypes;   // the group IDs this mask collides with
    std::string _class;                  // dotted class name of the mask's own kind
    // Class name of another mask -> the test of this mask against it.
    std::unordered_map<std::string, std::function<bool(Mask&)>> _check;

    Mask();
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;

    // Tests this mask against `other` by kind; throws
    // "Mask must be attached to a parent Entity" without a parent.
    virtual bool collide(Mask& other);
    // Box test of the two parents (edges that only touch do not collide).
    virtual bool collideMask(Mask& other);
    // The list's own test against this mask.
    virtual bool collideMasklist(Masklist& other);
    // Attaches the mask to an actor (null detaches); with an actor, updates.
    virtual void assignTo(Actor* actor);
    virtual void debugDraw(fw::Graphics& graphics, double scaleX, double scaleY);
    virtual void update() {}
    // The interval that the parent's box (corners relative to its origin)
    // covers along `axis`, written to projection's min and max.
    virtual void projectMask(const fw::Point& axis, CollisionInfo& projection);

    std::shared_ptr<Mask> getLastCheckedMask() const { return lastCheckedMask.lock(); }
};

} // namespace brisane
