/*
 * Picks a shadow's animation once, from the type of its block, and recycles the shadow when that
 * block starts to shrink.
 */
#include "game/behaviours/blocks/Design_408_408_ShadowYokaiBlockBehaviour.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
struct ShadowShape {
    int blockType;
    const char* animation;
};
// The animation names skip 8, 9 and 11, so they are not positions in the table: type 72 gives
// "10".
constexpr ShadowShape kShapes[] = {{47, "1"}, {56, "2"}, {58, "3"}, {60, "4"}, {62, "5"},
                                   {64, "6"}, {66, "7"}, {72, "10"}, {74, "12"}};
} // namespace

void Design_408_408_ShadowYokaiBlockBehaviour::init()
{
    // A block whose type is missing or not in the table leaves the shadow's animation as it was.
    if (_Block)
        for (const ShadowShape& shape : kShapes)
            if (_Block->getType() && _Block->getType() == getActorType(shape.blockType))
                actor->setAnimation(shape.animation);
    addWhenUpdatedListener(nullptr, [this] {
        if (_Block && _Block->getAnimation() == "Shrink") recycleActor(actor);
    });
}

const fw::ClassInfo& Design_408_408_ShadowYokaiBlockBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_408_408_ShadowYokaiBlockBehaviour").attribute("Block", BR_MEMBER(_Block)).build();
    return info;
}

} // namespace scripts
