#pragma once
// ActorScript: the base of actor behaviours and actor-type scripts. It knows
// its actor, forwards values and messages to it and records its listener
// registrations with it, so that they end with the actor.
//
// A game class derives from it, takes its actor in its constructor and
// declares its by-name table with declare<C>(dotted name), which sets up
// creation by name with the arguments (0, actor, engine slot).

#include "engine/behavior/Script.h"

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

    // The start of the by-name table of a game class C derived from this one.
    template <class C> static fw::ClassBuilder<C> declare(std::string dottedName)
    {
        static_assert(std::is_base_of_v<ActorScript, C>, "declare<C> needs a class derived from ActorScript");
        fw::ClassBuilder<C> b(std::move(dottedName), &ActorScript::staticClassInfo());
        b.factory([](std::span<const fw::Dynamic> args) -> fw::ObjectPtr {
            return std::make_shared<C>(actorArgument(args));
        });
        return b;
    }

    // The actor among creation arguments (0, actor, engine slot); null when absent.
    static Actor* actorArgument(std::span<const fw::Dynamic> args);
};

} // namespace brisane
