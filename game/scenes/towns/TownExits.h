#pragma once
// The ways out of the towns, stores and hubs: black circle transitions
// (the engine ignores a switch asked for while another runs).

namespace scripts {

inline constexpr int MUSIC_CHANNEL = 1;

// Switches to the scene under a black circle out and a black circle in.
void switchWithCircles(int sceneID, double leaveSeconds, double enterSeconds);

} // namespace scripts
