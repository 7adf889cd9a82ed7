// Actor: behaviours, named values, listener bookkeeping, death and destruction.

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {
// Removes every child of a container, first emptying the children that are
// containers themselves.
void removeAllChildren(fw::DisplayObjectContainer& c)
{
    // Takes the last child on each pass and reads the count afresh, since every removal shortens
    // the list. A nested container is emptied before it is detached.
    while (c.numChildren() > 0) {
        auto child = c.getChildAt(c.numChildren() - 1);
        if (auto* inner = child->asContainer()) removeAllChildren(*inner);
        c.removeChild(child);
    }
}

// The listener list kept under an object's identity, or null.
fw::ArrayPtr listFor(const fw::ObjectMapPtr& map, const void* key)
{
    if (!map || !key) return nullptr;
    // The key is the object's address, so lists are told apart by identity. Anything stored there
    // that is not an array counts as no list, which leaves die() with a single null check.
    fw::Dynamic v = map->get(key);
    return v.isArray() ? v.asArray() : nullptr;
}
} // namespace

// ---- behaviours ---------------------------------------------------------------

void Actor::addBehavior(const std::shared_ptr<Behavior>& behavior)
{
    // Without a manager the behaviour is dropped silently; the other calls here likewise do
    // nothing, or return false or a null value.
    if (behaviors) behaviors->add(behavior);
}

bool Actor::hasBehavior(const std::string& behaviorName) { return behaviors && behaviors->hasBehavior(behaviorName); }

void Actor::enableBehavior(const std::string& behaviorName)
{
    if (behaviors) behaviors->enableBehavior(behaviorName);
}

void Actor::disableBehavior(const std::string& behaviorName)
{
    if (behaviors) behaviors->disableBehavior(behaviorName);
}

bool Actor::isBehaviorEnabled(const std::string& behaviorName)
{
    return behaviors && behaviors->isBehaviorEnabled(behaviorName);
}

// Sets the flag on each entry directly instead of going through enableBehavior by name. Null
// entries in the list are skipped.
void Actor::enableAllBehaviors()
{
    if (!behaviors) return;
    for (auto& b : behaviors->behaviors)
        if (b) b->enabled = true;
}

fw::Dynamic Actor::getValue(const std::string& behaviorName, const std::string& attributeName)
{
    return behaviors ? behaviors->getAttribute(behaviorName, attributeName) : fw::Dynamic();
}

void Actor::setValue(const std::string& behaviorName, const std::string& attributeName, const fw::Dynamic& value)
{
    if (!behaviors) return;
    // Scripts address attributes by display name as well as by field name.
    auto behavior = behaviors->find(behaviorName);
    // The name is translated only when the behaviour is found and has a script; otherwise it goes
    // to the manager as given.
    const std::string field =
        behavior && behavior->script ? behavior->script->toInternalName(attributeName) : attributeName;
    behaviors->setAttribute(behaviorName, field, value);
}

fw::Dynamic Actor::shout(const std::string& message, const fw::ArrayPtr& args)
{
    return behaviors ? behaviors->call(message, args) : fw::Dynamic();
}

fw::Dynamic Actor::say(const std::string& behaviorName, const std::string& message, const fw::ArrayPtr& args)
{
    return behaviors ? behaviors->call2(behaviorName, message, args) : fw::Dynamic();
}

// Mode 2 actors stop here: they handle no collisions, their behaviours' scripts are not
// initialised and no created listener is called. For the others the scripts come first, so a
// created listener added while they initialise is already on the list when it is invoked.
void Actor::initScripts()
{
    if (physicsMode == 2) {
        handlesCollisions = false;
        return;
    }
    handlesCollisions = true;
    if (behaviors) behaviors->initScripts();
    if (whenCreatedListeners) fw::invokeListeners(whenCreatedListeners, {}, fw::Pos{"Actor", 522});
}

// ---- named values ---------------------------------------------------------------

void Actor::setActorValue(const std::string& valueName, const fw::Dynamic& value)
{
    if (registry) registry->set(valueName, value);
}

fw::Dynamic Actor::getActorValue(const std::string& valueName)
{
    return registry ? registry->get(valueName) : fw::Dynamic();
}

// A name stored with a null value reads as absent, the same as one never set.
fw::Dynamic Actor::hasActorValue(const std::string& valueName)
{
    return registry && !registry->get(valueName).isNull();
}

// ---- listener bookkeeping --------------------------------------------------------

void Actor::registerListener(const fw::ArrayPtr& list, const fw::Dynamic& listener)
{
    // Only keeps the record; putting the listener on the list itself is left to the caller. The
    // two arrays run in parallel: allListenerReferences[i] is a list and allListeners[i] holds the
    // listeners this actor put on it.
    if (!list || !allListenerReferences || !allListeners) return;
    const fw::Dynamic ref(list);
    int index = fw::indexOf(*allListenerReferences, ref);
    if (index < 0) {
        allListenerReferences->push_back(ref);
        index = int(allListenerReferences->size()) - 1;
        // Replaces whatever the slot held, because removeAllListeners clears the references but
        // leaves the old records in allListeners.
        allListeners->set(index, fw::newArray());
    }
    fw::Dynamic recorded = allListeners->get(index);
    if (recorded.isArray()) recorded.asArray()->push_back(listener);
}

void Actor::removeAllListeners()
{
    if (!allListenerReferences) return;
    for (size_t i = 0; i < allListenerReferences->size(); ++i) {
        const fw::Dynamic& ref = (*allListenerReferences)[i];
        fw::Dynamic recorded = allListeners ? allListeners->get(int32_t(i)) : fw::Dynamic();
        if (!ref.isArray() || !recorded.isArray()) continue;
        fw::Array& target = *ref.asArray();
        // Each target is walked from its end, so an erase shifts only entries already looked at,
        // and duplicates go too. With target [A, B, A] and A recorded, indexes 2 and 0 are erased
        // and [B] is left.
        for (const fw::Dynamic& listener : *recorded.asArray())
            for (size_t j = target.size(); j-- > 0;)
                if (target[j].sameAs(listener)) target.erase(target.begin() + std::ptrdiff_t(j));
    }
    // With no references left, a second call finds nothing to do, as when destroy() follows die().
    allListenerReferences->clear();
}

// Empties the arrays in place, so other holders of the same arrays see them empty too. The record
// is forgotten without taking listeners off the lists it names; that is the work of
// removeAllListeners.
void Actor::resetListeners()
{
    if (allListeners) allListeners->clear();
    for (fw::ArrayPtr* list : {&allListenerReferences, &whenUpdatedListeners, &whenDrawingListeners,
                               &whenKilledListeners, &mouseOverListeners, &positionListeners, &collisionListeners})
        if (*list) (*list)->clear();
    positionListenerCount = collisionListenerCount = 0;
}

// ---- end of life ---------------------------------------------------------------------

void Actor::die()
{
    dying = true;
    fw::ArrayPtr typeList, groupList;
    // Both lists are fetched before any listener runs, so a killed listener that changes the
    // actor's type or group does not change who is told.
    if (engine) {
        typeList = listFor(engine->whenTypeGroupDiesListeners, getType().get());
        groupList = listFor(engine->whenTypeGroupDiesListeners, getGroup().get());
    }
    if (whenKilledListeners) Engine::invokeListeners(whenKilledListeners);
    const fw::Dynamic me(self());
    if (typeList) Engine::invokeListeners2(typeList, me);
    if (groupList) Engine::invokeListeners2(groupList, me);
    // Comes last, so that listeners this actor itself put on the type or group lists still hear of
    // its death.
    removeAllListeners();
}

void Actor::destroy()
{
    if (destroyed) return;
    // Set before any teardown, so a call that comes back here from the steps below returns at
    // once.
    destroyed = true;

    for (auto& [animName, anim] : animationMap)
        if (anim) anim->visible = false;
    removeAllChildren(*this);

    // The world ends the body's contacts (the listener takes them out of the
    // tables) and frees the body with its records.
    if (body && physicsMode == 0) PhysicsWorld::destroyBody(body);

    cancelTweens();
    lastCollided = nullptr;
    // Listeners the actor's scripts put on lists of others go with the actor,
    // so nothing keeps calling into a destroyed actor.
    removeAllListeners();

    shapeMap.clear();
    originMap.clear();
    defaultAnim.clear();
    animationMap.clear();
    currAnimation = nullptr;
    // The body is a raw pointer that the world has freed in mode 0. The motion methods test it for
    // null, so it must not keep the old address.
    body = nullptr;
    sprite = nullptr;
    contacts = nullptr;
    regionContacts = nullptr;
    contactCount = collisionsCount = 0;
    whenCreatedListeners = whenUpdatedListeners = whenDrawingListeners = whenKilledListeners = nullptr;
    mouseOverListeners = positionListeners = collisionListeners = nullptr;
    // These two may go only after removeAllListeners above, which needs both to find the
    // listeners.
    allListeners = nullptr;
    allListenerReferences = nullptr;
    positionListenerCount = collisionListenerCount = 0;
    registry = nullptr;
    collisions = nullptr;
    simpleCollisions = nullptr;
    collidedList.clear();

    if (bodyDef) {
        // The definition is shared and can outlive the actor, so its user data is zeroed before
        // this reference is let go.
        bodyDef->userData.pointer = 0;
        bodyDef = nullptr;
    }
    // Runs after the fields are cleared, so code reached from here meets an actor without body,
    // registry or listener lists.
    if (behaviors) behaviors->destroy();
}

} // namespace brisane
