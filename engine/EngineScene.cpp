// Starting the engine, loading a scene, switching scenes and cleaning up.

#include "engine/Config.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/Universal.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/input/Input.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/ActorInstance.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"

namespace brisane {

namespace {
// The deferred-actor record of createActorInNextScene.
fw::Dynamic deferredActor(const std::shared_ptr<ActorType>& type, double x, double y, int layer)
{
    // loadDeferredActors reads these four keys back by name, so a key renamed here must be renamed
    // there too. The type travels as a plain object pointer and is recovered with tryAs.
    return fw::newAnon({{"type", fw::Dynamic(std::static_pointer_cast<fw::Object>(type))},
                        {"x", x},
                        {"y", y},
                        {"layer", layer}});
}
} // namespace

// Sets up what outlives a single scene, then hands over to loadScene. The scenes, the atlas queue,
// the display layers and the map of game attributes must be in place before that last call,
// because loading a scene draws on them.
void Engine::begin(int initSceneID)
{
    // With the record of loaded atlases empty, loadScene treats every atlas the first scene wants
    // as still to be loaded.
    loadedAtlases.clear();
    atlasesToLoad.clear();
    atlasesToUnload.clear();

    Input::enable();
    Input::define(INTERNAL_SHIFT, fw::newArray({16}));
    Input::define(INTERNAL_CTRL, fw::newArray({17}));
    landscape = Config::getBool("landscape");
    screenWidth = int(Config::getFloat("stageWidth"));
    screenHeight = int(Config::getFloat("stageHeight"));
    // The half is taken from the configured value and then cut to a whole number, so a width of
    // 641 gives 320.
    screenWidthHalf = int(Config::getFloat("stageWidth") * 0.5);
    screenHeightHalf = int(Config::getFloat("stageHeight") * 0.5);

    Data::get();
    GameModel::get()->loadScenes();
    // Active atlases are only queued here. loadScene adds them to the first scene's own list and
    // does the loading.
    for (auto& [id, atlas] : GameModel::get()->atlases)
        if (atlas && atlas->active) atlasesToLoad[atlas->ID] = atlas->ID;

    g = std::make_shared<G>();
    started = true;
    shakeIntensity = 0.01;
    tileUpdated = false;
    shakeTimer = 0;
    isShaking = false;
    leave = nullptr;
    enter = nullptr;
    cameraX = cameraY = 0;
    acc = 0;
    lastTime = fw::getTimer();
    sceneWidth = Config::getInt("stageWidth");
    sceneHeight = Config::getInt("stageHeight");

    // The layers are created even without a root, so code that uses them finds objects, though
    // they are then attached to nothing. transitionBitmapLayer is created here but not added to
    // root.
    colorLayer = std::make_shared<fw::Shape>();
    master = std::make_shared<fw::Sprite>();
    hudLayer = std::make_shared<fw::Sprite>();
    transitionLayer = std::make_shared<fw::Sprite>();
    transitionBitmapLayer = std::make_shared<fw::Sprite>();
    debugLayer = std::make_shared<fw::Sprite>();
    if (root) {
        root->addChild(colorLayer);
        root->addChild(master);
        root->addChild(hudLayer);
        root->addChild(transitionLayer);
        root->addChild(debugLayer);
    }

    actorsToCreateInNextScene = fw::newArray();
    // The model's attributes are copied entry by entry into a new map, so setting one during play
    // does not replace the entry in the model's map.
    gameAttributes = fw::newStringMap();
    if (auto attrs = GameModel::get()->gameAttributes)
        for (auto& [k, v] : attrs->entries()) gameAttributes->set(k, v);

    createChannels();
    // makeFadeIn is optional. When it is unset, enter stays null and the first scene opens without
    // a transition.
    enter = makeFadeIn ? makeFadeIn(0.5) : nullptr;
    if (enter) enter->start();

    // enterScene loads whatever sceneToEnter holds, so it is kept in step with the scene loaded
    // here.
    sceneToEnter = initSceneID;
    loadScene(initSceneID);
}

// Builds the whole state of one scene. It is called by begin, or by enterScene after cleanup has
// taken the previous scene down. It throws std::runtime_error when neither the requested scene nor
// the default one can be used, and by then scene is already null, so update would do nothing but
// count the step.
void Engine::loadScene(int sceneID)
{
    collisionPairs.clear();
    paddingTop = paddingLeft = paddingBottom = paddingRight = 0;
    tasks.clear();

    auto model = GameModel::get();
    scene = nullptr;
    // An id of -1 asks for the default scene, and an unknown id falls back to it as well: with no
    // scene 7 and a default of 0, asking for 7 loads scene 0. An id that is present but holds a
    // null scene does not fall back and ends in the error below.
    auto found = sceneID == -1 ? model->scenes.end() : model->scenes.find(sceneID);
    if (found == model->scenes.end()) found = model->scenes.find(model->defaultSceneID);
    if (found == model->scenes.end() || !found->second) {
        fw::trace(fw::Pos{"Engine", 827}, "Could not load scene: " + std::to_string(sceneID));
        // Neither scene exists: the game cannot go on. The frame loop stops
        // and the failure ends the program instead of leaving a frozen window.
        if (stage && frameListener_.isFunction()) stage->removeEventListener(fw::Event::ENTER_FRAME, frameListener_);
        throw std::runtime_error(std::string(Data::SCENE_FILE) + ": Could not load scene: " + std::to_string(sceneID) +
                                 ": the scene list has no scene " + std::to_string(sceneID) +
                                 " and no default scene " + std::to_string(model->defaultSceneID) + " (of " +
                                 Data::GAME_FILE + ")");
    }
    scene = found->second;
    loadSceneData(*scene);

    // Swap the atlases: wanted = kept + queued - refused.
    std::map<int, int> wanted;
    // Example: atlases 1 and 2 are loaded, only 1 is marked allScenes, the scene lists 3, 4 is
    // queued to load and 3 is queued to unload. Wanted becomes 1 and 4, so 2 is unloaded, 4 is
    // loaded and 1 stays untouched. A scene that retains atlases starts from all loaded ones and
    // does not consult its own list.
    if (scene->retainsAtlases) {
        wanted = loadedAtlases;
    } else {
        for (auto& [id, v] : loadedAtlases) {
            auto a = model->atlases.find(id);
            if (a != model->atlases.end() && a->second && a->second->allScenes) wanted[id] = id;
        }
        for (int id : scene->atlases) wanted[id] = id;
    }
    for (auto& [id, v] : atlasesToLoad) wanted[id] = id;
    // Unload requests are applied last, so they win over the scene's list and over a load request
    // for the same id.
    for (auto& [id, v] : atlasesToUnload) wanted.erase(id);
    // Atlases that are no longer wanted go before new ones are loaded, so the two sets are not
    // held together. The iterator must come from erase, as the erased one is no longer valid.
    for (auto it = loadedAtlases.begin(); it != loadedAtlases.end();) {
        if (!wanted.count(it->first)) {
            Data::get()->unloadAtlas(it->first);
            it = loadedAtlases.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [id, v] : wanted) {
        // An atlas shared by both scenes is carried over without being loaded again.
        if (loadedAtlases.count(id)) continue;
        Data::get()->loadAtlas(id);
        loadedAtlases[id] = id;
    }
    // Requests count for one scene load only.
    atlasesToLoad.clear();
    atlasesToUnload.clear();

    sceneWidth = scene->sceneWidth;
    sceneHeight = scene->sceneHeight;
    behaviors = std::make_shared<BehaviorManager>();
    // Lets update report the new scene's behaviors to metObserver once.
    sceneMetNoted = false;

    groups.clear();
    reverseGroups.clear();
    // Each group is reachable by id and by name through the same object. If two definitions share
    // a name, the later one is found by name.
    for (const auto& def : model->groups) {
        auto group = std::make_shared<Group>(def.ID, def.name);
        groups[def.ID] = group;
        reverseGroups[def.name] = group;
    }
    // The regions group is entered after the model's groups, so it replaces a group with the same
    // id or name.
    auto regionsGroup = std::make_shared<Group>(GameModel::REGION_ID, "Regions");
    groups[GameModel::REGION_ID] = regionsGroup;
    reverseGroups["Regions"] = regionsGroup;

    disableCollisionList.clear();
    actorsOfType.clear();
    recycledActorsOfType.clear();
    regions.clear();
    terrainRegions.clear();
    joints.clear();
    dynamicTiles.clear();
    animatedTiles.clear();
    hudActors.clear();
    allActors.clear();
    actorsPerLayer.clear();
    nextID = 0;

    // cleanup leaves these lists null, so they are renewed before any loader or script of the new
    // scene runs.
    renewListenerLists();

    // The order matters from here on. The scene's behaviors are initialised once terrain, regions,
    // actors, camera and joints have been loaded, and the scripts of the scene's placed actors
    // come last, so that they start in a complete scene.
    if (!NO_PHYSICS) initPhysics();
    gravityX = scene->gravityX;
    gravityY = scene->gravityY;
    loadTerrain();
    loadRegions();
    loadTerrainRegions();
    loadActors();
    loadCamera();
    loadJoints();
    loadDeferredActors();
    initBehaviors(behaviors, scene->behaviorValues, this, this, true);
    initActorScripts();
}

// Makes new lists instead of emptying the old ones, so code still holding an old list does not see
// it change. The map types differ by key: strings for key names, objects for types, groups and
// sounds, and integers for collisions and type or group positions.
void Engine::renewListenerLists()
{
    whenKeyPressedListeners = fw::newStringMap();
    hasKeyPressedListeners = false;
    whenAnyKeyPressedListeners = fw::newArray();
    whenAnyKeyReleasedListeners = fw::newArray();
    whenAnyGamepadPressedListeners = fw::newArray();
    whenAnyGamepadReleasedListeners = fw::newArray();
    whenTypeGroupCreatedListeners = fw::newObjectMap();
    whenTypeGroupDiesListeners = fw::newObjectMap();
    typeGroupPositionListeners = fw::newIntMap();
    collisionListeners = fw::newIntMap();
    soundListeners = fw::newObjectMap();
    nativeListeners.clear();
    whenUpdatedListeners = fw::newArray();
    whenDrawingListeners = fw::newArray();
    whenMousePressedListeners = fw::newArray();
    whenMouseReleasedListeners = fw::newArray();
    whenMouseMovedListeners = fw::newArray();
    whenMouseDraggedListeners = fw::newArray();
    whenPausedListeners = fw::newArray();
    whenSwipedListeners = fw::newArray();
    whenMTStartListeners = fw::newArray();
    whenMTDragListeners = fw::newArray();
    whenMTEndListeners = fw::newArray();
    whenFocusChangedListeners = fw::newArray();
}

// First half of a two-part start: the actors are created here, and initActorScripts runs their
// scripts after the rest of the scene is loaded. An actor that could not be created leaves an
// empty entry, which the second half skips.
void Engine::loadActors()
{
    actorsToCreate = fw::newArray();
    for (ActorInstance& instance : scene->actors) {
        auto a = createActor(scene->actors.share(instance));
        actorsToCreate->push_back(a ? fw::Dynamic(a) : fw::Dynamic());
    }
}

// The camera is itself an actor, a 2 by 2 kinematic sensor on the top layer. It is made directly
// through Actor::create, and cleanup destroys it in a step of its own.
void Engine::loadCamera()
{
    Actor::Args args;
    args.engine = this;
    args.ID = -1;
    args.groupID = GameModel::DOODAD_ID;
    args.layerID = getTopLayer();
    args.width = 2;
    args.height = 2;
    args.isSensor = true;
    args.isKinematic = true;
    camera = Actor::create(args);
    camera->name = "Camera";
    camera->isCamera = true;
    cameraX = cameraY = 0;
}

// Creates the actors requested through createActorInNextScene. cleanup does not touch that list,
// which is how the requests survive the change of scene. Afterwards Script::lastCreatedActor holds
// the result for the last request.
void Engine::loadDeferredActors()
{
    if (!actorsToCreateInNextScene) actorsToCreateInNextScene = fw::newArray();
    auto pending = actorsToCreateInNextScene;
    for (const auto& entry : *pending) {
        auto type = entry.field("type").tryAs<ActorType>();
        Script::lastCreatedActor =
            createActorOfType(type, entry.field("x").toFloat(), entry.field("y").toFloat(), entry.field("layer").toInt());
    }
    actorsToCreateInNextScene = fw::newArray();
}

void Engine::initActorScripts()
{
    if (actorsToCreate)
        for (const auto& d : *actorsToCreate)
            if (auto a = d.tryAs<Actor>()) a->initScripts();
    // The list serves only the start of the scene, and dropping it releases its references to the
    // actors.
    actorsToCreate = nullptr;
}

// Only records the request. The actor appears at the next loadScene, whichever scene that loads.
void Engine::createActorInNextScene(const std::shared_ptr<ActorType>& type, double x, double y, int layerConst)
{
    if (!actorsToCreateInNextScene) actorsToCreateInNextScene = fw::newArray();
    actorsToCreateInNextScene->push_back(deferredActor(type, x, y, layerConst));
}

// ---- switching -------------------------------------------------------------------

bool Engine::isTransitioning()
{
    return (enter && enter->isActive()) || (leave && leave->isActive());
}

// Unlike isTransitioning, this is false while only the enter transition is running.
bool Engine::isTransitioningOut() { return leave && leave->isActive(); }

// Prepares a switch but loads nothing: the old scene stays until enterScene runs and reads
// sceneToEnter. A call made during a running transition is dropped, not queued.
void Engine::switchScene(int sceneID, std::shared_ptr<Transition> leaveT, std::shared_ptr<Transition> enterT)
{
    if (isTransitioning()) return;
    fw::trace(fw::Pos{"Engine", 1732}, "Switching to scene " + std::to_string(sceneID));
    // A finished transition object is reset so that the caller can pass the same one again.
    if (leaveT && leaveT->isComplete()) leaveT->reset();
    // A missing or zero-length transition is replaced by a plain one, so both leave and enter are
    // set once a switch has been accepted.
    if (!leaveT || leaveT->duration == 0) leaveT = std::make_shared<Transition>(0);
    if (!enterT || enterT->duration == 0) enterT = std::make_shared<Transition>(1);
    leave = leaveT;
    enter = enterT;
    if (!leave->isComplete()) leave->start();
    sceneToEnter = sceneID;
}

// Takes the old scene down and builds the requested one. cleanup does not touch enter, so the
// enter transition started here carries on over the new scene.
void Engine::enterScene()
{
    if (enter && !enter->isComplete()) {
        enter->start();
        if (leave) leave->cleanup();
    }
    leave = nullptr;
    cleanup();
    loadScene(sceneToEnter);
}

void Engine::shutdown()
{
    // The stage went with the window; nothing may reach it any more.
    stage = nullptr;
    // This local reference keeps the engine alive until the function returns, although
    // engine.reset() below may drop the last other one. A second call finds no engine and stops
    // here.
    const std::shared_ptr<Engine> running = engine;
    if (!running) return;
    if (running->leave) running->leave->cleanup();
    if (running->enter) running->enter->cleanup();
    running->leave = running->enter = nullptr;
    running->cleanup();
    engine.reset();
    Script::engine = nullptr;
}

// Takes down the current scene but keeps what crosses into the next one: the loaded atlases, the
// game attributes, the deferred actors, the sound channels and the enter transition. Objects are
// destroyed first, and the containers that held them are emptied afterwards.
void Engine::cleanup()
{
    clearDebugDrawing();
    if (master) master->removeChildren();
    if (hudLayer) hudLayer->removeChildren();
    if (behaviors) behaviors->destroy();
    for (auto& [id, container] : actorsPerLayer)
        if (container) container->removeChildren();
    if (camera) {
        camera->destroy();
        camera = nullptr;
    }
    destroyPhysicsContents();
    for (auto& [type, list] : actorsOfType)
        if (list) list->clear();
    // The destroyed flag is checked here and again for allActors below, so an actor found in both
    // places is destroyed once.
    for (auto& [type, list] : recycledActorsOfType) {
        if (!list) continue;
        for (auto& a : *list)
            if (a && !a->destroyed) a->destroy();
        list->clear();
    }
    clearTileBitmaps();
    allActors.forEach([](int, std::shared_ptr<Actor>& a) {
        if (a && !a->destroyed) a->destroy();
    });
    allActors.clear();
    // Must run before scene is set to null further down, because it reaches the data through that
    // pointer.
    unloadSceneData();

    actorsOfType.clear();
    recycledActorsOfType.clear();
    hudActors.clear();
    layers.clear();
    layersByName.clear();
    interactiveLayers.clear();
    backgroundLayers.clear();
    actorsPerLayer.clear();
    layersToDraw.clear();
    dynamicTiles.clear();
    animatedTiles.clear();
    releaseRegions();
    regions.clear();
    terrainRegions.clear();
    joints.clear();
    groups.clear();
    reverseGroups.clear();
    scene = nullptr;
    tasks.clear();
    collisionPairs.clear();
    disableCollisionList.clear();
    // The lists become null, not empty. Until renewListenerLists runs, soundFinished sees a null
    // soundListeners and returns.
    whenKeyPressedListeners = nullptr;
    whenAnyKeyPressedListeners = whenAnyKeyReleasedListeners = nullptr;
    whenAnyGamepadPressedListeners = whenAnyGamepadReleasedListeners = nullptr;
    whenTypeGroupCreatedListeners = whenTypeGroupDiesListeners = nullptr;
    typeGroupPositionListeners = nullptr;
    collisionListeners = nullptr;
    soundListeners = nullptr;
    whenUpdatedListeners = whenDrawingListeners = nullptr;
    whenMousePressedListeners = whenMouseReleasedListeners = nullptr;
    whenMouseMovedListeners = whenMouseDraggedListeners = nullptr;
    whenPausedListeners = whenSwipedListeners = nullptr;
    whenMTStartListeners = whenMTDragListeners = whenMTEndListeners = nullptr;
    whenFocusChangedListeners = nullptr;
    nativeListeners.clear();
    hasKeyPressedListeners = false;

    // Otherwise scripts of the next scene could still reach objects of this one through these
    // statics.
    Script::lastCreatedActor = nullptr;
    Script::lastCreatedJoint = nullptr;
    Script::lastCreatedRegion = nullptr;
    Script::lastCreatedTerrainRegion = nullptr;
    Input::update();
    // The world is dropped last, after the actors, regions and joints that may refer to its
    // contents.
    world = nullptr;
}

} // namespace brisane
