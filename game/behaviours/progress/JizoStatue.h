#pragma once
// What the two checkpoint statues share. A statue shows its covered picture
// (the animation named by its "Covered" attribute) when the stored respawn
// position lies on its passed side; touched by the player, it plays the
// checkpoint sound on channel 6, stores its position (y 20 pixels below its
// top) and the coins carried, and marks the checkpoint active.

#include <string>

namespace brisane {
class Actor;
class ActorScript;
} // namespace brisane

namespace scripts {

// Covered when "Player X" is a number at or right of the statue's x
// (`passedRightward` true), or at or left of it (false).
void coverIfPassed(brisane::Actor& statue, const std::string& covered, bool passedRightward);
// Registers the statue's contact listener; `covered` is the script's own
// attribute, read at each contact.
void listenForCheckpoint(brisane::ActorScript& statueScript, const std::string& covered);

} // namespace scripts
