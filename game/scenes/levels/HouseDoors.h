#pragma once
// The doors of the twelve-floor house (House 02 Main and its ALT version).
// Every frame each pair of door regions is checked against the player
// (placed actor 13 itself, not any player): a floor door parks the player
// in a holding spot below the floors, and after a delay the floor marker
// (actor 14) and the player arrive on the destination floor; the two exits
// lead to House 02 Goal. The two houses cover the move in their own ways.

#include <functional>

namespace brisane {
class Script;
}

namespace scripts {

inline constexpr int HOUSE_PLAYER = 13;
inline constexpr int HOUSE_GOAL_SCENE = 26;

struct HouseDoor {
    int region;
    double holdX;              // the holding spot's x (its y is the same for all)
    double markerY;            // where the floor marker goes (floor doors)
    double arriveX, arriveY;   // the player's arrival (floor doors) or place in the goal room (exits)
};

struct HouseCover {
    double delayMs;                                  // from the door to the arrival
    std::function<void()> start;                     // as the player enters a floor door
    std::function<void()> arrive;                    // at the arrival, after the marker moves
    std::function<void(const HouseDoor&)> extra;     // after the player's arrival
    std::function<void(const HouseDoor&)> leave;     // an exit
};

// Registers the twelve door-pair listeners in the house's order.
void addHouseDoors(brisane::Script& script, const HouseCover& cover);
// Parks the player at the door's holding spot.
void holdHousePlayer(const HouseDoor& door);

} // namespace scripts
