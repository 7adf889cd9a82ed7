/*
 * Borrows and returns collision records through a static stack, so that repeated projections need
 * not allocate. getCollisionInfo moves the back entry out of infoArray, recycle pushes one on, and
 * a caller that needs clean fields calls reset in between.
 */
#include "engine/models/collision/CollisionInfo.h"

#include "engine/models/collision/Mask.h"
#include "framework/rt/Reflect.h"

namespace brisane {

std::vector<std::shared_ptr<CollisionInfo>> CollisionInfo::infoArray;

// An info waiting in the pool still shares ownership of its masks; clearing the two pointers here
// is what lets them go.
void CollisionInfo::reset()
{
    max = 0;
    min = 0;
    maskA = nullptr;
    maskB = nullptr;
    solidCollision = true;
}

std::shared_ptr<CollisionInfo> CollisionInfo::getCollisionInfo()
{
    if (infoArray.empty()) return std::make_shared<CollisionInfo>();
    auto info = std::move(infoArray.back());
    infoArray.pop_back();
    return info;
}

void CollisionInfo::recycle(const std::shared_ptr<CollisionInfo>& info)
{
    // Null is ignored. Recycle an info once per use: pushed twice, it would be handed to two
    // callers who then share its fields.
    if (info) infoArray.push_back(info);
}

const fw::ClassInfo& CollisionInfo::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<CollisionInfo>("com.brisane.models.collision.CollisionInfo", &fw::Object::staticClassInfo())
            .ctor()
            .field("max", &CollisionInfo::max)
            .field("min", &CollisionInfo::min)
            .field("maskA", &CollisionInfo::maskA)
            .field("maskB", &CollisionInfo::maskB)
            .field("solidCollision", &CollisionInfo::solidCollision)
            .method("reset", &CollisionInfo::reset)
            .staticMethod("getCollisionInfo", &CollisionInfo::getCollisionInfo)
            .staticMethod("recycle", &CollisionInfo::recycle)
            .build();
    return info;
}

} // namespace brisane
