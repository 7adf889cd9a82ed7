// The scripting interface: actors, actor types and groups, physics, layers,
// the camera and the screen shake.

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/BlendModes.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Group.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/display/Sprite.h"
#include "framework/tween/Actuate.h"

namespace brisane {

namespace {

// Boxes each shared pointer into a new script array in the same order. The objects stay shared,
// but the array is separate, so a script that adds or removes entries doesn't change the vector it
// came from.
template <class T> fw::ArrayPtr toArray(const std::vector<std::shared_ptr<T>>& items)
{
    auto out = fw::newArray();
    out->reserve(items.size());
    for (const auto& item : items) out->push_back(fw::Conv<std::shared_ptr<T>>::to(item));
    return out;
}

// A layer that must exist.
RegularLayer& requiredLayer(int selector, const std::string& value)
{
    // A failed lookup raises the null-object error, so callers can use the reference unchecked.
    // The shared pointer ends with this function: the reference is good only while another owner
    // keeps the layer.
    auto layer = Script::getLayer(selector, value);
    if (!layer) fw::throwNullObject();
    return *layer;
}

// Checks the engine's context on every call, so a drawing target set before there is a context
// raises the null-object error instead of writing through a null pointer.
G& drawingContext()
{
    Engine& e = Script::theEngine();
    if (!e.g) fw::throwNullObject();
    return *e.g;
}

// Points the drawing context at a scene layer's overlays; nothing for
// anything else.
void drawOn(const std::shared_ptr<RegularLayer>& layer)
{
    // The cast of a null pointer is null too, so a failed lookup and a layer of another kind both
    // leave the previous drawing target in place.
    auto* l = dynamic_cast<Layer*>(layer.get());
    if (!l) return;
    G& g = drawingContext();
    // Both targets are replaced together, with null for a missing overlay, so later drawing can't
    // land on the layer chosen before. They are plain pointers that own nothing and are good only
    // while the layer keeps its overlays.
    g.graphics = l->overlay ? &l->overlay->graphics : nullptr;
    g.canvas = l->bitmapOverlay.get();
}

// A blend mode given by name: the framework's name in any case ("add",
// "ADD") or a name of the engine's table; null is the normal mode.
fw::BlendMode blendModeOf(const fw::Dynamic& v)
{
    if (v.isNull()) return fw::BlendMode::NORMAL;
    const std::string name = v.toString();
    // The framework's names come first, so a name known to both tables means the framework's mode.
    // An unknown name throws, unlike in the image calls, where it falls back to NORMAL.
    if (auto m = fw::blendModeFromName(name)) return *m;
    if (auto m = BlendModes::get(name)) return *m;
    throw fw::ScriptError("Invalid Cast");
}

} // namespace

// ---- actors, actor types and groups ---------------------------------------------------------

std::shared_ptr<Actor> Script::createActor(const std::shared_ptr<ActorType>& type, double x, double y, int layerConst)
{
    // The three creating calls below share this one slot: each overwrites it with what the engine
    // returned, and getLastCreatedActor reads it back.
    lastCreatedActor = theEngine().createActorOfType(type, x, y, layerConst);
    return lastCreatedActor;
}

std::shared_ptr<Actor> Script::createRecycledActor(const std::shared_ptr<ActorType>& type, double x, double y,
                                                   int layerConst)
{
    lastCreatedActor = theEngine().getRecycledActorOfType(type, x, y, layerConst);
    return lastCreatedActor;
}

// The engine call wants a layer ID, so the selector and value are resolved first. If no layer
// matches, the error comes before an actor is made and lastCreatedActor keeps its old value.
std::shared_ptr<Actor> Script::createRecycledActorOnLayer(const std::shared_ptr<ActorType>& type, double x, double y,
                                                          int layerSelector, const std::string& layerValue)
{
    const int layerID = requiredLayer(layerSelector, layerValue).ID;
    lastCreatedActor = theEngine().getRecycledActorOfTypeOnLayer(type, x, y, layerID);
    return lastCreatedActor;
}

std::shared_ptr<Actor> Script::getLastCreatedActor() { return lastCreatedActor; }

// lock() gives a shared pointer that lives until the engine call returns.
void Script::recycleActor(fw::Ref<Actor> actor) { theEngine().recycleActor(actor.lock()); }

void Script::createActorInNextScene(const std::shared_ptr<ActorType>& type, double x, double y, int layerConst)
{
    // Returns nothing and leaves lastCreatedActor alone, so getLastCreatedActor still gives the
    // actor made before this call.
    theEngine().createActorInNextScene(type, x, y, layerConst);
}

std::shared_ptr<ActorType> Script::getActorType(int ID)
{
    // The cast gives null when the ID belongs to a resource of another kind, so callers must check
    // the result.
    return std::dynamic_pointer_cast<ActorType>(Data::get()->getResource(ID));
}

// Searches the types in list order and compares the exact text, case included. With duplicate
// names the first one wins; no match gives null.
std::shared_ptr<ActorType> Script::getActorTypeByName(const std::string& name)
{
    for (const auto& type : Data::get()->getAllActorTypes())
        if (type && type->name == name) return type;
    return nullptr;
}

std::vector<std::shared_ptr<ActorType>> Script::getAllActorTypes() { return Data::get()->getAllActorTypes(); }

std::shared_ptr<std::vector<std::shared_ptr<Actor>>> Script::getActorsOfType(const std::shared_ptr<ActorType>& type)
{
    return theEngine().getActorsOfType(type);
}

std::shared_ptr<Actor> Script::getActor(int ID) { return theEngine().getActor(ID); }

std::shared_ptr<Group> Script::getActorGroup(int ID) { return theEngine().getGroup(ID); }

std::shared_ptr<Group> Script::getGroupByName(const std::string& name) { return theEngine().getGroupByName(name); }

// ---- physics -------------------------------------------------------------------------------------

void Script::setGravity(double x, double y)
{
    // With a world, the vector goes straight to it and gravityX and gravityY keep their old
    // values. Without one, the two fields hold the setting, and getGravity reads them by the same
    // test.
    Engine& e = theEngine();
    if (e.world) {
        e.world->setGravity(b2Vec2(float(x), float(y)));
        return;
    }
    e.gravityX = x;
    e.gravityY = y;
}

b2Vec2 Script::getGravity()
{
    Engine& e = theEngine();
    if (e.world) return e.world->b2().GetGravity();
    // dummyVec is shared scratch space; the return by value hands the caller a copy that later
    // calls don't change.
    dummyVec.Set(float(e.gravityX), float(e.gravityY));
    return dummyVec;
}

void Script::enableContinuousCollisions()
{
    Engine& e = theEngine();
    // Acts on the whole world, not on one actor, and does nothing while there is no world.
    if (e.world) e.world->setContinuousPhysics(true);
}

double Script::toPhysicalUnits(double value) { return Engine::toPhysicalUnits(value); }

double Script::toPixelUnits(double value) { return Engine::toPixelUnits(value); }

void Script::makeActorNotPassThroughTerrain(fw::Ref<Actor> actor)
{
    // With Box2D running, the world's continuous collision is switched on even if the actor is
    // null. The bullet flag, which extends the check to other moving bodies, goes only to an actor
    // in mode 0 that has a body. Without physics, only mode 1 takes part, through the actor's own
    // flag.
    if (!Engine::NO_PHYSICS) {
        enableContinuousCollisions();
        if (actor && actor->physicsMode == 0 && actor->body) actor->body->SetBullet(true);
    } else if (actor && actor->physicsMode == 1) {
        actor->continuousCollision = true;
    }
}

// ---- layers --------------------------------------------------------------------------------------

std::shared_ptr<RegularLayer> Script::getLayer(int selector, const std::string& value)
{
    return theEngine().getLayer(selector, value);
}

// Showing and hiding only write alpha, so an earlier opacity is lost: a layer at 0.5 that is
// hidden and shown again comes back at 1.
void Script::showTileLayer(int selector, const std::string& value) { requiredLayer(selector, value).alpha = 1; }

void Script::hideTileLayer(int selector, const std::string& value) { requiredLayer(selector, value).alpha = 0; }

double Script::getTileLayerOpacity(int selector, const std::string& value)
{
    // Alpha runs from 0 to 1 but is reported in percent: 0.25 gives 25. fadeTileLayerTo takes the
    // 0 to 1 form, so a fade to 0.5 ends at a reported 50.
    return requiredLayer(selector, value).alpha * 100;
}

void Script::fadeTileLayerTo(int selector, const std::string& value, double alpha, double duration,
                             const fw::Dynamic& easing)
{
    RegularLayer& layer = requiredLayer(selector, value);
    // The tween finds its property by the text "alpha", so the name must match the layer's
    // declared field. It gets a shared pointer to the layer, not the bare reference.
    fw::Actuate::tween(layer.shared_from_this(), duration, {{"alpha", alpha}}, true).ease(easing);
}

void Script::setBlendModeForLayer(int selector, const std::string& value, fw::BlendMode mode)
{
    // Uses getLayer, not requiredLayer: a missing layer, another kind of layer or one without
    // tiles is skipped silently.
    auto* layer = dynamic_cast<Layer*>(getLayer(selector, value).get());
    if (!layer || !layer->tiles) return;
    layer->tiles->blendName = fw::blendModeName(mode);
    // Draws the tiles again at once with the new mode, at the layer's own scroll position: camera
    // 300 and scroll factor 0.5 give 150. Fractions are cut.
    layer->tiles->draw(int(layer->scrollFactorX * Engine::cameraX), int(layer->scrollFactorY * Engine::cameraY));
}

void Script::setDrawingLayer(int selector, const std::string& value) { drawOn(getLayer(selector, value)); }

void Script::setDrawingLayerToActorLayer(fw::Ref<Actor> actor)
{
    if (!actor) return;
    // Selector 0 goes with the layer's ID written as text, so layerID 3 is looked up as "3".
    drawOn(getLayer(0, std::to_string(actor->layerID)));
}

void Script::setDrawingLayerToSceneLayer()
{
    Engine& e = theEngine();
    G& g = drawingContext();
    // The transition layer belongs to the engine and is no scene layer, so it can't go through
    // drawOn. A missing one sets the target to null rather than keeping the last layer.
    g.graphics = e.transitionLayer ? &e.transitionLayer->graphics : nullptr;
    g.canvas = e.transitionBitmapLayer.get();
}

// Only redirects drawing, like setDrawingLayer, but takes the layer itself; a null layer changes
// nothing.
void Script::transitionToLayer(const std::shared_ptr<RegularLayer>& layer) { drawOn(layer); }

int Script::getTopLayer() { return theEngine().getTopLayer(); }
int Script::getBottomLayer() { return theEngine().getBottomLayer(); }
int Script::getMiddleLayer() { return theEngine().getMiddleLayer(); }

// ---- camera and screen shake -----------------------------------------------------------------

std::shared_ptr<Actor> Script::getCamera() { return theEngine().camera; }

// Drops the sign of the camera's pixel offset and divides by the scale to get game units: -640 at
// scale 2 gives 320.
double Script::getScreenX() { return std::abs(Engine::cameraX) / Engine::SCALE; }

double Script::getScreenY() { return std::abs(Engine::cameraY) / Engine::SCALE; }

// The width is added without dividing by the scale, so it counts as game units: left edge 320 and
// width 640 give 640. Dividing by 2.0 keeps the half of an odd width.
double Script::getScreenXCenter() { return getScreenX() + Engine::screenWidth / 2.0; }

double Script::getScreenYCenter() { return getScreenY() + Engine::screenHeight / 2.0; }

void Script::startShakingScreen(double intensity, double duration) { theEngine().shakeScreen(intensity, duration); }

void Script::stopShakingScreen() { theEngine().stopShakingScreen(); }

// ---- by-name table ---------------------------------------------------------------------------

void Script::declareActors(Builder& b)
{
    // Functions whose parameters and results convert directly are entered as they are; the rest
    // get a small lambda that adapts lists, vectors, blend names or defaults. The unary plus turns
    // such a lambda into a plain function pointer. The text is what scripts look up, so renaming
    // an entry breaks them.
    b.staticMethod("createActor", &Script::createActor)
        .staticMethod("createRecycledActor", &Script::createRecycledActor)
        .staticMethod("getLastCreatedActor", &Script::getLastCreatedActor)
        .staticMethod("recycleActor", &Script::recycleActor)
        .staticMethod("createActorInNextScene", &Script::createActorInNextScene)
        .staticMethod("getActorType", &Script::getActorType)
        .staticMethod("getActorTypeByName", &Script::getActorTypeByName)
        .staticMethod("getAllActorTypes", +[] { return toArray(getAllActorTypes()); })
        .staticMethod("getActorsOfType",
                      +[](const std::shared_ptr<ActorType>& type) { return toArray(*getActorsOfType(type)); })
        .staticMethod("getActor", &Script::getActor)
        .staticMethod("getActorGroup", &Script::getActorGroup)
        .staticMethod("getGroupByName", &Script::getGroupByName)
        .staticMethod("setGravity", &Script::setGravity)
        // A physics vector is no script value: by name it is an object with x and y.
        .staticMethod("getGravity",
                      +[] {
                          // One call supplies both parts. They are widened from float, so a
                          // gravity set to 0.1 reads back as about 0.1000000015.
                          const b2Vec2 g = getGravity();
                          return fw::Dynamic(fw::newAnon({{"x", double(g.x)}, {"y", double(g.y)}}));
                      })
        .staticMethod("enableContinuousCollisions", &Script::enableContinuousCollisions)
        .staticMethod("toPhysicalUnits", &Script::toPhysicalUnits)
        .staticMethod("toPixelUnits", &Script::toPixelUnits)
        .staticMethod("makeActorNotPassThroughTerrain", &Script::makeActorNotPassThroughTerrain)
        .staticMethod("createRecycledActorOnLayer", &Script::createRecycledActorOnLayer)
        .staticMethod("getLayer", &Script::getLayer)
        .staticMethod("showTileLayer", &Script::showTileLayer)
        .staticMethod("hideTileLayer", &Script::hideTileLayer)
        .staticMethod("getTileLayerOpacity", &Script::getTileLayerOpacity)
        .staticMethod("fadeTileLayerTo", &Script::fadeTileLayerTo)
        // A blend mode by name is its text: "add", "ADD".
        .staticMethod("setBlendModeForLayer",
                      +[](int selector, const std::string& value, const fw::Dynamic& mode) {
                          // The mode is resolved before the layer is touched, so an invalid name
                          // throws and changes nothing.
                          setBlendModeForLayer(selector, value, blendModeOf(mode));
                      })
        .staticMethod("setDrawingLayer", &Script::setDrawingLayer)
        .staticMethod("setDrawingLayerToActorLayer", &Script::setDrawingLayerToActorLayer)
        .staticMethod("setDrawingLayerToSceneLayer", &Script::setDrawingLayerToSceneLayer)
        .staticMethod("transitionToLayer", &Script::transitionToLayer)
        .staticMethod("getTopLayer", &Script::getTopLayer)
        .staticMethod("getBottomLayer", &Script::getBottomLayer)
        .staticMethod("getMiddleLayer", &Script::getMiddleLayer)
        .staticMethod("getCamera", &Script::getCamera)
        .staticMethod("getScreenX", &Script::getScreenX)
        .staticMethod("getScreenY", &Script::getScreenY)
        .staticMethod("getScreenXCenter", &Script::getScreenXCenter)
        .staticMethod("getScreenYCenter", &Script::getScreenYCenter)
        // Null or omitted: intensity 0.05 for half a second.
        .staticMethod("startShakingScreen",
                      +[](const fw::Dynamic& intensity, const fw::Dynamic& duration) {
                          // Each default stands alone: a null intensity with duration 2 shakes at
                          // 0.05 for 2. Direct C++ callers must pass both values.
                          startShakingScreen(intensity.isNull() ? 0.05 : intensity.toFloat(),
                                             duration.isNull() ? 0.5 : duration.toFloat());
                      })
        .staticMethod("stopShakingScreen", &Script::stopShakingScreen);
}

} // namespace brisane
