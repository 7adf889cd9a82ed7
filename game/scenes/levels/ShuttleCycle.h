#pragma once
// The shuttle cycle of the volcano levels: a placed actor that travels up
// and down between two heights. Reaching (or passing) a bound, it stops
// at a stop height one pixel inside it and rests; a timer then sets it off
// the other way. Setting off upwards may shake the screen, if the shuttle
// is on screen at that moment.

namespace brisane {
class Script;
}

namespace scripts {

struct Shuttle {
    int actorID;
    double lowerTest, lowerStop, riseSpeed; // riseSpeed is negative: up
    double upperTest, upperStop;
    double sinkDelayMs = 2000;
    bool shakeOnRise = true;
};

inline constexpr double SHUTTLE_REST_MS = 2000;
inline constexpr double SHUTTLE_SINK_SPEED = 50;
inline constexpr double SHUTTLE_SHAKE = 0.01, SHUTTLE_SHAKE_SECONDS = 1;

// Registers the shuttle's cycle as a when-updated listener of the scene.
void addShuttleCycle(brisane::Script& script, const Shuttle& shuttle);

// Sets the shuttle's vertical speed to rise and, when asked and the shuttle
// is on screen, shakes the screen.
void setOffUpwards(int actorID, double riseSpeed, bool shake);

} // namespace scripts
