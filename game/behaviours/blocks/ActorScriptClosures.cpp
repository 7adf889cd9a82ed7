#include "game/behaviours/blocks/ActorScriptClosures.h"

#include "engine/Engine.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"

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
    return group && actor->getGroup() == group;
}

std::function<void(std::shared_ptr<brisane::Collision>, fw::ArrayPtr)> openOnPlayerContact(ActorScript* script)
{
    return [script, held = keep(script)](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (!script->wrapperEnabled() || !event) return;
        if (isInGroup(event->otherActor, PLAYER_GROUP)) script->actor->setAnimation("Open");
    };
}

std::function<void(std::shared_ptr<brisane::TimedTask>)> recycleSelfOnTimer(ActorScript* script)
{
    return [script, held = keep(script)](std::shared_ptr<brisane::TimedTask>) { Script::recycleActor(script->actor); };
}

std::function<void(std::shared_ptr<brisane::TimedTask>)> recycleSelfOnTimerIfEnabled(ActorScript* script)
{
    return [script, held = keep(script)](std::shared_ptr<brisane::TimedTask>) {
        if (script->wrapperEnabled()) Script::recycleActor(script->actor);
    };
}

std::function<void(double, fw::ArrayPtr)> recycleSelfWhenUnpaused(ActorScript* script)
{
    return [script, held = keep(script)](double, fw::ArrayPtr) {
        if (script->wrapperEnabled() && !Script::theEngine().isPaused()) Script::recycleActor(script->actor);
    };
}

void alwaysSimulate(ActorScript& script) { script.actor->makeAlwaysSimulate(true); }

} // namespace scripts
