/*
 * Resolves each fixture to its effective group first, then decides from the two numbers alone.
 */
#include "engine/physics/B2ContactFilter.h"

#include "engine/models/GameModel.h"
#include "engine/physics/B2Fixture.h"

namespace brisane {

bool B2ContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB)
{
    return shouldCollide(B2Fixture::effectiveGroupID(fixtureA), B2Fixture::effectiveGroupID(fixtureB));
}

bool B2ContactFilter::shouldCollide(int32_t groupA, int32_t groupB)
{
    if (groupA == -1 || groupB == -1) return false;
    // Tested before the map, so a region needs no row there; -1 has already been refused.
    if (groupA == GameModel::REGION_ID) return groupB != GameModel::TERRAIN_ID;
    if (groupB == GameModel::REGION_ID) return groupA != GameModel::TERRAIN_ID;
    return GameModel::collides(groupA, groupB);
}

} // namespace brisane
