#pragma once
// Leaving for the world map (scene 24) under a 2-second black circle out
// and in, and the completion bookkeeping of the level goals.

#include <string>

namespace scripts {

inline constexpr int MAP_SCENE = 24;

// Switches to the world map with a circle out and a circle in of 2 seconds, black.
void switchToMapScene();

// A level's goal reached: on a first completion (the "Game List" lacks
// `achievement`) "Cutscene" becomes `cutscene` and "Exit Count" grows by one.
void recordFirstCompletion(const std::string& achievement, const std::string& cutscene);
// The checkpoint is cleared: "Checkpoint" false, "Player X" and "Player Y" 0.
void clearCheckpoint();

} // namespace scripts
