#pragma once
// One collision pair of the game description: the two groups collide.

namespace brisane {

struct CollisionGroupDef {
    int group1 = 0;
    int group2 = 0;
};

} // namespace brisane
