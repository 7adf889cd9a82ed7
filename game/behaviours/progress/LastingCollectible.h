#pragma once
// What the cats, tapes and bones share. Each placed one carries a flag text
// ("Neko05", "Tape12", "Bone03"); collecting it appends the flag to "Game
// List" and adds one to its total. Whether it still counts is read from its
// picture: only the not-yet-collected animation counts, and a collectible
// whose flag is already in "Game List" starts in its clear animation.

#include <string>

namespace brisane {
class Actor;
class ActorScript;
} // namespace brisane

namespace scripts {

// At creation: switches to `clearAnimation` when "Game List" holds `flag`.
void showIfCollected(brisane::Actor& actor, const std::string& flag, const char* clearAnimation);
// On contact: when the actor shows `freshAnimation`, appends `flag` to
// "Game List" and adds one to the total `totalAttribute`.
void countIfFresh(brisane::Actor& actor, const std::string& flag, const char* freshAnimation,
                  const char* totalAttribute);
// 200 ms after the contact (a task bound to the actor): the actor rises and
// dies once it has left the screen.
void riseOffLater(brisane::ActorScript& script);

} // namespace scripts
