#pragma once
// The live behaviours of one owner (an actor, or the scene): found by name,
// switched on and off, started, read and written by attribute, and sent
// messages. A message is a method name with a list of arguments, sent to one
// behaviour (call2) or to every enabled one in the order they were added
// (call); a script without that method gets it in forwardMessage.
//
// Disabling a behaviour only stops its messages (and its init, until it is
// enabled): its listeners stay registered and test the flag themselves
// (Script::guard).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/rt/Dynamic.h"

namespace brisane {

class Behavior;

class BehaviorManager : public fw::Object {
    FW_CLASS_INFO
public:
    std::vector<std::shared_ptr<Behavior>> behaviors;                  // in the order added
    std::unordered_map<std::string, std::shared_ptr<Behavior>> cache; // by name; a later one wins

    BehaviorManager() = default;
    // Releases the scripts as destroy does.
    ~BehaviorManager() override;

    // Drops every behaviour. Their scripts are let go of for good: detached
    // from their behaviour (so their guarded listeners do nothing from now
    // on) and without property-change listeners (which hold them).
    virtual void destroy();
    // Files the behaviour under its name, then appends it.
    virtual void add(const std::shared_ptr<Behavior>& behavior);
    virtual bool hasBehavior(const std::string& name);
    // Runs the script's init when it has not run to its end yet, then
    // enables the behaviour (also when init failed with a traced error).
    virtual void enableBehavior(const std::string& name);
    virtual void disableBehavior(const std::string& name);
    virtual bool isBehaviorEnabled(const std::string& name);
    // Creates the script of every behaviour, in order; a disabled behaviour
    // gets its script and attributes but no init.
    virtual void initScripts();
    // The script's field for an attribute's display or field name; null with
    // the trace "Warning: Behavior does not exist - <name>" when there is no
    // such behaviour or it has no script. Disabled behaviours answer too.
    virtual fw::Dynamic getAttribute(const std::string& behaviorName, const std::string& attributeName);
    // Writes the script's field of exactly that name (no setter runs), then
    // tells the script's property-change listeners. An unknown field raises
    // "Invalid field:<name>".
    virtual void setAttribute(const std::string& behaviorName, const std::string& attributeName,
                              const fw::Dynamic& value);
    // The message to every enabled behaviour; the result of the last one
    // that had the method and returned normally, or null.
    virtual fw::Dynamic call(const std::string& message, const fw::ArrayPtr& args);
    // The message to one behaviour, when it exists, is enabled and has a script.
    virtual fw::Dynamic call2(const std::string& behaviorName, const std::string& message, const fw::ArrayPtr& args);
    // The behaviour of that name (the later of two), or null.
    std::shared_ptr<Behavior> find(const std::string& name) const;

private:
    void release();
};

} // namespace brisane
