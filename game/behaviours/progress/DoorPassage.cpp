/*
 * Runs the shared steps of a door passage. A door's "_Transitioning" flag drives two listeners
 * that switch the pause behaviours off and on, overlayStep plays the covering animation, and
 * runResumeTask schedules the work that lets the game run again. The enter symbol is separate: it
 * is created once and then updated from the player's position, with its current animation and
 * frame as its only state.
 */
#include "game/behaviours/progress/DoorPassage.h"

#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr int kFadeEnd = 16;

// Off on true (`off`), on again on false (not `off`); the other value
// changes nothing.
void switchPauseMenus(const fw::Dynamic& value, bool off, bool withItems)
{
    // Both listeners of a pair hear each change, and this test lets one act: on true the "on"
    // listener returns here, on false the "off" one does.
    if (value.asBool() != off) return;
    const auto apply = off ? &Script::disableBehaviorForScene : &Script::enableBehaviorForScene;
    apply(behavior_name::Pause);
    if (withItems) apply(behavior_name::PauseWithItems);
}
} // namespace

std::vector<std::shared_ptr<Actor>> liveActorsOfType(int typeID)
{
    std::vector<std::shared_ptr<Actor>> out;
    auto listed = Script::getActorsOfType(Script::getActorType(typeID));
    // A missing list counts as no actors, so callers can loop over the result without a check.
    if (!listed) return out;
    for (const auto& a : *listed)
        if (a && !a->dead && !a->recycled) out.push_back(a);
    return out;
}

std::function<void(fw::Dynamic)> pauseMenusOffWhileTransitioning(bool withItems)
{
    return [withItems](const fw::Dynamic& value) { switchPauseMenus(value, true, withItems); };
}

std::function<void(fw::Dynamic)> pauseMenusOnAfterTransitioning(bool withItems)
{
    return [withItems](const fw::Dynamic& value) { switchPauseMenus(value, false, withItems); };
}

void holdPauseMenusWhileTransitioning(Script& door, bool withItems)
{
    door.addPropertyChangeListener("_Transitioning", {}, pauseMenusOffWhileTransitioning(withItems));
    door.addPropertyChangeListener("_Transitioning", {}, pauseMenusOnAfterTransitioning(withItems));
}

std::function<void()> unpauseOnTimer()
{
    // Captures nothing, so the task stays valid even if the door's script is gone when it runs.
    return [] { Script::theEngine().unpause(); };
}

std::shared_ptr<brisane::TimedTask> runResumeTask(double delay, brisane::TaskAction action,
                                                  const std::shared_ptr<Actor>& actor)
{
    auto task = Script::runLater(delay, std::move(action), actor);
    if (task) task->whilePaused = true;
    return task;
}

void overlayStep(int typeID, const std::string& animation)
{
    for (const auto& overlay : liveActorsOfType(typeID)) {
        overlay->setAnimation(animation);
        // Inside the loop, so with no live overlay there is no sound either.
        Script::playSound(Script::getSound(DOOR_SOUND));
        overlay->setCurrentFrame(0);
        overlay->anchorToScreen();
    }
}

std::shared_ptr<Actor> createEnterSymbol(brisane::ActorScript& script)
{
    Script::createRecycledActor(Script::getActorType(ENTER_SYMBOL_TYPE), script.actor->getXCenter() - 20,
                                script.actor->getY() + 10, Script::FRONT);
    // Must directly follow the creation, since another actor created in between would be returned
    // instead.
    return Script::getLastCreatedActor();
}

void updateEnterSymbol(const std::shared_ptr<Actor>& player, const std::shared_ptr<brisane::Region>& doorRegion,
                       const std::shared_ptr<Actor>& symbol)
{
    if (!symbol) return;
    if (Script::theEngine().isPaused()) {
        symbol->setAnimation("Blank");
        return;
    }
    const std::string shown = symbol->getAnimation();
    // A fade counts as finished only on exactly frame 16. If the player leaves at frame 7 of
    // "Visible", the symbol keeps that animation until frame 16 and then turns "Invisible",
    // provided she is still outside.
    const bool faded = symbol->getCurrentFrame() == kFadeEnd;
    const bool inside = Script::isInRegion(player, doorRegion);
    // "Blank" has no fade to wait for, so after a pause the symbol fades in at once if the player
    // is inside, and otherwise stays blank until she enters.
    if (inside && ((shown == "Invisible" && faded) || shown == "Blank")) symbol->setAnimation("Visible");
    else if (!inside && shown == "Visible" && faded) symbol->setAnimation("Invisible");
}

} // namespace scripts
