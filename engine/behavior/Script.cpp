// Script: construction, statics, the member operations of the script itself
// and the by-name table.

#include "engine/behavior/Script.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2Conv.h"
#include "engine/physics/B2Fixture.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "engine/models/Region.h"
#include "engine/models/Terrain.h"
#include "framework/display/GeomConv.h"
#include "framework/rt/Trace.h"
#include "framework/tween/Actuate.h"

#include <optional>
#include <stdexcept>

namespace brisane {

Engine* Script::engine = nullptr;
int Script::FRONT = 0;
int Script::MIDDLE = 1;
int Script::BACK = 2;
int Script::CHANNELS = 32;
// The shared pointers here keep the last created object alive until another replaces it or
// resetStatics runs; the joint below is a plain pointer and holds nothing.
std::shared_ptr<Actor> Script::lastCreatedActor;
b2Joint* Script::lastCreatedJoint = nullptr;
std::shared_ptr<Region> Script::lastCreatedRegion;
std::shared_ptr<Terrain> Script::lastCreatedTerrainRegion;
double Script::mpx = 0, Script::mpy = 0;
double Script::mrx = 0, Script::mry = 0;
b2Vec2 Script::dummyVec{0, 0};
fw::ArrayPtr Script::drawData = fw::newArray();
fw::Matrix Script::ma;
fw::Rect Script::dummyRect{0, 0, 1, 1};
fw::Point Script::dummyPoint;
const std::string Script::BASE_64_ENCODINGS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const std::string Script::BASE_64_PADDING = "=";

// Repeats the initialisers above one by one, so a static added there needs a line here too. The
// two BASE_64 constants are const and stay out.
void Script::resetStatics()
{
    engine = nullptr;
    FRONT = 0;
    MIDDLE = 1;
    BACK = 2;
    CHANNELS = 32;
    lastCreatedActor = nullptr;
    lastCreatedJoint = nullptr;
    lastCreatedRegion = nullptr;
    lastCreatedTerrainRegion = nullptr;
    mpx = mpy = mrx = mry = 0;
    dummyVec.SetZero();
    // A new array instead of emptying the old one, so code still holding the old array sees no
    // change.
    drawData = fw::newArray();
    ma = fw::Matrix{};
    dummyRect = fw::Rect{0, 0, 1, 1};
    dummyPoint = fw::Point{};
}

namespace {

// The engine's group of that ID, or null.
std::shared_ptr<Group> groupOf(int32_t ID) { return Script::engine ? Script::engine->getGroup(ID) : nullptr; }

// The collision group a fixture was given (INHERIT_ID: its body's group).
int32_t fixtureGroupID(const b2Fixture* f) { return B2Fixture::groupIDOf(f); }

} // namespace

// Each script gets its own maps. The first two are keyed by text, equalityPairs by object
// identity, because its keys are listener functions.
Script::Script()
{
    scriptInit = false;
    checkProperties = false;
    nameMap = fw::newStringMap();
    propertyChangeListeners = fw::newStringMap();
    equalityPairs = fw::newObjectMap();
}

Script::~Script() = default;

// With "Jump Key" mapped to "_JumpKey", the first gives the second. A name without an entry, or
// whose entry is not text, comes back unchanged, so passing a field name is fine too.
std::string Script::toInternalName(const std::string& name)
{
    if (!nameMap) return name;
    fw::Dynamic field = nameMap->get(name);
    return field.isString() ? field.asString() : name;
}

void Script::forwardMessage(const std::string&) {}

// Swaps the map instead of emptying it: a propertyChanged pass already under way holds its own
// reference to its list and finishes on it.
void Script::clearListeners() { propertyChangeListeners = fw::newStringMap(); }

void Script::init() {}

// scriptInit is set only after init returns, so a failed init leaves it false. Only ScriptError is
// caught; other exceptions reach the caller. Nothing is undone here, so listeners registered
// before the error stay registered.
void Script::runInit(const std::string& behaviorName)
{
    try {
        init();
        scriptInit = true;
    } catch (const fw::ScriptError& e) {
        fw::trace(fw::Pos{"Script", __LINE__}, "Error in when created for behavior: " + behaviorName);
        fw::trace(fw::Pos{"Script", __LINE__}, e.what());
    }
}

// Without physics the answer comes from the collision record and the shape is ignored; with
// physics it comes from the shape and the collision is ignored.
std::shared_ptr<Group> Script::internalGetGroup(fw::Ref<Actor> actor, b2Fixture* shape,
                                                const std::shared_ptr<Collision>& collision)
{
    if (Engine::NO_PHYSICS) {
        if (!collision) fw::throwNullObject();
        // Sides are told apart by object identity. Whatever is not actorA gets groupB, so the
        // actor has to be one of the two in the record.
        return groupOf(collision->actorA.get() == actor.get() ? collision->groupA : collision->groupB);
    }
    if (!shape) {
        fw::trace(fw::Pos{"Script", __LINE__}, "internalGetGroup - Warning - null shape passed in");
        return actor->getGroup();
    }
    const int32_t groupID = fixtureGroupID(shape);
    // A group set on the fixture itself wins over the group of the actor that owns its body.
    if (groupID != GameModel::INHERIT_ID) return groupOf(groupID);
    b2Body* body = shape->GetBody();
    // The shared pointer keeps the owner alive while the raw pointer below is in use.
    std::shared_ptr<Actor> ownerRef = body ? B2Body::actorOf(body) : nullptr;
    Actor* owner = ownerRef.get();
    if (!owner) {
        fw::trace(fw::Pos{"Script", __LINE__},
                  "internalGetGroup - Warning - shape inherits groupID from actor but is not attached to a body");
        return groupOf(GameModel::INHERIT_ID);
    }
    // The group ID is read by name through the dynamic value; the member is read directly only
    // when the conversion gives null.
    fw::Dynamic ownerValue = fw::Conv<Actor*>::to(owner);
    return groupOf(ownerValue.isNull() ? owner->groupID : ownerValue.field("groupID").toInt());
}

// Calls the listeners in list order with the new value and the list itself, which a listener needs
// in order to remove itself. A ScriptError from one is traced and the rest still run.
void Script::propertyChanged(const std::string& propertyKey, const fw::Dynamic& value)
{
    // checkProperties stays false until a first property listener is registered, which spares
    // scripts without any the map lookup.
    if (!checkProperties || !propertyChangeListeners) return;
    // Held by value so that the list survives a listener that calls clearListeners; the reference
    // below points into this entry.
    const fw::Dynamic entry = propertyChangeListeners->get(propertyKey);
    if (!entry.isArray()) return;
    const fw::ArrayPtr& list = entry.asArray();
    // The index is signed because it can step back to -1. With [A, B], A removing itself at 0
    // leaves [B]; r becomes -1, the loop raises it to 0 and B is called. The size is read again on
    // each pass, so a listener appended meanwhile is called too.
    for (std::ptrdiff_t r = 0; r < std::ptrdiff_t(list->size()); ++r) {
        // A copy: the listener may remove itself and drop the list's reference.
        const fw::Dynamic listener = (*list)[size_t(r)];
        // A listener that removed itself and then failed has still left the
        // list: the removal is settled before its error is traced.
        std::optional<fw::ScriptError> failure;
        try {
            listener(value, entry);
        } catch (const fw::ScriptError& e) {
            failure = e;
        }
        if (fw::indexOf(*list, listener) < 0) {
            // It removed itself: the next listener moved into its place.
            --r;
            // Passes the list just left as the one to skip, since the listener is already gone
            // from it.
            forgetPair(listener, list.get());
        }
        if (failure) fw::trace(fw::Pos{"Script", __LINE__}, failure->what());
    }
}

// For a listener registered on lists X and Y that has left X, current is X, and the listener is
// erased from Y. A listener registered under one name has no pair and returns early.
void Script::forgetPair(const fw::Dynamic& listener, const fw::Array* current)
{
    const void* key = listener.identity();
    if (!equalityPairs || !equalityPairs->exists(key)) return;
    // Copied before the removal, so the pair and its two lists outlive the map entry.
    const fw::Dynamic pair = equalityPairs->get(key);
    equalityPairs->remove(key);
    if (!pair.isArray()) return;
    for (const fw::Dynamic& other : *pair.asArray()) {
        if (!other.isArray() || other.identity() == current) continue;
        fw::Array& o = *other.asArray();
        // The listener may already be missing from the other list; a negative index then means
        // there is nothing to erase.
        int at = fw::indexOf(o, listener);
        if (at >= 0) o.erase(o.begin() + at);
    }
}

// The behaviour is found by its name among the engine's behaviours. Without a wrapper, engine or
// manager the call does nothing.
void Script::disableThisBehavior()
{
    if (!wrapper) return;
    if (engine && engine->behaviors) engine->behaviors->disableBehavior(wrapper->name);
}

void Script::tweenNumber(const std::string& name, double target, double duration, const fw::Dynamic& easing)
{
    // The tween needs shared ownership of the script: shared_from_this throws std::bad_weak_ptr if
    // no shared_ptr owns it, as during construction. The name is used as given, without
    // toInternalName, so it must be the field name.
    fw::Actuate::tween(shared_from_this(), duration, {{name, target}}, true).ease(easing);
}

bool Script::wrapperEnabled() const { return !wrapper || wrapper->enabled; }

// Finds the name by the member's address, so the pointer must be to the field inside this very
// object; a copy of the value would not match.
const std::string& Script::declaredName(const void* field) const
{
    if (const std::string* name = fw::fieldNameAt(*this, field)) return *name;
    throw std::logic_error(classInfo().name() + ": set() of a member that is not a declared field");
}

fw::Dynamic Script::sayToActor(fw::Ref<Actor> actor, const std::string& behaviorName, const std::string& message,
                               const fw::ArrayPtr& args)
{
    return actor->say(behaviorName, message, args);
}

bool Script::valueIsTrue(fw::Ref<Actor> actor, const std::string& actorValueName)
{
    return asBoolean(actor->getActorValue(actorValueName));
}

// Only a function made from a callable is wrapped. Ready function values and non-functions pass
// through, and so does a callable when no shared_ptr owns the script yet, since there is then
// nothing to hold.
fw::Dynamic Script::closure(fw::Callable fn)
{
    if (!fn.fromCallable || !fn.value.isFunction()) return fn.value;
    std::shared_ptr<Object> self = weak_from_this().lock();
    if (!self) return fn.value;
    fw::FunctionPtr inner = fn.value.asFunction();
    // The body never reads self; it is captured only to keep the script alive. Without it, a
    // lambda that captured this could run after the script was destroyed.
    return fw::Dynamic(
        fw::makeFunction([self, inner](std::span<const fw::Dynamic> args) { return inner->fn(args); }));
}

// ---- by-name table ---------------------------------------------------------------

void Script::declareMembers(Builder& b)
{
    // The strings are the keys used by name, so renaming a C++ member must leave its string as it
    // is.
    b.field("wrapper", &Script::wrapper)
        .field("propertyChangeListeners", &Script::propertyChangeListeners)
        .field("equalityPairs", &Script::equalityPairs)
        .field("checkProperties", &Script::checkProperties)
        .field("nameMap", &Script::nameMap)
        .field("scriptInit", &Script::scriptInit)
        .method("toInternalName", &Script::toInternalName)
        .method("forwardMessage", &Script::forwardMessage)
        .method("clearListeners", &Script::clearListeners)
        // A physics fixture is no script value: by name the shape is always null.
        .rawMethod(
            "internalGetGroup",
            [](Script& s, std::span<const fw::Dynamic> a) {
                // A named local, because the reference below may bind to it and must not outlive
                // it.
                const fw::Dynamic none;
                const fw::Dynamic& shape = a.size() > 1 ? a[1] : none;
                if (!shape.isNull()) throw fw::ScriptError("Invalid Cast");
                // Missing arguments are converted from null, just like ones passed as null.
                return fw::Conv<std::shared_ptr<Group>>::to(
                    s.internalGetGroup(fw::Conv<fw::Ref<Actor>>::from(a.size() > 0 ? a[0] : none), nullptr,
                                       fw::Conv<std::shared_ptr<Collision>>::from(a.size() > 2 ? a[2] : none)));
            },
            3)
        .method("init", &Script::init)
        .method("propertyChanged", &Script::propertyChanged)
        .method("disableThisBehavior", &Script::disableThisBehavior)
        // Null or omitted: one second, linear.
        .rawMethod(
            "tweenNumber",
            [](Script& s, std::span<const fw::Dynamic> a) {
                // Reads past the end give null, so an omitted argument and a null one take the
                // same path below.
                auto arg = [&](size_t i) { return i < a.size() ? a[i] : fw::Dynamic(); };
                // The C++ default arguments do not apply to a call by name, so the one second is
                // repeated here. Only null takes it: a duration of 0 stays 0.
                s.tweenNumber(arg(0).toString(), arg(1).toFloat(), arg(2).isNull() ? 1.0 : arg(2).toFloat(), arg(3));
                // tweenNumber returns nothing, so the caller by name gets null.
                return fw::Dynamic();
            },
            4)
        .staticField("engine", &Script::engine)
        .staticField("FRONT", &Script::FRONT)
        .staticField("MIDDLE", &Script::MIDDLE)
        .staticField("BACK", &Script::BACK)
        .staticField("CHANNELS", &Script::CHANNELS)
        .staticField("lastCreatedActor", &Script::lastCreatedActor)
        .staticField("lastCreatedJoint", &Script::lastCreatedJoint)
        .staticField("lastCreatedRegion", &Script::lastCreatedRegion)
        .staticField("lastCreatedTerrainRegion", &Script::lastCreatedTerrainRegion)
        .staticField("mpx", &Script::mpx)
        .staticField("mpy", &Script::mpy)
        .staticField("mrx", &Script::mrx)
        .staticField("mry", &Script::mry)
        .staticField("dummyVec", &Script::dummyVec)
        .staticField("drawData", &Script::drawData)
        .staticField("ma", &Script::ma)
        .staticField("dummyRect", &Script::dummyRect)
        .staticField("dummyPoint", &Script::dummyPoint)
        .staticConst("BASE_64_ENCODINGS", BASE_64_ENCODINGS)
        .staticConst("BASE_64_PADDING", BASE_64_PADDING);
}

// The local static is built on the first call and shared afterwards; C++ makes that initialisation
// run once even with several threads.
const fw::ClassInfo& Script::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        Builder b("com.brisane.behavior.Script", &fw::Object::staticClassInfo());
        // The sections all add to the same builder before build is called. A new section has to be
        // called here, or its names never enter the table.
        declareMembers(b);
        declareListenerRegistration(b);
        declareTransitions(b);
        declareValues(b);
        declareActors(b);
        declareRegions(b);
        declareSound(b);
        declareGame(b);
        declareInput(b);
        declareImages(b);
        declareTiles(b);
        declareServices(b);
        return b.build();
    }();
    return info;
}

} // namespace brisane
