#pragma once
// The engine singleton: the running game's scene, physics world, layers,
// actors, regions, joints, timed tasks, sound channels, listener lists and
// game attributes. Reached from everywhere as Engine::engine.
//
// The class is large; its operations are split over several source files by
// concern (Engine.cpp: construction, statics, units, listeners, by-name
// access; EngineLoop.cpp: the frame loop; later files add scene loading,
// actors, layers, camera and the rest).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/rt/Dynamic.h"
#include "framework/rt/IntMultiMap.h"
#include "framework/rt/Listeners.h"
#include "framework/rt/Ref.h"

struct b2Vec2;
class b2Body;
class b2Joint;
class b2Shape;

namespace fw {
class Event;
class Sprite;
class Shape;
class Stage;
class DisplayObjectContainer;
class DisplayObject;
} // namespace fw

namespace brisane {

class Universal;
class EventMaster;
class PhysicsWorld;
class PhysicsDebugDraw;
class Transition;
class Scene;
class Actor;
class SoundChannel;
class TimedTask;
class Region;
class Terrain;
class Group;
class RegularLayer;
class G;
class BehaviorManager;
class Tile;
class NativeListener;
class Background;
class ActorInstance;
class ActorType;
class Collision;
class PostProcess;

// A list of actors shared by the engine and whoever asked for it.
using ActorList = std::vector<std::shared_ptr<Actor>>;
using ActorListPtr = std::shared_ptr<ActorList>;

class Engine : public fw::Object {
    FW_CLASS_INFO
public:
    // ---- statics ---------------------------------------------------------
    static std::shared_ptr<Engine> engine;
    static std::shared_ptr<EventMaster> events;
    static fw::Stage* stage;
    static double SCALE;
    static std::string IMG_BASE;
    static constexpr int STEP_SIZE = 10;
    static constexpr int MS_PER_SEC = 1000;
    static constexpr int ITERATIONS = 3;
    static double physicsScale;
    static double timeScale;
    static double elapsedTime;
    static bool paused;
    static bool started;
    static bool NO_PHYSICS;
    static bool DEBUG_DRAW;
    static double cameraX, cameraY;
    static double screenScaleX, screenScaleY;
    static double originalScaleX, originalScaleY;
    static int screenOffsetX, screenOffsetY;
    static int screenWidth, screenHeight;
    static int screenWidthHalf, screenHeightHalf;
    static int sceneWidth, sceneHeight;
    static int paddingLeft, paddingRight, paddingTop, paddingBottom;
    static const std::string INTERNAL_SHIFT;
    static const std::string INTERNAL_CTRL;
    static bool landscape;
    static bool isStandardIOS, isExtendedIOS, isIPhone6, isIPhone6Plus, isTabletIOS;
    static bool checkedWideScreen;
    static bool debug, debugDraw;
    // Draws the world's shapes and joints into debugLayer when DEBUG_DRAW is on; made with the world.
    static std::shared_ptr<PhysicsDebugDraw> debugDrawer;
    static std::string DOODAD;
    static fw::Dynamic ngID, ngKey, movieClip;

    // Puts every static back to its initial value and drops the engine (tests).
    static void resetStatics();

    // What the player met, for the class log (EngineMet.cpp). When set, the
    // observer is called with an actor's behaviours the first time the actor
    // is drawn inside the view (Met::Seen) and the first time it touches an
    // actor of the player's group (Met::Touched), and with the scene's own
    // behaviours once its scene has stepped (Met::Seen). Unset, nothing is
    // watched.
    enum class Met : uint8_t { Seen = 1, Touched = 2 };
    using MetObserver = void (*)(const BehaviorManager& behaviours, Met how);
    static MetObserver metObserver;
    // The Touched half, from the contact listener: `a` and `b` began to touch.
    static void noteContact(Actor* a, Actor* b);

    // ---- construction ------------------------------------------------------
    // Empty engine, constructor body not run (by-name creation without root).
    Engine() = default;
    // Lets the physics world go first, while the joint table that its
    // destruction updates is still there (EngineJoints.cpp).
    ~Engine() override;
    // Runs the full construction: listeners on the stage, then begin().
    static std::shared_ptr<Engine> create(const std::shared_ptr<Universal>& root);

    // ---- fields -------------------------------------------------------------
    double zoomMultiplier = 0;
    bool isHUDZoomable = false;
    std::shared_ptr<PhysicsWorld> world;
    double gravityX = 0, gravityY = 0;
    double physicalWidth = 0, physicalHeight = 0;
    std::shared_ptr<Transition> leave;
    std::shared_ptr<Transition> enter;
    int sceneToEnter = 0;
    int shakeTimer = 0;
    double shakeIntensity = 0;
    bool isShaking = false;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Actor> camera;
    std::vector<std::shared_ptr<SoundChannel>> channels;
    std::vector<std::shared_ptr<TimedTask>> tasks;
    fw::IntMultiMap<std::shared_ptr<Region>> regions;
    std::map<int, std::shared_ptr<Terrain>> terrainRegions;
    std::map<int, b2Joint*> joints;
    std::shared_ptr<fw::DisplayObjectContainer> defaultGroup;
    std::shared_ptr<Universal> root;
    std::shared_ptr<fw::Shape> colorLayer;
    std::shared_ptr<fw::Sprite> master;
    std::shared_ptr<fw::Sprite> hudLayer;
    std::shared_ptr<fw::Sprite> transitionBitmapLayer, transitionLayer;
    std::shared_ptr<fw::Sprite> debugLayer;
    std::shared_ptr<G> g;
    std::map<int, std::shared_ptr<Group>> groups;
    std::unordered_map<std::string, std::shared_ptr<Group>> reverseGroups;
    fw::IntMultiMap<std::shared_ptr<Actor>> allActors;
    int nextID = 0;
    std::map<int, std::shared_ptr<fw::DisplayObjectContainer>> actorsPerLayer;
    fw::IntMultiMap<std::shared_ptr<Actor>> hudActors;
    std::map<int, ActorListPtr> actorsOfType;
    std::map<int, ActorListPtr> recycledActorsOfType;
    fw::ArrayPtr actorsToCreateInNextScene;
    fw::IntMultiMap<std::shared_ptr<RegularLayer>> layers;
    std::unordered_map<std::string, std::shared_ptr<RegularLayer>> layersByName;
    std::vector<std::shared_ptr<RegularLayer>> interactiveLayers;
    std::vector<std::shared_ptr<RegularLayer>> backgroundLayers;
    std::unordered_map<std::string, std::shared_ptr<Actor>> dynamicTiles;
    std::vector<std::shared_ptr<Tile>> animatedTiles;
    int topLayer = 0, bottomLayer = 0, middleLayer = 0;
    std::map<int, std::shared_ptr<RegularLayer>> layersToDraw;
    bool tileUpdated = false;
    std::map<int, int> loadedAtlases, atlasesToLoad, atlasesToUnload;
    fw::ArrayPtr actorsToCreate;
    fw::StringMapPtr gameAttributes;
    std::shared_ptr<BehaviorManager> behaviors;
    double lastTime = 0;
    double acc = 0;
    double mx = 0, my = 0;
    // Pairs of actor IDs dispatched to the scene-wide collision listeners in
    // this step (pairKey); emptied every step.
    std::unordered_set<uint64_t> collisionPairs;
    std::vector<std::shared_ptr<Actor>> disableCollisionList;
    bool keyPollOccurred = false;
    fw::StringMapPtr whenKeyPressedListeners;
    bool hasKeyPressedListeners = false;
    fw::ArrayPtr whenAnyKeyPressedListeners, whenAnyKeyReleasedListeners;
    fw::ArrayPtr whenAnyGamepadPressedListeners, whenAnyGamepadReleasedListeners;
    fw::ObjectMapPtr whenTypeGroupCreatedListeners, whenTypeGroupDiesListeners;
    fw::IntMapPtr typeGroupPositionListeners;
    fw::IntMapPtr collisionListeners;
    fw::ObjectMapPtr soundListeners;
    fw::ArrayPtr whenUpdatedListeners, whenDrawingListeners;
    fw::ArrayPtr whenMousePressedListeners, whenMouseReleasedListeners;
    fw::ArrayPtr whenMouseMovedListeners, whenMouseDraggedListeners;
    fw::ArrayPtr whenPausedListeners, whenSwipedListeners;
    fw::ArrayPtr whenMTStartListeners, whenMTDragListeners, whenMTEndListeners;
    fw::ArrayPtr whenFocusChangedListeners;
    std::vector<std::shared_ptr<NativeListener>> nativeListeners;
    fw::Dynamic shader;
    std::shared_ptr<fw::Sprite> shaderLayer;
    fw::ArrayPtr shaders;
    bool isFullScreen = false;

    // ---- units ------------------------------------------------------------
    static double toPhysicalUnits(double v) { return v / physicsScale; }
    static double toPixelUnits(double v) { return v * physicsScale; }
    static b2Vec2& vToPhysicalUnits(b2Vec2& v);
    static b2Vec2& vToPixelUnits(b2Vec2& v);
    double getPhysicalWidth() const { return physicalWidth; }
    double getPhysicalHeight() const { return physicalHeight; }

    // ---- listener lists -----------------------------------------------------
    static void invokeListeners(const fw::ArrayPtr& list);
    static void invokeListeners2(const fw::ArrayPtr& list, const fw::Dynamic& x1);
    static void invokeListeners3(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2);
    static void invokeListeners4(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                                 const fw::Dynamic& x3);
    static void invokeListeners5(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                                 const fw::Dynamic& x3, const fw::Dynamic& x4);
    static void invokeListeners6(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                                 const fw::Dynamic& x3, const fw::Dynamic& x4, const fw::Dynamic& x5);

    // ---- start and frame loop ----------------------------------------------
    virtual void begin(int initSceneID);
    virtual void onUpdate(fw::Event* event);
    virtual void postUpdate(double currTime);
    // One fixed step of the scene (does nothing while no scene is loaded).
    virtual void update(double elapsed);
    virtual void draw();
    virtual void enterScene();
    virtual void onFocus(fw::Event* e);
    virtual void onFocusLost(fw::Event* e);

    // ---- actors: creation, removal, pools, lookup, groups, HUD -----------------
    // Actor IDs are unique within a scene: placed actors keep their stored ID,
    // actors made at run time get one more than the highest ID seen, and an
    // actor taken back from a pool keeps its ID.

    // Builds and registers the actor of a placed-actor record (its behaviours
    // are started later, with Actor::initScripts).
    virtual std::shared_ptr<Actor> createActor(const std::shared_ptr<ActorInstance>& instance);
    // A new actor of the type with its top-left corner at (x, y) pixels on
    // the layer, behaviours started and created-listeners called; null (and
    // a trace) for a null type.
    virtual std::shared_ptr<Actor> createActorOfType(const std::shared_ptr<ActorType>& type, double x, double y,
                                                     int layerID);
    // Takes the actor out of every table but its type's pool (optimizePool
    // empties the pools) and destroys it.
    virtual void removeActor(const std::shared_ptr<Actor>& actor);
    // Puts the actor to rest in its type's pool (nothing for null or a resting actor).
    virtual void recycleActor(const std::shared_ptr<Actor>& actor);
    // An actor of the type at (x, y) pixels on the layer: the oldest resting
    // one of the type's pool, or a new one.
    virtual std::shared_ptr<Actor> getRecycledActorOfTypeOnLayer(const std::shared_ptr<ActorType>& type, double x,
                                                                 double y, int layerID);
    // As above on the top (Script::FRONT, 0), bottom (Script::BACK, 2) or middle layer.
    virtual std::shared_ptr<Actor> getRecycledActorOfType(const std::shared_ptr<ActorType>& type, double x, double y,
                                                          int position);
    // The type's pool itself (in play and resting, in creation order), or
    // null when no actor of the type was made in this scene.
    virtual ActorListPtr getRecycledActorsOfType(const std::shared_ptr<ActorType>& type);
    // Removes the resting actors of every pool.
    virtual void optimizePool();
    // The actor in play under the ID, or null.
    virtual std::shared_ptr<Actor> getActor(int ID);
    // The engine's own list of the actors of the type in play or resting, in
    // creation order; a new empty list when the type has none.
    virtual ActorListPtr getActorsOfType(const std::shared_ptr<ActorType>& type);
    // The group under the ID; GameModel::INHERIT_ID with an actor gives the actor's group.
    virtual std::shared_ptr<Group> getGroup(int ID, const std::shared_ptr<Actor>& actor = nullptr);
    // The group of that name, else the actors group (GameModel::ACTOR_ID).
    virtual std::shared_ptr<Group> getGroupByName(const std::string& name);
    // Actors in the layer found as getLayer finds it; 0 for a background layer or none.
    virtual int getNumberOfActorsWithinLayer(int referenceType, const fw::Dynamic& reference);
    // Puts the actor on top of the layer's actors (the default container,
    // with a trace, when there is no such layer) and records the layer.
    virtual void moveActorToLayer(const std::shared_ptr<Actor>& actor, int layerID);
    virtual void removeActorFromLayer(const std::shared_ptr<Actor>& actor, int layerID);
    // The table of screen-anchored and always-simulated actors keeps one
    // entry per addition.
    virtual void addHUDActor(const std::shared_ptr<Actor>& actor);
    virtual void removeHUDActor(const std::shared_ptr<Actor>& actor);
    // Attaches the behaviours of `values` (behaviour ID text -> instance) to
    // the manager for `parent`, starting their scripts when `initialize` is set.
    static void initBehaviors(const std::shared_ptr<BehaviorManager>& manager, const fw::StringMapPtr& values,
                              fw::Object* parent, Engine* engine, bool initialize);

    // ---- scene loading and switching ---------------------------------------------
    // Builds the scene with the ID (-1 or an unknown ID: the default scene).
    virtual void loadScene(int sceneID);
    virtual void initPhysics();
    virtual void loadActors();
    virtual void loadDeferredActors();
    virtual void initActorScripts();
    virtual void loadCamera();
    virtual void loadRegions();
    virtual void loadTerrainRegions();
    virtual void loadJoints();
    virtual void loadTerrain();
    virtual void initLayers();
    // Queues an actor for the next scene (created after that scene's own actors).
    virtual void createActorInNextScene(const std::shared_ptr<ActorType>& type, double x, double y, int layerConst);
    // Leaves the scene under `leave`, then enters `sceneID` under `enter`;
    // ignored while a transition runs.
    virtual void switchScene(int sceneID, std::shared_ptr<Transition> leave = nullptr,
                             std::shared_ptr<Transition> enter = nullptr);
    // Releases everything the current scene owns.
    virtual void cleanup();
    // The end of the program, once its frame loop has stopped and the stage
    // is gone: the running engine's scene is released as a switch away from
    // it releases it (the objects of a scene hold one another until then),
    // and the running engine is let go.
    static void shutdown();
    virtual bool isTransitioning();
    virtual bool isTransitioningOut();
    // Makes the start-up fade-in of the given seconds (set by the transitions).
    static std::function<std::shared_ptr<Transition>(double seconds)> makeFadeIn;

    // The physics stage of a step: the world's step, force clearing and, with
    // DEBUG_DRAW, the debug drawing redrawn; and that drawing wiped.
    void stepPhysics();
    void clearDebugDrawing();

private:
    void renewListenerLists();
    void loadSceneData(Scene& s);
    void unloadSceneData();
    void createChannels();
    void destroyPhysicsContents();
    void clearTileBitmaps();
    // Stages of the step served by the physics world, regions, animations,
    // tiles and layers.
    void updateScreenBounds();
    void updateRegions(double elapsed);
    // Destroys every region and terrain region (scene clean-up), so that none
    // keeps its listeners or the actors it has queued.
    void releaseRegions();
    void updateSyncedAnimations(double elapsed);
    void updateAnimatedTiles(double elapsed);
    void scrollLayers(double elapsed);
    int layerIDAt(int drawOrder);
    // Starts the capture of the first post-processing shader.
    void drawShaders();
    void stepActorLayer(const std::shared_ptr<Actor>& actor, int direction);
    fw::Dynamic frameListener_;

public:

    // ---- pause, focus, tasks, shake, game attributes ---------------------------
    // Appends a timed task to `tasks` (EngineTasks.cpp).
    virtual void addTask(const std::shared_ptr<TimedTask>& task);
    // Removes the task's first occurrence from `tasks`.
    virtual void removeTask(const std::shared_ptr<TimedTask>& task);
    // Pauses every pausable actor and calls the pause listeners with true;
    // ignored while a scene transition runs.
    virtual void pause();
    // Resumes every actor and calls the pause listeners with false.
    virtual void unpause();
    virtual bool isPaused() { return paused; }
    // Calls the focus listeners with `lost`.
    virtual void focusChanged(bool lost);
    // Shakes the screen by up to `intensity` of its size for `duration` seconds.
    virtual void shakeScreen(double intensity, double duration);
    virtual void stopShakingScreen();
    // A channel's sound played to its end: the channel's listeners, then the sound's.
    virtual void soundFinished(int channelNum);
    virtual fw::Dynamic getGameAttribute(const std::string& name);
    virtual void setGameAttribute(const std::string& name, const fw::Dynamic& value);
    // Attribute values of, and messages to, the scene's behaviours.
    virtual fw::Dynamic getValue(const std::string& behaviorName, const std::string& attributeName);
    virtual void setValue(const std::string& behaviorName, const std::string& attributeName, const fw::Dynamic& value);
    virtual fw::Dynamic say(const std::string& behaviorName, const std::string& msg, const fw::ArrayPtr& args);
    virtual fw::Dynamic shout(const std::string& msg, const fw::ArrayPtr& args);
    // Off-screen tolerance in pixels, in the order top, left, bottom, right.
    virtual void setOffscreenTolerance(int top, int left, int bottom, int right);
    // Keys of `soundListeners`: a channel number or a sound resource.
    static const void* soundKey(int channelNum) { return reinterpret_cast<const void*>(intptr_t(channelNum) + 1); }
    static const void* soundKey(const fw::Object* sound) { return sound; }
    // Random source of the screen shake, uniform in [0, 1) (tests replace it).
    static std::function<double()> random;

    // ---- layers and camera --------------------------------------------------------
    // IDs of the layers at the top, bottom and middle interactive positions.
    virtual int getTopLayer();
    virtual int getBottomLayer();
    virtual int getMiddleLayer();
    // A layer by ID (kind 0, the text parsed as a number) or by name (any
    // other kind); null when there is none.
    virtual std::shared_ptr<RegularLayer> getLayer(int kind, const std::string& text);
    virtual int getNumberOfLayers();
    virtual int getOrderOfLayer(int kind, const std::string& text);
    virtual int getNextLayerID();
    virtual void moveLayerToOrder(int kind, const std::string& text, int order);
    virtual void insertLayer(const std::shared_ptr<RegularLayer>& layer, int order);
    virtual void removeLayer(const std::shared_ptr<RegularLayer>& layer);
    // Rebuilds the draw-order table and the top, middle and bottom positions
    // from `master`'s children. A layer's `order` stays the number it was
    // given when the scene was set up.
    virtual void refreshLayers();
    // Scroll factors of the layer; y defaults to x.
    virtual void setScrollFactor(int layerID, double x, fw::Dynamic y = fw::Dynamic());
    virtual void moveToLayer(const std::shared_ptr<Actor>& actor, int kind, const std::string& text);
    virtual void bringToFront(const std::shared_ptr<Actor>& actor);
    virtual void sendToBack(const std::shared_ptr<Actor>& actor);
    virtual void bringForward(const std::shared_ptr<Actor>& actor);
    virtual void sendBackward(const std::shared_ptr<Actor>& actor);
    // Centres the view on (x, y) scene pixels, kept inside the scene; a
    // negative coordinate counts as its absolute value.
    virtual void moveCamera(double x, double y);
    // Centres the view on the actor's centre (the flags are accepted, unused).
    virtual void cameraFollow(const std::shared_ptr<Actor>& actor, bool lockX = true, bool lockY = true);
    // Scales the whole view around the root sprite; 0 or less is refused.
    virtual void setZoom(double zoom);
    // Draws the background into `colorLayer`, filling the screen.
    virtual void setColorBackground(const std::shared_ptr<Background>& bg);

    // ---- regions, terrain regions, joints -----------------------------------------
    // (EngineRegions.cpp, EngineJoints.cpp.) Box and circle operations take
    // pixels, with physics (x, y) is the top-left corner; shape-given ones
    // take physics units and a shape in physics units; `offset` moves the
    // new region so that its top-left corner lies at (x, y). IDs are handed
    // out as one more than the largest registered, from 0. With physics a
    // region or terrain region at a position, or of a shape, that the
    // physics world cannot take (a number that is not finite or is too
    // large; for a region, no area) throws a ScriptError before anything
    // is made.
    virtual std::shared_ptr<Region> createRegion(double x, double y, const std::shared_ptr<b2Shape>& shape,
                                                 bool offset = false);
    virtual std::shared_ptr<Region> createBoxRegion(double x, double y, double w, double h);
    virtual std::shared_ptr<Region> createCircularRegion(double x, double y, double r);
    // Registers the region (beside any under the same ID), giving it an ID when it has none.
    virtual void addRegion(const std::shared_ptr<Region>& region);
    // Unregisters and destroys the region first registered under the ID.
    virtual void removeRegion(int ID);
    virtual std::shared_ptr<Region> getRegion(int ID);
    virtual fw::IntMultiMap<std::shared_ptr<Region>>& getRegions() { return regions; }
    virtual int nextRegionID();
    // Whether the actor is inside the region, given as a Region or by its ID;
    // a region not registered (or anything else) is traced and answers false.
    virtual bool isInRegion(fw::Ref<Actor> actor, const fw::Dynamic& region);
    virtual std::shared_ptr<Terrain> createTerrainRegion(double x, double y, const std::shared_ptr<b2Shape>& shape,
                                                         bool offset = false, int groupID = 1);
    virtual std::shared_ptr<Terrain> createBoxTerrainRegion(double x, double y, double w, double h, int groupID = 1);
    virtual std::shared_ptr<Terrain> createCircularTerrainRegion(double x, double y, double r, int groupID = 1);
    // Registers the terrain region (replacing one under the same ID).
    virtual void addTerrainRegion(const std::shared_ptr<Terrain>& terrain);
    virtual void removeTerrainRegion(int ID);
    virtual std::shared_ptr<Terrain> getTerrainRegion(int ID);
    virtual std::map<int, std::shared_ptr<Terrain>>& getTerrainRegions() { return terrainRegions; }
    virtual int nextTerrainRegionID();

    // Joints need the physics world; without one they return null. Lengths,
    // translations and the sliding speed are pixels (per second), anchors
    // taken from bodies physics units, angles radians. jointID -1 hands out
    // a new ID; another ID registers the joint under it (replacing, not
    // destroying, a joint registered there). Null or equal bodies, or a
    // world inside its step, give null.
    // A distance joint between the bodies' centres of mass (a static body:
    // the centre of its actor's box); frequency 0 is rigid, above 0 a spring
    // of that frequency (hertz) and damping ratio.
    virtual b2Joint* createStickJoint(b2Body* one, b2Body* two, int jointID = -1, bool collide = false,
                                      double damping = 0, double frequency = 0);
    // A rigid distance joint between (x1, y1) on `one` and (x2, y2) on `two`,
    // pixels in each body's own coordinates.
    virtual b2Joint* createCustomStickJoint(b2Body* one, double x1, double y1, b2Body* two, double x2, double y2);
    // A revolute joint about `point` (pixels on `one`; null: its centre of
    // mass) to `two` (null: the ground body).
    virtual b2Joint* createHingeJoint(b2Body* one, b2Body* two = nullptr, const b2Vec2* point = nullptr,
                                      int jointID = -1, bool collide = false, bool limit = false, bool motor = false,
                                      double lower = 0, double upper = 0, double torque = 0, double speed = 0);
    // A prismatic joint sliding along `axis` (world coordinates; null or
    // zero: the x axis) to `two` (null: the ground body). Limits out of
    // order are put in order (NaN counts as 0).
    virtual b2Joint* createSlidingJoint(b2Body* one, b2Body* two = nullptr, const b2Vec2* axis = nullptr,
                                        int jointID = -1, bool collide = false, bool limit = false,
                                        bool motor = false, double lower = 0, double upper = 0, double force = 0,
                                        double speed = 0);
    // Gives the joint a new ID and registers it.
    virtual void addJoint(b2Joint* joint);
    virtual b2Joint* getJoint(int ID);
    // Unregisters the joint and destroys it (nothing for a joint the world no longer has).
    virtual void destroyJoint(b2Joint* joint);
    virtual int nextJointID();
    virtual void enableGlobalSleeping();
    virtual void disableGlobalSleeping();
    // The engine's ID of a joint, kept in its user data.
    static int getJointID(const b2Joint* joint);
    static void setJointID(b2Joint* joint, int ID);

    // ---- collisions -----------------------------------------------------------------
    // Calls the scene-wide collision listeners for one of `actor`'s records:
    // those of the (this type, other type) and (this group, other group) keys
    // with the record, and of the reversed keys with the record seen from the
    // other side. A pair of actors is dispatched once per step, whichever of
    // the two hands its record in first (EngineCollisions.cpp).
    virtual void handleCollision(const std::shared_ptr<Actor>& actor, const std::shared_ptr<Collision>& record);
    // The key of a pair of actor IDs in collisionPairs, the same in both orders.
    static uint64_t pairKey(int32_t id1, int32_t id2);

    // ---- state fingerprint (reproducibility checks) -----------------------------------
    // A 64-bit hash of the scene ID and every live actor's position, angle and
    // velocities, in creation order. Equal runs give equal hashes.
    uint64_t stateHash();

    // ---- drawing, shaders, full screen -----------------------------------------------
    // Post-processing (EngineShaders.cpp). `shaders` lists the active
    // post-processes; the first captures each frame; at most one draws to the window.
    virtual void addShader(const std::shared_ptr<PostProcess>& shader, bool addToDisplay = true);
    virtual void clearShaders();
    virtual void resetShaders();
    // Moves the HUD below the shaders (processed with the scene) or back above them.
    virtual void toggleShadersForHUD();
    // The window's real display state, full screen or not.
    virtual bool isInFullScreen();
    // Switches windowed / full screen; a true flag always ends windowed.
    virtual void toggleFullscreen(bool forceWindowed = false);
    // Escape (27) leaves full screen.
    virtual void onKeyDown(fw::Event* event);
    std::shared_ptr<fw::DisplayObject> stats; // the debug statistics overlay, or null

    // Hooks the frame loop runs after every step and once per frame; the
    // input layer and tween kit install theirs when they exist.
    static std::function<void()> inputUpdate;
    static std::function<void()> tweenFrameUpdate;
    // Counts steps run (tests and benchmarks).
    int64_t stepCount = 0;
    bool sceneMetNoted = false; // the scene's own behaviours were reported to metObserver
    // The Seen half, once a frame before drawing: actors not yet reported
    // that are visible, on the stage and inside the view.
    void noteSeen();

private:
    void construct(const std::shared_ptr<Universal>& root);
};

} // namespace brisane
