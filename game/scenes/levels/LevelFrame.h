#pragma once
// The level scene frame: what every level and boss scene script is built
// from. The start of a level (unpause, coin reset, music, checkpoint
// restore, always-simulated actors), the player test that guards region
// events, the ways out (to the world map, to another scene, saving first,
// through a boss's first clear) and the pit. Region events are registered on
// the scene script, so they do nothing while its behaviour is disabled.
//
//   void SceneEvents_1::init()
//   {
//       startLevel();
//       resetCoins();
//       playLevelMusic(580);
//       addExitToMap(*this, 0);
//       addSceneExit(*this, 1, 109, 1.0);
//   }

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace brisane {
class Actor;
class Script;
} // namespace brisane

namespace scripts {

inline constexpr int MUSIC_CHANNEL = 1;
inline constexpr int SECOND_MUSIC_CHANNEL = 2;

using RegionEvent = std::function<void(std::shared_ptr<brisane::Actor>)>;

// ---- start of a level -------------------------------------------------------------
// Clears the engine's paused flag, which the exits set and which outlives
// the scene change: without it a level entered through a pausing exit would
// never run its timers.
void startLevel();
// "Coin" becomes the integer 0, unless the level restarts at its statue
// (its "Checkpoint" scene behaviour with "Checkpoint" true): the coins saved
// there stay.
void resetCoins();
// Stops the second track (channel 2) and loops the level's music on channel 1.
void playLevelMusic(int soundID);
// Loops the sound on the channel, leaving the others alone.
void loopMusic(int soundID, int channel = MUSIC_CHANNEL);
// With a checkpoint active ("Checkpoint" as a whole number other than 0),
// moves the player to ("Player X", "Player Y" minus 20).
void restoreCheckpoint(const std::shared_ptr<brisane::Actor>& player);
// Keeps the placed actors updated and simulated off screen, in the order given.
void makeAlwaysSimulated(std::initializer_list<int> actorIDs);
// Whether "Checkpoint" counts as set: a whole number other than 0 (true is 1).
bool checkpointSet();
// A game attribute as a number, and whether it holds one at all.
bool isNumber(const std::string& name);
double numberOf(const std::string& name);

// ---- the player test ----------------------------------------------------------------
// Whether the actor counts as the player: group 0 is its type or its group.
bool isPlayer(const std::shared_ptr<brisane::Actor>& actor);
// Runs `body` with the placed actor of that ID when it is still in the
// scene (a missing or removed one is skipped, so a step never fails on it).
void withActor(int actorID, const std::function<void(brisane::Actor&)>& body);
// Runs `body` with every live actor (not dead, not recycled) of the actor
// type of that ID, walking a copy of the list so that the body may change it.
void forEachLiveActorOfType(int typeID, const std::function<void(brisane::Actor&)>& body);

// ---- shared event bodies ------------------------------------------------------------
// Pauses, fades every sound out over 2 s and switches to the world map with
// 2 s black circles.
void leaveToMapScene();
// The same to another scene, with circles of `circleSeconds`.
void leaveToScene(int sceneID, double circleSeconds);
// Clears the checkpoint ("Checkpoint" false, "Player X" and "Player Y" 0),
// pauses, fades every sound out over 2 s and saves "mySave"; whatever the
// save reports, its completion switches to the world map.
void saveAndLeaveToMap();
// Puts the actor at the bottom edge of the scene, so that it falls out.
void dropPlayerToSceneBottom(const std::shared_ptr<brisane::Actor>& actor);
// Takes control from the player and walks it out right while the scene
// switches to the world map and the sounds fade.
void walkPlayerOutToMap(const std::shared_ptr<brisane::Actor>& actor);
// The first-clear bookkeeping of a boss that records its beaten flag itself:
// the flag joins "Game List" and "Exit Count" grows by one.
void pushBeatenFlag(const std::string& beatenFlag);

// ---- region events on a scene script ------------------------------------------------
// Calls `body` with each actor that passes the player test on entering
// (leaving) the region. A missing region is traced and nothing registered.
void onPlayerEnters(brisane::Script& script, int regionID, RegionEvent body);
void onPlayerExits(brisane::Script& script, int regionID, RegionEvent body);
// The exits and the pit, each on its region.
void addExitToMap(brisane::Script& script, int regionID);
void addSceneExit(brisane::Script& script, int regionID, int sceneID, double circleSeconds);
void addSaveAndLeaveExit(brisane::Script& script, int regionID);
void addPitRegion(brisane::Script& script, int regionID);
// On a first clear (the beaten flag not yet in "Game List") runs
// `firstClear` (recordFirstCompletion or pushBeatenFlag); in every case
// saves "mySave" and then walks the player out to the map.
void addBossExit(brisane::Script& script, int regionID, const std::string& beatenFlag,
                 std::function<void()> firstClear);

} // namespace scripts
