// Engine: actor creation, removal and recycling pools, lookup, groups,
// layer placement and the HUD table; attaching behaviours.

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <unordered_set>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "engine/models/Scene.h"
#include "engine/models/Sprite.h"
#include "engine/models/scene/ActorInstance.h"
#include "framework/display/DisplayObjectContainer.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"

namespace brisane {

namespace {
// Asks a placed-actor record for "the engine to choose the ID".
constexpr int kNewID = 100000000;
// Recycled actors get this as both x and y while they rest, far from ordinary scene coordinates.
constexpr double kParking = 1000000;

// Actors whose recycling is under way: a killed-listener that recycles the
// same actor again must not start it over.
std::unordered_set<const Actor*> recyclingNow;

// The list under the ID, made when there is none.
ActorList& listOf(std::map<int, ActorListPtr>& lists, int ID)
{
    // Indexing puts a null pointer in the map on first use, so the list is made right after. The
    // caller gets the stored list itself, and what it pushes stays in the map.
    ActorListPtr& list = lists[ID];
    if (!list) list = std::make_shared<ActorList>();
    return *list;
}

std::shared_ptr<Resource> resourceOf(int ID)
{
    // With no Data instance the result is null, so callers test it or pass it through a cast that
    // keeps the null.
    return Data::instance ? Data::instance->getResource(ID) : nullptr;
}

// The key is the address of an ActorType or a Group, so a list is found only through the same
// object it was registered under. A missing map, a null key or a value that is no array all give
// null, which callers take as nobody listening.
fw::ArrayPtr listFor(const fw::ObjectMapPtr& map, const void* key)
{
    if (!map || !key) return nullptr;
    fw::Dynamic v = map->get(key);
    return v.isArray() ? v.asArray() : nullptr;
}

// Calls an engine operation by name when the engine has it (the layer
// operations live with the layers).
fw::Dynamic callByName(Engine& engine, const char* op, std::span<const fw::Dynamic> args, fw::Dynamic fallback)
{
    // The reflective call needs a shared handle on the engine. When no shared_ptr owns the engine
    // the lock gives null and the fallback is returned, just as for an operation the class does
    // not have.
    auto e = engine.weak_from_this().lock();
    if (!e || !e->classInfo().findMethod(op)) return fallback;
    return fw::callMethod(e, op, args);
}

void eraseFirst(std::vector<std::shared_ptr<Actor>>& list, const Actor* actor)
{
    // Actors are compared by address. At most one entry goes, the others keep their order, and an
    // actor not in the list changes nothing.
    auto it = std::find_if(list.begin(), list.end(), [actor](const auto& a) { return a.get() == actor; });
    if (it != list.end()) list.erase(it);
}

// Tells the world's contact listener that every contact of the body ended.
void endContacts(b2Body* body)
{
    b2ContactListener* listener = body->GetWorld()->GetContactManager().m_contactListener;
    if (!listener) return;
    for (b2ContactEdge* edge = body->GetContactList(); edge;) {
        // The next edge is read before the callback, so the walk does not touch the current edge
        // once the listener has run.
        b2ContactEdge* next = edge->next;
        listener->EndContact(edge->contact);
        edge = next;
    }
}
} // namespace

// ---- creation --------------------------------------------------------------------

std::shared_ptr<Actor> Engine::createActor(const std::shared_ptr<ActorInstance>& instance)
{
    // This builds and registers the actor but neither starts its scripts nor tells the
    // created-listeners. createActorOfType does both afterwards, and another caller has to see to
    // them itself.
    if (!instance || !instance->actorType) return nullptr;
    const auto& type = instance->actorType;
    auto sprite = std::dynamic_pointer_cast<Sprite>(resourceOf(type->spriteID));
    if (sprite && !Data::get()->isInLoadedAtlas(sprite->ID))
        fw::trace(fw::Pos{"Engine", __LINE__}, "Warning: the pictures of actor type " + type->name + " (sprite " +
                                                   std::to_string(sprite->ID) + ") are in no atlas loaded in scene " +
                                                   (scene ? std::to_string(scene->ID) : std::string("none")));

    Actor::Args args;
    args.engine = this;
    args.ID = instance->elementID;
    args.groupID = instance->groupID;
    // Records hold scene units and the actor is built in physics units: with a physicsScale of 10,
    // an x of 320 would become 32.
    args.x = instance->x / physicsScale;
    args.y = instance->y / physicsScale;
    args.layerID = instance->layerID;
    if (sprite) {
        args.width = sprite->width;
        args.height = sprite->height;
    }
    args.sprite = sprite;
    args.behaviorValues = instance->behaviorValues;
    args.actorType = type;
    // Each actor gets a definition object of its own, built from the type's. Under NO_PHYSICS the
    // pointer stays empty, which getRecycledActorOfTypeOnLayer checks before it reads the bullet
    // flag.
    if (!NO_PHYSICS) args.bodyDef = std::make_shared<B2BodyDef>(type->bodyDef);
    args.typeID = type->ID;
    args.autoScale = type->autoScale;
    args.ignoreGravity = type->ignoreGravity;
    args.physicsMode = type->physicsMode;
    auto actor = Actor::create(args);

    if (instance->angle != 0) {
        if (actor->currOffset.x == 0 && actor->currOffset.y == 0) {
            actor->setAngle(instance->angle, false);
        } else {
            // With a shifted origin the angle would be applied about that point. The origin is
            // moved to the middle of the cached size for the turn and then put back; a width of 33
            // gives a middle of 16, since the half is truncated.
            const int32_t ox = int32_t(actor->currOrigin.x), oy = int32_t(actor->currOrigin.y);
            actor->setOriginPoint(int32_t(actor->cacheWidth * 0.5), int32_t(actor->cacheHeight * 0.5));
            actor->setAngle(instance->angle, false);
            actor->setOriginPoint(ox, oy);
        }
    }
    if (instance->scaleX != 1 || instance->scaleY != 1) actor->growTo(instance->scaleX, instance->scaleY, 0);
    actor->name = type->name;
    moveActorToLayer(actor, instance->layerID);

    // The actor enters the recycling pool at birth, not when it is recycled. The pool therefore
    // holds live actors too, and the recycled flag alone tells which of them may be reused.
    listOf(recycledActorsOfType, type->ID).push_back(actor);
    if (type->physicsMode < 2)
        if (auto g = groups.find(instance->groupID); g != groups.end() && g->second) g->second->addChild(actor);

    // The ID must be settled before the actor goes into allActors, which is keyed by it. With
    // nextID at 41, a record asking for a new ID gets 42. A record with its own ID 50 keeps it and
    // lifts nextID to 50 below, so the next new actor gets 51.
    if (instance->elementID == kNewID) actor->ID = ++nextID;
    allActors.set(actor->ID, actor);
    nextID = std::max(nextID, actor->ID);

    actor->internalUpdate(0, false);
    actor->updateDrawingMatrix();
    listOf(actorsOfType, type->ID).push_back(actor);
    return actor;
}

std::shared_ptr<Actor> Engine::createActorOfType(const std::shared_ptr<ActorType>& type, double x, double y,
                                                 int layerID)
{
    if (!type) {
        fw::trace(fw::Pos{"Engine", 2364}, "Tried to create actor with null or invalid type.");
        return nullptr;
    }
    // The position is truncated as the run time truncates: NaN gives 0, a
    // value past the integers the nearest end.
    auto record = std::make_shared<ActorInstance>(kNewID, fw::truncateToInt(x), fw::truncateToInt(y), 1, 1, layerID, 0,
                                                  type->groupID, type->ID, nullptr, false);
    // The record finds its type in the game data; the type given is the same object.
    if (!record->actorType) record->actorType = type;
    // The record carries kNewID, so the actor draws a new ID from nextID. Its angle of 0 and scale
    // of 1 make createActor skip the turning and growing steps.
    auto actor = createActor(record);
    actor->initScripts();
    // The lists are looked up after initScripts, so a list that the actor's own scripts register
    // while starting is found as well. Type listeners run before group listeners.
    auto typeList = listFor(whenTypeGroupCreatedListeners, type.get());
    auto groupList = listFor(whenTypeGroupCreatedListeners, actor->getGroup().get());
    if (typeList) invokeListeners2(typeList, actor);
    if (groupList) invokeListeners2(groupList, actor);
    return actor;
}

// ---- removal and pools ---------------------------------------------------------------

void Engine::removeActor(const std::shared_ptr<Actor>& actor)
{
    if (!actor) return;
    // The tables, the layer and the group are cleared while the actor's ID, layerID and group ID
    // can still be read; destroy comes after them.
    allActors.remove(actor->ID);
    removeActorFromLayer(actor, actor->layerID);
    if (auto g = groups.find(actor->getGroupID()); g != groups.end() && g->second) g->second->removeChild(actor.get());
    // The HUD table also has to be cleared for actors flagged alwaysSimulate, not just for those
    // anchored to the screen.
    if (actor->isHUD || actor->alwaysSimulate) hudActors.remove(actor->ID);
    actor->destroy();
    // The actor stays in its type's pool, never taken again (its recycled
    // flag is off) until optimizePool or the scene's end drops it.
    if (resourceOf(actor->typeID))
        if (auto list = actorsOfType.find(actor->typeID); list != actorsOfType.end() && list->second)
            eraseFirst(*list->second, actor.get());
}

void Engine::recycleActor(const std::shared_ptr<Actor>& actor)
{
    // The recycled flag is set only after the killed-listeners have run, so it cannot stop a
    // listener from coming back in here. The recyclingNow set covers that stretch, and the flag
    // covers every later call.
    if (!actor || actor->recycled || recyclingNow.count(actor.get())) return;
    recyclingNow.insert(actor.get());
    struct Done {
        const Actor* a;
        // The destructor takes the mark off on every way out, including an exception thrown by a
        // listener. A mark left behind would make later calls for this actor return at once.
        ~Done() { recyclingNow.erase(a); }
    } done{actor.get()};

    // Both lists are fetched before any listener runs, so a list first registered by a
    // killed-listener is not called for this death. The order is the actor's own listeners, then
    // its type's, then its group's.
    auto typeList = listFor(whenTypeGroupDiesListeners, actor->getType().get());
    auto groupList = listFor(whenTypeGroupDiesListeners, actor->getGroup().get());
    if (actor->whenKilledListeners) invokeListeners(actor->whenKilledListeners);
    if (typeList) invokeListeners2(typeList, actor);
    if (groupList) invokeListeners2(groupList, actor);

    if (actor->isHUD) actor->unanchorFromScreen();
    if (actor->alwaysSimulate) actor->makeSometimesSimulate(false);

    actor->firstMove = false;
    actor->setX(kParking, false, true);
    actor->setY(kParking, false, true);
    actor->colX = actor->colY = kParking;

    actor->recycled = true;
    actor->killLeaveScreen = false;
    actor->lastScreenState = actor->lastSceneState = false;

    actor->cancelTweens();
    actor->clearFilters();
    actor->resetBlendMode();
    actor->fadeTo(1, 0.01);

    actor->realScaleX = actor->realScaleY = 1;
    actor->switchToDefaultAnimation();
    actor->disableActorDrawing();
    actor->removeAttachedImages();

    // Contacts must be reported before the body is disabled, because Box2D destroys a disabled
    // body's contacts and the walk would find none. Listeners are still attached at this point;
    // they are dropped next.
    if (actor->physicsMode == 0 && actor->body) endContacts(actor->body);

    actor->removeAllListeners();
    actor->resetListeners();
    removeActorFromLayer(actor, actor->layerID);

    if (actor->physicsMode == 0 && actor->body) {
        // A resting body takes no part in the world until the actor is reused.
        actor->body->SetEnabled(false);
        actor->body->SetAwake(false);
    }

    actor->xSpeed = actor->ySpeed = actor->rSpeed = 0;
    actor->continuousCollision = false;

    // Tasks bound to the actor are gathered first, so removeTask is free to change the task list
    // without upsetting the loop over it. A task left in place would stay bound to a resting
    // actor.
    std::vector<std::shared_ptr<TimedTask>> bound;
    for (const auto& t : tasks)
        if (t && t->actor == actor) bound.push_back(t);
    for (const auto& t : bound) removeTask(t);
    // getActor no longer finds the actor, but this method leaves it in actorsOfType and in the
    // recycling pool. That is why reuse has to put it back only into allActors and onto a layer.
    allActors.remove(actor->ID);
}

std::shared_ptr<Actor> Engine::getRecycledActorOfTypeOnLayer(const std::shared_ptr<ActorType>& type, double x,
                                                             double y, int layerID)
{
    if (!type) {
        fw::trace(fw::Pos{"Engine", 2290}, "Tried to create actor with null or invalid type.");
        return nullptr;
    }
    // The first actor with its recycled flag on is taken; live actors in the same pool are passed
    // over.
    const ActorList& pool = listOf(recycledActorsOfType, type->ID);
    std::shared_ptr<Actor> a;
    for (const auto& candidate : pool)
        if (candidate && candidate->recycled) {
            a = candidate;
            break;
        }
    // On a miss the creation path starts the scripts and calls the listeners itself, so its result
    // is returned at once. It truncates the position, 10.7 becoming 10, while a reused actor is
    // handed x and y as given.
    if (!a) return createActorOfType(type, x, y, layerID);

    a->createTime = fw::getTimer();
    // The actor comes back under the ID it had before, so nextID does not move.
    allActors.set(a->ID, a);
    a->dead = a->dying = false;
    a->recycled = false;
    a->killLeaveScreen = false;
    a->switchToDefaultAnimation();
    a->enableAllBehaviors();
    if (a->physicsMode == 0 && a->body) {
        a->body->SetEnabled(true);
        a->body->SetAwake(true);
    }
    // A new registry keeps values stored during the previous use from showing up in this one.
    a->registry = fw::newStringMap();
    a->enableActorDrawing();
    a->setX(x, false, true);
    a->setY(y, false, true);
    if (a->physicsMode == 0) {
        a->colX = x;
        a->colY = y;
    }
    a->setAngle(0, false);
    a->setIgnoreGravity(a->defaultGravity);
    a->alpha = 1;
    a->realScaleX = a->realScaleY = 1;
    // Recycling switched continuous collision off; the definition's bullet flag brings back the
    // setting the actor was built with.
    if (a->bodyDef) a->continuousCollision = a->bodyDef->bullet;
    moveActorToLayer(a, layerID);
    // Scripts start only after position, angle, scale, body and layer are reset, so they do not
    // see the parked state. The created-listeners follow, in the same order as for a new actor.
    a->initScripts();
    auto typeList = listFor(whenTypeGroupCreatedListeners, type.get());
    auto groupList = listFor(whenTypeGroupCreatedListeners, a->getGroup().get());
    if (typeList) invokeListeners2(typeList, a);
    if (groupList) invokeListeners2(groupList, a);
    return a;
}

std::shared_ptr<Actor> Engine::getRecycledActorOfType(const std::shared_ptr<ActorType>& type, double x, double y,
                                                      int position)
{
    // Any position other than FRONT or BACK counts as the middle. Layer 0 is used when the engine
    // has no such operation.
    const char* op = position == Script::FRONT  ? "getTopLayer"
                     : position == Script::BACK ? "getBottomLayer"
                                                : "getMiddleLayer";
    const int layerID = callByName(*this, op, {}, fw::Dynamic(0)).toInt();
    return getRecycledActorOfTypeOnLayer(type, x, y, layerID);
}

ActorListPtr Engine::getRecycledActorsOfType(const std::shared_ptr<ActorType>& type)
{
    // The result is the pool itself, live actors included, or null for a type with no pool yet.
    // Callers have to check both the pointer and each actor's recycled flag.
    if (!type) return nullptr;
    auto it = recycledActorsOfType.find(type->ID);
    return it == recycledActorsOfType.end() ? nullptr : it->second;
}

void Engine::optimizePool()
{
    for (auto& [typeID, pool] : recycledActorsOfType) {
        if (!pool) continue;
        // Resting actors are copied out first because eraseFirst changes the pool being walked.
        // The copy also keeps each one alive between its erasure from the pool and removeActor,
        // which may be dropping the last other reference.
        ActorList resting;
        for (const auto& a : *pool)
            if (a && a->recycled) resting.push_back(a);
        for (const auto& a : resting) {
            eraseFirst(*pool, a.get());
            removeActor(a);
        }
    }
}

// ---- lookup and groups ----------------------------------------------------------------

std::shared_ptr<Actor> Engine::getActor(int ID) { return allActors.get(ID); }

ActorListPtr Engine::getActorsOfType(const std::shared_ptr<ActorType>& type)
{
    if (!type) {
        fw::trace(fw::Pos{"Engine", 2530}, "Error: getActorsOfType was passed a null type");
        return std::make_shared<ActorList>();
    }
    auto it = actorsOfType.find(type->ID);
    // A known type yields the engine's own list rather than a copy, so it changes as actors come
    // and go, and it can hold recycled actors. An unknown type yields a new empty list, never
    // null.
    return it == actorsOfType.end() || !it->second ? std::make_shared<ActorList>() : it->second;
}

std::shared_ptr<Group> Engine::getGroup(int ID, const std::shared_ptr<Actor>& actor)
{
    // INHERIT_ID stands for the group of the actor passed in. Without an actor it is looked up
    // like any other ID.
    const int key = ID == GameModel::INHERIT_ID && actor ? actor->getGroupID() : ID;
    auto it = groups.find(key);
    return it == groups.end() ? nullptr : it->second;
}

std::shared_ptr<Group> Engine::getGroupByName(const std::string& groupName)
{
    if (auto it = reverseGroups.find(groupName); it != reverseGroups.end() && it->second) return it->second;
    // An unknown name falls back to the group under ACTOR_ID, so a result does not prove that the
    // name exists.
    auto it = groups.find(GameModel::ACTOR_ID);
    return it == groups.end() ? nullptr : it->second;
}

int Engine::getNumberOfActorsWithinLayer(int referenceType, const fw::Dynamic& reference)
{
    const fw::Dynamic args[] = {fw::Dynamic(referenceType), reference};
    fw::Dynamic layer = callByName(*this, "getLayer", args, fw::Dynamic());
    if (layer.isNull()) return 0;
    // The count covers the direct children of the layer's actor container, and is 0 when the layer
    // or its container cannot be found.
    auto container = layer.field("actorContainer").tryAs<fw::DisplayObjectContainer>();
    return container ? container->numChildren() : 0;
}

// ---- layer placement and HUD ----------------------------------------------------------

void Engine::moveActorToLayer(const std::shared_ptr<Actor>& actor, int layerID)
{
    if (!actor) return;
    std::shared_ptr<fw::DisplayObjectContainer> container;
    if (auto it = actorsPerLayer.find(layerID); it != actorsPerLayer.end()) container = it->second;
    if (!container) {
        fw::trace(fw::Pos{"Engine", 2581}, "Layer ID: " + std::to_string(layerID) + " does not exist");
        fw::trace(fw::Pos{"Engine", 2582}, "Putting actor inside default group");
        container = defaultGroup;
    }
    if (container) container->addChild(actor);
    // The requested ID is stored even when the actor went into the default group.
    // removeActorFromLayer then misses that layer in the same way and looks in the default group,
    // where the actor really is.
    actor->layerID = layerID;
}

void Engine::removeActorFromLayer(const std::shared_ptr<Actor>& actor, int layerID)
{
    if (!actor) return;
    std::shared_ptr<fw::DisplayObjectContainer> container;
    if (auto it = actorsPerLayer.find(layerID); it != actorsPerLayer.end()) container = it->second;
    if (!container) {
        fw::trace(fw::Pos{"Engine", 2600}, "Layer ID: " + std::to_string(layerID) + " does not exist");
        fw::trace(fw::Pos{"Engine", 2601}, "Assuming default group");
        container = defaultGroup;
    }
    // The parent is checked first, so a layer ID that does not match where the actor sits leaves
    // the display tree unchanged.
    if (container && actor->parent() == container.get()) container->removeChild(actor);
}

void Engine::addHUDActor(const std::shared_ptr<Actor>& actor)
{
    if (actor) hudActors.set(actor->ID, actor);
}

void Engine::removeHUDActor(const std::shared_ptr<Actor>& actor)
{
    if (actor) hudActors.remove(actor->ID);
}

// ---- behaviours -------------------------------------------------------------------------

void Engine::initBehaviors(const std::shared_ptr<BehaviorManager>& manager, const fw::StringMapPtr& values,
                           fw::Object* parent, Engine* engine, bool initialize)
{
    if (!values || !manager) return;
    for (const auto& [key, value] : values->entries()) {
        auto instance = value.tryAs<BehaviorInstance>();
        // Disabled entries and values that are not behaviour instances are skipped; the remaining
        // entries are still processed.
        if (!instance || !instance->enabled) continue;
        std::shared_ptr<Behavior> templ;
        if (auto data = Data::get()) {
            auto it = data->behaviors.find(instance->behaviorID);
            if (it != data->behaviors.end()) templ = it->second;
        }
        if (!templ) {
            fw::trace(fw::Pos{"Engine", 1020}, "Non-Existent Behavior ID (Init): " + std::to_string(instance->behaviorID));
            continue;
        }
        auto attributes = fw::newStringMap();
        // For event behaviours, list and map attributes start as new empty containers, so two
        // actors do not fill one shared by the template.
        if (templ->isEvent && templ->attributes) {
            for (const auto& [attrKey, attrValue] : templ->attributes->entries()) {
                auto a = attrValue.tryAs<Attribute>();
                if (!a || (a->type != "list" && a->type != "map")) continue;
                fw::Dynamic fresh = a->type == "list" ? fw::Dynamic(fw::newArray()) : fw::Dynamic(fw::newStringMap());
                attributes->set(attrKey, fw::Dynamic(std::make_shared<Attribute>(a->ID, a->fieldName, a->fullName,
                                                                                 fresh, a->type, nullptr, a->hidden)));
            }
        }
        // Values of the instance come second and replace a fresh container under the same key.
        // Keys the template does not declare are dropped, and the template supplies the ID, names
        // and type of each attribute.
        if (instance->values && templ->attributes) {
            for (const auto& [attrKey, attrValue] : instance->values->entries()) {
                auto a = templ->attributes->get(attrKey).tryAs<Attribute>();
                if (!a) continue;
                attributes->set(attrKey, fw::Dynamic(std::make_shared<Attribute>(a->ID, a->fieldName, a->fullName,
                                                                                 attrValue, a->type, nullptr, a->hidden)));
            }
        }
        manager->add(std::make_shared<Behavior>(parent, engine, templ->ID, templ->name, templ->classname, true, false,
                                                attributes, templ->type, templ->isEvent));
    }
    // Scripts start only once all behaviours have been added, so the first to start already finds
    // the others in the manager.
    if (initialize) manager->initScripts();
}

} // namespace brisane
