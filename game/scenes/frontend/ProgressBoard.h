#pragma once
// The board of the statistics room (scene 102) and of the temple break
// (scene 107): one marker per area and place, one slot per cat, tape and
// bone, each a placed actor whose animation shows whether "Game List"
// (and "Total Neko" for the tutorial) records it. A row that does not hold
// leaves its actor as the scene shows it; nothing is switched back.

namespace scripts::board {

enum class Room { Stats, TempleBreak };

inline constexpr int TEMPLE_HALLWAY_SCENE = 47;
inline constexpr int ROOM_MUSIC = 862;

// Sets the area markers' animations, in the board's order.
void lightMarkers(Room room);
// Sets the collectible slots' animations: "Cat", "Tape" or "Bone".
void fillSlots();

} // namespace scripts::board
