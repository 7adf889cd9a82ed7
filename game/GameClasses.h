#pragma once
// Registers the game's classes (behaviours, actor-type and scene scripts)
// under their dotted names. One function per folder, each in its folder's
// <Folder>Classes.cpp, so that work on one folder touches only its own list.

namespace scripts {

void registerGameClasses();

void registerPlayerClasses();       // game/behaviours/player/
void registerPlayerExtrasClasses(); // game/behaviours/player/, called by registerPlayerClasses
void registerProgressClasses();     // game/behaviours/progress/
void registerStandInClasses();      // game/scenes/standin/
void registerMapClasses();          // game/scenes/map/
void registerFrontEndClasses();     // game/scenes/frontend/

} // namespace scripts
