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
// A game class, in short (the sample behaviour in the tests shows all of it):
//
//   class Design_8_8_Walking : public brisane::ActorScript {
//       FW_CLASS_INFO
//   public:
//       double _Speed = 0;
//       explicit Design_8_8_Walking(brisane::Actor* actor) : ActorScript(actor)
//       {
//           nameMap->set("Speed", "_Speed");
//           _Speed = 5;
//       }
//       void init() override
//       {
//           addWhenUpdatedListener(nullptr, guard([this](double elapsed, fw::ArrayPtr list) { ... }));
//       }
//       void _customEvent_Stop() { _Speed = 0; }
//   };
//
//   const fw::ClassInfo& Design_8_8_Walking::staticClassInfo()
//   {
//       static const fw::ClassInfo info = declare<Design_8_8_Walking>("scripts.Design_8_8_Walking")
//           .field("_Speed", &Design_8_8_Walking::_Speed)
//           .method("_customEvent_Stop", &Design_8_8_Walking::_customEvent_Stop)
//           .build();
//       return info;
//   }
//
// Listeners: every registration takes a function value or a typed C++
// callable (fw::Callable). A callable made into a function there keeps its
// script alive while the engine, an actor or a region holds it, so a lambda
// may capture `this` (property-change listeners live in the script itself
// and need no such hold). guard() gives a listener the test of the
// behaviour's enabled flag that every game listener begins with.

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

class b2Fixture;
class b2Joint;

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
    virtual void addMobileKeyboardListener(int type, fw::Callable fn);
    virtual void addMobileAdListener(int type, fw::Callable fn);
    virtual void addGameCenterListener(int type, fw::Callable fn);
    virtual void addWhenCreatedListener(fw::Ref<Actor> actor, fw::Callable fn);
    virtual void addWhenKilledListener(fw::Ref<Actor> actor, fw::Callable fn);
    // A null actor means the script's own actor, or the engine in a scene script.
    virtual void addWhenUpdatedListener(fw::Ref<Actor> actor, fw::Callable fn);
    virtual void addWhenDrawingListener(fw::Ref<Actor> actor, fw::Callable fn);
    virtual void addActorEntersRegionListener(fw::Ref<Actor> region, fw::Callable fn);
    virtual void addActorExitsRegionListener(fw::Ref<Actor> region, fw::Callable fn);
    virtual void addActorPositionListener(fw::Ref<Actor> actor, fw::Callable fn);
    virtual void addActorTypeGroupPositionListener(int typeOrGroupID, fw::Callable fn);
    virtual void addSwipeListener(fw::Callable fn);
    // Multi-touch is not reported: these three accept their listener and do nothing.
    virtual void addMultiTouchStartListener(fw::Callable fn);
    virtual void addMultiTouchMoveListener(fw::Callable fn);
    virtual void addMultiTouchEndListener(fw::Callable fn);
    virtual void addKeyStateListener(const std::string& control, fw::Callable fn);
    virtual void addAnyKeyPressedListener(fw::Callable fn);
    virtual void addAnyKeyReleasedListener(fw::Callable fn);
    virtual void addAnyGamepadPressedListener(fw::Callable fn);
    virtual void addAnyGamepadReleasedListener(fw::Callable fn);
    virtual void addMousePressedListener(fw::Callable fn);
    virtual void addMouseReleasedListener(fw::Callable fn);
    virtual void addMouseMovedListener(fw::Callable fn);
    virtual void addMouseDraggedListener(fw::Callable fn);
    virtual void addMouseOverActorListener(fw::Ref<Actor> actor, fw::Callable fn);
    // Listens to changes of one property, or of two (a second name that is
    // not null): a listener that removes itself from one list then leaves the
    // other too. Listeners are called with (value, list).
    virtual void addPropertyChangeListener(const std::string& propertyKey, const fw::Dynamic& propertyKey2,
                                           fw::Callable fn);
    // Calls the listeners of a property; a listener may remove itself.
    virtual void propertyChanged(const std::string& propertyKey, const fw::Dynamic& value);
    virtual void addCollisionListener(fw::Ref<Actor> actor, fw::Callable fn);
    virtual void addSceneCollisionListener(int firstID, int secondID, fw::Callable fn);
    // Keyed by the actor type or group object itself.
    virtual void addWhenTypeGroupCreatedListener(const fw::ObjectPtr& typeOrGroup, fw::Callable fn);
    virtual void addWhenTypeGroupKilledListener(const fw::ObjectPtr& typeOrGroup, fw::Callable fn);
    virtual void addSoundListener(const fw::ObjectPtr& sound, fw::Callable fn);
    virtual void addFocusChangeListener(fw::Callable fn);
    virtual void addPauseListener(fw::Callable fn);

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

    // ---- for game classes ---------------------------------------------------------
    // True while the script's behaviour (its wrapper) is enabled; false without one.
    bool wrapperEnabled() const;
    // Wraps a typed listener so that it does nothing (and returns a default
    // value) while the behaviour is disabled. Hand the result to a
    // registration, which keeps the script alive with it.
    template <class F> auto guard(F&& f) { return guardImpl(std::function(std::forward<F>(f))); }
    // The function value a registration stores: a function value as it is; a
    // callable made into one by fw::Callable gets hold of this script, so
    // the script lives as long as the function is kept anywhere.
    fw::Dynamic closure(fw::Callable fn);

    // ---- statics: shared by all scripts -------------------------------------------
    static Engine* engine; // set by the engine's constructor
    static constexpr int FRONT = 0;
    static constexpr int MIDDLE = 1;
    static constexpr int BACK = 2;
    static constexpr int CHANNELS = 32;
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
    static std::shared_ptr<TimedTask> runLater(double delay, fw::Callable action, fw::Ref<Actor> actor = nullptr);
    static std::shared_ptr<TimedTask> runPeriodically(double interval, fw::Callable action,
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
    static std::vector<std::shared_ptr<Actor>> getActorsOfType(const std::shared_ptr<ActorType>& type);
    static std::shared_ptr<Actor> getActor(int ID);
    static std::shared_ptr<Group> getActorGroup(int ID);
    // The group of that name, else the actors' group, never null while it exists.
    static std::shared_ptr<Group> getGroupByName(const std::string& name);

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

protected:
    using Builder = fw::ClassBuilder<Script>;
    // Sections of the by-name table, one per source file.
    static void declareMembers(Builder& b);
    static void declareListenerRegistration(Builder& b);
    static void declareTransitions(Builder& b);
    static void declareValues(Builder& b);
    static void declareActors(Builder& b);
    static void declareSound(Builder& b);
    static void declareGame(Builder& b);

private:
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
    fw::Dynamic listenerOf(const fw::Callable& fn, bool hold = true);
    void traceNullTarget(const char* what);
    void recordWithOwnActor(const fw::ArrayPtr& list, const fw::Dynamic& fn);
    void addTo(const fw::ArrayPtr& list, const fw::Dynamic& fn);
    void addToEngine(fw::ArrayPtr Engine::*list, const fw::Callable& fn);
    // Traces a null actor; true when the listener was added.
    bool addToActor(fw::Ref<Actor> actor, fw::ArrayPtr Actor::*list, const fw::Callable& fn);
    void addToActorOrEngine(fw::Ref<Actor> actor, fw::ArrayPtr Actor::*actorList, fw::ArrayPtr Engine::*engineList,
                            const fw::Callable& fn);
    void addNative(int metaType, int type, fw::Callable fn);
    void addKeyed(const fw::ObjectMapPtr& map, const fw::ObjectPtr& key, fw::Callable fn);
};

} // namespace brisane
