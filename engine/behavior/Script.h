#pragma once
// Script: the base of every game script. Scene scripts and scene behaviours
// derive from SceneScript, actor behaviours and actor-type scripts from
// ActorScript. A script carries what the behaviour runtime needs (its
// behaviour record, the attribute name table, property-change listeners),
// the member operations game scripts call on themselves, and, as statics,
// the scripting interface.
//
// The statics are many; they are declared here by concern and defined in
// one source file per concern (Script.cpp: the script itself and its
// statics; ScriptListeners.cpp: listener registration; later files add the
// rest of the interface, each with a declareXxx section of the by-name table
// that Script::staticClassInfo runs).
//
// ---- Writing a game script ----------------------------------------------------
//
// Header: the class, its attributes as members with their defaults, init.
//
//   class Design_17_17_Jumping : public brisane::ActorScript {
//       SCRIPT_CLASS(Design_17_17_Jumping, brisane::ActorScript)
//   public:
//       bool _KeyReleased = false;
//       std::string _JumpKey;
//       double _MaxJumpTime = 0.075;
//       std::shared_ptr<brisane::Sound> _JumpSound;
//       double _JumpForce = 35;
//
//       void init() override;
//       double _customBlock_Force() { return _JumpForce; }
//   };
//
// Source: one line per attribute (display name, field), then the custom
// events and blocks that other scripts reach by name.
//
//   void Design_17_17_Jumping::init()
//   {
//       addWhenUpdatedListener(nullptr, [this](double elapsed) {
//           if (isTransitioning()) return;
//           if (valueIsTrue(actor_value::OnGround) && isKeyDown(_JumpKey)) {
//               playSound(_JumpSound);
//               actor->setYVelocity(-_JumpForce);
//               set(_KeyReleased, false);            // writes and announces "_KeyReleased"
//               runLater(75, [this] { actor->setActorValue("Is Jumping?", true); }, actor);
//           }
//           const auto category = say<std::string>("Animation Manager", "_customBlock_GetCat");
//       });
//   }
//
//   const fw::ClassInfo& Design_17_17_Jumping::staticClassInfo()
//   {
//       static const fw::ClassInfo info = declare<Self>("scripts.Design_17_17_Jumping")
//           .attribute("Key Released?", BR_MEMBER(_KeyReleased))
//           .attribute("Jump Key", BR_MEMBER(_JumpKey))
//           .attribute("Max Jump Time", BR_MEMBER(_MaxJumpTime))
//           .attribute("Jump Sound", BR_MEMBER(_JumpSound))
//           .attribute("Jump Force", BR_MEMBER(_JumpForce))
//           .method(BR_MEMBER(_customBlock_Force))
//           .build();
//       return info;
//   }
//
// and the class is registered once, by name, in the game's registration list.
//
// The rules behind it:
// - Scene scripts and scene behaviours derive from SceneScript instead.
// - Attribute field types by attribute type: int -> int; float, number ->
//   double; bool, boolean -> bool; color -> int (0xAARRGGBB); control, text,
//   effect, animation, game-attribute -> std::string; sound, actortype, font,
//   scene -> std::shared_ptr<Sound / ActorType / Font / Scene>; actor ->
//   std::shared_ptr<Actor>; actorgroup -> std::shared_ptr<Group>; region ->
//   std::shared_ptr<Region>; list -> fw::ArrayPtr; map -> fw::StringMapPtr;
//   joint -> fw::Dynamic. The member's initialiser is the default. The
//   "Actor" attribute of an actor script is its `actor`, entered for you.
// - Fields that are not attributes but are read or written by name:
//   .field(BR_MEMBER(x)). Attributes and fields the data sets must be
//   declared; the behaviour-list check of the tests fails otherwise.
// - Changing an attribute: set(field, value) writes it and announces it with
//   the field's own name, as every change is announced unless a Part says
//   otherwise.
// - Listeners: registrations take the listener's real parameters (see the
//   listener kinds below; trailing ones may be left off) and do nothing while
//   the behaviour is disabled; wrap one in unguarded(...) to run it always.
//   A lambda may capture `this`: the registration keeps the script alive.
// - Timed tasks (runLater, runPeriodically) and save or load completions
//   are not guarded; their closures may leave the task parameter off.
// - Messages to other behaviours: say(behaviour, message, args...) to this
//   actor's, sayTo(actor, ...) to another's; say<double>(...) converts the
//   answer strictly ("Invalid Cast" for none), say(...) gives it as it came.
// - Actor values: valueIsTrue(name) (only true or "true" count). The actor
//   values and behaviour names several scripts share are spelt once, in
//   game/behaviours/SharedNames.h (actor_value::OnGround and so on).
// - Engine operations that take an actor accept the script's `actor` as it is.

#include <box2d/b2_math.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/BlendMode.h"
#include "framework/display/Matrix.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/Ref.h"
#include "framework/rt/Reflect.h"
#include "engine/behavior/Listener.h"

class b2Fixture;
class b2Joint;
class b2PolygonShape;

namespace fw {
class BitmapData;
}

namespace brisane {

class Actor;
class ActorScript;
class Behavior;
class Collision;
class Engine;
class Group;
class Region;
class Terrain;
class Transition;
class ActorType;
class Scene;
class Sound;
class TimedTask;
class RegularLayer;
class BitmapWrapper;
class Font;
class TileLayer;
class Tile;
class CollisionPoint;
class G;

// The listener kinds, by the arguments their lists are called with (the
// list itself always last; a listener may leave off trailing parameters).
using UpdateListener = Listener<double, fw::ArrayPtr>;                                   // elapsed ms
using DrawingListener = Listener<std::shared_ptr<G>, double, double, fw::ArrayPtr>;      // context, x, y
using CollisionListener = Listener<std::shared_ptr<Collision>, fw::ArrayPtr>;            // the record
using ActorListener = Listener<std::shared_ptr<Actor>, fw::ArrayPtr>;                    // the actor
using ListListener = Listener<fw::ArrayPtr>;                                             // nothing but the list
using KeyStateListener = Listener<bool, bool, fw::ArrayPtr>;                             // pressed, released
using PositionListener = Listener<bool, bool, bool, bool, fw::ArrayPtr>; // entered/exited screen, entered/exited scene
using TypeGroupPositionListener = Listener<std::shared_ptr<Actor>, bool, bool, bool, bool, fw::ArrayPtr>;
using MouseOverListener = Listener<int, fw::ArrayPtr>;                                   // mouse state
using FlagListener = Listener<bool, fw::ArrayPtr>;                                       // paused; focus lost
using EventListener = Listener<fw::Dynamic, fw::ArrayPtr>;                               // the input event
using GamepadListener = Listener<std::string, fw::ArrayPtr>;                             // "device, button"
using PropertyListener = Listener<fw::Dynamic, fw::ArrayPtr>;                            // the new value
using TextListener = Listener<std::string>;                                              // native event text
// Timed tasks and completions: never guarded.
using TaskAction = Listener<std::shared_ptr<TimedTask>>;

class Script : public fw::Object {
    FW_CLASS_INFO
public:
    Script();
    ~Script() override;

    // ---- fields (declaration order) -------------------------------------------
    Behavior* wrapper = nullptr; // the behaviour that created the script; not owned
    fw::StringMapPtr propertyChangeListeners; // property name -> list of listeners
    fw::ObjectMapPtr equalityPairs; // listener (identity) -> [list, list] of a two-name registration
    bool checkProperties = false;   // set by the first property-change registration
    fw::StringMapPtr nameMap;       // attribute display name -> field name
    bool scriptInit = false;        // init has run to its end

    // ---- member operations ------------------------------------------------------
    // The field name for an attribute's display name; any other name as it is.
    virtual std::string toInternalName(const std::string& name);
    // Receives the messages the script has no method for (and those whose
    // method failed); does nothing here.
    virtual void forwardMessage(const std::string& message);
    // Forgets every property-change listener.
    virtual void clearListeners();
    // The group of the shape of `actor` that took part in `collision`, for
    // collision handlers.
    virtual std::shared_ptr<Group> internalGetGroup(fw::Ref<Actor> actor, b2Fixture* shape,
                                                    const std::shared_ptr<Collision>& collision);
    // Game scripts register their listeners here; run once by the runtime.
    virtual void init();

    // Listener registration (ScriptListeners.cpp). An operation that takes an
    // actor or region traces "Error in <class>: Cannot add listener function
    // to null actor." (or region) for a null one and registers nothing; a
    // null function is refused with a trace likewise. In an actor script every
    // registration but the three native ones is also recorded with the
    // script's actor, which removes the listeners again when it goes.
    virtual void addMobileKeyboardListener(int type, TextListener fn);
    virtual void addMobileAdListener(int type, Listener<> fn);
    virtual void addGameCenterListener(int type, TextListener fn);
    virtual void addWhenCreatedListener(fw::Ref<Actor> actor, ListListener fn);
    virtual void addWhenKilledListener(fw::Ref<Actor> actor, ListListener fn);
    // A null actor means the script's own actor, or the engine in a scene script.
    virtual void addWhenUpdatedListener(fw::Ref<Actor> actor, UpdateListener fn);
    virtual void addWhenDrawingListener(fw::Ref<Actor> actor, DrawingListener fn);
    virtual void addActorEntersRegionListener(fw::Ref<Actor> region, ActorListener fn);
    virtual void addActorExitsRegionListener(fw::Ref<Actor> region, ActorListener fn);
    virtual void addActorPositionListener(fw::Ref<Actor> actor, PositionListener fn);
    virtual void addActorTypeGroupPositionListener(int typeOrGroupID, TypeGroupPositionListener fn);
    virtual void addSwipeListener(ListListener fn);
    // Multi-touch is not reported: these three accept their listener and do nothing.
    virtual void addMultiTouchStartListener(EventListener fn);
    virtual void addMultiTouchMoveListener(EventListener fn);
    virtual void addMultiTouchEndListener(EventListener fn);
    virtual void addKeyStateListener(const std::string& control, KeyStateListener fn);
    virtual void addAnyKeyPressedListener(EventListener fn);
    virtual void addAnyKeyReleasedListener(EventListener fn);
    virtual void addAnyGamepadPressedListener(GamepadListener fn);
    virtual void addAnyGamepadReleasedListener(GamepadListener fn);
    virtual void addMousePressedListener(ListListener fn);
    virtual void addMouseReleasedListener(ListListener fn);
    virtual void addMouseMovedListener(ListListener fn);
    virtual void addMouseDraggedListener(ListListener fn);
    virtual void addMouseOverActorListener(fw::Ref<Actor> actor, MouseOverListener fn);
    // Listens to changes of one property, or of two (a second name that is
    // not null): a listener that removes itself from one list then leaves the
    // other too. Listeners are called with (value, list).
    virtual void addPropertyChangeListener(const std::string& propertyKey, const fw::Dynamic& propertyKey2,
                                           PropertyListener fn);
    // Calls the listeners of a property; a listener may remove itself.
    virtual void propertyChanged(const std::string& propertyKey, const fw::Dynamic& value);
    virtual void addCollisionListener(fw::Ref<Actor> actor, CollisionListener fn);
    virtual void addSceneCollisionListener(int firstID, int secondID, CollisionListener fn);
    // Keyed by the actor type or group object itself.
    virtual void addWhenTypeGroupCreatedListener(const fw::ObjectPtr& typeOrGroup, ActorListener fn);
    virtual void addWhenTypeGroupKilledListener(const fw::ObjectPtr& typeOrGroup, ActorListener fn);
    virtual void addSoundListener(const fw::ObjectPtr& sound, ListListener fn);
    virtual void addFocusChangeListener(FlagListener fn);
    virtual void addPauseListener(FlagListener fn);

    // Disables this script's behaviour (in the scene's behaviours here; an
    // actor script disables it on its actor).
    virtual void disableThisBehavior();
    // Tweens this script's numeric field `name` to `target` over `duration`
    // seconds (null easing: linear), taking over running tweens of the field.
    virtual void tweenNumber(const std::string& name, double target, double duration = 1,
                             const fw::Dynamic& easing = {});

    // ---- for the behaviour runtime --------------------------------------------------
    // Runs init; marks the script initialised when init returns. A text error
    // is traced as "Error in when created for behavior: <behaviorName>" and
    // the error text, and leaves the script uninitialised.
    void runInit(const std::string& behaviorName);

private:
    // Takes a listener that left `current` out of the other list of its
    // two-name registration, and forgets the pair.
    void forgetPair(const fw::Dynamic& listener, const fw::Array* current);

public:

    // ---- for game classes ---------------------------------------------------------
    // False while the script's behaviour (its wrapper) is disabled; true
    // when enabled or when the script has no behaviour.
    bool wrapperEnabled() const;
    // Wraps a callable so that it does nothing (and returns a default value)
    // while the behaviour is disabled. Registrations do this by themselves;
    // use it for functions handed elsewhere.
    template <class F> auto guard(F&& f) { return guardImpl(std::function(std::forward<F>(f))); }

    // Writes one of this script's declared fields and announces the change
    // (propertyChanged with the field's own name and the new value):
    //     set(_CanJump, true);
    // A member that is not a declared field of the class is a programming
    // error (std::logic_error).
    template <class T, class V> void set(T& field, V&& value)
    {
        field = std::forward<V>(value);
        propertyChanged(declaredName(&field), fw::Conv<T>::to(field));
    }
    // The declared name of one of this script's fields, given the field.
    const std::string& declaredName(const void* field) const;

    // A message to the named behaviour of an actor (its say), the arguments
    // given as they are. say<R> converts the answer strictly: a number or
    // boolean answer of another kind, or none, throws "Invalid Cast"; a text
    // answer that is missing gives "". Without R the answer is as it came.
    template <class R = fw::Dynamic, class... Args>
    static R sayTo(fw::Ref<Actor> actor, const std::string& behaviorName, const std::string& message,
                   Args&&... args)
    {
        return strictAnswer<R>(sayToActor(actor, behaviorName, message,
                                          fw::newArray({fw::Dynamic(std::forward<Args>(args))...})));
    }
    // An actor value counts as true when it is the boolean true or the text
    // "true"; absent values, false, 1 and any other text do not.
    static bool valueIsTrue(fw::Ref<Actor> actor, const std::string& actorValueName);
    // The function value a registration stores: a function value as it is; a
    // callable made into one by fw::Callable gets hold of this script, so
    // the script lives as long as the function is kept anywhere.
    fw::Dynamic closure(fw::Callable fn);

    // ---- statics: shared by all scripts -------------------------------------------
    static Engine* engine; // set by the engine's constructor
    // Layer positions for actor creation and the number of sound channels;
    // scripts may write them by name.
    static int FRONT;    // 0: the top layer
    static int MIDDLE;   // 1: the middle layer
    static int BACK;     // 2: the bottom layer
    static int CHANNELS; // 32
    static std::shared_ptr<Actor> lastCreatedActor;
    static b2Joint* lastCreatedJoint;
    static std::shared_ptr<Region> lastCreatedRegion;
    static std::shared_ptr<Terrain> lastCreatedTerrainRegion;
    static double mpx, mpy; // mouse position at the last press
    static double mrx, mry; // mouse position at the last release
    static b2Vec2 dummyVec;
    static fw::ArrayPtr drawData;
    static fw::Matrix ma;
    static fw::Rect dummyRect;
    static fw::Point dummyPoint;
    static const std::string BASE_64_ENCODINGS;
    static const std::string BASE_64_PADDING;

    // Puts every static back to its initial value (tests).
    static void resetStatics();

    // ---- transitions (ScriptTransitions.cpp) ---------------------------------------
    // New transitions, not started, for switchScene: the "Out" kinds leave a
    // scene, the "In" kinds enter one. Durations in seconds; an omitted or
    // null colour is opaque black.
    static std::shared_ptr<Transition> createFadeOut(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createFadeIn(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createCrossfadeTransition(double duration);
    static std::shared_ptr<Transition> createCircleOut(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createCircleIn(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createRectangleOut(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createRectangleIn(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createBlindsOut(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createBlindsIn(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createBubblesOut(double duration, const fw::Dynamic& color = {});
    static std::shared_ptr<Transition> createBubblesIn(double duration, const fw::Dynamic& color = {});
    // The second argument is accepted and not used.
    static std::shared_ptr<Transition> createPixelizeOut(double duration, const fw::Dynamic& unused = {});
    static std::shared_ptr<Transition> createPixelizeIn(double duration, const fw::Dynamic& unused = {});
    static std::shared_ptr<Transition> createSlideTransition(double duration, const std::string& direction);
    static std::shared_ptr<Transition> createSlideUpTransition(double duration);
    static std::shared_ptr<Transition> createSlideDownTransition(double duration);
    static std::shared_ptr<Transition> createSlideLeftTransition(double duration);
    static std::shared_ptr<Transition> createSlideRightTransition(double duration);
    // ---- end of transitions ------------------------------------------------------------

    // ==== scripting interface, first half (ScriptValues.cpp, ScriptActors.cpp, ==========
    // ==== ScriptSound.cpp, ScriptGame.cpp) ================================================
    // Every operation is also reachable by name (Registry::callStatic) with
    // the lenient conversions: numbers and integers from null are 0, texts
    // through their text form, objects by checked cast; an omitted or null
    // optional argument takes its default. An operation that needs the engine,
    // the current scene, or an object it is given (layer, scene behaviours)
    // and finds none throws ScriptError("Null Object Reference").

    // The engine, or ScriptError("Null Object Reference") without one.
    static Engine& theEngine();

    // ---- values and comparisons (ScriptValues.cpp) ------------------------------------
    // Both the same value (or both null), else equal by the run time's rule:
    // numbers by value (2 == 2.0), texts by content, the rest by identity.
    static bool sameAs(const fw::Dynamic& one, const fw::Dynamic& two);
    static bool sameAsAny(const fw::Dynamic& value, const fw::Dynamic& one, const fw::Dynamic& two);
    // true for the boolean true and for any value whose text is exactly "true".
    static bool asBoolean(const fw::Dynamic& value);
    // Byte order of the texts (null before every text): direction below 0
    // asks "one strictly before two", 0 or above "one strictly after two".
    static bool strCompare(const fw::Dynamic& one, const fw::Dynamic& two, int direction);
    static bool strCompareBefore(const fw::Dynamic& one, const fw::Dynamic& two);
    static bool strCompareAfter(const fw::Dynamic& one, const fw::Dynamic& two);
    // Null 0, numbers as they are, booleans 1 or 0; anything else is read as
    // the leading number of its text (strtod), NaN when there is none.
    static double asNumber(const fw::Dynamic& value);
    // false for null and the empty text, true for everything else.
    static bool hasValue(const fw::Dynamic& value);
    // A boolean, integer or float.
    static bool isPrimitive(const fw::Dynamic& value);
    // false, 0 or "" for a boolean, number or text; null for the rest.
    static fw::Dynamic getDefaultValue(const fw::Dynamic& value);

    // ---- scene behaviours (ScriptValues.cpp) -------------------------------------------
    static bool sceneHasBehavior(const std::string& behaviorName);
    static void enableBehaviorForScene(const std::string& behaviorName);
    static void disableBehaviorForScene(const std::string& behaviorName);
    static bool isBehaviorEnabledForScene(const std::string& behaviorName);
    static fw::Dynamic getValueForScene(const std::string& behaviorName, const std::string& attributeName);
    static void setValueForScene(const std::string& behaviorName, const std::string& attributeName,
                                 const fw::Dynamic& value);
    // The message to every enabled scene behaviour; the last result.
    static fw::Dynamic shoutToScene(const std::string& message, const fw::ArrayPtr& args = nullptr);
    // The message to one scene behaviour.
    static fw::Dynamic sayToScene(const std::string& behaviorName, const std::string& message,
                                  const fw::ArrayPtr& args = nullptr);

    // ---- timing (ScriptValues.cpp) -----------------------------------------------------
    // A task calling `action` with itself after `delay` ms (truncated to whole
    // ms), once or every `interval` ms, added to the engine's tasks. Bound to
    // `actor` when given: it ends with the actor and waits while it is paused.
    // The action may leave the task parameter off: runLater(75, [this] {...}, actor).
    // Tasks run whether or not the behaviour is enabled. A task that resumes
    // the game is marked whilePaused on the result (TimedTask.h).
    static std::shared_ptr<TimedTask> runLater(double delay, TaskAction action, fw::Ref<Actor> actor = nullptr);
    static std::shared_ptr<TimedTask> runPeriodically(double interval, TaskAction action,
                                                      fw::Ref<Actor> actor = nullptr);
    static int getStepSize();

    // ---- scenes (ScriptValues.cpp) -----------------------------------------------------
    static std::shared_ptr<Scene> getScene();
    static int getCurrentScene();
    static std::string getCurrentSceneName();
    // The ID of the game's first scene (in ID order) of exactly that name; 0 when none.
    static int getIDForScene(const std::string& sceneName);
    static int getSceneWidth();
    static int getSceneHeight();
    static int getTileWidth();
    static int getTileHeight();
    // Ignored by the engine while a transition runs.
    static void switchScene(int sceneID, std::shared_ptr<Transition> leave = nullptr,
                            std::shared_ptr<Transition> enter = nullptr);
    static void reloadCurrentScene(std::shared_ptr<Transition> leave = nullptr,
                                   std::shared_ptr<Transition> enter = nullptr);

    // ---- actors, actor types and groups (ScriptActors.cpp) -----------------------------
    // The created actor is kept in lastCreatedActor (null when the type is null).
    static std::shared_ptr<Actor> createActor(const std::shared_ptr<ActorType>& type, double x, double y,
                                              int layerConst);
    static std::shared_ptr<Actor> createRecycledActor(const std::shared_ptr<ActorType>& type, double x, double y,
                                                      int layerConst);
    // The layer found as getLayer finds it; a missing layer throws.
    static std::shared_ptr<Actor> createRecycledActorOnLayer(const std::shared_ptr<ActorType>& type, double x,
                                                             double y, int layerSelector,
                                                             const std::string& layerValue);
    static std::shared_ptr<Actor> getLastCreatedActor();
    static void recycleActor(fw::Ref<Actor> actor);
    // Made when the next scene has loaded; lastCreatedActor is left as it is.
    static void createActorInNextScene(const std::shared_ptr<ActorType>& type, double x, double y, int layerConst);
    // The actor type of that resource ID, or null.
    static std::shared_ptr<ActorType> getActorType(int ID);
    static std::shared_ptr<ActorType> getActorTypeByName(const std::string& name);
    static std::vector<std::shared_ptr<ActorType>> getAllActorTypes();
    // The engine's own list (Engine::getActorsOfType).
    static std::shared_ptr<std::vector<std::shared_ptr<Actor>>> getActorsOfType(const std::shared_ptr<ActorType>& type);
    static std::shared_ptr<Actor> getActor(int ID);
    static std::shared_ptr<Group> getActorGroup(int ID);
    // The group of that name, else the actors' group, never null while it exists.
    static std::shared_ptr<Group> getGroupByName(const std::string& name);

    // ---- regions (ScriptRegions.cpp) ------------------------------------------------------
    // Pixels; the new region is kept in lastCreatedRegion.
    static std::shared_ptr<Region> createBoxRegion(double x, double y, double w, double h);
    static std::shared_ptr<Region> createCircularRegion(double x, double y, double r);
    static std::shared_ptr<Region> getLastCreatedRegion();
    static std::shared_ptr<Region> getRegion(int ID);
    static void removeRegion(int ID);
    // Every registered region, in the registry's order (a new array).
    static std::vector<std::shared_ptr<Region>> getAllRegions();
    // The region as a Region or by its ID; one that is null or not
    // registered is traced and answers false.
    static bool isInRegion(fw::Ref<Actor> actor, const fw::Dynamic& region);
    // The actors inside, in the order they entered; null for one no longer alive.
    static fw::ArrayPtr getActorsInRegion(const std::shared_ptr<Region>& region);

    // ---- physics (ScriptActors.cpp) ------------------------------------------------------
    // The world's gravity, or the engine's without a world (physics units).
    static void setGravity(double x, double y);
    // Without a world, dummyVec filled with the engine's gravity.
    static b2Vec2 getGravity();
    static void enableContinuousCollisions();
    static double toPhysicalUnits(double value);
    static double toPixelUnits(double value);
    // With physics, continuous collision on and the actor's body a bullet;
    // without, a simple-physics actor's continuousCollision flag.
    static void makeActorNotPassThroughTerrain(fw::Ref<Actor> actor);

    // ---- layers (ScriptActors.cpp) ------------------------------------------------------
    // A layer is named by a selector and a value: selector 0, its ID as
    // text; any other selector, its name. The operations that change a layer
    // or read its opacity require it: a missing one throws.
    static std::shared_ptr<RegularLayer> getLayer(int selector, const std::string& value);
    static void showTileLayer(int selector, const std::string& value);
    static void hideTileLayer(int selector, const std::string& value);
    // The layer's alpha as a percentage.
    static double getTileLayerOpacity(int selector, const std::string& value);
    // Tweens the layer's alpha to `alpha` (0 to 1) over `duration` seconds
    // (null easing: linear), taking over a running fade of the layer.
    static void fadeTileLayerTo(int selector, const std::string& value, double alpha, double duration,
                                const fw::Dynamic& easing = {});
    // The tiles of a scene layer drawn with the mode from now on (nothing
    // for a background layer or none).
    static void setBlendModeForLayer(int selector, const std::string& value, fw::BlendMode mode);
    // Points the drawing context at the overlays of a scene layer (nothing
    // for a background layer or none), of the actor's layer, or of the scene.
    static void setDrawingLayer(int selector, const std::string& value);
    static void setDrawingLayerToActorLayer(fw::Ref<Actor> actor);
    static void setDrawingLayerToSceneLayer();
    static void transitionToLayer(const std::shared_ptr<RegularLayer>& layer);
    static int getTopLayer();
    static int getBottomLayer();
    static int getMiddleLayer();

    // ---- camera and screen shake (ScriptActors.cpp) ------------------------------------
    static std::shared_ptr<Actor> getCamera();
    // Scene coordinates of the screen's left and top edges, and of its centre.
    static double getScreenX();
    static double getScreenY();
    static double getScreenXCenter();
    static double getScreenYCenter();
    // Intensity as a share of the screen; duration in seconds.
    static void startShakingScreen(double intensity = 0.05, double duration = 0.5);
    static void stopShakingScreen();

    // ---- sound (ScriptSound.cpp) -----------------------------------------------------------
    // Channels are 0 to CHANNELS - 1; a number outside that is refused with
    // a trace (the two queries answer 0).
    static std::shared_ptr<Sound> getSound(int ID);
    static std::shared_ptr<Sound> getSoundByName(const std::string& name);
    // Milliseconds; 0 for null or a sound that is not loaded.
    static double getSoundLength(const std::shared_ptr<Sound>& sound);
    // On the first free channel; a trace when none is free, nothing for null.
    static void playSound(const std::shared_ptr<Sound>& sound);
    static void loopSound(const std::shared_ptr<Sound>& sound);
    static void playSoundOnChannel(const std::shared_ptr<Sound>& sound, int channel);
    static void loopSoundOnChannel(const std::shared_ptr<Sound>& sound, int channel);
    static void stopSoundOnChannel(int channel);
    // Keeps the position and the channel; resume plays on from there.
    static void pauseSoundOnChannel(int channel);
    static void resumeSoundOnChannel(int channel);
    static void stopAllSounds();
    // No effect.
    static void mute();
    static void unmute();
    // The channel's own volume; what is heard is it times the master volume.
    static void setVolumeForChannel(double volume, int channel);
    // The master volume, applied to every channel at once.
    static void setVolumeForAllSounds(double volume);
    // Fades in seconds; the channel stays busy after a fade out.
    static void fadeInSoundOnChannel(int channel, double time);
    static void fadeOutSoundOnChannel(int channel, double time);
    static void fadeInForAllSounds(double time);
    static void fadeOutForAllSounds(double time);
    // Milliseconds; 0 outside 0 to 31 or when nothing plays or is loaded.
    static double getPositionForChannel(int channel);
    static double getSoundLengthForChannel(int channel);

    // ---- game attributes, saving and loading (ScriptGame.cpp) ---------------------------
    // onComplete, when given, is called with true on success, false on failure.
    static void setGameAttribute(const std::string& name, const fw::Dynamic& value);
    static fw::Dynamic getGameAttribute(const std::string& name);
    // Writes every game attribute into the save `fileName` (fields the save
    // holds and the attributes do not are kept).
    static void saveGame(const std::string& fileName, fw::Callable onComplete = {});
    // Copies every value of the save into the game attributes. No save yet:
    // nothing changes, success. A save that cannot be read or decoded, or a
    // refused name: nothing changes, failure.
    static void loadGame(const std::string& fileName, fw::Callable onComplete = {});
    static void saveData(const std::string& fileName, const std::string& key, const fw::Dynamic& value,
                         fw::Callable onComplete = {});
    // The saved value, or null; onComplete as loadGame reports.
    static fw::Dynamic loadData(const std::string& fileName, const std::string& key, fw::Callable onComplete = {});
    // The save holds a non-null value under the key.
    static bool checkData(const std::string& fileName, const std::string& key);
    // Asks for an atlas to be loaded or unloaded at the next scene switch
    // (an unload wins over a load of the same atlas).
    static void loadAtlas(int ID);
    static void unloadAtlas(int ID);
    static bool atlasIsLoaded(int ID);
    // ==== end of the scripting interface, first half ========================================

    // ==== scripting interface, second half (ScriptInput.cpp, ScriptImages.cpp, ===========
    // ==== ScriptTiles.cpp, ScriptServices.cpp) ============================================
    // Reachable by name like the first half.

    // ---- input, pause, screen, time and random (ScriptInput.cpp) -------------------------
    // A control without a binding is never down, pressed or released.
    static bool isKeyDown(const std::string& control);
    static bool isKeyPressed(const std::string& control);
    static bool isKeyReleased(const std::string& control);
    static bool isShiftDown();
    static bool isCtrlDown();
    static void simulateKeyPress(const std::string& control);
    static void simulateKeyRelease(const std::string& control);
    // One byte for codes 32 to 126 and 160 to 255; "" for null and the
    // control codes (below 32, 127 to 159); null above 255.
    static fw::Dynamic charFromCharCode(const fw::Dynamic& code);
    static bool isMouseDown();
    static bool isMousePressed();
    static bool isMouseReleased();
    // The mouse on the screen in game pixels, and in scene coordinates.
    static double getMouseX();
    static double getMouseY();
    static double getMouseWorldX();
    static double getMouseWorldY();
    // Where the mouse was last pressed and released (scene pixels); 0 before.
    static double getMousePressedX();
    static double getMousePressedY();
    static double getMouseReleasedX();
    static double getMouseReleasedY();
    static void showCursor();
    static void hideCursor();
    // The engine's pause logic; pauseAll and unpauseAll only set its flag.
    static void pause();
    static void unpause();
    static void pauseAll();
    static void unpauseAll();
    static bool isTransitioning();
    // Switches between full screen and window.
    static void toggleFullScreen();
    static int getScreenWidth();
    static int getScreenHeight();
    static double getStageWidth();
    static double getStageHeight();
    // How far beyond the screen actors stay active, truncated to whole pixels.
    static void setOffscreenTolerance(double top, double left, double bottom, double right);
    static void setTimeScale(double scale);
    // The font resource of that ID, or null.
    static std::shared_ptr<Font> getFont(int ID);
    static void exitGame();
    // No effect.
    static void abortTween(const fw::Dynamic& tween);
    // Uniform in [0, 1) (Engine::random).
    static double randomFloat();
    // Between the two bounds, given in either order.
    static double randomFloatBetween(double a, double b);
    // Every whole number from the smaller to the larger bound (each
    // truncated toward zero) equally likely.
    static int randomInt(double a, double b);

    // ---- images (ScriptImages.cpp) --------------------------------------------------------
    // Image data is a picture in memory; an image instance is a BitmapWrapper
    // showing one. Positions and sizes are game units, multiplied by
    // Engine::SCALE (truncated) into pixels. Editing calls do nothing for a
    // null picture; calls whose actor, layer, image instance or function must
    // be given throw ScriptError("Null Object Reference") without one.
    static std::shared_ptr<fw::BitmapData> captureScreenshot();
    // A copy of the actor's current frame.
    static std::shared_ptr<fw::BitmapData> getImageForActor(fw::Ref<Actor> actor);
    // "assets/data/" + fileName, read past the asset cache; null (traced) when unreadable.
    static std::shared_ptr<fw::BitmapData> getExternalImage(const std::string& fileName);
    // Fetches an http or https address in the background; onComplete gets
    // the picture. A failed fetch or content that is no picture is traced
    // and onComplete is not called.
    static void loadImageFromURL(const std::string& url, fw::Callable onComplete);
    // A new picture of the rectangle; 1 x 1 for a missing image, a
    // rectangle starting outside it or without area.
    static std::shared_ptr<fw::BitmapData> getSubImage(const std::shared_ptr<fw::BitmapData>& img, double x,
                                                       double y, double w, double h);
    static std::shared_ptr<fw::BitmapData> resizeImage(const std::shared_ptr<fw::BitmapData>& img,
                                                       double xScale = 1, double yScale = 1, bool smoothing = true);
    // "width,height,Base64 of the ARGB bytes" and back; imageFromText gives
    // null (traced) unless the size is sane and the bytes are exactly those
    // of width x height pixels.
    static std::shared_ptr<fw::BitmapData> imageFromText(const std::string& text);
    static std::string imageToText(const std::shared_ptr<fw::BitmapData>& img);
    // pos 2 puts the image behind the actor's own picture, else on top.
    static void attachImageToActor(const std::shared_ptr<BitmapWrapper>& img, fw::Ref<Actor> actor, double x,
                                   double y, int pos = 1);
    static void attachImageToHUD(const std::shared_ptr<BitmapWrapper>& img, double x, double y);
    static void attachImageToLayer(const std::shared_ptr<BitmapWrapper>& img, int selector, const std::string& value,
                                   double x, double y, int pos = 1);
    static void removeImage(const std::shared_ptr<BitmapWrapper>& img);
    // The image's place among its parent's children; -1 when not attached.
    static int getOrderForImage(const std::shared_ptr<BitmapWrapper>& img);
    static void setOrderForImage(const std::shared_ptr<BitmapWrapper>& img, int order);
    static void bringImageBack(const std::shared_ptr<BitmapWrapper>& img);
    static void bringImageForward(const std::shared_ptr<BitmapWrapper>& img);
    static void bringImageToBack(const std::shared_ptr<BitmapWrapper>& img);
    static void bringImagetoFront(const std::shared_ptr<BitmapWrapper>& img);
    static void setXForImage(const std::shared_ptr<BitmapWrapper>& img, double x);
    static void setYForImage(const std::shared_ptr<BitmapWrapper>& img, double y);
    // The pivot in the image's own pixels.
    static void setOriginForImage(const std::shared_ptr<BitmapWrapper>& img, double x, double y);
    // Display filters are not applied to image instances: these three accept
    // their arguments and change nothing.
    static void clearFiltersForImage(const std::shared_ptr<BitmapWrapper>& img);
    static void setFilterForImage(const std::shared_ptr<BitmapWrapper>& img, const fw::Dynamic& filter);
    static void filterImage(const std::shared_ptr<BitmapWrapper>& img, const fw::Dynamic& filter);
    // Tweens of an image instance: durations in seconds, null easing linear;
    // a new tween takes over the same properties of a running one.
    static void fadeImageTo(const std::shared_ptr<BitmapWrapper>& img, double value, double duration = 1,
                            const fw::Dynamic& easing = {});
    static void growImageTo(const std::shared_ptr<BitmapWrapper>& img, double scaleX = 1, double scaleY = 1,
                            double duration = 1, const fw::Dynamic& easing = {});
    static void spinImageTo(const std::shared_ptr<BitmapWrapper>& img, double angle, double duration = 1,
                            const fw::Dynamic& easing = {});
    static void spinImageBy(const std::shared_ptr<BitmapWrapper>& img, double angle, double duration = 1,
                            const fw::Dynamic& easing = {});
    static void moveImageTo(const std::shared_ptr<BitmapWrapper>& img, double x, double y, double duration = 1,
                            const fw::Dynamic& easing = {});
    static void moveImageBy(const std::shared_ptr<BitmapWrapper>& img, double dx, double dy, double duration = 1,
                            const fw::Dynamic& easing = {});
    static void clearImage(const std::shared_ptr<fw::BitmapData>& img);
    static void clearImagePartially(const std::shared_ptr<fw::BitmapData>& img, double x, double y, double w,
                                    double h);
    // The colour made opaque.
    static void fillImage(const std::shared_ptr<fw::BitmapData>& img, int color);
    // The 24-bit colour there; 0 for null.
    static int imageGetPixel(const std::shared_ptr<fw::BitmapData>& img, double x, double y);
    // Sets the colour (keeping alpha) of every pixel of the game pixel (x, y).
    static void imageSetPixel(const std::shared_ptr<fw::BitmapData>& img, double x, double y, int color);
    // Opaque pixels of exactly the old colour become the new colour.
    static void imageSwapColor(const std::shared_ptr<fw::BitmapData>& img, int oldColor, int newColor);
    static void flipImageHorizontal(const std::shared_ptr<fw::BitmapData>& img);
    static void flipImageVertical(const std::shared_ptr<fw::BitmapData>& img);
    static void drawImageOnImage(const std::shared_ptr<fw::BitmapData>& source,
                                 const std::shared_ptr<fw::BitmapData>& destination, double x, double y,
                                 fw::BlendMode blendMode = fw::BlendMode::NORMAL);
    static void drawTextOnImage(const std::shared_ptr<fw::BitmapData>& img, const std::string& text, double x,
                                double y, const std::shared_ptr<Font>& font);
    // Erases the destination where the mask is opaque, in proportion to its alpha.
    static void clearImageUsingMask(const std::shared_ptr<fw::BitmapData>& destination,
                                    const std::shared_ptr<fw::BitmapData>& mask, double x, double y);
    // The mask's alpha becomes the destination's alpha.
    static void retainImageUsingMask(const std::shared_ptr<fw::BitmapData>& destination,
                                     const std::shared_ptr<fw::BitmapData>& mask, double x, double y);

    // ---- tiles and backgrounds (ScriptTiles.cpp) -------------------------------------------
    // Layers are named as for getLayer; a reference that finds no layer of
    // the needed kind makes these calls do nothing (or answer null, -1, ""
    // or false). Rows and columns are truncated toward zero.
    static std::shared_ptr<TileLayer> getTileLayerAt(int selector, const std::string& value);
    static int getTilesetIDByName(const std::string& name);
    static std::shared_ptr<Tile> getTileAt(double row, double col, int selector, const std::string& value);
    static bool tileExistsAt(double row, double col, int selector, const std::string& value);
    static int getTileIDAt(double row, double col, int selector, const std::string& value);
    static int getTileColIDAt(double row, double col, int selector, const std::string& value);
    static std::string getTileDataAt(double row, double col, int selector, const std::string& value);
    static int getTilesetIDAt(double row, double col, int selector, const std::string& value);
    // Selector 0 with a negative value asks every interactive layer.
    static bool tileCollisionAt(double row, double col, int selector, const std::string& value);
    // Axis 0: the column of an x; any other axis: the row of a y.
    static int getTilePosition(const fw::Dynamic& axis, double value);
    // Places frame `frame` of the tileset (an empty cell outside its tiles)
    // with its collision: a physics actor, or a solid grid cell without physics.
    static void setTileAt(double row, double col, int selector, const std::string& value, int tilesetID, int frame);
    static void removeTileAt(double row, double col, int selector, const std::string& value);
    // The invisible terrain actor of a solid tile; x, y physics units.
    static std::shared_ptr<Actor> createDynamicTile(const std::shared_ptr<b2PolygonShape>& shape, double x,
                                                    double y, int layerID, double width, double height);
    // The tile a collision with tiles touched at the point, or null.
    static std::shared_ptr<Tile> getTileForCollision(const std::shared_ptr<Collision>& event,
                                                     const std::shared_ptr<CollisionPoint>& point);
    static std::string getTileDataForCollision(const std::shared_ptr<Collision>& event,
                                               const std::shared_ptr<CollisionPoint>& point);
    // A colour (or, with a second colour, a top-to-bottom gradient) behind
    // the scene; -2 only clears it.
    static void setColorBackground(int color, const fw::Dynamic& color2 = {});
    static void addBackground(const std::string& backgroundName, const std::string& layerName, int order);
    static void addBackgroundFromImage(const std::shared_ptr<fw::BitmapData>& img, bool tiled,
                                       const std::string& layerName, int order);
    static void changeBackground(const std::string& backgroundName, int selector, const std::string& value);
    static void changeBackgroundImage(int selector, const std::string& value,
                                      const std::shared_ptr<fw::BitmapData>& img);
    static void removeBackground(int selector, const std::string& value);
    // Selector 0 with "-1": every background layer.
    static void setScrollSpeedForBackground(int selector, const std::string& value, double xSpeed, double ySpeed);
    static void setScrollFactorForLayer(int selector, const std::string& value, double xFactor, double yFactor);

    // ---- encodings, web links, services, debug drawing, filters (ScriptServices.cpp) --------
    // Texts are byte strings: Base64 of their bytes and back.
    static std::string toBase64(const std::string& bytes);
    static std::string fromBase64(const std::string& text);
    static std::string convertToPseudoUnicode(const std::string& text);
    // Opens an http or https address in the system's browser; false (traced)
    // for any other address.
    static bool openURLInBrowser(const std::string& url);
    // GET and POST in the background ("a=1&b=2" as form data). The handler
    // (defaultURLHandler when null) gets the completion event, whose
    // `target.data` is the text received; failures trace "Cannot open URL."
    // and the reason, and call nothing.
    static void visitURL(const std::string& url, fw::Callable handler = {});
    static void postToURL(const std::string& url, const fw::Dynamic& data = {}, fw::Callable handler = {});
    static void defaultURLHandler(const fw::Dynamic& event);
    static void simpleTweet(const std::string& message, const std::string& link);
    static std::string gameURL();
    // Web requests still running (tests).
    static int pendingURLRequests();
    static void enableDebugDrawing();
    static void disableDebugDrawing();
    // Filter descriptors: [name, numbers...].
    static fw::ArrayPtr createGrayscaleFilter();
    static fw::ArrayPtr createNegativeFilter();
    static fw::ArrayPtr createTintFilter(int color, double amount = 1);
    static fw::ArrayPtr createHueFilter(double h);
    static fw::ArrayPtr createSaturationFilter(double s);
    static fw::ArrayPtr createBrightnessFilter(double b);
    static fw::ArrayPtr createSepiaFilter();
    // ==== end of the scripting interface, second half =======================================

protected:
    using Builder = fw::ClassBuilder<Script>;
    // Sections of the by-name table, one per source file.
    static void declareMembers(Builder& b);
    static void declareListenerRegistration(Builder& b);
    static void declareTransitions(Builder& b);
    static void declareValues(Builder& b);
    static void declareActors(Builder& b);
    static void declareRegions(Builder& b);
    static void declareSound(Builder& b);
    static void declareGame(Builder& b);
    static void declareInput(Builder& b);
    static void declareImages(Builder& b);
    static void declareTiles(Builder& b);
    static void declareServices(Builder& b);

    // The answer of a message, converted as say<R> describes.
    template <class R> static R strictAnswer(const fw::Dynamic& answer)
    {
        if constexpr (std::is_same_v<R, fw::Dynamic>) return answer;
        else if constexpr (std::is_same_v<R, std::string>) return answer.isNull() ? std::string() : answer.asString();
        else if constexpr (std::is_same_v<R, bool>) return answer.asBool();
        else if constexpr (std::is_integral_v<R>) return R(answer.asInt());
        else if constexpr (std::is_floating_point_v<R>) return R(answer.asFloat());
        else return fw::Conv<R>::from(answer);
    }

private:
    static fw::Dynamic sayToActor(fw::Ref<Actor> actor, const std::string& behaviorName, const std::string& message,
                                  const fw::ArrayPtr& args);
    template <class R, class... A> std::function<R(A...)> guardImpl(std::function<R(A...)> f)
    {
        return [this, f = std::move(f)](A... a) -> R {
            if (!wrapperEnabled()) return R();
            return f(std::forward<A>(a)...);
        };
    }

    // Registration helpers (ScriptListeners.cpp).
    // The class name of the script's behaviour (of the script without one), for traces.
    std::string behaviorClassName() const;
    // The function to register, or null (traced) for a null one. `hold`:
    // whether a function made from a callable keeps the script alive (not
    // for the script's own lists, which it owns).
    fw::Dynamic listenerOf(const ListenerFn& fn, bool hold = true);
    void traceNullTarget(const char* what);
    void recordWithOwnActor(const fw::ArrayPtr& list, const fw::Dynamic& fn);
    void addTo(const fw::ArrayPtr& list, const fw::Dynamic& fn);
    void addToEngine(fw::ArrayPtr Engine::*list, const ListenerFn& fn);
    // Traces a null actor; true when the listener was added.
    bool addToActor(fw::Ref<Actor> actor, fw::ArrayPtr Actor::*list, const ListenerFn& fn);
    void addToActorOrEngine(fw::Ref<Actor> actor, fw::ArrayPtr Actor::*actorList, fw::ArrayPtr Engine::*engineList,
                            const ListenerFn& fn);
    void addNative(int metaType, int type, const ListenerFn& fn);
    void addKeyed(const fw::ObjectMapPtr& map, const fw::ObjectPtr& key, const ListenerFn& fn);
};

} // namespace brisane
