#pragma once
// What the two item pickups share: touched by the player, an item shows
// "Collected", plays its pickup sound and is gone 200 ms later. Whether it
// records itself is read from its picture: only an item showing "Solid" does.

#include <memory>

namespace brisane {
class ActorScript;
class Sound;
} // namespace brisane

namespace scripts {

inline constexpr const char* ITEM_SOLID = "Solid";

// Registers the showing listener of an item on its script's actor.
void listenForItemPickup(brisane::ActorScript& itemScript, const std::shared_ptr<brisane::Sound>& sound);

} // namespace scripts
