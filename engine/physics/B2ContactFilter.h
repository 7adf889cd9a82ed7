#pragma once
// The engine's contact filter: two fixtures may collide by their collision
// groups and the game model's collision map; Box2D's category, mask and
// group-index bits are not consulted.
//
//   - group -1 never collides;
//   - a region (GameModel::REGION_ID) collides with everything but terrain
//     (GameModel::TERRAIN_ID);
//   - any other pair collides when the map says so; a group without a row
//     or column in the map collides with nothing.

#include <box2d/b2_world_callbacks.h>

#include <cstdint>

namespace brisane {

class B2ContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    // The decision for two effective groups (INHERIT_ID already resolved).
    static bool shouldCollide(int32_t groupA, int32_t groupB);
};

} // namespace brisane
