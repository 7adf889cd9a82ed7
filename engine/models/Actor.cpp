// Actor: statics, construction and text form.

#include "engine/models/Actor.h"

#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/ActorType.h"
#include "engine/models/AngleHolder.h"
#include "engine/models/BlockPool.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "engine/models/Sprite.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Masklist.h"
#include "framework/display/Bitmap.h"
#include "framework/display/BitmapData.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/Label.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2Conv.h"
#include "framework/display/DisplayObject.h"
#include "framework/display/GeomConv.h"
#include "framework/rt/NativeRef.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ReflectContainers.h"

namespace brisane {

// Shared by all actors, and a strong reference: the actor in it stays alive at least until another
// takes its place or resetStatics clears it.
std::shared_ptr<Actor> Actor::lastCollided;
// One object for the whole program. Scripts get a handle to this very object (manifoldStatic
// below), so new values are written into it and show through handles taken earlier.
b2WorldManifold Actor::manifold;

namespace {
// The scratch point shared by the simple collision tests.
fw::Point sharedPoint;
} // namespace

// The box is centred on the body's origin, and SetAsBox takes half sizes, hence the factor 0.5: a
// box of 32 x 20 pixels passes 16 and 10 through toPhysicalUnits. The narrowing to float comes
// last because the physics library keeps floats.
std::shared_ptr<b2PolygonShape> Actor::createBox(double width, double height)
{
    auto box = std::make_shared<b2PolygonShape>();
    box->SetAsBox(float(Engine::toPhysicalUnits(width * 0.5)), float(Engine::toPhysicalUnits(height * 0.5)));
    return box;
}

// Lets go of the actor that lastCollided holds, which could otherwise outlive its scene, and
// overwrites the manifold in place so that handles to it stay good.
void Actor::resetStatics()
{
    lastCollided = nullptr;
    manifold = b2WorldManifold();
}

namespace {
// Two listener lists side by side in one allocation. construct hands out pointers to the members
// themselves, so the struct has to stay where it was made.
struct StepLists {
    fw::Array mouseOver, whenUpdated;
};
} // namespace

// Creation has two steps because shared_from_this, and with it self(), does not work inside a
// constructor: the object is first owned by a shared pointer and only then filled in by construct.
std::shared_ptr<Actor> Actor::create(const Args& args)
{
    // Actors come from one pool so that a step over many of them stays in few pages.
    auto actor = std::allocate_shared<Actor>(BlockPool::Allocator<Actor>());
    actor->construct(args);
    return actor;
}

Actor::~Actor() = default;

// Works only for an actor owned by a shared pointer; otherwise shared_from_this throws
// std::bad_weak_ptr. The cast needs no check at run time, as this object is known to be an Actor.
std::shared_ptr<Actor> Actor::self() { return std::static_pointer_cast<Actor>(shared_from_this()); }

// Fills in the actor in a fixed order: plain values, listener lists and contact tables, then the
// animations with their shapes, then a body or a mask, then the starting animation and position,
// and the behaviours at the end. Later steps use what earlier ones set: the body branch reads
// groupID, for example, and the animations are added only after their maps have been cleared. kind
// changes how regions and terrain get their shape and whether they rotate.
void Actor::construct(const Args& a, Kind kind)
{
    maxMove = 99999;
    minMove = 3;
    collisionListenerCount = 0;
    moveXDistance = moveYDistance = 0;
    moveMultiplier = 0.33;
    firstMove = snapOnSet = smoothMove = false;
    drawX = drawY = 0;
    attachedImages = nullptr;
    animsBackedUp = tint = false;

    // Mode 0 gives the actor a body in the physics library; above 0 no body is made here and masks
    // are used. With NO_PHYSICS set, a requested 0 becomes 1, while 1 and up stay as asked.
    int32_t mode = a.physicsMode;
    if (Engine::NO_PHYSICS && mode == 0) mode = 1;
    physicsMode = mode;

    dummy.SetZero();
    zero.SetZero();
    // Every actor is given the same scratch point here, so its content holds only until the next
    // test that uses it and must not be kept.
    _point = &sharedPoint;
    _moveX = _moveY = 0;

    // A plain mask is set first so that the actor has a shape from the start; set_shape replaces
    // it below when shape turns out to hold a mask.
    HITBOX = std::make_shared<Mask>();
    set_shape(HITBOX);

    ShapeArg shape = a.shape;
    bool isSensor = a.isSensor;
    bool canRotate = a.canRotate;
    // Without the physics library a region gets a Hitbox of its size, whatever shape was asked
    // for. As shape now holds a mask, the mask branch further down installs it with set_shape. The
    // size is cut to whole numbers: 40.7 becomes 40.
    if (kind == Kind::Region && Engine::NO_PHYSICS) {
        HITBOX = std::make_shared<Hitbox>(int32_t(a.width), int32_t(a.height), 0, 0, false, GameModel::REGION_ID);
        shape = HITBOX;
    }

    x = y = rotation = 0;

    realX = realY = realAngle = 0;
    collidable = true;
    solid = !isSensor;
    updateMatrix = true;
    realScaleX = realScaleY = 1;
    originX = originY = 0;

    // The position arrives in physics units. Above mode 0 the display position is scaled to pixels
    // at once: at a scale of 10, an a.x of 3.2 gives 32. In mode 0 x and y start unscaled. colX
    // and realX take a.x as it is in both cases.
    if (mode > 0) {
        x = a.x * Engine::physicsScale;
        y = a.y * Engine::physicsScale;
    } else {
        x = a.x;
        y = a.y;
    }

    activeAngleTweens = 0;
    colX = realX = a.x;
    colY = realY = a.y;
    activePositionTweens = 0;

    lastScale = {1, 1};
    lastX = lastY = -1000;
    lastAngle = 0;
    tweenLoc = {0, 0};
    tweenAngle = std::make_shared<AngleHolder>();
    transformPoint = {0, 0};
    transformMatrix = fw::Matrix{};
    drawMatrix = fw::Matrix{};
    currOrigin = currOffset = {0, 0};
    registry = fw::newStringMap();
    attachedImages = fw::newArray();
    xSpeed = ySpeed = rSpeed = 0;
    autoScale = a.autoScale;
    ignoreGravity = a.ignoreGravity;
    defaultGravity = a.ignoreGravity;
    mouseState = 0;
    lastScreenState = lastSceneState = isOnScreenCache = false;
    metNoted = 0;
    isCamera = killLeaveScreen = isRegion = isTerrainRegion = isHUD = alwaysSimulate = false;
    continuousCollision = fixedRotation = false;
    drawActor = true;
    resetOrigin = true;

    allListeners = fw::newIntMap();
    allListenerReferences = fw::newArray();
    whenCreatedListeners = fw::newArray();
    whenDrawingListeners = fw::newArray();
    whenKilledListeners = fw::newArray();
    // The two lists the step looks at for every actor share one pooled block
    // of one cache line; each pointer keeps the block alive.
    auto stepLists = std::allocate_shared<StepLists>(BlockPool::Allocator<StepLists>());
    // The aliasing constructor of shared_ptr is used: each pointer leads to one member but counts
    // on the whole block. Keeping either list therefore keeps both in memory, and replacing one
    // pointer frees nothing while the other is held.
    mouseOverListeners = fw::ArrayPtr(stepLists, &stepLists->mouseOver);
    whenUpdatedListeners = fw::ArrayPtr(stepLists, &stepLists->whenUpdated);
    positionListeners = fw::newArray();
    collisionListeners = fw::newArray();

    recycled = paused = destroyed = false;
    name = "Unknown";

    ID = a.ID;
    layerID = a.layerID;
    typeID = a.typeID;
    groupID = a.groupID;
    engine = a.engine;

    // Stays null when there is no game model or the model has no list for the group, so code that
    // reads it has to allow for null.
    groupsToCollideWith = nullptr;
    // The game model is read before any scene (and so any actor) exists.
    if (auto model = GameModel::instance) {
        // The IDs are copied into a list of the actor's own, so a later change to the model's
        // groups does not reach actors that already exist.
        if (const std::vector<int>* groups = model->collidesWith(groupID)) {
            auto list = fw::newArray();
            for (int g : *groups) list->push_back(g);
            groupsToCollideWith = list;
        }
    }

    collidedList.clear();
    collisions = std::make_shared<ContactTable<std::shared_ptr<Collision>>>();
    simpleCollisions = std::make_shared<fw::IntMultiMap<std::shared_ptr<Collision>>>();
    contacts = std::make_shared<ContactTable<b2Contact*>>();
    regionContacts = std::make_shared<ContactTable<b2Contact*>>();
    contactCount = collisionsCount = 0;
    handlesCollisions = true;
    behaviors = std::make_shared<BehaviorManager>();
    currAnimationName.clear();
    animationMap.clear();
    shapeMap.clear();
    originMap.clear();
    sprite = a.sprite;

    // a.sprite only switches this step on. The animations come from the resource whose ID the
    // actor type names, so both must be given. When that ID does not lead to a Sprite the cast
    // gives null, and the actor is left with the fallback animation added below.
    if (sprite && a.actorType) {
        // brisane::Sprite is spelled out because Actor inherits from fw::Sprite, whose own name
        // would be found first inside this class.
        auto found = std::dynamic_pointer_cast<brisane::Sprite>(Data::get()->getResource(a.actorType->spriteID));
        if (found) {
            // type is looked up only on this path, by typeID and not from a.actorType. An actor
            // without a sprite, or whose sprite was not found, gets no type here.
            type = std::dynamic_pointer_cast<ActorType>(Data::get()->getResource(typeID));
            for (const auto& [animID, anim] : found->animations) {
                if (!anim) continue;
                // Only the list that fits the mode is filled: masks above mode 0, fixture
                // definitions otherwise. It lives for one pass of the loop, so the pointer given
                // to addAnim is good only during that call.
                ShapeList shapes;
                if (mode > 0) {
                    for (const auto& [shapeID, hitbox] : anim->simpleShapes) shapes.masks.push_back(hitbox);
                } else {
                    for (const auto& [shapeID, def] : anim->physicsShapes) shapes.fixtures.push_back(def);
                }
                addAnim(anim->animID, anim->animName, anim->imgData, anim->frameCount, 0, 0, anim->framesAcross,
                        anim->framesDown, anim->originX, anim->originY, anim->durations, anim->looping, &shapes);
            }
        }
    }

    // Added for every actor, with or without a sprite: one frame of the actor's size, with no
    // picture and no shapes, under the ID -1. An actor that got no animations from a sprite thus
    // still has one to switch to.
    addAnim(-1, "recyclingDefault", nullptr, 1, int32_t(a.width), int32_t(a.height), 1, 1, 1, 1, {}, false, nullptr);

    // Three outcomes follow. A body definition in mode 0 gives a body built from that definition.
    // Otherwise a mask becomes the actor's shape, and anything else becomes a body through
    // initBody, in mode 0 only. Above mode 0 and without a mask, neither is set up here.
    if (a.bodyDef && mode == 0) {
        bodyDef = a.bodyDef;
        // This writes into the definition the caller passed, not into a copy: one definition used
        // for two actors ends up with the group of the second.
        bodyDef->groupID = groupID;
        // The physics library treats bullets specially only while the world has continuous physics
        // on, so one such actor turns it on for the whole world. Nothing in construct turns it off
        // again.
        if (bodyDef->bullet)
            if (b2World* world = physicsWorld()) world->SetContinuousPhysics(true);
        initFromBody(bodyDef);
        if (body) {
            // A placeholder fixture of 2 x 2 physics units (SetAsBox takes half sizes) with a low
            // density. CreateFixture works out the body's mass again from its fixtures, so the
            // mass of the definition must be set after it or it would be lost.
            b2PolygonShape box;
            box.SetAsBox(1, 1);
            body->CreateFixture(&box, 0.1f);
            b2MassData mass;
            mass.mass = float(bodyDef->mass);
            mass.I = float(bodyDef->aMass);
            // The centre of mass lies at the body's origin, whatever the fixtures would give. md
            // keeps the same numbers beside the body.
            mass.center.SetZero();
            md = mass;
            B2Body::setMassData(body, mass);
        }
        bodyScale = fw::Point{1, 1};
    } else {
        // Without a shape, or with a floating-point number in its place, the actor gets a box of
        // its full size; the number itself is not used. This has to happen before the shape is
        // passed to initBody below.
        if (std::holds_alternative<std::monostate>(shape) || std::holds_alternative<double>(shape))
            shape = PhysicsShape(createBox(a.width, a.height));
        // A definition gets here only when the mode is not 0. No body is made from it then, but
        // its bullet setting is kept.
        if (a.bodyDef) continuousCollision = a.bodyDef->bullet;
        // The kind overrules the arguments: a region becomes a sensor that does not rotate, and
        // terrain does not rotate either but keeps the sensor setting it was given.
        if (kind == Kind::Region) {
            isSensor = true;
            canRotate = false;
        } else if (kind == Kind::Terrain) {
            canRotate = false;
        }
        // A mask takes the place of a body, so none is created even in mode 0. Every actor that
        // comes this way is flagged isTerrain, including a region that got its Hitbox above.
        if (auto* mask = std::get_if<std::shared_ptr<Mask>>(&shape)) {
            set_shape(*mask);
            isTerrain = true;
        } else if (mode == 0) {
            initBody(groupID, isSensor, a.isStationary, a.isKinematic, canRotate, shape);
        }
    }

    switchToDefaultAnimation();

    if (sprite) {
        // setLocation is given pixels, while the arguments are in physics units, hence the
        // conversion. The branches below serve actors without a sprite, which are placed or sized
        // by other means.
        setLocation(Engine::toPixelUnits(a.x), Engine::toPixelUnits(a.y));
    } else if (std::holds_alternative<std::shared_ptr<Mask>>(shape)) {
        // A mask actor without a sprite has no picture. One transparent pixel is added as content
        // before setWidth and setHeight are called, and the wanted size is also kept in cacheWidth
        // and cacheHeight.
        auto placeholder = std::make_shared<fw::Bitmap>(std::make_shared<fw::BitmapData>(1, 1, true, 0));
        placeholder->x = a.width;
        placeholder->y = a.height;
        addChild(placeholder);
        setWidth(a.width);
        setHeight(a.height);
        cacheWidth = a.width;
        cacheHeight = a.height;
    } else if (mode == 0 && body) {
        // The body takes physics units, so a.x and a.y go in without conversion. Its present angle
        // is passed back because SetTransform sets position and angle together.
        body->SetTransform(b2Vec2(float(a.x), float(a.y)), body->GetAngle());
    }

    // An actor given a behaviour list of its own runs that list alone; its
    // type's list (the type's event script with it) is only the default.
    fw::StringMapPtr values = a.behaviorValues;
    // Only a null list falls back to that of the type. An empty list counts as the actor's own, so
    // the type's behaviours are then not used.
    if (!values && a.actorType) values = a.actorType->behaviorValues;
    // This comes last because the behaviours are handed this actor: by now its animations, its
    // body or mask and its position are set.
    Engine::initBehaviors(behaviors, values, this, engine, false);
}

std::string Actor::getName() { return name; }

// construct names every actor "Unknown", so a fresh actor 7 reads "[Actor 7,Unknown]"; the first
// form appears only after the name has been emptied.
std::string Actor::toString()
{
    if (name.empty()) return "Unknown Actor " + std::to_string(ID);
    return "[Actor " + std::to_string(ID) + "," + name + "]";
}

// ---- access by name ---------------------------------------------------------------

namespace {
using fw::Dynamic;
using Params = std::span<const Dynamic>;

// These helpers read script arguments by position. A null takes the default given, while a 0 or
// false that was really passed is kept: num(a, 6, 32) turns null into 32 but leaves 0 at 0.
const Dynamic& arg(Params a, size_t i) { return fw::detail::argAt(a, i); }
double num(Params a, size_t i, double def) { return arg(a, i).isNull() ? def : arg(a, i).toFloat(); }
bool flag(Params a, size_t i, bool def) { return arg(a, i).isNull() ? def : arg(a, i).toBool(); }

// A shape argument given by name: null, a number, a shape, a list of shapes or a mask.
Actor::ShapeArg shapeArgOf(const Dynamic& d)
{
    // The conversion at the end is the catch-all for a single shape, so numbers, masks and lists
    // have to be picked out before it. Null becomes the empty alternative, by which construct sees
    // that no shape was given.
    if (d.isNull()) return std::monostate{};
    if (d.isFloat()) return d.asFloat();
    if (d.isInt()) return d.asInt();
    if (auto m = d.tryAs<Mask>()) return m;
    if (d.isArray()) return fw::Conv<std::vector<Actor::PhysicsShape>>::from(d);
    return fw::Conv<Actor::PhysicsShape>::from(d);
}

// The shared world manifold, a handle to the one object.
fw::StaticInfo manifoldStatic()
{
    // Only a getter is set, with no way to put another object in its place. The handle is made
    // from a plain address, which stays valid because the manifold is a static.
    fw::StaticInfo s;
    s.get = [] { return fw::NativeRef::of(&Actor::manifold); };
    return s;
}

// scaleShape (shape, centre {x, y}, factor).
fw::StaticInfo scaleShapeStatic()
{
    // Wrapped by hand because Actor::scaleShape is given the shape itself, not a pointer: a null
    // shape raises the null object error before it could be dereferenced. A factor left out counts
    // as 1; the centre has no default here.
    fw::StaticInfo s;
    s.arity = 3;
    s.call = [](Params v) {
        auto shape = fw::Conv<Actor::PhysicsShape>::from(arg(v, 0));
        if (!shape) fw::throwNullObject();
        Actor::scaleShape(*shape, fw::Conv<b2Vec2>::from(arg(v, 1)), num(v, 2, 1));
        return Dynamic();
    };
    return s;
}

} // namespace

} // namespace brisane

// The shapes of an animation travel as a handle to a copy.
template <> struct fw::Conv<brisane::Actor::AnimationShapes> {
    using AnimationShapes = brisane::Actor::AnimationShapes;
    // When no handle to such shapes can be had from the value, the result is empty shapes instead
    // of an error. Otherwise it is a copy, so changes to it do not touch the object behind the
    // handle.
    static AnimationShapes from(const Dynamic& d)
    {
        auto p = NativeRef::share<AnimationShapes>(d);
        return p ? *p : AnimationShapes{};
    }
    // Copying keeps the two sides apart: later changes to the actor's shapes do not show through a
    // handle taken before, and no handle points into shapeMap. The specialization has to stand
    // ahead of staticClassInfo, whose field table needs these conversions.
    static Dynamic to(const AnimationShapes& v) { return NativeRef::of(std::make_shared<AnimationShapes>(v)); }
};

namespace brisane {

const fw::ClassInfo& Actor::staticClassInfo()
{
    // Built once, at the first call, by a lambda, because three statics and the factory are added
    // to the result after build() has returned. The raw methods read their arguments themselves,
    // often to supply defaults: a C++ default argument is not part of a function pointer's type,
    // so a call by name cannot see it.
    static const fw::ClassInfo info = [] {
        auto ci =
            fw::ClassBuilder<Actor>("com.brisane.models.Actor", &fw::Sprite::staticClassInfo())
                .field("engine", &Actor::engine)
                .field("createTime", &Actor::createTime)
                .field("ID", &Actor::ID)
                .field("groupID", &Actor::groupID)
                .field("layerID", &Actor::layerID)
                .field("typeID", &Actor::typeID)
                .field("type", &Actor::type)
                .field("groupsToCollideWith", &Actor::groupsToCollideWith)
                .field("recycled", &Actor::recycled)
                .field("paused", &Actor::paused)
                .field("isRegion", &Actor::isRegion)
                .field("isTerrainRegion", &Actor::isTerrainRegion)
                .field("isTerrain", &Actor::isTerrain)
                .field("destroyed", &Actor::destroyed)
                .field("drawActor", &Actor::drawActor)
                .field("isHUD", &Actor::isHUD)
                .field("alwaysSimulate", &Actor::alwaysSimulate)
                .field("isCamera", &Actor::isCamera)
                .field("killLeaveScreen", &Actor::killLeaveScreen)
                .field("physicsMode", &Actor::physicsMode)
                .field("autoScale", &Actor::autoScale)
                .field("dead", &Actor::dead)
                .field("dying", &Actor::dying)
                .field("fixedRotation", &Actor::fixedRotation)
                .field("ignoreGravity", &Actor::ignoreGravity)
                .field("defaultGravity", &Actor::defaultGravity)
                .field("collidable", &Actor::collidable)
                .field("solid", &Actor::solid)
                .field("resetOrigin", &Actor::resetOrigin)
                .field("originX", &Actor::originX)
                .field("originY", &Actor::originY)
                .field("realX", &Actor::realX)
                .field("realY", &Actor::realY)
                .field("realAngle", &Actor::realAngle)
                .field("realScaleX", &Actor::realScaleX)
                .field("realScaleY", &Actor::realScaleY)
                .field("lastX", &Actor::lastX)
                .field("lastY", &Actor::lastY)
                .field("lastAngle", &Actor::lastAngle)
                .field("lastScale", &Actor::lastScale)
                .field("colX", &Actor::colX)
                .field("colY", &Actor::colY)
                .field("xSpeed", &Actor::xSpeed)
                .field("ySpeed", &Actor::ySpeed)
                .field("rSpeed", &Actor::rSpeed)
                .field("continuousCollision", &Actor::continuousCollision)
                .field("tweenLoc", &Actor::tweenLoc)
                .field("tweenAngle", &Actor::tweenAngle)
                .field("activeAngleTweens", &Actor::activeAngleTweens)
                .field("activePositionTweens", &Actor::activePositionTweens)
                .field("cacheWidth", &Actor::cacheWidth)
                .field("cacheHeight", &Actor::cacheHeight)
                .field("currAnimation", &Actor::currAnimation)
                .field("currAnimationName", &Actor::currAnimationName)
                .field("animationMap", &Actor::animationMap)
                .field("backupAnimationMap", &Actor::backupAnimationMap)
                .field("animsBackedUp", &Actor::animsBackedUp)
                .field("tint", &Actor::tint)
                .field("sprite", &Actor::sprite)
                .field("shapeMap", &Actor::shapeMap)
                .field("originMap", &Actor::originMap)
                .field("defaultAnim", &Actor::defaultAnim)
                .field("currOrigin", &Actor::currOrigin)
                .field("currOffset", &Actor::currOffset)
                .field("transformObj", &Actor::transformObj)
                .field("transformPoint", &Actor::transformPoint)
                .field("transformMatrix", &Actor::transformMatrix)
                .field("updateMatrix", &Actor::updateMatrix)
                .field("drawMatrix", &Actor::drawMatrix)
                .field("label", &Actor::label)
                .field("attachedImages", &Actor::attachedImages)
                .field("smoothMove", &Actor::smoothMove)
                .field("firstMove", &Actor::firstMove)
                .field("snapOnSet", &Actor::snapOnSet)
                .field("drawX", &Actor::drawX)
                .field("drawY", &Actor::drawY)
                .field("moveMultiplier", &Actor::moveMultiplier)
                .field("moveXDistance", &Actor::moveXDistance)
                .field("moveYDistance", &Actor::moveYDistance)
                .field("minMove", &Actor::minMove)
                .field("maxMove", &Actor::maxMove)
                .field("behaviors", &Actor::behaviors)
                .field("registry", &Actor::registry)
                .field("allListeners", &Actor::allListeners)
                .field("allListenerReferences", &Actor::allListenerReferences)
                .field("whenCreatedListeners", &Actor::whenCreatedListeners)
                .field("whenUpdatedListeners", &Actor::whenUpdatedListeners)
                .field("whenDrawingListeners", &Actor::whenDrawingListeners)
                .field("whenKilledListeners", &Actor::whenKilledListeners)
                .field("mouseOverListeners", &Actor::mouseOverListeners)
                .field("positionListeners", &Actor::positionListeners)
                .field("collisionListeners", &Actor::collisionListeners)
                .field("positionListenerCount", &Actor::positionListenerCount)
                .field("collisionListenerCount", &Actor::collisionListenerCount)
                .field("mouseState", &Actor::mouseState)
                .field("lastScreenState", &Actor::lastScreenState)
                .field("lastSceneState", &Actor::lastSceneState)
                .field("isOnScreenCache", &Actor::isOnScreenCache)
                .field("body", &Actor::body)
                .field("bodyDef", &Actor::bodyDef)
                .field("md", &Actor::md)
                .field("bodyScale", &Actor::bodyScale)
                .field("handlesCollisions", &Actor::handlesCollisions)
                .field("contacts", &Actor::contacts)
                .field("regionContacts", &Actor::regionContacts)
                .field("collisions", &Actor::collisions)
                .field("dummy", &Actor::dummy)
                .field("zero", &Actor::zero)
                .field("contactCount", &Actor::contactCount)
                .field("collisionsCount", &Actor::collisionsCount)
                .field("HITBOX", &Actor::HITBOX)
                .field("_mask", &Actor::_mask)
                .field("colMask", &Actor::colMask)
                .field("_x", &Actor::_x)
                .field("_y", &Actor::_y)
                .field("_moveX", &Actor::_moveX)
                .field("_moveY", &Actor::_moveY)
                .field("_point", &Actor::_point)
                .field("simpleCollisions", &Actor::simpleCollisions)
                .field("collidedList", &Actor::collidedList)
                .field("listChecked", &Actor::listChecked)
                .property("shape", &Actor::get_shape, &Actor::set_shape)
                // Operations, in slot order.
                .method("destroy", &Actor::destroy)
                .method("resetListeners", &Actor::resetListeners)
                .rawMethod("addAnim",
                           [](Actor& a, Params v) {
                               std::vector<int> durations;
                               if (arg(v, 10).isArray())
                                   for (const Dynamic& d : *arg(v, 10).asArray()) durations.push_back(d.toInt());
                               // A null name becomes empty text. The frame count and the frames
                               // across and down default to 1, so a call that leaves them out
                               // describes a picture of one frame. Looping defaults to true, and
                               // without an array in slot 10 the durations are empty.
                               a.addAnim(arg(v, 0).toInt(), arg(v, 1).isNull() ? "" : arg(v, 1).toString(),
                                         arg(v, 2).as<fw::BitmapData>(), int32_t(num(v, 3, 1)), arg(v, 4).toInt(),
                                         arg(v, 5).toInt(), int32_t(num(v, 6, 1)), int32_t(num(v, 7, 1)),
                                         num(v, 8, 0), num(v, 9, 0),
                                         durations, flag(v, 11, true), nullptr);
                               return Dynamic();
                           },
                           13)
                .method("initScripts", &Actor::initScripts)
                .method("initFromBody", &Actor::initFromBody)
                .rawMethod("initBody",
                           [](Actor& a, Params v) {
                               // All four switches default to false. A null shape reaches initBody
                               // as the empty alternative; the box that construct would put in its
                               // place is not made on this path.
                               a.initBody(arg(v, 0).toInt(), flag(v, 1, false), flag(v, 2, false), flag(v, 3, false),
                                          flag(v, 4, false), shapeArgOf(arg(v, 5)));
                               return Dynamic();
                           },
                           6)
                .method("addAnimation", &Actor::addAnimation)
                .method("getAnimation", &Actor::getAnimation)
                .method("setAnimation", &Actor::setAnimation)
                .method("switchToDefaultAnimation", &Actor::switchToDefaultAnimation)
                .method("isAnimationPlaying", &Actor::isAnimationPlaying)
                .method("getCurrentFrame", &Actor::getCurrentFrame)
                .method("setCurrentFrame", &Actor::setCurrentFrame)
                .method("getNumFrames", &Actor::getNumFrames)
                .method("switchAnimation", &Actor::switchAnimation)
                .method("removeAttachedImages", &Actor::removeAttachedImages)
                .method("update", &Actor::update)
                .method("innerUpdate", &Actor::innerUpdate)
                .method("internalUpdate", &Actor::internalUpdate)
                .method("updateDrawingMatrix", &Actor::updateDrawingMatrix)
                .method("updateTweenProperties", &Actor::updateTweenProperties)
                .method("scaleBody", &Actor::scaleBody)
                .method("checkScreenState", &Actor::checkScreenState)
                .method("handleCollisions", &Actor::handleCollisions)
                .method("addContact", &Actor::addContact)
                .method("removeContact", &Actor::removeContact)
                .method("addRegionContact", &Actor::addRegionContact)
                .method("removeRegionContact", &Actor::removeRegionContact)
                .method("getID", &Actor::getID)
                .method("getName", &Actor::getName)
                .method("getGroupID", &Actor::getGroupID)
                .method("getLayerID", &Actor::getLayerID)
                .method("getLayerName", &Actor::getLayerName)
                .method("getLayerOrder", &Actor::getLayerOrder)
                .method("getType", &Actor::getType)
                .method("isPausable", &Actor::isPausable)
                .method("isPaused", &Actor::isPaused)
                .method("pause", &Actor::pause)
                .method("unpause", &Actor::unpause)
                .method("getGroup", &Actor::getGroup)
                .method("getIsRegion", &Actor::getIsRegion)
                .method("getIsTerrainRegion", &Actor::getIsTerrainRegion)
                .method("moveToLayer", &Actor::moveToLayer)
                .method("bringToFront", &Actor::bringToFront)
                .method("bringForward", &Actor::bringForward)
                .method("sendToBack", &Actor::sendToBack)
                .method("sendBackward", &Actor::sendBackward)
                .method("moveToBottom", &Actor::moveToBottom)
                .method("moveToTop", &Actor::moveToTop)
                .method("moveDown", &Actor::moveDown)
                .method("moveUp", &Actor::moveUp)
                .method("getZIndex", &Actor::getZIndex)
                .method("setZIndex", &Actor::setZIndex)
                .method("enableSmoothMotion", &Actor::enableSmoothMotion)
                .rawMethod("getX", [](Actor& a, Params v) { return Dynamic(a.getX(flag(v, 0, true))); }, 1)
                .rawMethod("getY", [](Actor& a, Params v) { return Dynamic(a.getY(flag(v, 0, true))); }, 1)
                .method("getXCenter", &Actor::getXCenter)
                .method("getYCenter", &Actor::getYCenter)
                .method("getScreenX", &Actor::getScreenX)
                .method("getScreenY", &Actor::getScreenY)
                .method("setX", &Actor::setX)
                .method("setY", &Actor::setY)
                .method("follow", &Actor::follow)
                .method("followWithOffset", &Actor::followWithOffset)
                .method("setOriginPoint", &Actor::setOriginPoint)
                .method("getXVelocity", &Actor::getXVelocity)
                .method("getYVelocity", &Actor::getYVelocity)
                .method("setXVelocity", &Actor::setXVelocity)
                .method("setYVelocity", &Actor::setYVelocity)
                .method("setVelocity", &Actor::setVelocity)
                .method("accelerateX", &Actor::accelerateX)
                .method("accelerateY", &Actor::accelerateY)
                .method("accelerate", &Actor::accelerate)
                .method("getAngle", &Actor::getAngle)
                .method("getAngleInDegrees", &Actor::getAngleInDegrees)
                .rawMethod("setAngle",
                           [](Actor& a, Params v) {
                               a.setAngle(num(v, 0, 0), flag(v, 1, true));
                               return Dynamic();
                           },
                           2)
                .rawMethod("rotate",
                           [](Actor& a, Params v) {
                               a.rotate(num(v, 0, 0), flag(v, 1, true));
                               return Dynamic();
                           },
                           2)
                .method("getAngularVelocity", &Actor::getAngularVelocity)
                .method("setAngularVelocity", &Actor::setAngularVelocity)
                .method("changeAngularVelocity", &Actor::changeAngularVelocity)
                .method("push", &Actor::push)
                .method("pushInDirection", &Actor::pushInDirection)
                .method("applyImpulse", &Actor::applyImpulse)
                .method("applyImpulseInDirection", &Actor::applyImpulseInDirection)
                .method("applyTorque", &Actor::applyTorque)
                .method("getWidth", &Actor::getWidth)
                .method("getHeight", &Actor::getHeight)
                .method("getPhysicsWidth", &Actor::getPhysicsWidth)
                .method("getPhysicsHeight", &Actor::getPhysicsHeight)
                .method("getBody", &Actor::getBody)
                .method("enableRotation", &Actor::enableRotation)
                .method("disableRotation", &Actor::disableRotation)
                .method("setIgnoreGravity", &Actor::setIgnoreGravity)
                .method("ignoresGravity", &Actor::ignoresGravity)
                .method("getFriction", &Actor::getFriction)
                .method("getBounciness", &Actor::getBounciness)
                .method("getMass", &Actor::getMass)
                .method("getAngularMass", &Actor::getAngularMass)
                .method("getLinearDamping", &Actor::getLinearDamping)
                .method("getAngularDamping", &Actor::getAngularDamping)
                .method("setFriction", &Actor::setFriction)
                .method("setBounciness", &Actor::setBounciness)
                .method("setMass", &Actor::setMass)
                .method("setAngularMass", &Actor::setAngularMass)
                .method("setLinearDamping", &Actor::setLinearDamping)
                .method("setAngularDamping", &Actor::setAngularDamping)
                .method("isMouseOver", &Actor::isMouseOver)
                .method("isMouseHover", &Actor::isMouseHover)
                .method("isMouseDown", &Actor::isMouseDown)
                .method("isMousePressed", &Actor::isMousePressed)
                .method("isMouseReleased", &Actor::isMouseReleased)
                .method("cancelTweens", &Actor::cancelTweens)
                .rawMethod("fadeTo",
                           [](Actor& a, Params v) {
                               // The tween calls share one pattern: the number before the last
                               // argument is 1 when left out, and the last argument is passed on
                               // as it came, null included.
                               a.fadeTo(num(v, 0, 0), num(v, 1, 1), arg(v, 2));
                               return Dynamic();
                           },
                           3)
                .rawMethod("growTo",
                           [](Actor& a, Params v) {
                               // Here the leading numbers default to 1, where the other tweens use
                               // 0, so a call without numbers passes 1, 1, 1.
                               a.growTo(num(v, 0, 1), num(v, 1, 1), num(v, 2, 1), arg(v, 3));
                               return Dynamic();
                           },
                           4)
                .rawMethod("spinTo",
                           [](Actor& a, Params v) {
                               a.spinTo(num(v, 0, 0), num(v, 1, 1), arg(v, 2));
                               return Dynamic();
                           },
                           3)
                .rawMethod("moveTo",
                           [](Actor& a, Params v) {
                               a.moveTo(num(v, 0, 0), num(v, 1, 0), num(v, 2, 1), arg(v, 3));
                               return Dynamic();
                           },
                           4)
                .rawMethod("spinBy",
                           [](Actor& a, Params v) {
                               a.spinBy(num(v, 0, 0), num(v, 1, 1), arg(v, 2));
                               return Dynamic();
                           },
                           3)
                .rawMethod("moveBy",
                           [](Actor& a, Params v) {
                               a.moveBy(num(v, 0, 0), num(v, 1, 0), num(v, 2, 1), arg(v, 3));
                               return Dynamic();
                           },
                           4)
                .method("onTweenAngleComplete", &Actor::onTweenAngleComplete)
                .method("onTweenPositionComplete", &Actor::onTweenPositionComplete)
                .rawMethod("drawImage",
                           [](Actor& a, Params v) {
                               auto g = arg(v, 0).as<G>();
                               if (!g) fw::throwNullObject();
                               a.drawImage(*g);
                               return Dynamic();
                           },
                           1)
                .method("getCurrentImage", &Actor::getCurrentImage)
                .method("enableActorDrawing", &Actor::enableActorDrawing)
                .method("disableActorDrawing", &Actor::disableActorDrawing)
                .method("drawsImage", &Actor::drawsImage)
                .method("setFilter", &Actor::setFilter)
                .method("clearFilters", &Actor::clearFilters)
                .method("setBlendMode", &Actor::setBlendMode)
                .method("resetBlendMode", &Actor::resetBlendMode)
                .method("addBehavior", &Actor::addBehavior)
                .method("hasBehavior", &Actor::hasBehavior)
                .method("enableBehavior", &Actor::enableBehavior)
                .method("disableBehavior", &Actor::disableBehavior)
                .method("isBehaviorEnabled", &Actor::isBehaviorEnabled)
                .method("enableAllBehaviors", &Actor::enableAllBehaviors)
                .method("getValue", &Actor::getValue)
                .method("setValue", &Actor::setValue)
                .method("shout", &Actor::shout)
                .method("say", &Actor::say)
                .method("setActorValue", &Actor::setActorValue)
                .method("getActorValue", &Actor::getActorValue)
                .method("hasActorValue", &Actor::hasActorValue)
                .method("registerListener", &Actor::registerListener)
                .method("removeAllListeners", &Actor::removeAllListeners)
                .method("anchorToScreen", &Actor::anchorToScreen)
                .method("unanchorFromScreen", &Actor::unanchorFromScreen)
                .method("isAnchoredToScreen", &Actor::isAnchoredToScreen)
                .rawMethod("makeAlwaysSimulate",
                           [](Actor& a, Params v) {
                               a.makeAlwaysSimulate(flag(v, 0, true));
                               return Dynamic();
                           },
                           1)
                .rawMethod("makeSometimesSimulate",
                           [](Actor& a, Params v) {
                               a.makeSometimesSimulate(flag(v, 0, true));
                               return Dynamic();
                           },
                           1)
                .method("alwaysSimulates", &Actor::alwaysSimulates)
                .method("die", &Actor::die)
                .method("isDying", &Actor::isDying)
                .method("isAlive", &Actor::isAlive)
                .method("isOnScreen", &Actor::isOnScreen)
                .method("isInScene", &Actor::isInScene)
                .method("getLastCollidedActor", &Actor::getLastCollidedActor)
                .method("killSelfAfterLeavingScreen", &Actor::killSelfAfterLeavingScreen)
                .method("addRectangularShape", &Actor::addRectangularShape)
                .method("addCircularShape", &Actor::addCircularShape)
                // The script's list of vertices gains {x, y}.
                .rawMethod("addVertex",
                           [](Actor& a, Params v) {
                               if (arg(v, 0).isNull()) fw::throwNullObject();
                               // Actor::addVertex fills a vector of b2Vec2, but the script holds a
                               // list of dynamic values. The call therefore gets an empty vector,
                               // and whatever it put there is converted and appended to the
                               // script's list, whose earlier entries are not touched.
                               std::vector<b2Vec2> added;
                               a.addVertex(added, num(v, 1, 0), num(v, 2, 0));
                               for (const b2Vec2& p : added) arg(v, 0).asArray()->push_back(fw::Conv<b2Vec2>::to(p));
                               return Dynamic();
                           },
                           3)
                .method("addPolygonalShape", &Actor::addPolygonalShape)
                .method("getLastCreatedFixture", &Actor::getLastCreatedFixture)
                .method("setLocation", &Actor::setLocation)
                .method("get_shape", &Actor::get_shape)
                .method("set_shape", &Actor::set_shape)
                .method("collide", &Actor::collide)
                .method("collideTypes", &Actor::collideTypes)
                .method("collideWith", &Actor::collideWith)
                .rawMethod("collideInto",
                           [](Actor& a, Params v) {
                               // The script's list of actors gains the actors hit.
                               std::vector<std::shared_ptr<Actor>> hits;
                               // Without an array in slot 3 the call still runs, but the actors it
                               // hits are not reported.
                               fw::ArrayPtr list = arg(v, 3).isArray() ? arg(v, 3).asArray() : nullptr;
                               // The actors already in the script's list go in first, so that
                               // collideInto gets them too. Entries that are not actors are left
                               // out of the copy but stay in the list.
                               if (list)
                                   for (const Dynamic& d : *list)
                                       if (auto x = d.tryAs<Actor>()) hits.push_back(x);
                               // Marks where the new hits begin. With two actors in the list and
                               // one new hit, before is 2 and only index 2 is appended, so the
                               // earlier ones are not added twice.
                               const size_t before = hits.size();
                               a.collideInto(arg(v, 0).toInt(), num(v, 1, 0), num(v, 2, 0), hits);
                               if (list)
                                   for (size_t i = before; i < hits.size(); ++i) list->push_back(Dynamic(hits[i]));
                               return Dynamic();
                           },
                           4)
                .method("clearCollisionInfoList", &Actor::clearCollisionInfoList)
                .method("clearCollidedList", &Actor::clearCollidedList)
                .method("addCollision", &Actor::addCollision)
                .rawMethod("alreadyCollided",
                           [](Actor& a, Params v) {
                               // The temporary shared pointers live until the call has ended, so
                               // the plain pointers taken from them are good for its whole length.
                               return Dynamic(a.alreadyCollided(arg(v, 0).as<Mask>().get(), arg(v, 1).as<Mask>().get()));
                           },
                           2)
                .method("resetReal", &Actor::resetReal)
                .method("adjustByWidth", &Actor::adjustByWidth)
                .method("adjustByHeight", &Actor::adjustByHeight)
                .method("getAllCollisionInfo", &Actor::getAllCollisionInfo)
                .method("moveActorBy", &Actor::moveActorBy)
                .method("moveActorTo", &Actor::moveActorTo)
                .method("moveActorTowards", &Actor::moveActorTowards)
                .method("moveCollideX", &Actor::moveCollideX)
                .method("moveCollideY", &Actor::moveCollideY)
                .method("fillCollisionInfo", &Actor::fillCollisionInfo)
                .method("handleCollisionsSimple", &Actor::handleCollisionsSimple)
                .method("toString", &Actor::toString)
                .staticConst("GROUP_OFFSET", GROUP_OFFSET)
                .staticField("lastCollided", &lastCollided)
                .staticMethod("createBox", &Actor::createBox)
                .build();
        fw::StaticInfo unload;
        unload.arity = 1;
        unload.call = [](Params v) {
            // A target that is not an Object is passed over without an error. The function gets a
            // plain pointer, which target keeps good during the call.
            if (auto target = arg(v, 0).tryAs<fw::Object>()) actuateUnloadForTarget(target.get());
            return Dynamic();
        };
        ci.addStatic("actuateUnloadForTarget", std::move(unload));
        ci.addStatic("manifold", manifoldStatic());
        ci.addStatic("scaleShape", scaleShapeStatic());
        // Created by name with the 21 creation arguments; missing ones take their defaults.
        ci.setFactory([](Params v) -> std::shared_ptr<fw::Object> {
            Params a = v;
            Actor::Args c;
            // Only a plain pointer is passed on, with no share in ownership, so the engine has to
            // outlive the actor.
            c.engine = arg(a, 0).as<Engine>().get();
            c.ID = arg(a, 1).toInt();
            c.groupID = arg(a, 2).toInt();
            c.x = num(a, 3, 0);
            c.y = num(a, 4, 0);
            c.layerID = arg(a, 5).toInt();
            // A missing size gives 32 x 32, which is then also the size of the box that construct
            // makes when no shape is given.
            c.width = num(a, 6, 32);
            c.height = num(a, 7, 32);
            c.sprite = arg(a, 8).as<brisane::Sprite>();
            // Null is kept as null, since construct takes it as the sign to use the behaviours of
            // the actor type.
            c.behaviorValues = arg(a, 9).isNull() ? nullptr : arg(a, 9).asStringMap();
            c.actorType = arg(a, 10).as<ActorType>();
            // Slot 11 is not read, so the indexes jump from 10 to 12 and c.bodyDef keeps its
            // default.
            c.isSensor = flag(a, 12, false);
            c.isStationary = flag(a, 13, false);
            c.isKinematic = flag(a, 14, false);
            c.canRotate = flag(a, 15, false);
            // Only a number or a mask is taken from this slot; any other value leaves c.shape at
            // its default. shapeArgOf, which serves initBody, also takes single shapes and lists
            // of them.
            const Dynamic& shape = arg(a, 16);
            if (shape.isFloat()) c.shape = shape.asFloat();
            else if (shape.isInt()) c.shape = shape.asInt();
            else if (auto m = shape.tryAs<Mask>()) c.shape = m;
            c.typeID = arg(a, 17).toInt();
            c.autoScale = flag(a, 18, true);
            c.ignoreGravity = flag(a, 19, false);
            c.physicsMode = arg(a, 20).toInt();
            // create runs the whole of construct before it returns, so an actor made by name comes
            // back with its animations added, its shape set up and its behaviours initialised.
            return Actor::create(c);
        });
        return ci;
    }();
    return info;
}

} // namespace brisane
