#pragma once
// What the creatures that fight the player share: the tests of what a
// collision touched, the knock-back that takes her controls and shows her
// hit pose, giving the controls back, sounds by ID and the creation of an
// actor on the creature's own layer.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
class Collision;
} // namespace brisane

namespace scripts::fighter {

inline constexpr int PLAYERS = 0;  // the players' group
inline constexpr int TERRAIN = 1;  // the terrain group
inline constexpr int OBJECTS = 4;  // things that are pushed, punched and that crush creatures
inline constexpr int MARKERS = 7;  // turn markers
inline constexpr int MARKERS2 = 8; // more turn markers (the punching yokai's)

// Impulse directions in degrees, screen y down.
inline constexpr double UP = 270, DOWN = 90;

// The other actor of the collision is of the group with that ID (its type or
// its group is that group). False when there is no other actor.
bool touchesGroup(const brisane::Collision& c, int groupID);
// The other actor of the collision is of the actor type with that ID.
bool touchesType(const brisane::Collision& c, int typeID);

// Takes the player's "Running" and then "Walking" away and shows her hit
// pose: on the creature's left she is hit from the front when she faces
// right ("Front Hit Right") and from the back otherwise ("Back Hit Left");
// on its right "Back Hit Right" or "Front Hit Left".
void takeControls(brisane::Actor& her, bool onTheLeft);
// Her hit pose alone, as takeControls chooses it.
void showHitPose(brisane::Actor& her, bool onTheLeft);
// Gives "Walking" back, and "Running" unless the "Autorun" setting is on.
void giveControlsBack(brisane::Actor& her);

// Plays the sound of that ID on the first free channel, or on a channel.
void play(int soundID);
void playOn(int soundID, int channel);

// Creates a pooled actor of the type of that ID at (x, y) on the layer of
// `beside`; the created actor, also remembered as the last created one.
std::shared_ptr<brisane::Actor> createOnLayerOf(brisane::Actor& beside, int typeID, double x, double y);

} // namespace scripts::fighter
