#pragma once
// The events the Cave 01 rooms share: the lift that rises after the player
// touches it, the pair of actors removed on touch, the region that fades the
// player out and removes it, the ways into the hidden room, the light layer
// fading as watched actors come into view, the followers that stop once a
// lantern is used, and the exit that carries the player into the next room
// with its position and coins. Each room's script registers the ones it has,
// with its own IDs.

#include <memory>

namespace brisane {
class Actor;
class Script;
} // namespace brisane

namespace scripts {

inline constexpr int CAVE_PLAYER = 198;     // the placed player of most rooms
inline constexpr int CAVE_PLAYER_TYPE = 608; // the player's type in the left wing's rooms
inline constexpr int CAVE_LIFT = 308;
inline constexpr int CAVE_SECRET_SCENE = 30;

// When the watched actor touches actor 307, actors 275 and 307 go.
void addRecyclePairOnTouch(brisane::Script& script, int watchedID);
// Half a second after each touch by the player, the lift rises at speed 50.
void addRiseAfterPlayerTouch(brisane::Script& script, int liftID = CAVE_LIFT);
// Actor 198 entering the region fades out over 1.5 s and is removed 2 s later.
void addFadeOutAndRecycle(brisane::Script& script, int regionID);
// The same for any actor of the actor type entering the region.
void addFadeOutAndRecycleOfType(brisane::Script& script, int regionID, int typeID);
// The player entering the region goes to the hidden room through white
// fades of 1 s. Either every sound fades out, or the music channel is
// brought up to full volume and plays on.
enum class SecretMusic { FadeOut, KeepPlaying };
void addCaveSecretEntrance(brisane::Script& script, int regionID, SecretMusic music);
// Each time the watched actor comes into view, the light layer (ID 1)
// fades to `alpha` over 5 s.
void addCaveLayerFade(brisane::Script& script, int watchedID, double alpha);
// Every drawn frame: actor 291 keeps 80 to the left of actor 1757, and while
// no lantern has been used (`lanternInScene` false) the four followers keep
// their places around actor 282.
void addCaveFollowers(brisane::Script& script, const bool& lanternInScene);
// Every step until it latches: when "Level Specific List" holds "Lantern
// Used" (or, with `anyLantern`, "Cursed Lantern Used"), `lanternInScene` is
// set and announced and actors 1745 and 1744 are moved away to y 1000.
void addLanternDetection(brisane::Script& script, bool& lanternInScene, bool anyLantern);
// The player entering the region moves on to the next room: "Player X" and
// "Player Y" become the arrival place and "Saved Coins" the coins so far;
// the engine pauses and the scene switches with black fades (1 s out, 2 s
// in). The music plays on.
void addRoomMove(brisane::Script& script, int regionID, int sceneID, int arrivalX, int arrivalY);
// The checkpoint restore, with the light layer faded in over 1 s when a
// checkpoint is active.
void restoreCaveCheckpoint(const std::shared_ptr<brisane::Actor>& player);
// The same for every live actor of the player's type of the left wing.
void restoreCaveCheckpointOfType(int typeID);
// Without an active checkpoint, "Player X" becomes the scene's width.
void rememberSceneWidthUnlessCheckpoint();
// Fades the light layer in over 1 s.
void lightCave();

} // namespace scripts
