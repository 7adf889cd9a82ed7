/*
 * Brings the engine up and publishes its members to callers that reach them by name. Start-up has
 * two steps: the object is made under shared ownership, then construct fills the statics,
 * subscribes to the stage's events and begins the first scene. Small helpers scale vectors between
 * pixels and physics units and pass listener lists to the framework. The reflection table at the
 * end routes by-name calls to the same members, with hand-written adapters where an argument is
 * optional, a vector must change in the caller's object, or a field is stored packed.
 */
#include "engine/Engine.h"
#include "engine/graphics/shaders/PostProcess.h"

#include <box2d/b2_joint.h>
#include <box2d/b2_math.h>

#include "engine/Config.h"
#include "engine/Universal.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/SoundChannel.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/event/NativeListener.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Background.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/Tile.h"
#include "engine/physics/B2Conv.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/models/Region.h"
#include "engine/models/Terrain.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/event/EventMaster.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/Transition.h"
#include "framework/tween/Actuate.h"
#include "framework/display/Event.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ReflectContainers.h"
#include "framework/system/Clock.h"

namespace brisane {

// Use this rather than a bare constructor call: an engine that has not been through construct has
// no root, no stage listeners and no scene begun.
std::shared_ptr<Engine> Engine::create(const std::shared_ptr<Universal>& root)
{
    auto e = std::make_shared<Engine>();
    // This cannot move into the constructor, because construct calls shared_from_this, which
    // throws std::bad_weak_ptr until a shared_ptr owns the object. make_shared has set up that
    // ownership by the time this line runs.
    e->construct(root);
    return e;
}

// Runs once per engine, on an object already held by a shared_ptr, and needs a non-null root
// sprite, which it dereferences without a check. The order matters: the statics, the configuration
// and the stage listeners are all settled before begin, so code reached from there finds them
// ready.
void Engine::construct(const std::shared_ptr<Universal>& rootSprite)
{
    // One is the neutral value for a multiplier, so nothing is enlarged or shrunk until a zoom is
    // set.
    zoomMultiplier = 1;
    // The false given to isFullScreen here is provisional; the configured value replaces it
    // further down, before the first scene begins.
    isFullScreen = keyPollOccurred = isHUDZoomable = false;
    // Created early so that the sprite exists while the first scene is being set up, although it
    // joins the root only at the end of this method.
    shaderLayer = std::make_shared<fw::Sprite>();
    rootSprite->mouseChildren = false;
    rootSprite->mouseEnabled = false;
    // The setting can only switch debug drawing on. When it is false, DEBUG_DRAW keeps the value
    // it had, so a true set elsewhere beforehand survives, unlike NO_PHYSICS below, which is
    // overwritten either way.
    if (Config::getBool("debugDraw")) DEBUG_DRAW = true;
    // shared_from_this hands back a pointer to the base type, hence the cast. The static form does
    // no run-time check and needs none, since `this` is an Engine.
    engine = std::static_pointer_cast<Engine>(shared_from_this());
    // Scripts get the plain pointer, which owns nothing: it does not keep the engine alive and
    // must not be used after the engine is gone. It is set before begin so that scripts started
    // from there can already reach the engine.
    Script::engine = this;
    // A factory hook: callers receive the fade through the Transition base and need not know the
    // concrete class. The argument is passed on unchanged, and each call makes a new transition,
    // so no state is shared between two fades.
    makeFadeIn = [](double s) -> std::shared_ptr<Transition> { return std::make_shared<FadeInTransition>(s); };
    // Stores the function itself and does not call it; tweens advance only when the holder of this
    // hook invokes it.
    tweenFrameUpdate = &fw::Actuate::update;
    root = rootSprite;
    isFullScreen = Config::getBool("startInFullScreen");
    // Both variables start from the root's current scale; a root scaled by 2 leaves 2 in each.
    // Keeping two copies lets one change later while the other still records the scale found at
    // start-up. Any scaling of the root must therefore be done before the engine is created.
    screenScaleX = originalScaleX = rootSprite->scaleX;
    screenScaleY = originalScaleY = rootSprite->scaleY;
    // The conversion drops the fraction toward zero rather than rounding: a root at 10.75 gives
    // 10, and one at -10.75 gives -10.
    screenOffsetX = int(rootSprite->x);
    screenOffsetY = int(rootSprite->y);
    // Only the value 1 turns physics off; 0, 2 or any other number leaves it on. This has to be
    // decided before begin, which starts the first scene.
    NO_PHYSICS = Config::getInt("physicsMode") == 1;
    // Without a stage the engine still begins its scene, but nothing here will then drive onUpdate
    // or report focus changes, so the caller has to step it by other means.
    if (stage) {
        // The handle of this one subscription is kept in frameListener_, while those of the two
        // focus listeners are not stored. All three lambdas capture a bare `this`, so the engine
        // has to outlive its subscriptions.
        frameListener_ = stage->on(fw::Event::ENTER_FRAME, [this](fw::Event& ev) { onUpdate(&ev); });
        stage->on(fw::Event::DEACTIVATE, [this](fw::Event& ev) { onFocusLost(&ev); });
        stage->on(fw::Event::ACTIVATE, [this](fw::Event& ev) { onFocus(&ev); });
    }
    // Everything the first scene may look up, from the engine pointers to the screen scale and the
    // physics mode, has been set above. Anything new that scene setup depends on belongs before
    // this call.
    begin(Config::getInt("initSceneID"));
    // Added after begin so that it follows whatever children the scene setup has given the root;
    // moving it earlier would change the order of the root's children.
    rootSprite->addChild(shaderLayer);
}

// Divides by physicsScale and returns the very vector it was given, so calls can be nested in an
// expression. The caller's vector is overwritten: pass a copy to keep the pixel values. With a
// physicsScale of 10, (25, -5) becomes (2.5, -0.5); a second call on the same vector would give
// (0.25, -0.05), so convert exactly once. physicsScale must not be zero.
b2Vec2& Engine::vToPhysicalUnits(b2Vec2& v)
{
    // The quotient is cut to float because Box2D vectors hold floats.
    v.x = float(v.x / physicsScale);
    v.y = float(v.y / physicsScale);
    return v;
}

// The inverse of vToPhysicalUnits, also in place: with a physicsScale of 10, (2.5, -0.5) becomes
// (25, -5) again. A round trip is exact only up to float rounding, so do not compare the result
// with the original for equality.
b2Vec2& Engine::vToPixelUnits(b2Vec2& v)
{
    // Uses the current physicsScale, so a vector returns to its old pixel values only if the scale
    // has not changed since it was converted.
    v.x = float(v.x * physicsScale);
    v.y = float(v.y * physicsScale);
    return v;
}

// ---- listener lists ---------------------------------------------------------

void Engine::invokeListeners(const fw::ArrayPtr& list) { fw::invokeListeners(list, {}, fw::Pos{"Engine", 4040}); }

// The digit in the name counts the list as well as the values: invokeListeners2 takes a list and
// one value, invokeListeners6 a list and five. Choose the variant by the number of values plus
// one.
void Engine::invokeListeners2(const fw::ArrayPtr& list, const fw::Dynamic& x1)
{
    // The values are copied into a local array before the first listener runs, so a listener that
    // reassigns the caller's variable does not change what later listeners receive. The array ends
    // with this call, so nothing may hold on to a view of it.
    const fw::Dynamic a[] = {x1};
    // The Pos differs in each of these wrappers. Keep each one with its method when copying code,
    // or two wrappers can no longer be told apart by whoever reads it.
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4067});
}

void Engine::invokeListeners3(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2)
{
    // The array order is the order in which listeners see their arguments, x1 first; swapping
    // entries would compile without complaint because all have the same type.
    const fw::Dynamic a[] = {x1, x2};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4094});
}

void Engine::invokeListeners4(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                              const fw::Dynamic& x3)
{
    // The array length alone tells the framework how many values there are, so a value added to
    // the signature must be added here too.
    const fw::Dynamic a[] = {x1, x2, x3};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4121});
}

void Engine::invokeListeners5(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                              const fw::Dynamic& x3, const fw::Dynamic& x4)
{
    const fw::Dynamic a[] = {x1, x2, x3, x4};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4148});
}

void Engine::invokeListeners6(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                              const fw::Dynamic& x3, const fw::Dynamic& x4, const fw::Dynamic& x5)
{
    const fw::Dynamic a[] = {x1, x2, x3, x4, x5};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4175});
}

// ---- by-name access -----------------------------------------------------------

namespace {

using Params = std::span<const fw::Dynamic>;
// The helpers below rely on this giving a null value for an index past the end, which is how a
// shortened argument list ends up with defaults.
const fw::Dynamic& arg(Params a, size_t i) { return fw::detail::argAt(a, i); }
// The test is for null, not for zero: a 0 that was really passed is kept even where the default is
// another number.
double num(Params a, size_t i, double def) { return arg(a, i).isNull() ? def : arg(a, i).toFloat(); }
// For example, integer(a, 2, -1) yields -1 when only two arguments were passed or the third is
// null, but 0 when the third is 0.
int integer(Params a, size_t i, int def) { return arg(a, i).isNull() ? def : arg(a, i).toInt(); }
// An explicit false is kept, which matters where the default is true, as for the second argument
// of addShader.
bool flag(Params a, size_t i, bool def) { return arg(a, i).isNull() ? def : arg(a, i).toBool(); }
// There is no default here: a missing or null argument goes through the conversion like any other.
// The result is a plain pointer, so the adapter takes no ownership of the native object.
template <class T> T* native(Params a, size_t i) { return fw::Conv<T*>::from(arg(a, i)); }

// An optional vector argument {x, y}; null for none.
const b2Vec2* vectorArg(Params a, size_t i, b2Vec2& storage)
{
    // Null is kept apart from the zero vector: {0, 0} comes back as a valid pointer to (0, 0),
    // while a missing argument comes back as nullptr. In that case storage is not written, so
    // callers must read only through the returned pointer.
    if (arg(a, i).isNull()) return nullptr;
    storage = fw::Conv<b2Vec2>::from(arg(a, i));
    // The pointer refers to the caller's variable, so it is valid only as long as that variable
    // lives.
    return &storage;
}

// A vector given by name ({x, y}) scaled in place and handed back.
fw::StaticInfo scaleVector(bool toPhysical)
{
    // One builder serves both directions. The flag is captured by value when the table is built,
    // so each registered entry keeps its own direction for good.
    fw::StaticInfo s;
    s.arity = 1;
    s.call = [toPhysical](Params a) {
        fw::Dynamic v = arg(a, 0);
        // Checked before the conversion so that a null vector raises the null-object error instead
        // of being treated as some vector.
        if (v.isNull()) fw::throwNullObject();
        // The conversion makes a separate float copy; scaling it does not touch the caller's
        // object. With a physicsScale of 10, {x: 25, y: -5} is read as (25, -5) and becomes (2.5,
        // -0.5) in the physical direction.
        b2Vec2 vec = fw::Conv<b2Vec2>::from(v);
        if (toPhysical) Engine::vToPhysicalUnits(vec);
        else Engine::vToPixelUnits(vec);
        // Writes the result back into the object the caller passed, which gives by-name callers
        // the same in-place effect as the C++ methods. Without these two lines the scaled copy
        // would be lost. Values have passed through float, so 0.1 can return with a small error.
        v.setField("x", double(vec.x));
        v.setField("y", double(vec.y));
        return v;
    };
    return s;
}

// The pairs of actor IDs dispatched in this step, as [[lower, higher], ...].
fw::FieldInfo collisionPairsField()
{
    fw::FieldInfo f;
    // Builds new arrays on every read. Changing the returned list has no effect on the engine
    // until it is assigned back through the setter.
    f.get = [](fw::Object& o) {
        auto out = fw::newArray();
        // Each key packs two 32-bit IDs, the first in the low half and the second in the high
        // half. The key 30064771075 is 7 * 2^32 + 3, so it reads as [3, 7]. Going through uint32_t
        // first cuts out exactly 32 bits, and the cast to int32_t then restores negative IDs.
        for (uint64_t key : static_cast<Engine&>(o).collisionPairs)
            out->push_back(fw::newArray({int32_t(uint32_t(key)), int32_t(uint32_t(key >> 32))}));
        return fw::Dynamic(out);
    };
    // Replaces the whole set rather than adding to it.
    f.set = [](fw::Object& o, const fw::Dynamic& v) {
        auto& pairs = static_cast<Engine&>(o).collisionPairs;
        // Clearing comes before the null test, so assigning null empties the set instead of
        // leaving it as it was.
        pairs.clear();
        if (v.isNull()) return;
        for (const fw::Dynamic& p : *v.asArray()) {
            const fw::ArrayPtr& ids = p.asArray();
            // Entries that do not hold exactly two IDs are skipped silently, and the size test
            // also protects the two index accesses. Keys are made by pairKey rather than packed by
            // hand, so that they match the keys the engine itself looks up.
            if (ids->size() == 2) pairs.insert(Engine::pairKey((*ids)[0].toInt(), (*ids)[1].toInt()));
        }
    };
    return f;
}

} // namespace

// One line per field, in declaration order; then the operations in their
// slot order; then the statics. Optional arguments missing or null take
// their defaults.
const fw::ClassInfo& Engine::staticClassInfo()
{
    // The lambda runs on the first call only, and the language guarantees that concurrent first
    // calls wait for it; later calls return the same object. Fields and statics are registered by
    // address, so by-name access sees their current values, while staticConst entries are given a
    // value. The strings are what by-name callers use: a C++ member can be renamed freely, but
    // changing its string breaks those callers.
    static const fw::ClassInfo info = [] {
        auto ci =
            fw::ClassBuilder<Engine>("com.brisane.Engine", &fw::Object::staticClassInfo())
                .ctor()
                .field("zoomMultiplier", &Engine::zoomMultiplier)
                .field("isHUDZoomable", &Engine::isHUDZoomable)
                .field("world", &Engine::world)
                .field("gravityX", &Engine::gravityX)
                .field("gravityY", &Engine::gravityY)
                .field("physicalWidth", &Engine::physicalWidth)
                .field("physicalHeight", &Engine::physicalHeight)
                .field("leave", &Engine::leave)
                .field("enter", &Engine::enter)
                .field("sceneToEnter", &Engine::sceneToEnter)
                .field("shakeTimer", &Engine::shakeTimer)
                .field("shakeIntensity", &Engine::shakeIntensity)
                .field("isShaking", &Engine::isShaking)
                .field("scene", &Engine::scene)
                .field("camera", &Engine::camera)
                .field("channels", &Engine::channels)
                .field("tasks", &Engine::tasks)
                .field("regions", &Engine::regions)
                .field("terrainRegions", &Engine::terrainRegions)
                .field("joints", &Engine::joints)
                .field("defaultGroup", &Engine::defaultGroup)
                .field("root", &Engine::root)
                .field("colorLayer", &Engine::colorLayer)
                .field("master", &Engine::master)
                .field("hudLayer", &Engine::hudLayer)
                .field("transitionBitmapLayer", &Engine::transitionBitmapLayer)
                .field("transitionLayer", &Engine::transitionLayer)
                .field("debugLayer", &Engine::debugLayer)
                .field("g", &Engine::g)
                .field("groups", &Engine::groups)
                .field("reverseGroups", &Engine::reverseGroups)
                .field("allActors", &Engine::allActors)
                .field("nextID", &Engine::nextID)
                .field("actorsPerLayer", &Engine::actorsPerLayer)
                .field("hudActors", &Engine::hudActors)
                .field("actorsOfType", &Engine::actorsOfType)
                .field("recycledActorsOfType", &Engine::recycledActorsOfType)
                .field("actorsToCreateInNextScene", &Engine::actorsToCreateInNextScene)
                .field("layers", &Engine::layers)
                .field("layersByName", &Engine::layersByName)
                .field("interactiveLayers", &Engine::interactiveLayers)
                .field("backgroundLayers", &Engine::backgroundLayers)
                .field("dynamicTiles", &Engine::dynamicTiles)
                .field("animatedTiles", &Engine::animatedTiles)
                .field("topLayer", &Engine::topLayer)
                .field("bottomLayer", &Engine::bottomLayer)
                .field("middleLayer", &Engine::middleLayer)
                .field("layersToDraw", &Engine::layersToDraw)
                .field("tileUpdated", &Engine::tileUpdated)
                .field("loadedAtlases", &Engine::loadedAtlases)
                .field("atlasesToLoad", &Engine::atlasesToLoad)
                .field("atlasesToUnload", &Engine::atlasesToUnload)
                .field("actorsToCreate", &Engine::actorsToCreate)
                .field("gameAttributes", &Engine::gameAttributes)
                .field("behaviors", &Engine::behaviors)
                .field("lastTime", &Engine::lastTime)
                .field("acc", &Engine::acc)
                .field("mx", &Engine::mx)
                .field("my", &Engine::my)
                .field("collisionPairs", collisionPairsField())
                .field("disableCollisionList", &Engine::disableCollisionList)
                .field("keyPollOccurred", &Engine::keyPollOccurred)
                .field("whenKeyPressedListeners", &Engine::whenKeyPressedListeners)
                .field("hasKeyPressedListeners", &Engine::hasKeyPressedListeners)
                .field("whenAnyKeyPressedListeners", &Engine::whenAnyKeyPressedListeners)
                .field("whenAnyKeyReleasedListeners", &Engine::whenAnyKeyReleasedListeners)
                .field("whenAnyGamepadPressedListeners", &Engine::whenAnyGamepadPressedListeners)
                .field("whenAnyGamepadReleasedListeners", &Engine::whenAnyGamepadReleasedListeners)
                .field("whenTypeGroupCreatedListeners", &Engine::whenTypeGroupCreatedListeners)
                .field("whenTypeGroupDiesListeners", &Engine::whenTypeGroupDiesListeners)
                .field("typeGroupPositionListeners", &Engine::typeGroupPositionListeners)
                .field("collisionListeners", &Engine::collisionListeners)
                .field("soundListeners", &Engine::soundListeners)
                .field("whenUpdatedListeners", &Engine::whenUpdatedListeners)
                .field("whenDrawingListeners", &Engine::whenDrawingListeners)
                .field("whenMousePressedListeners", &Engine::whenMousePressedListeners)
                .field("whenMouseReleasedListeners", &Engine::whenMouseReleasedListeners)
                .field("whenMouseMovedListeners", &Engine::whenMouseMovedListeners)
                .field("whenMouseDraggedListeners", &Engine::whenMouseDraggedListeners)
                .field("whenPausedListeners", &Engine::whenPausedListeners)
                .field("whenSwipedListeners", &Engine::whenSwipedListeners)
                .field("whenMTStartListeners", &Engine::whenMTStartListeners)
                .field("whenMTDragListeners", &Engine::whenMTDragListeners)
                .field("whenMTEndListeners", &Engine::whenMTEndListeners)
                .field("whenFocusChangedListeners", &Engine::whenFocusChangedListeners)
                .field("nativeListeners", &Engine::nativeListeners)
                .field("shader", &Engine::shader)
                .field("shaderLayer", &Engine::shaderLayer)
                .field("shaders", &Engine::shaders)
                .field("isFullScreen", &Engine::isFullScreen)
                .field("stats", &Engine::stats)
                // Operations, in slot order.
                .method("onKeyDown", &Engine::onKeyDown)
                .method("isInFullScreen", &Engine::isInFullScreen)
                .method("toggleFullscreen", &Engine::toggleFullscreen)
                .rawMethod("addShader",
                           [](Engine& e, Params a) {
                               // Bound by hand because the second argument is optional: a call
                               // with just the shader passes true. The number after each such
                               // adapter counts all parameters, the optional ones included, so it
                               // must be raised together with the highest index used.
                               e.addShader(arg(a, 0).as<PostProcess>(), flag(a, 1, true));
                               // addShader has no result to hand on, so the adapter returns an
                               // empty value to fit the common signature.
                               return fw::Dynamic();
                           },
                           2)
                .method("clearShaders", &Engine::clearShaders)
                .method("toggleShadersForHUD", &Engine::toggleShadersForHUD)
                .method("resetShaders", &Engine::resetShaders)
                .method("begin", &Engine::begin)
                .method("loadScene", &Engine::loadScene)
                .method("initPhysics", &Engine::initPhysics)
                .method("loadActors", &Engine::loadActors)
                .method("loadDeferredActors", &Engine::loadDeferredActors)
                .method("initActorScripts", &Engine::initActorScripts)
                .method("loadCamera", &Engine::loadCamera)
                .method("loadRegions", &Engine::loadRegions)
                .method("loadTerrainRegions", &Engine::loadTerrainRegions)
                .method("loadJoints", &Engine::loadJoints)
                .method("loadTerrain", &Engine::loadTerrain)
                .method("initLayers", &Engine::initLayers)
                .method("setColorBackground", &Engine::setColorBackground)
                .method("optimizePool", &Engine::optimizePool)
                .method("cleanup", &Engine::cleanup)
                .method("switchScene", &Engine::switchScene)
                .method("enterScene", &Engine::enterScene)
                .method("isTransitioning", &Engine::isTransitioning)
                .method("isTransitioningOut", &Engine::isTransitioningOut)
                .method("createActorInNextScene", &Engine::createActorInNextScene)
                .method("createActor", &Engine::createActor)
                .method("removeActor", &Engine::removeActor)
                .method("removeActorFromLayer", &Engine::removeActorFromLayer)
                .method("moveActorToLayer", &Engine::moveActorToLayer)
                .method("recycleActor", &Engine::recycleActor)
                .method("getRecycledActorOfType", &Engine::getRecycledActorOfType)
                .method("getRecycledActorOfTypeOnLayer", &Engine::getRecycledActorOfTypeOnLayer)
                .method("createActorOfType", &Engine::createActorOfType)
                .method("getTopLayer", &Engine::getTopLayer)
                .method("getBottomLayer", &Engine::getBottomLayer)
                .method("getMiddleLayer", &Engine::getMiddleLayer)
                .method("update", &Engine::update)
                .method("onUpdate", &Engine::onUpdate)
                .method("postUpdate", &Engine::postUpdate)
                .method("onFocus", &Engine::onFocus)
                .method("onFocusLost", &Engine::onFocusLost)
                .method("focusChanged", &Engine::focusChanged)
                .method("handleCollision", &Engine::handleCollision)
                .method("soundFinished", &Engine::soundFinished)
                .method("addTask", &Engine::addTask)
                .method("removeTask", &Engine::removeTask)
                .method("shakeScreen", &Engine::shakeScreen)
                .method("stopShakingScreen", &Engine::stopShakingScreen)
                .method("cameraFollow", &Engine::cameraFollow)
                .method("moveCamera", &Engine::moveCamera)
                .method("setZoom", &Engine::setZoom)
                .method("pause", &Engine::pause)
                .method("unpause", &Engine::unpause)
                .method("isPaused", &Engine::isPaused)
                .method("draw", &Engine::draw)
                .method("getValue", &Engine::getValue)
                .method("setValue", &Engine::setValue)
                .method("say", &Engine::say)
                .method("shout", &Engine::shout)
                .method("getActor", &Engine::getActor)
                .method("getActorsOfType", &Engine::getActorsOfType)
                .method("getRecycledActorsOfType", &Engine::getRecycledActorsOfType)
                .method("addHUDActor", &Engine::addHUDActor)
                .method("removeHUDActor", &Engine::removeHUDActor)
                .method("getLayer", &Engine::getLayer)
                .method("moveToLayer", &Engine::moveToLayer)
                .method("sendToBack", &Engine::sendToBack)
                .method("sendBackward", &Engine::sendBackward)
                .method("bringToFront", &Engine::bringToFront)
                .method("bringForward", &Engine::bringForward)
                .method("getNumberOfActorsWithinLayer", &Engine::getNumberOfActorsWithinLayer)
                .method("getNumberOfLayers", &Engine::getNumberOfLayers)
                .method("getOrderOfLayer", &Engine::getOrderOfLayer)
                .method("moveLayerToOrder", &Engine::moveLayerToOrder)
                .method("getNextLayerID", &Engine::getNextLayerID)
                .method("insertLayer", &Engine::insertLayer)
                .method("removeLayer", &Engine::removeLayer)
                .method("refreshLayers", &Engine::refreshLayers)
                .method("getPhysicalWidth", &Engine::getPhysicalWidth)
                .method("getPhysicalHeight", &Engine::getPhysicalHeight)
                .method("enableGlobalSleeping", &Engine::enableGlobalSleeping)
                .method("disableGlobalSleeping", &Engine::disableGlobalSleeping)
                .method("getGroup", &Engine::getGroup)
                .method("getGroupByName", &Engine::getGroupByName)
                .method("nextJointID", &Engine::nextJointID)
                .method("addJoint", &Engine::addJoint)
                .method("getJoint", &Engine::getJoint)
                .method("destroyJoint", &Engine::destroyJoint)
                .rawMethod("createStickJoint",
                           [](Engine& e, Params a) {
                               // Only the two bodies are expected from every caller; given nothing
                               // else, the call becomes (a, b, -1, false, 0, 0). The joint comes
                               // back as a native Box2D pointer and therefore goes through Conv to
                               // become a dynamic value.
                               return fw::Conv<b2Joint*>::to(e.createStickJoint(
                                   native<b2Body>(a, 0), native<b2Body>(a, 1), integer(a, 2, -1), flag(a, 3, false),
                                   num(a, 4, 0), num(a, 5, 0)));
                           },
                           6)
                .method("createCustomStickJoint", &Engine::createCustomStickJoint)
                .rawMethod("createHingeJoint",
                           [](Engine& e, Params a) {
                               // Gives vectorArg somewhere to put the point. It lives until the
                               // adapter returns, which covers the call below, but
                               // createHingeJoint must copy the point if it needs it longer.
                               b2Vec2 point;
                               // A missing point arrives as nullptr, so createHingeJoint can tell
                               // it from a point at {0, 0}. The optional tail is positional: to
                               // set the last number, a caller must fill the earlier places, with
                               // null wherever the default is wanted.
                               return fw::Conv<b2Joint*>::to(e.createHingeJoint(
                                   native<b2Body>(a, 0), native<b2Body>(a, 1), vectorArg(a, 2, point),
                                   integer(a, 3, -1), flag(a, 4, false), flag(a, 5, false), flag(a, 6, false),
                                   num(a, 7, 0), num(a, 8, 0), num(a, 9, 0), num(a, 10, 0)));
                           },
                           11)
                .rawMethod("createSlidingJoint",
                           [](Engine& e, Params a) {
                               // Serves as storage for the axis just as the point does for the
                               // hinge, and stays unset when no axis is given.
                               b2Vec2 axis;
                               // The argument positions and defaults are the same as for
                               // createHingeJoint, apart from the vector being an axis; keep the
                               // two in step when changing either one.
                               return fw::Conv<b2Joint*>::to(e.createSlidingJoint(
                                   native<b2Body>(a, 0), native<b2Body>(a, 1), vectorArg(a, 2, axis),
                                   integer(a, 3, -1), flag(a, 4, false), flag(a, 5, false), flag(a, 6, false),
                                   num(a, 7, 0), num(a, 8, 0), num(a, 9, 0), num(a, 10, 0)));
                           },
                           11)
                .method("createRegion", &Engine::createRegion)
                .method("createBoxRegion", &Engine::createBoxRegion)
                .method("createCircularRegion", &Engine::createCircularRegion)
                .method("addRegion", &Engine::addRegion)
                .method("removeRegion", &Engine::removeRegion)
                .method("getRegion", &Engine::getRegion)
                .method("getRegions", &Engine::getRegions)
                .method("nextRegionID", &Engine::nextRegionID)
                .method("isInRegion", &Engine::isInRegion)
                .rawMethod("createTerrainRegion",
                           [](Engine& e, Params a) {
                               // The shape is converted to a shared_ptr, so ownership is shared
                               // with the region code, unlike the bare body pointers of the joint
                               // adapters. It has no default, while missing coordinates become 0
                               // and the last argument becomes 1.
                               return fw::Dynamic(e.createTerrainRegion(
                                   num(a, 0, 0), num(a, 1, 0), fw::Conv<std::shared_ptr<b2Shape>>::from(arg(a, 2)),
                                   flag(a, 3, false), integer(a, 4, 1)));
                           },
                           5)
                .rawMethod("createBoxTerrainRegion",
                           [](Engine& e, Params a) {
                               // Missing numbers turn into 0 rather than raising an error, so a
                               // call with only two arguments asks for a region whose third and
                               // fourth values are 0.
                               return fw::Dynamic(e.createBoxTerrainRegion(num(a, 0, 0), num(a, 1, 0), num(a, 2, 0),
                                                                           num(a, 3, 0), integer(a, 4, 1)));
                           },
                           5)
                .rawMethod("createCircularTerrainRegion",
                           [](Engine& e, Params a) {
                               // There is one size value fewer than for the box, so the argument
                               // that defaults to 1 sits at index 3 here, not 4.
                               return fw::Dynamic(e.createCircularTerrainRegion(num(a, 0, 0), num(a, 1, 0),
                                                                                num(a, 2, 0), integer(a, 3, 1)));
                           },
                           4)
                .method("addTerrainRegion", &Engine::addTerrainRegion)
                .method("removeTerrainRegion", &Engine::removeTerrainRegion)
                .method("getTerrainRegion", &Engine::getTerrainRegion)
                .method("getTerrainRegions", &Engine::getTerrainRegions)
                .method("nextTerrainRegionID", &Engine::nextTerrainRegionID)
                .method("setGameAttribute", &Engine::setGameAttribute)
                .method("getGameAttribute", &Engine::getGameAttribute)
                .method("setOffscreenTolerance", &Engine::setOffscreenTolerance)
                .method("setScrollFactor", &Engine::setScrollFactor)
                // Statics, in declaration order.
                .staticField("engine", &engine)
                .staticField("events", &events)
                .staticField("stage", &stage)
                .staticField("SCALE", &SCALE)
                .staticField("IMG_BASE", &IMG_BASE)
                .staticConst("STEP_SIZE", STEP_SIZE)
                .staticConst("MS_PER_SEC", MS_PER_SEC)
                .staticConst("ITERATIONS", ITERATIONS)
                .staticField("physicsScale", &physicsScale)
                .staticField("timeScale", &timeScale)
                .staticField("elapsedTime", &elapsedTime)
                .staticField("paused", &paused)
                .staticField("started", &started)
                .staticField("NO_PHYSICS", &NO_PHYSICS)
                .staticField("DEBUG_DRAW", &DEBUG_DRAW)
                .staticField("debugDrawer", &debugDrawer)
                .staticField("cameraX", &cameraX)
                .staticField("cameraY", &cameraY)
                .staticField("screenScaleX", &screenScaleX)
                .staticField("screenScaleY", &screenScaleY)
                .staticField("originalScaleX", &originalScaleX)
                .staticField("originalScaleY", &originalScaleY)
                .staticField("screenOffsetX", &screenOffsetX)
                .staticField("screenOffsetY", &screenOffsetY)
                .staticField("screenWidth", &screenWidth)
                .staticField("screenHeight", &screenHeight)
                .staticField("screenWidthHalf", &screenWidthHalf)
                .staticField("screenHeightHalf", &screenHeightHalf)
                .staticField("sceneWidth", &sceneWidth)
                .staticField("sceneHeight", &sceneHeight)
                .staticField("paddingLeft", &paddingLeft)
                .staticField("paddingRight", &paddingRight)
                .staticField("paddingTop", &paddingTop)
                .staticField("paddingBottom", &paddingBottom)
                .staticConst("INTERNAL_SHIFT", INTERNAL_SHIFT)
                .staticConst("INTERNAL_CTRL", INTERNAL_CTRL)
                .staticField("landscape", &landscape)
                .staticField("isStandardIOS", &isStandardIOS)
                .staticField("isExtendedIOS", &isExtendedIOS)
                .staticField("isIPhone6", &isIPhone6)
                .staticField("isIPhone6Plus", &isIPhone6Plus)
                .staticField("isTabletIOS", &isTabletIOS)
                .staticField("checkedWideScreen", &checkedWideScreen)
                .staticField("debug", &debug)
                .staticField("debugDraw", &debugDraw)
                .staticField("DOODAD", &DOODAD)
                .staticField("ngID", &ngID)
                .staticField("ngKey", &ngKey)
                .staticField("movieClip", &movieClip)
                .staticMethod("toPhysicalUnits", &Engine::toPhysicalUnits)
                .staticMethod("toPixelUnits", &Engine::toPixelUnits)
                .staticMethod("initBehaviors", &Engine::initBehaviors)
                .staticMethod("invokeListeners", &Engine::invokeListeners)
                .staticMethod("invokeListeners2", &Engine::invokeListeners2)
                .staticMethod("invokeListeners3", &Engine::invokeListeners3)
                .staticMethod("invokeListeners4", &Engine::invokeListeners4)
                .staticMethod("invokeListeners5", &Engine::invokeListeners5)
                .staticMethod("invokeListeners6", &Engine::invokeListeners6)
                .build();
        // These two are added by hand because the C++ methods change a b2Vec2 reference, while a
        // by-name caller holds an object with x and y that has to receive the result. The plain
        // number versions, toPhysicalUnits and toPixelUnits, need no such wrapper and are bound in
        // the chain above.
        ci.addStatic("vToPhysicalUnits", scaleVector(true));
        ci.addStatic("vToPixelUnits", scaleVector(false));
        return ci;
    }();
    return info;
}

} // namespace brisane
