#pragma once
// Registers the game's classes (behaviours, actor-type and scene scripts)
// under their dotted names. One function per folder, each in its folder's
// <Folder>Classes.cpp, so that work on one folder touches only its own list.

namespace scripts {

void registerGameClasses();

void registerPlayerClasses();       // game/behaviours/player/
void registerPlayerExtrasClasses(); // game/behaviours/player/, called by registerPlayerClasses
void registerProgressClasses();     // game/behaviours/progress/
void registerMoverClasses();       // game/behaviours/creatures/: movers, riders, guides, talkers
void registerBlockClasses();        // game/behaviours/blocks/
void registerStandInClasses();      // game/scenes/standin/
void registerLevelClasses();        // game/scenes/levels/
void registerCaveHouseClasses();    // game/scenes/levels/: the caves, the houses and the dungeon
void registerBossSceneClasses();    // game/scenes/levels/: the boss scenes and their intros
void registerFighterClasses();      // game/behaviours/creatures/: the creatures that fight and steal
void registerMapClasses();          // game/scenes/map/
void registerStoreClasses();        // game/scenes/towns/ (stores, hubs, festival)
void registerFrontEndClasses();     // game/scenes/frontend/
void registerBossClasses();         // game/behaviours/creatures/
void registerTempleClasses();       // game/scenes/temple/
void registerTownClasses();         // game/scenes/towns/: the towns
void registerStoryClasses();        // game/scenes/frontend/: the story scenes and the progress rooms

} // namespace scripts
