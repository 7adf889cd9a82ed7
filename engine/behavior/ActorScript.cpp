/*
 * Links a script to the actor it belongs to by passing value access, messages and disabling on to
 * that actor. Creation by name takes the actor from the argument list, and the forwarding methods
 * then rely on it without checking, so it must be set before they are called.
 */
#include "engine/behavior/ActorScript.h"

#include "engine/behavior/Behavior.h"
#include "engine/models/Actor.h"

namespace brisane {

ActorScript::ActorScript(Actor* actor) : actor(actor) {}

Actor* ActorScript::actorArgument(std::span<const fw::Dynamic> args)
{
    // The actor is the second argument; a shorter list gives null instead of reading past its end.
    return args.size() > 1 ? fw::Conv<Actor*>::from(args[1]) : nullptr;
}

void ActorScript::disableThisBehavior()
{
    // The actor finds the behaviour by its wrapper's name; a script without a wrapper does nothing
    // here.
    if (wrapper) actor->disableBehavior(wrapper->name);
}

fw::Dynamic ActorScript::getValue(const std::string& behaviorName, const std::string& attributeName)
{
    return actor->getValue(behaviorName, attributeName);
}

void ActorScript::setValue(const std::string& behaviorName, const std::string& attributeName,
                           const fw::Dynamic& value)
{
    actor->setValue(behaviorName, attributeName, value);
}

fw::Dynamic ActorScript::shout(const std::string& message, const fw::ArrayPtr& args)
{
    return actor->shout(message, args);
}

const fw::ClassInfo& ActorScript::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ActorScript>("com.brisane.behavior.ActorScript", &Script::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> args) -> fw::ObjectPtr {
                return std::make_shared<ActorScript>(actorArgument(args));
            })
            .field("actor", &ActorScript::actor)
            .method("getValue", &ActorScript::getValue)
            .method("setValue", &ActorScript::setValue)
            .method("shout", &ActorScript::shout)
            .method("disableThisBehavior", &ActorScript::disableThisBehavior)
            .build();
    return info;
}

} // namespace brisane
