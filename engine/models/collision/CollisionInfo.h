#pragma once
// A projection interval and the two masks of a collision, recycled through
// a static pool. `Mask::projectMask` fills the interval.

#include <memory>
#include <vector>

#include "framework/rt/Object.h"

namespace brisane {

class Mask;

class CollisionInfo : public fw::Object {
    FW_CLASS_INFO
public:
    static std::vector<std::shared_ptr<CollisionInfo>> infoArray; // the pool

    double max = 0;
    double min = 0;
    std::shared_ptr<Mask> maskA;
    std::shared_ptr<Mask> maskB;
    bool solidCollision = true;

    CollisionInfo() { reset(); }

    // Interval 0 to 0, no masks, solid.
    virtual void reset();

    // The info recycled last, as it was left (not reset); a new one when the
    // pool is empty.
    static std::shared_ptr<CollisionInfo> getCollisionInfo();
    // Puts the info back into the pool.
    static void recycle(const std::shared_ptr<CollisionInfo>& info);
};

} // namespace brisane
