#pragma once
// What the doors share: the pause menus held off while a door is
// transitioning, the timed task that resumes the game, the screen overlay
// that covers a passage, and the enter symbol over an up-entered door.
//
// A passage pauses the game and resumes it from a task bound to the door's
// actor. Such tasks are marked to count down while the game is paused
// (runResumeTask), so a door whose actor type is pausable still finishes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/Script.h"

namespace brisane {
class Actor;
class ActorScript;
class Region;
} // namespace brisane

namespace scripts {

inline constexpr int ENTER_SYMBOL_TYPE = 2369;
inline constexpr int DOOR_SOUND = 1635;
inline constexpr int DOOR_OVERLAY_TYPE = 1629;
inline constexpr int HOUSE_OVERLAY_TYPE = 801;

// Every actor of the type of that ID that is neither dead nor recycled, in
// the engine's order (a copy: acting on them may change the engine's list).
std::vector<std::shared_ptr<brisane::Actor>> liveActorsOfType(int typeID);

// Property-change listeners of "_Transitioning": true switches the pause
// menus off, false on again. The value must be a boolean ("Invalid Cast"
// otherwise). `withItems` false leaves "Pause With Items" alone.
std::function<void(fw::Dynamic)> pauseMenusOffWhileTransitioning(bool withItems = true);
std::function<void(fw::Dynamic)> pauseMenusOnAfterTransitioning(bool withItems = true);

// Registers the pair on the script's "_Transitioning".
void holdPauseMenusWhileTransitioning(brisane::Script& door, bool withItems = true);

// Task body: resumes the game.
std::function<void()> unpauseOnTimer();

// runLater for a task that resumes the game: it counts down while the game
// or its actor is paused.
std::shared_ptr<brisane::TimedTask> runResumeTask(double delay, brisane::TaskAction action,
                                                  const std::shared_ptr<brisane::Actor>& actor);

// Starts the overlay of a passage on every live actor of the type: the
// animation from its first frame, the door sound (once per actor), fixed to
// the screen.
void overlayStep(int typeID, const std::string& animation);

// Creates the enter symbol over the script's actor (its centre x - 20, its
// y + 10, front layer).
std::shared_ptr<brisane::Actor> createEnterSymbol(brisane::ActorScript& script);

// One update of the enter symbol: blank while the game is paused, fading in
// while the player stands in the door region, out when she leaves; a fade
// runs to its end (frame 16) before the opposite one starts.
void updateEnterSymbol(const std::shared_ptr<brisane::Actor>& player,
                       const std::shared_ptr<brisane::Region>& doorRegion,
                       const std::shared_ptr<brisane::Actor>& symbol);

} // namespace scripts
