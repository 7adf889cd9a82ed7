// The scene's layer stack inside `master`: building it, looking layers up,
// reordering, inserting and removing, scroll factors, and moving actors
// between layers; also the per-step scrolling and animated tiles.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Dynamic.h"

namespace brisane {

namespace {

// Keeps the scene's layers in several tables at once: by ID, by name, by draw order, and in
// separate lists of interactive and background layers, beside the real child order of `master`.
// initLayers fills them from the scene; moving, inserting or removing a layer changes the children
// of `master` first and then calls refreshLayers, which reads the draw order back from them.
// Moving an actor takes it out of its old layer, writes its new layerID and places it again.
bool isInteractive(const std::shared_ptr<RegularLayer>& l) { return l && dynamic_cast<Layer*>(l.get()); }

// Background layers are known by class name, so the stack does not depend on
// how backgrounds are drawn.
bool isBackground(const std::shared_ptr<RegularLayer>& l)
{
    // The lookup runs once, at the first call, and its result is kept, so the class has to be
    // registered by then for any layer to count as a background.
    static const fw::ClassInfo* bg = fw::Registry::get().find("com.brisane.models.scene.layers.BackgroundLayer");
    return l && bg && l->classInfo().isA(*bg);
}

std::shared_ptr<RegularLayer> childLayer(fw::DisplayObjectContainer& c, int i)
{
    // Gives null for a child that is not a RegularLayer, so callers have to test the result.
    return std::dynamic_pointer_cast<RegularLayer>(c.getChildAt(i));
}

} // namespace

void Engine::initLayers()
{
    setColorBackground(scene->colorBackground);
    animatedTiles = scene->animatedTiles;
    for (auto& t : animatedTiles) {
        if (!t) continue;
        t->currFrame = 0;
        t->currTime = 0;
        t->updateSource = true;
    }
    layers = scene->layers;
    layersToDraw.clear();
    layersByName.clear();
    interactiveLayers.clear();
    backgroundLayers.clear();

    int highest = -1;
    // Two layers with the same order share one slot here: the one visited last goes into the
    // stack, while the other can still be found by its ID.
    std::map<int, std::shared_ptr<RegularLayer>> byOrder;
    layers.forEach([&](int, std::shared_ptr<RegularLayer>& l) {
        if (!l) return;
        highest = std::max(highest, l->order);
        byOrder[l->order] = l;
        layersByName[l->layerName] = l;
        if (isInteractive(l)) interactiveLayers.push_back(l);
        else if (isBackground(l)) backgroundLayers.push_back(l);
    });
    for (int i = 0; i <= highest; ++i) {
        auto it = byOrder.find(i);
        if (it == byOrder.end()) continue; // a gap in the scene's numbering
        // The scene counts from the front and the stack from the back, so the numbers are turned
        // round. Orders 0, 1 and 3 become 3, 2 and 0, and slot 1 stays empty.
        it->second->order = highest - i;
        layersToDraw[highest - i] = it->second;
    }

    int met = 0;
    bool middleFound = false;
    const int interactiveCount = int(interactiveLayers.size());
    for (int i = 0; i <= highest; ++i) {
        auto it = layersToDraw.find(i);
        if (it == layersToDraw.end()) continue;
        auto& l = it->second;
        if (isBackground(l)) {
            fw::callMethod(l, "load", {});
            master->addChild(l);
        } else if (auto layer = std::dynamic_pointer_cast<Layer>(l)) {
            if (met == 0) bottomLayer = i;
            // The middle is the interactive layer with index count / 2, rounded down: the third of
            // 4 or 5 layers, and the only one of 1. Other layers in between are not counted.
            if (!middleFound && met == interactiveCount / 2) {
                middleLayer = i;
                middleFound = true;
            }
            master->addChild(l);
            actorsPerLayer[layer->ID] = layer->actorContainer;
            // Overwritten at each interactive layer, so after the walk the top layer and the
            // default group belong to the frontmost one.
            topLayer = i;
            defaultGroup = layer->actorContainer;
            if (NO_PHYSICS && layer->tiles) layer->tiles->mountGrid();
            ++met;
        } else {
            master->addChild(l);
        }
    }
    // With no interactive layer, a plain one is added so that `defaultGroup` still points to a
    // container in the stack. It is not entered in the lookup tables.
    if (met == 0) {
        auto fallback = std::make_shared<RegularLayer>(0, "", 0, 1, 1, 1, fw::BlendMode::NORMAL);
        master->addChild(fallback);
        defaultGroup = fallback;
    }
}

// Kind 0 reads the text as a layer ID, while any other kind takes it as a name. Where layers share
// a name, the one entered last is found.
std::shared_ptr<RegularLayer> Engine::getLayer(int kind, const std::string& text)
{
    if (kind == 0) {
        auto l = layers.get(fw::parseInt(text));
        return l;
    }
    auto it = layersByName.find(text);
    return it == layersByName.end() ? nullptr : it->second;
}

// An empty slot gives 0, which can also be the ID of a real layer.
int Engine::layerIDAt(int drawOrder)
{
    auto it = layersToDraw.find(drawOrder);
    return it == layersToDraw.end() || !it->second ? 0 : it->second->ID;
}

int Engine::getTopLayer() { return layerIDAt(topLayer); }
int Engine::getBottomLayer() { return layerIDAt(bottomLayer); }
int Engine::getMiddleLayer() { return layerIDAt(middleLayer); }

// Counts whatever lies in `master`, so backgrounds and the fallback layer are included.
int Engine::getNumberOfLayers() { return master ? master->numChildren() : 0; }

int Engine::getOrderOfLayer(int kind, const std::string& text)
{
    auto l = getLayer(kind, text);
    if (!l) throw fw::ScriptError("Null Object Reference");
    return l->order;
}

// One above the highest ID in use, so gaps are not filled: IDs 0, 2 and 5 give 6, and an empty
// table gives 0.
int Engine::getNextLayerID()
{
    int next = 0;
    layers.forEach([&](int id, std::shared_ptr<RegularLayer>&) { next = std::max(next, id + 1); });
    return next;
}

// Takes each child's index in `master` as its draw order and finds the bottom, middle and top
// interactive layers again. The list of interactive layers must be up to date before the call,
// because its size decides the middle: with 3 of them, 3 / 2 = 1 picks the second one met.
void Engine::refreshLayers()
{
    if (!master) return;
    const int n = master->numChildren();
    if (n <= 0) return;
    // Entries past the stack are dropped, so no walk reaches a removed layer.
    layersToDraw.erase(layersToDraw.lower_bound(n), layersToDraw.end());
    int met = 0;
    bool middleFound = false;
    const int interactiveCount = int(interactiveLayers.size());
    for (int i = 0; i < n; ++i) {
        auto l = childLayer(*master, i);
        if (!l) continue;
        layersToDraw[i] = l;
        if (isInteractive(l)) {
            if (met == 0) bottomLayer = i;
            if (!middleFound && met == interactiveCount / 2) {
                middleLayer = i;
                middleFound = true;
            }
            topLayer = i;
            ++met;
        }
    }
}

void Engine::moveLayerToOrder(int kind, const std::string& text, int order)
{
    auto l = getLayer(kind, text);
    if (!l || !master) throw fw::ScriptError("Null Object Reference");
    // An order out of range is moved to the nearest end: with 4 children, 10 becomes 3 and -2
    // becomes 0.
    int target = std::max(order, 0);
    target = std::min(target, master->numChildren() - 1);
    if (target == l->order) return;
    master->setChildIndex(l, target);
    refreshLayers();
}

void Engine::insertLayer(const std::shared_ptr<RegularLayer>& layer, int order)
{
    if (!layer || !master) throw fw::ScriptError("Null Object Reference");
    // One place more than in moveLayerToOrder is allowed, since a new layer may go behind the last
    // child index: with 4 children, order 4 appends it.
    order = std::clamp(order, 0, master->numChildren());
    master->addChildAt(layer, order);
    if (isBackground(layer)) {
        backgroundLayers.push_back(layer);
    } else if (isInteractive(layer)) {
        // Its actor container is not entered in actorsPerLayer: actors
        // moved to its ID go to the default container.
        interactiveLayers.push_back(layer);
    }
    layers.set(layer->ID, layer);
    // A name already in use leads to the new layer from now on; the older one stays in the stack.
    layersByName[layer->layerName] = layer;
    refreshLayers();
}

void Engine::removeLayer(const std::shared_ptr<RegularLayer>& layer)
{
    if (!layer || !master) throw fw::ScriptError("Null Object Reference");
    if (master->contains(layer.get())) master->removeChild(layer);
    auto drop = [&](std::vector<std::shared_ptr<RegularLayer>>& list) {
        list.erase(std::remove(list.begin(), list.end(), layer), list.end());
    };
    if (isBackground(layer)) drop(backgroundLayers);
    else if (isInteractive(layer)) drop(interactiveLayers);
    while (layers.exists(layer->ID) && layers.get(layer->ID) == layer) layers.remove(layer->ID);
    auto named = layersByName.find(layer->layerName);
    // Another layer of the same name may have taken over this entry, and it must then stay
    // findable.
    if (named != layersByName.end() && named->second == layer) layersByName.erase(named);
    // Its entry in actorsPerLayer stays, as no layer operation changes that
    // table: an actor still placed by the layer's ID goes to its container.
    refreshLayers();
}

void Engine::setScrollFactor(int layerID, double x, fw::Dynamic y)
{
    auto l = layers.get(layerID);
    if (!l) return;
    l->scrollFactorX = x;
    // A null `y` means the same factor on both axes: x = 0.5 alone sets 0.5 and 0.5.
    l->scrollFactorY = y.isNull() ? x : y.toFloat();
}

void Engine::moveToLayer(const std::shared_ptr<Actor>& actor, int kind, const std::string& text)
{
    if (!actor) throw fw::ScriptError("Null Object Reference");
    auto l = std::dynamic_pointer_cast<Layer>(getLayer(kind, text));
    // Only interactive layers can hold actors, so an unknown layer or a background leaves the
    // actor where it is.
    if (!l || l->ID == actor->layerID) return;
    // The removal needs the old layerID, so it has to come before the new one is written.
    removeActorFromLayer(actor, actor->layerID);
    actor->layerID = l->ID;
    moveActorToLayer(actor, l->ID);
}

void Engine::bringToFront(const std::shared_ptr<Actor>& actor)
{
    if (!actor) throw fw::ScriptError("Null Object Reference");
    // There is no test for an actor already on the top layer: it is taken out and placed again.
    removeActorFromLayer(actor, actor->layerID);
    actor->layerID = getTopLayer();
    moveActorToLayer(actor, actor->layerID);
}

void Engine::sendToBack(const std::shared_ptr<Actor>& actor)
{
    if (!actor) throw fw::ScriptError("Null Object Reference");
    removeActorFromLayer(actor, actor->layerID);
    actor->layerID = getBottomLayer();
    moveActorToLayer(actor, actor->layerID);
}

void Engine::stepActorLayer(const std::shared_ptr<Actor>& actor, int direction)
{
    if (!actor) throw fw::ScriptError("Null Object Reference");
    auto current = layers.get(actor->layerID);
    if (!current) return;
    // Walks from the actor's layer in the given direction, past layers that are not interactive.
    // With interactive layers at 0 and 2 and a background at 1, a step forward from 0 ends at 2.
    // The first missing slot ends the walk and the actor stays put.
    for (int n = current->order + direction;; n += direction) {
        auto it = layersToDraw.find(n);
        if (it == layersToDraw.end()) return;
        auto target = std::dynamic_pointer_cast<Layer>(it->second);
        if (!target) continue;
        removeActorFromLayer(actor, actor->layerID);
        actor->layerID = target->ID;
        moveActorToLayer(actor, target->ID);
        return;
    }
}

void Engine::bringForward(const std::shared_ptr<Actor>& actor) { stepActorLayer(actor, +1); }
void Engine::sendBackward(const std::shared_ptr<Actor>& actor) { stepActorLayer(actor, -1); }

// ---- per step ---------------------------------------------------------------------

void Engine::scrollLayers(double elapsed)
{
    layers.forEach([&](int, std::shared_ptr<RegularLayer>& l) {
        if (l) l->updatePosition(cameraX, cameraY, elapsed);
    });
}

void Engine::updateAnimatedTiles(double elapsed)
{
    const size_t n = animatedTiles.size();
    // Tiles added during the walk wait for the next step, and the second test keeps the index in
    // range should the list shrink.
    for (size_t i = 0; i < n && i < animatedTiles.size(); ++i) {
        auto& t = animatedTiles[i];
        if (!t) continue;
        t->update(elapsed);
        // The flag is only ever raised here, because several steps may run before draw() reads and
        // resets it.
        tileUpdated = tileUpdated || t->updateSource;
    }
}

void Engine::clearTileBitmaps()
{
    for (auto& l : interactiveLayers)
        if (auto layer = std::dynamic_pointer_cast<Layer>(l); layer && layer->tiles) layer->tiles->clearBitmap();
}

} // namespace brisane
