#pragma once
// The ways in and out of the temple's scenes that several of its scripts
// share, and the small tests and measures their listeners have in common.

#include <memory>
#include <string>

namespace brisane {
class Actor;
class G;
} // namespace brisane

namespace scripts::temple {

inline constexpr int HALLWAY_SCENE = 47;
inline constexpr int ENTRANCE_SCENE = 78;
inline constexpr int MUSIC_CHANNEL = 1;
inline constexpr int SPEECH_FONT = 1650; // the temple folk's lines and the doors' prices

// Whether the actor belongs to the players' group (group 0 is its type or its group).
bool isPlayer(const std::shared_ptr<brisane::Actor>& actor);
// The text's width in a font, in scene pixels (0 for a missing font).
double textWidth(int font, const std::string& text);
// Selects the font and draws the text at (x, y).
void drawIn(brisane::G& g, int font, const std::string& text, double x, double y);
// Draws the text centred on x.
void drawCentred(brisane::G& g, int font, const std::string& text, double x, double y);
// Whether "Game List" holds the flag.
bool hasFlag(const std::string& flag);
// Adds the flag to "Game List" unless it is there already.
void recordFlag(const std::string& flag);

// After a room's win is saved: back to the hallway under 1-second circles.
void switchToHallwayScene();
// The same under 2-second circles.
void switchToHallwaySceneSlowly();
// Sounds fade over 2 seconds; the world map follows under 2-second circles.
// Its callers pause the game before they save.
void fadeAndSwitchToMapScene();
// A player-group actor in the exit: pause, save, then the map as above.
void saveAndLeaveToMap(const std::shared_ptr<brisane::Actor>& actor);

} // namespace scripts::temple
