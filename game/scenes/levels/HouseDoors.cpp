/*
 * Polls the door regions on each update instead of waiting for enter events. A floor door goes
 * through check in steps: start and the parking at once, then after delayMs the marker, arrive and
 * the player's x, and last its y and extra. Listeners and timers keep a reference to the caller's
 * HouseCover, so that object must outlive them.
 */
#include "game/scenes/levels/HouseDoors.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr int kMarker = 14;
constexpr double kMarkerX = 240;
// 140 px below the lowest arrival, y 3310.
constexpr double kHoldY = 3450;
constexpr int kFirstExit = 22;

// One row per door region, in region order. Floors are 280 px apart: the
// marker of floor k stands at y 200 + 280 k, a player arrives at 230 + 280 k.
constexpr HouseDoor kDoors[] = {
    {0, 450, 760, 120, 790},    {1, 30, 480, 360, 510},     {2, 450, 200, 120, 230},
    {3, 30, 1320, 360, 1350},   {4, 30, 200, 360, 230},     {5, 450, 1600, 120, 1630},
    {6, 30, 1320, 360, 1350},   {7, 450, 2160, 120, 2190},  {8, 30, 1040, 360, 1070},
    {9, 450, 200, 120, 230},    {10, 30, 1880, 360, 1910},  {11, 450, 2440, 120, 2470},
    {12, 30, 760, 360, 790},    {13, 450, 2720, 120, 2750}, {14, 30, 480, 360, 510},
    {15, 450, 3280, 240, 3310}, {16, 30, 2440, 360, 2470},  {17, 450, 3000, 120, 3030},
    {18, 30, 200, 360, 230},    {19, 450, 2160, 120, 2190}, {20, 30, 3280, 240, 3310},
    {21, 450, 1880, 120, 1910}, {22, 30, 0, 520, 100},      {23, 450, 0, 80, 100},
};
// The values index kDoors, and match the region IDs only while that table stays in region order.
constexpr int kPairs[][2] = {{1, 0},   {3, 2},   {4, 5},   {6, 7},   {8, 9},   {10, 11},
                             {12, 13}, {14, 15}, {16, 17}, {18, 19}, {20, 21}, {22, 23}};

void check(const HouseDoor& door, const HouseCover& cover)
{
    const auto player = Script::getActor(HOUSE_PLAYER);
    if (!player || !Script::isInRegion(player, door.region)) return;
    // Regions 22 and 23 end here without parking the player, so leave is called again at each
    // check that still finds it inside. Leave must be set: unlike the other callbacks it is not
    // tested, and an empty std::function throws.
    if (door.region >= kFirstExit) {
        cover.leave(door);
        return;
    }
    if (cover.start) cover.start();
    // Parking comes before the delay because the next update checks again: a player left in the
    // region would start the same move once more.
    holdHousePlayer(door);
    Script::runLater(cover.delayMs, [&door, &cover] {
        withActor(kMarker, [&door](Actor& m) {
            m.setX(kMarkerX);
            m.setY(door.markerY);
        });
        if (cover.arrive) cover.arrive();
        withActor(HOUSE_PLAYER, [&door](Actor& p) { p.setX(door.arriveX); });
    });
    // Same delay as the timer above. If they fire in the order set, extra finds the marker and
    // both player coordinates in place.
    Script::runLater(cover.delayMs, [&door, &cover] {
        withActor(HOUSE_PLAYER, [&door](Actor& p) { p.setY(door.arriveY); });
        if (cover.extra) cover.extra(door);
    });
}
} // namespace

void holdHousePlayer(const HouseDoor& door)
{
    withActor(HOUSE_PLAYER, [&door](Actor& p) {
        p.setX(door.holdX);
        p.setY(kHoldY);
    });
}

void addHouseDoors(Script& script, const HouseCover& cover)
{
    for (const auto& pair : kPairs)
        script.addWhenUpdatedListener(nullptr, [&cover, first = pair[0], second = pair[1]] {
            check(kDoors[first], cover);
            check(kDoors[second], cover);
        });
}

} // namespace scripts
