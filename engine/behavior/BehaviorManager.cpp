/*
 * Keeps one owner's behaviours in two views, an ordered list for starting and broadcasting and a
 * name table for single lookups. `add` fills both, `initScripts` then creates the scripts, and
 * messages go through `deliver`, which picks the handler and contains script errors. Handlers may
 * call back into the manager, so the walks hold their own reference to the current behaviour and
 * check the list's size again at each step.
 */
#include "engine/behavior/BehaviorManager.h"

#include "engine/behavior/Behavior.h"
#include "engine/behavior/Script.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

// Sends one message to one script: its method (or function-valued field) of
// that name with the arguments spread, or forwardMessage when it has none. A
// text error in the handler is traced and then goes to forwardMessage too.
// `handled` tells whether the method ran to its end.
fw::Dynamic deliver(const Behavior& b, const std::shared_ptr<Script>& script, const std::string& message,
                    std::span<const fw::Dynamic> args, bool& handled)
{
    handled = false;
    try {
        fw::Dynamic result;
        // A registered method takes precedence over a field of the same name.
        if (const fw::MethodInfo* m = script->classInfo().findMethod(message)) {
            result = m->call(*script, args);
        } else {
            fw::Dynamic fn = fw::getField(script, message);
            if (fn.isNull()) {
                script->forwardMessage(message);
                return {};
            }
            result = fn.call(args);
        }
        handled = true;
        // A handler that returns null still counts as handled, which is how `call` tells it from a
        // script without the message.
        return result;
    } catch (const fw::ScriptError& e) {
        fw::trace(fw::Pos{"BehaviorManager", __LINE__},
                  "Error in " + message + " for behavior: " + b.name + " - " + e.what());
    }
    script->forwardMessage(message);
    return {};
}

std::vector<fw::Dynamic> argsOf(const fw::ArrayPtr& args)
{
    // A copy: a handler may change the shared list while it runs.
    return args ? std::vector<fw::Dynamic>(args->begin(), args->end()) : std::vector<fw::Dynamic>();
}

} // namespace

// Needed because others may share ownership of a script and keep it beyond its behaviour, and
// `wrapper` is a plain pointer that would then dangle.
BehaviorManager::~BehaviorManager() { release(); }

std::shared_ptr<Behavior> BehaviorManager::find(const std::string& name) const
{
    auto it = cache.find(name);
    return it == cache.end() ? nullptr : it->second;
}

void BehaviorManager::release()
{
    for (const auto& b : behaviors) {
        if (!b || !b->script) continue;
        Script& s = *b->script;
        // Clears the link only while it still points to this behaviour, so a script since attached
        // to another one keeps its wrapper.
        if (s.wrapper == b.get()) s.wrapper = nullptr;
        s.propertyChangeListeners = fw::newStringMap();
        s.equalityPairs = fw::newObjectMap();
    }
}

void BehaviorManager::destroy()
{
    // Must come before the lists are cleared, since it finds the scripts through `behaviors`.
    release();
    behaviors.clear();
    cache.clear();
}

void BehaviorManager::add(const std::shared_ptr<Behavior>& behavior)
{
    if (!behavior) return;
    // With two behaviours of one name the table holds the later, but both stay in the list: `call`
    // reaches both, `call2` only the later.
    cache[behavior->name] = behavior;
    behaviors.push_back(behavior);
}

bool BehaviorManager::hasBehavior(const std::string& name) { return cache.count(name) != 0; }

void BehaviorManager::enableBehavior(const std::string& name)
{
    const auto b = find(name);
    if (!b) return;
    // Init runs before the flag is set, so during it the behaviour still counts as disabled and
    // `call` skips it. Without a script yet, only the flag changes, and `initScripts` runs the
    // init later.
    if (b->script && !b->script->scriptInit) b->script->runInit(b->name);
    b->enabled = true;
}

void BehaviorManager::disableBehavior(const std::string& name)
{
    if (const auto b = find(name)) b->enabled = false;
}

bool BehaviorManager::isBehaviorEnabled(const std::string& name)
{
    const auto b = find(name);
    return b && b->enabled;
}

void BehaviorManager::initScripts()
{
    // The count is taken up front, so behaviours added by a script's init are not started by this
    // walk; the second bound covers a list that shrinks.
    const size_t n = behaviors.size();
    for (size_t i = 0; i < n && i < behaviors.size(); ++i) {
        const auto b = behaviors[i];
        if (b) b->initScript(!b->enabled);
    }
}

fw::Dynamic BehaviorManager::getAttribute(const std::string& behaviorName, const std::string& attributeName)
{
    const auto b = find(behaviorName);
    // The name is translated to the script's field name here, whereas `setAttribute` uses its name
    // as given.
    if (b && b->script) return fw::getField(b->script, b->script->toInternalName(attributeName));
    fw::trace(fw::Pos{"BehaviorManager", __LINE__}, "Warning: Behavior does not exist - " + behaviorName);
    return {};
}

void BehaviorManager::setAttribute(const std::string& behaviorName, const std::string& attributeName,
                                   const fw::Dynamic& value)
{
    const auto b = find(behaviorName);
    if (!b || !b->script) {
        fw::trace(fw::Pos{"BehaviorManager", __LINE__}, "Warning: Behavior does not exist - " + behaviorName);
        return;
    }
    // This reference keeps the script alive if a listener drops the behaviour.
    const std::shared_ptr<Script> script = b->script;
    fw::setField(script, attributeName, value);
    // Runs after the write, so a listener that reads the field sees the new value; if the write
    // throws, no listener is told.
    script->propertyChanged(attributeName, value);
}

fw::Dynamic BehaviorManager::call(const std::string& message, const fw::ArrayPtr& args)
{
    fw::Dynamic result;
    const std::vector<fw::Dynamic> a = argsOf(args);
    const size_t n = behaviors.size();
    for (size_t i = 0; i < n; ++i) {
        if (i >= behaviors.size()) continue; // the list shrank meanwhile
        const auto b = behaviors[i];
        // The flag is read at each turn, so a handler can stop the message from reaching a later
        // behaviour by disabling it.
        if (!b || !b->enabled || !b->script) continue;
        bool handled = false;
        fw::Dynamic r = deliver(*b, b->script, message, a, handled);
        // If the first handler returns 5 and the second script lacks the method, the result stays
        // 5; if the second runs and returns null, the result is null.
        if (handled) result = r;
    }
    return result;
}

fw::Dynamic BehaviorManager::call2(const std::string& behaviorName, const std::string& message,
                                   const fw::ArrayPtr& args)
{
    const auto b = find(behaviorName);
    // Gives null without a trace, unlike the attribute methods.
    if (!b || !b->enabled || !b->script) return {};
    bool handled = false;
    fw::Dynamic r = deliver(*b, b->script, message, argsOf(args), handled);
    return handled ? r : fw::Dynamic();
}

const fw::ClassInfo& BehaviorManager::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BehaviorManager>("com.brisane.behavior.BehaviorManager", &fw::Object::staticClassInfo())
            .ctor()
            .method("destroy", &BehaviorManager::destroy)
            .method("add", &BehaviorManager::add)
            .method("hasBehavior", &BehaviorManager::hasBehavior)
            .method("enableBehavior", &BehaviorManager::enableBehavior)
            .method("disableBehavior", &BehaviorManager::disableBehavior)
            .method("isBehaviorEnabled", &BehaviorManager::isBehaviorEnabled)
            .method("initScripts", &BehaviorManager::initScripts)
            .method("getAttribute", &BehaviorManager::getAttribute)
            .method("setAttribute", &BehaviorManager::setAttribute)
            .method("call", &BehaviorManager::call)
            .method("call2", &BehaviorManager::call2)
            .build();
    return info;
}

} // namespace brisane
