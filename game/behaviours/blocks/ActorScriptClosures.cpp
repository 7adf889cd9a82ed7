/*
 * Supplies shared helpers for actor scripts: some act at once, others return closures to hand to
 * timers and listeners. Those closures capture the raw script pointer together with an owning one
 * from keep, so the script lives at least as long as the closure. The helpers that walk a list of
 * actors loop over a copy and skip null, dead and recycled entries.
 */
#include "game/behaviours/blocks/ActorScriptClosures.h"

#include "engine/Engine.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/CoinFlight.h"

namespace scripts {

using brisane::ActorScript;
using brisane::Script;

namespace {
// The script kept alive by the function made for it, as a registration
// does, so that a task outliving the script's registrations still finds it.
std::shared_ptr<fw::Object> keep(ActorScript* script) { return script->weak_from_this().lock(); }
} // namespace

bool isInGroup(const std::shared_ptr<brisane::Actor>& actor, int groupID)
{
    if (!actor) return false;
    auto group = Script::getActorGroup(groupID);
    // A missing group gives false, so an actor whose own group is null does not match it.
    return group && actor->getGroup() == group;
}

std::function<void(std::shared_ptr<brisane::Collision>)> openOnPlayerContact(ActorScript* script)
{
    // held is not read; it is there to own the script. It is empty if no shared_ptr owns the
    // script yet, so this must not be called from the script's constructor.
    return [script, held = keep(script)](std::shared_ptr<brisane::Collision> event) {
        if (event && isInGroup(event->otherActor, PLAYER_GROUP)) script->actor->setAnimation("Open");
    };
}

std::function<void()> recycleSelfOnTimer(ActorScript* script)
{
    return [script, held = keep(script)] { Script::recycleActor(script->actor); };
}

std::function<void()> recycleSelfOnTimerIfEnabled(ActorScript* script)
{
    return [script, held = keep(script)] {
        // Read when the closure runs, so a script disabled after scheduling leaves its actor in
        // place.
        if (script->wrapperEnabled()) Script::recycleActor(script->actor);
    };
}

std::function<void()> recycleSelfWhenUnpaused(ActorScript* script)
{
    return [script, held = keep(script)] {
        // A call during a pause does nothing and schedules no retry, so the closure has to be
        // called repeatedly, as an update listener is.
        if (!Script::theEngine().isPaused()) Script::recycleActor(script->actor);
    };
}

bool isOfType(const std::shared_ptr<brisane::Actor>& actor, int typeID)
{
    if (!actor) return false;
    auto type = Script::getActorType(typeID);
    // As with groups, a missing type gives false even for an actor without a type.
    return type && actor->getType() == type;
}

void leaveSparkle(brisane::Actor& pickup)
{
    createPickupEffect(pickup);
    Script::playSound(Script::getSound(858));
}

std::function<void(std::shared_ptr<brisane::Collision>)> sparkleAndResetOnPlayerContact(ActorScript* script)
{
    return [script, held = keep(script)](std::shared_ptr<brisane::Collision> event) {
        if (!event || !isInGroup(event->otherActor, PLAYER_GROUP)) return;
        // Only the sparkle depends on being on screen; the move to y 0 happens either way, and
        // after it, since the effect is made from the actor.
        if (script->actor->isOnScreen()) leaveSparkle(*script->actor);
        script->actor->setY(0);
    };
}

void forEachLivePlayer(const std::function<void(brisane::Actor&)>& visit)
{
    auto players = Script::getActorGroup(PLAYER_GROUP);
    if (!players) return;
    const auto members = players->list; // a held copy: a visit may change the group
    // The flags are read just before each visit, so a player killed by an earlier visit is
    // skipped.
    for (const auto& p : members)
        if (p && !p->dead && !p->recycled) visit(*p);
}

void recycleLiveActorsOfType(int typeID)
{
    auto listed = Script::getActorsOfType(Script::getActorType(typeID));
    if (!listed) return;
    const std::vector<std::shared_ptr<brisane::Actor>> actors = *listed; // recycling may change the list
    // The copy also holds a reference to each actor, so the entries stay valid while others are
    // recycled.
    for (const auto& a : actors)
        if (a && !a->dead && !a->recycled) Script::recycleActor(a);
}

void alwaysSimulate(ActorScript& script) { script.actor->makeAlwaysSimulate(true); }

} // namespace scripts
