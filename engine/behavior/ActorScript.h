#pragma once
// ActorScript: the base of actor behaviours and actor-type scripts. It knows
// its actor, forwards values and messages to it and records its listener
// registrations with it, so that they end with the actor.
//
// A game class derives from it, takes its actor in its constructor and
// declares its by-name table with declare<C>(dotted name), which sets up
// creation by name with the arguments (0, actor, engine slot).

#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptBuilder.h"

namespace brisane {

class ActorScript : public Script {
    FW_CLASS_INFO
public:
    explicit ActorScript(Actor* actor = nullptr);

    fw::Ref<Actor> actor; // the owner; not owned

    void disableThisBehavior() override;
    // The actor's getValue, setValue and shout.
    virtual fw::Dynamic getValue(const std::string& behaviorName, const std::string& attributeName);
    virtual void setValue(const std::string& behaviorName, const std::string& attributeName, const fw::Dynamic& value);
    virtual fw::Dynamic shout(const std::string& message, const fw::ArrayPtr& args);

    // The start of the declaration list of a game class C derived from this
    // one: created by name with (0, actor, engine slot), its name map starts
    // with "Actor" for its `actor`.
    template <class C> static ScriptBuilder<C> declare(std::string dottedName)
    {
        static_assert(std::is_base_of_v<ActorScript, C>, "declare<C> needs a class derived from ActorScript");
        return ScriptBuilder<C>(
            std::move(dottedName), &ActorScript::staticClassInfo(),
            [](std::span<const fw::Dynamic> args) { return std::make_shared<C>(actorArgument(args)); },
            {{"Actor", "actor"}});
    }

    // A message to a behaviour of this script's actor; see sayTo.
    template <class R = fw::Dynamic, class... Args>
    R say(const std::string& behaviorName, const std::string& message, Args&&... args)
    {
        return sayTo<R>(actor, behaviorName, message, std::forward<Args>(args)...);
    }
    // The truth of one of this script's actor's values; see valueIsTrue.
    using Script::valueIsTrue;
    bool valueIsTrue(const std::string& actorValueName) const { return valueIsTrue(actor, actorValueName); }

    // The actor among creation arguments (0, actor, engine slot); null when absent.
    static Actor* actorArgument(std::span<const fw::Dynamic> args);
};

} // namespace brisane
