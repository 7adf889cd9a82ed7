// Script: listener registration. Each operation appends the listener to the
// list that the engine, an actor or a region calls, creating keyed lists on
// first use; in an actor script it also records the pair with the script's
// actor, which takes the listener out again when it dies.

#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/Script.h"
#include "engine/event/EventMaster.h"
#include "engine/event/NativeListener.h"
#include "engine/models/Actor.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

// Files script callbacks in the arrays that are run when an event happens. A registration normally
// passes its callback through listenerOf, stops if the result is null, finds or creates the target
// array, and hands both to addTo, which appends and then records the pair. The array found must be
// the shared one that its owner holds, not a copy, or the listener would never be seen.
// Engine-wide registrations need Script::engine to be set; otherwise this accessor throws a
// null-object error.
Engine& theEngine()
{
    if (!Script::engine) fw::throwNullObject();
    return *Script::engine;
}

// An engine list, created empty when the engine has none yet.
const fw::ArrayPtr& engineList(fw::ArrayPtr Engine::*list)
{
    // Must stay a reference: the assignment below then stores the new array in the engine's own
    // field, where later registrations find it.
    fw::ArrayPtr& l = theEngine().*list;
    if (!l) l = fw::newArray();
    return l;
}

// Takes the pointer by reference so that a newly made map lands in the owner's field. Callers can
// dereference the result without a null test.
template <class M> const std::shared_ptr<M>& ensureMap(std::shared_ptr<M>& m)
{
    if (!m) m = std::make_shared<M>();
    return m;
}

// The list stored under `key`, stored new and empty when there is none.
template <class M, class K> fw::ArrayPtr listUnder(M& map, const K& key)
{
    // Anything other than an array under the key, including nothing at all, counts as no list and
    // is replaced by a new one.
    fw::Dynamic entry = map.get(key);
    if (entry.isArray()) return entry.asArray();
    fw::ArrayPtr list = fw::newArray();
    // The map and the caller share this one array, so what the caller appends afterwards is found
    // through the map.
    map.set(key, list);
    return list;
}

// A region's listener list, reached by name so that any region class serves.
fw::ArrayPtr regionList(Actor& region, const char* field)
{
    fw::Dynamic list = fw::Conv<Actor*>::to(&region).field(field);
    // Unlike engineList, this creates nothing: the region must already hold an array in the field,
    // or the registration ends in a script error.
    if (!list.isArray()) throw fw::ScriptError("Invalid field:" + std::string(field));
    return list.asArray();
}

} // namespace

// ---- helpers --------------------------------------------------------------------------

std::string Script::behaviorClassName() const { return wrapper ? wrapper->classname : classInfo().name(); }

// Only reports. The caller must still leave without registering, which is why several callers
// return this call directly.
void Script::traceNullTarget(const char* what)
{
    fw::trace(fw::Pos{"Script", __LINE__},
              "Error in " + behaviorClassName() + ": Cannot add listener function to null " + what + ".");
}

// Prepares a callback for storage. A null callback is reported and comes back as a null value,
// which callers take as the sign to stop before they touch any list. `hold` says whether the
// stored function should keep this script alive.
fw::Dynamic Script::listenerOf(const ListenerFn& fn, bool hold)
{
    if (fn.value.isNull()) {
        fw::trace(fw::Pos{"Script", __LINE__},
                  "Error in " + behaviorClassName() + ": Cannot add a null listener function.");
        return {};
    }
    // A value that did not come from game code, or is not a function, is stored unwrapped, so
    // neither the lifetime hold nor the enabled test applies to it.
    if (!fn.fromCode || !fn.value.isFunction()) return fn.value;
    // Made from game code: held with its script (unless the script's own
    // list keeps it) and, unless registered unguarded, quiet while the
    // behaviour is disabled.
    std::shared_ptr<Object> self = hold ? weak_from_this().lock() : nullptr;
    fw::FunctionPtr inner = fn.value.asFunction();
    if (!fn.guarded) {
        // With no script to hold and no guard to apply, a wrapper would add nothing, so the
        // function itself is stored.
        if (!self) return fn.value;
        // The captured `self` is not used in the body; it is there to keep the script alive for as
        // long as the listener is stored.
        return fw::Dynamic(
            fw::makeFunction([self, inner](std::span<const fw::Dynamic> args) { return inner->fn(args); }));
    }
    // The raw `this` is needed for the enabled test, and `self` keeps it valid when it is set.
    // With `hold` false it is null, and the script's ownership of the list is what ties their
    // lifetimes together.
    return fw::Dynamic(fw::makeFunction([this, self, inner](std::span<const fw::Dynamic> args) {
        // Tested on each call, not at registration, so disabling a behaviour silences its
        // listeners and enabling it brings them back without registering again. A silenced call
        // returns null.
        return wrapperEnabled() ? inner->fn(args) : fw::Dynamic();
    }));
}

// The record goes to the actor that owns the script, which need not be the one listened to: if a
// script on actor A listens to actor B, A holds the record and the list is B's. Scripts that are
// not actor scripts record nothing.
void Script::recordWithOwnActor(const fw::ArrayPtr& list, const fw::Dynamic& fn)
{
    if (auto* self = dynamic_cast<ActorScript*>(this); self && self->actor) self->actor->registerListener(list, fn);
}

// Expects a callback already checked for null. The list passed on must be the very one appended
// to, since the actor uses this pair to take the listener out again.
void Script::addTo(const fw::ArrayPtr& list, const fw::Dynamic& fn)
{
    if (!list) return; // the lists of a destroyed actor are gone
    list->push_back(fn);
    recordWithOwnActor(list, fn);
}

// The null test comes before engineList, so a rejected callback does not leave an empty list
// behind in the engine.
void Script::addToEngine(fw::ArrayPtr Engine::*list, const ListenerFn& fn)
{
    fw::Dynamic f = listenerOf(fn);
    if (!f.isNull()) addTo(engineList(list), f);
}

// Returns true only when the listener was really appended. Callers that keep a count beside the
// list rely on this.
bool Script::addToActor(fw::Ref<Actor> actor, fw::ArrayPtr Actor::*list, const ListenerFn& fn)
{
    if (!actor) {
        traceNullTarget("actor");
        return false;
    }
    fw::Dynamic f = listenerOf(fn);
    const fw::ArrayPtr& l = (*actor).*list;
    if (f.isNull() || !l) return false; // the lists of a destroyed actor are gone
    addTo(l, f);
    return true;
}

void Script::addToActorOrEngine(fw::Ref<Actor> actor, fw::ArrayPtr Actor::*actorList,
                                fw::ArrayPtr Engine::*engineListOf, const ListenerFn& fn)
{
    // No actor: the script's own actor, or the engine in a scene script.
    if (!actor) {
        if (auto* self = dynamic_cast<ActorScript*>(this)) {
            // An actor script without an actor is reported here; it must not fall through to the
            // engine's list, which would make the listener scene-wide.
            if (!self->actor) return traceNullTarget("actor");
            actor = self->actor;
        }
    }
    fw::Dynamic f = listenerOf(fn);
    if (f.isNull()) return;
    // The engine is reached only when there is no actor. A missing engine list is created, but a
    // missing actor list is not: addTo then drops the listener.
    addTo(actor ? (*actor).*actorList : engineList(engineListOf), f);
}

// Stores the callback inside a NativeListener together with its two type numbers, in one list for
// all native events. It does not go through addTo, so no record is made with the script's actor.
void Script::addNative(int metaType, int type, const ListenerFn& fn)
{
    fw::Dynamic f = listenerOf(fn);
    if (f.isNull()) return;
    theEngine().nativeListeners.push_back(std::make_shared<NativeListener>(metaType, type, f));
}

// The key is the object's address, so listeners are tied to that one instance, and an equal but
// separate object has its own list. The map must exist already; callers make sure of it with
// ensureMap.
void Script::addKeyed(const fw::ObjectMapPtr& map, const fw::ObjectPtr& key, const ListenerFn& fn)
{
    fw::Dynamic f = listenerOf(fn);
    if (f.isNull()) return;
    addTo(listUnder(*map, static_cast<const void*>(key.get())), f);
}

// ---- native events ---------------------------------------------------------------------

void Script::addMobileKeyboardListener(int type, TextListener fn)
{
    addNative(EventMaster::TYPE_KEYBOARD, type, fn);
}

void Script::addMobileAdListener(int type, Listener<> fn) { addNative(EventMaster::TYPE_ADS, type, fn); }

void Script::addGameCenterListener(int type, TextListener fn)
{
    addNative(EventMaster::TYPE_GAMECENTER, type, fn);
}

// ---- actors and regions ------------------------------------------------------------------

void Script::addWhenCreatedListener(fw::Ref<Actor> actor, ListListener fn)
{
    addToActor(actor, &Actor::whenCreatedListeners, fn);
}

void Script::addWhenKilledListener(fw::Ref<Actor> actor, ListListener fn)
{
    addToActor(actor, &Actor::whenKilledListeners, fn);
}

// A null actor is valid here and in addWhenDrawingListener: it means the script's own actor, or
// the engine's list in a scene script.
void Script::addWhenUpdatedListener(fw::Ref<Actor> actor, UpdateListener fn)
{
    addToActorOrEngine(actor, &Actor::whenUpdatedListeners, &Engine::whenUpdatedListeners, fn);
}

void Script::addWhenDrawingListener(fw::Ref<Actor> actor, DrawingListener fn)
{
    addToActorOrEngine(actor, &Actor::whenDrawingListeners, &Engine::whenDrawingListeners, fn);
}

// The callback is prepared before the region's list is looked up, so a null callback is reported
// without reading the field.
void Script::addActorEntersRegionListener(fw::Ref<Actor> region, ActorListener fn)
{
    if (!region) return traceNullTarget("region");
    fw::Dynamic f = listenerOf(fn);
    if (!f.isNull()) addTo(regionList(*region, "whenActorEntersListeners"), f);
}

void Script::addActorExitsRegionListener(fw::Ref<Actor> region, ActorListener fn)
{
    if (!region) return traceNullTarget("region");
    fw::Dynamic f = listenerOf(fn);
    if (!f.isNull()) addTo(regionList(*region, "whenActorExitsListeners"), f);
}

void Script::addActorPositionListener(fw::Ref<Actor> actor, PositionListener fn)
{
    // The counter must match the list, so it grows only on success. Success also proves that
    // `actor` is not null, which makes the dereference valid.
    if (addToActor(actor, &Actor::positionListeners, fn)) actor->positionListenerCount += 1;
}

// Types and groups share one map keyed by plain number, so the ID alone decides which list is
// used.
void Script::addActorTypeGroupPositionListener(int typeOrGroupID, TypeGroupPositionListener fn)
{
    fw::Dynamic f = listenerOf(fn);
    if (f.isNull()) return;
    addTo(listUnder(*ensureMap(theEngine().typeGroupPositionListeners), typeOrGroupID), f);
}

void Script::addMouseOverActorListener(fw::Ref<Actor> actor, MouseOverListener fn)
{
    addToActor(actor, &Actor::mouseOverListeners, fn);
}

void Script::addCollisionListener(fw::Ref<Actor> actor, CollisionListener fn)
{
    // The count belongs to the actor being listened to, whereas addSceneCollisionListener counts
    // on the script's own actor.
    if (addToActor(actor, &Actor::collisionListeners, fn)) actor->collisionListenerCount += 1;
}

// Files the callback in a map of maps, first ID and then second. For IDs 3 and 7 it lands under 3,
// then 7, and the order of the IDs is kept.
void Script::addSceneCollisionListener(int firstID, int secondID, CollisionListener fn)
{
    fw::Dynamic f = listenerOf(fn);
    if (f.isNull()) return;
    fw::IntMap& outer = *ensureMap(theEngine().collisionListeners);
    if (!outer.exists(firstID)) outer.set(firstID, fw::newIntMap());
    // The second ID gets an inner map as well, though the listener is not put in it. After
    // registering 3 and 7, the outer map has an entry for 7 even if that entry is empty.
    if (!outer.exists(secondID)) outer.set(secondID, fw::newIntMap());
    fw::ArrayPtr list = listUnder(*outer.get(firstID).asIntMap(), secondID);
    list->push_back(f);
    // Does the work of addTo by hand because the actor's collision count has to grow along with
    // the record. In a scene script the listener is only appended.
    if (auto* self = dynamic_cast<ActorScript*>(this); self && self->actor) {
        self->actor->collisionListenerCount += 1;
        self->actor->registerListener(list, f);
    }
}

void Script::addWhenTypeGroupCreatedListener(const fw::ObjectPtr& typeOrGroup, ActorListener fn)
{
    addKeyed(ensureMap(theEngine().whenTypeGroupCreatedListeners), typeOrGroup, fn);
}

void Script::addWhenTypeGroupKilledListener(const fw::ObjectPtr& typeOrGroup, ActorListener fn)
{
    // What scripts call "killed" is kept in the engine's "dies" map, so code that fires or clears
    // these listeners must use that field.
    addKeyed(ensureMap(theEngine().whenTypeGroupDiesListeners), typeOrGroup, fn);
}

// ---- input ----------------------------------------------------------------------------

void Script::addSwipeListener(ListListener fn) { addToEngine(&Engine::whenSwipedListeners, fn); }

void Script::addMultiTouchStartListener(EventListener) {}
void Script::addMultiTouchMoveListener(EventListener) {}
void Script::addMultiTouchEndListener(EventListener) {}

void Script::addKeyStateListener(const std::string& control, KeyStateListener fn)
{
    fw::Dynamic f = listenerOf(fn);
    if (f.isNull()) return;
    Engine& e = theEngine();
    fw::ArrayPtr list = listUnder(*ensureMap(e.whenKeyPressedListeners), control);
    // Raised only once a usable callback is in hand, so a rejected one leaves the flag as it was.
    // Nothing in these registrations lowers it again.
    e.hasKeyPressedListeners = true;
    addTo(list, f);
}

// The any-key, gamepad and mouse registrations have no key or target: each kind has a single
// engine-wide list, made at the first registration.
void Script::addAnyKeyPressedListener(EventListener fn) { addToEngine(&Engine::whenAnyKeyPressedListeners, fn); }

void Script::addAnyKeyReleasedListener(EventListener fn) { addToEngine(&Engine::whenAnyKeyReleasedListeners, fn); }

void Script::addAnyGamepadPressedListener(GamepadListener fn) { addToEngine(&Engine::whenAnyGamepadPressedListeners, fn); }

void Script::addAnyGamepadReleasedListener(GamepadListener fn) { addToEngine(&Engine::whenAnyGamepadReleasedListeners, fn); }

void Script::addMousePressedListener(ListListener fn) { addToEngine(&Engine::whenMousePressedListeners, fn); }

void Script::addMouseReleasedListener(ListListener fn) { addToEngine(&Engine::whenMouseReleasedListeners, fn); }

void Script::addMouseMovedListener(ListListener fn) { addToEngine(&Engine::whenMouseMovedListeners, fn); }

void Script::addMouseDraggedListener(ListListener fn) { addToEngine(&Engine::whenMouseDraggedListeners, fn); }

// ---- properties, sound, focus, pause ---------------------------------------------------------

void Script::addPropertyChangeListener(const std::string& propertyKey, const fw::Dynamic& propertyKey2,
                                       PropertyListener fn)
{
    // Passes false for `hold` because the list belongs to this script. A listener that held the
    // script would close a circle, script to list to listener to script, and none of them would
    // ever be freed.
    fw::Dynamic f = listenerOf(fn, false);
    if (f.isNull()) return;
    fw::StringMap& lists = *ensureMap(propertyChangeListeners);
    fw::ArrayPtr first = listUnder(lists, propertyKey);
    fw::ArrayPtr second;
    // The second key is optional. Without it `second` stays null, and the steps for a pair below
    // are skipped.
    if (!propertyKey2.isNull()) second = listUnder(lists, propertyKey2.toString());
    first->push_back(f);
    if (second) {
        second->push_back(f);
        // The same function sits in both lists, so its identity leads back to the pair. For keys
        // "hp" and "maxHp", looking up the listener gives the array of the two lists it was put
        // in.
        ensureMap(equalityPairs)->set(f.identity(), fw::newArray({first, second}));
    }
    // Each list needs its own record, since removal works on one pair of list and function at a
    // time.
    recordWithOwnActor(first, f);
    if (second) recordWithOwnActor(second, f);
    checkProperties = true;
}

// Keyed by the sound object itself, so only listeners registered with that same instance share a
// list.
void Script::addSoundListener(const fw::ObjectPtr& sound, ListListener fn)
{
    addKeyed(ensureMap(theEngine().soundListeners), sound, fn);
}

void Script::addFocusChangeListener(FlagListener fn) { addToEngine(&Engine::whenFocusChangedListeners, fn); }

void Script::addPauseListener(FlagListener fn) { addToEngine(&Engine::whenPausedListeners, fn); }

// ---- by-name table ------------------------------------------------------------------------

void Script::declareListenerRegistration(Builder& b)
{
    // Registered as instance methods, unlike the input table, because a listener is tied to the
    // script that adds it: its enabled state, its lifetime and its actor.
    b.method("addMobileKeyboardListener", &Script::addMobileKeyboardListener)
        .method("addMobileAdListener", &Script::addMobileAdListener)
        .method("addGameCenterListener", &Script::addGameCenterListener)
        .method("addWhenCreatedListener", &Script::addWhenCreatedListener)
        .method("addWhenKilledListener", &Script::addWhenKilledListener)
        .method("addWhenUpdatedListener", &Script::addWhenUpdatedListener)
        .method("addWhenDrawingListener", &Script::addWhenDrawingListener)
        .method("addActorEntersRegionListener", &Script::addActorEntersRegionListener)
        .method("addActorExitsRegionListener", &Script::addActorExitsRegionListener)
        .method("addActorPositionListener", &Script::addActorPositionListener)
        .method("addActorTypeGroupPositionListener", &Script::addActorTypeGroupPositionListener)
        .method("addSwipeListener", &Script::addSwipeListener)
        .method("addMultiTouchStartListener", &Script::addMultiTouchStartListener)
        .method("addMultiTouchMoveListener", &Script::addMultiTouchMoveListener)
        .method("addMultiTouchEndListener", &Script::addMultiTouchEndListener)
        .method("addKeyStateListener", &Script::addKeyStateListener)
        .method("addAnyKeyPressedListener", &Script::addAnyKeyPressedListener)
        .method("addAnyKeyReleasedListener", &Script::addAnyKeyReleasedListener)
        .method("addAnyGamepadPressedListener", &Script::addAnyGamepadPressedListener)
        .method("addAnyGamepadReleasedListener", &Script::addAnyGamepadReleasedListener)
        .method("addMousePressedListener", &Script::addMousePressedListener)
        .method("addMouseReleasedListener", &Script::addMouseReleasedListener)
        .method("addMouseMovedListener", &Script::addMouseMovedListener)
        .method("addMouseDraggedListener", &Script::addMouseDraggedListener)
        .method("addMouseOverActorListener", &Script::addMouseOverActorListener)
        .method("addPropertyChangeListener", &Script::addPropertyChangeListener)
        .method("addCollisionListener", &Script::addCollisionListener)
        .method("addSceneCollisionListener", &Script::addSceneCollisionListener)
        .method("addWhenTypeGroupCreatedListener", &Script::addWhenTypeGroupCreatedListener)
        .method("addWhenTypeGroupKilledListener", &Script::addWhenTypeGroupKilledListener)
        .method("addSoundListener", &Script::addSoundListener)
        .method("addFocusChangeListener", &Script::addFocusChangeListener)
        .method("addPauseListener", &Script::addPauseListener);
}

} // namespace brisane
