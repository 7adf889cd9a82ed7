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

protected:
    using Builder = fw::ClassBuilder<Script>;
    // Sections of the by-name table, one per source file.
    static void declareMembers(Builder& b);
    static void declareListenerRegistration(Builder& b);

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
