// Listener registration: where each operation puts its listener, keyed
// lists, counters, and the bookkeeping of actor scripts with their actor.

#include "BehaviorFixture.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/SceneScript.h"
#include "engine/event/EventMaster.h"
#include "engine/event/NativeListener.h"
#include "engine/models/Group.h"

using namespace brisane;
using brisane::test::BehaviorTest;

namespace {

// The tests tell listeners apart by identity, so they rely on two calls giving two unequal
// functions.
fw::Dynamic noop() { return fw::typedFn([] {}); }

// A null list counts as empty, since a list may not exist before its first listener.
bool holds(const fw::ArrayPtr& list, const fw::Dynamic& fn) { return list && fw::indexOf(*list, fn) >= 0; }

// Each engine-list registration with the list it fills.
struct EngineCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the script
    // passed in.
    void (*add)(Script&, const fw::Dynamic&);
    // A pointer to a member, not a list: the table is built before there is an engine, and the
    // list is looked up in the engine of the running test.
    fw::ArrayPtr Engine::*list;
};

const EngineCase kEngineCases[] = {
    {"swipe", [](Script& s, const fw::Dynamic& f) { s.addSwipeListener(f); }, &Engine::whenSwipedListeners},
    {"any key pressed", [](Script& s, const fw::Dynamic& f) { s.addAnyKeyPressedListener(f); }, &Engine::whenAnyKeyPressedListeners},
    {"any key released", [](Script& s, const fw::Dynamic& f) { s.addAnyKeyReleasedListener(f); }, &Engine::whenAnyKeyReleasedListeners},
    {"any pad pressed", [](Script& s, const fw::Dynamic& f) { s.addAnyGamepadPressedListener(f); }, &Engine::whenAnyGamepadPressedListeners},
    {"any pad released", [](Script& s, const fw::Dynamic& f) { s.addAnyGamepadReleasedListener(f); }, &Engine::whenAnyGamepadReleasedListeners},
    {"mouse pressed", [](Script& s, const fw::Dynamic& f) { s.addMousePressedListener(f); }, &Engine::whenMousePressedListeners},
    {"mouse released", [](Script& s, const fw::Dynamic& f) { s.addMouseReleasedListener(f); }, &Engine::whenMouseReleasedListeners},
    {"mouse moved", [](Script& s, const fw::Dynamic& f) { s.addMouseMovedListener(f); }, &Engine::whenMouseMovedListeners},
    {"mouse dragged", [](Script& s, const fw::Dynamic& f) { s.addMouseDraggedListener(f); }, &Engine::whenMouseDraggedListeners},
    {"focus", [](Script& s, const fw::Dynamic& f) { s.addFocusChangeListener(f); }, &Engine::whenFocusChangedListeners},
    {"pause", [](Script& s, const fw::Dynamic& f) { s.addPauseListener(f); }, &Engine::whenPausedListeners},
};

} // namespace

// The scene script belongs to no actor, while the actor script belongs to own. Comparing the two
// shows which registrations are also written down with the owning actor; other serves as a foreign
// target.
class ScriptListenersTest : public BehaviorTest {
protected:
    std::shared_ptr<SceneScript> scene = std::make_shared<SceneScript>();
    std::shared_ptr<Actor> own, other;
    std::shared_ptr<ActorScript> actorScript;

    void SetUp() override
    {
        BehaviorTest::SetUp();
        own = makeActor(1);
        other = makeActor(2);
        // Takes a raw pointer, so own has to outlive the script. The member order provides for
        // that, as actorScript is declared later and destroyed first.
        actorScript = std::make_shared<ActorScript>(own.get());
    }
    // Whether the actor recorded fn for the list (and so removes it when it goes).
    static bool recorded(const Actor& a, const fw::ArrayPtr& list, const fw::Dynamic& fn)
    {
        // Two arrays run in parallel: allListenerReferences holds the lists, and allListeners
        // holds at the same index the functions this actor put into that list.
        int at = fw::indexOf(*a.allListenerReferences, fw::Dynamic(list));
        return at >= 0 && holds(a.allListeners->get(at).asArray(), fn);
    }
};

TEST_F(ScriptListenersTest, EngineListsFromSceneAndActorScripts)
{
    for (const auto& c : kEngineCases) {
        fw::Dynamic a = noop(), b = noop();
        c.add(*scene, a);
        c.add(*actorScript, b);
        // The dot in c.list binds tighter than .*, so this picks the member named by the table
        // from the engine.
        const fw::ArrayPtr& list = (*engine).*c.list;
        EXPECT_TRUE(holds(list, a)) << c.name;
        EXPECT_TRUE(holds(list, b)) << c.name;
        // Both functions are in the same engine list, but the one from the scene script must not
        // be tied to the actor.
        EXPECT_FALSE(recorded(*own, list, a)) << c.name;
        EXPECT_TRUE(recorded(*own, list, b)) << c.name;
    }
    own->removeAllListeners();
    // Two listeners went into each list, and the one recorded with own is gone, leaving the one
    // from the scene script.
    for (const auto& c : kEngineCases) EXPECT_EQ(((*engine).*c.list)->size(), 1u) << c.name;
}

TEST_F(ScriptListenersTest, NullActorMeansTheOwnActorOrTheEngine)
{
    fw::Dynamic a = noop(), b = noop(), c = noop(), d = noop();
    // For an actor script a null actor means its own actor; for a scene script, which has none, it
    // means the lists of the engine.
    actorScript->addWhenUpdatedListener(nullptr, a);
    actorScript->addWhenDrawingListener(nullptr, b);
    scene->addWhenUpdatedListener(nullptr, c);
    scene->addWhenDrawingListener(nullptr, d);
    EXPECT_TRUE(holds(own->whenUpdatedListeners, a));
    EXPECT_TRUE(holds(own->whenDrawingListeners, b));
    EXPECT_TRUE(holds(engine->whenUpdatedListeners, c));
    EXPECT_TRUE(holds(engine->whenDrawingListeners, d));
    // The listener goes to one place, not to the actor and the engine both.
    EXPECT_FALSE(holds(engine->whenUpdatedListeners, a));

    // A given actor takes precedence over the engine list, also for a scene script.
    scene->addWhenUpdatedListener(other, c);
    EXPECT_TRUE(holds(other->whenUpdatedListeners, c));
}

TEST_F(ScriptListenersTest, ActorListsCountersAndBookkeeping)
{
    // One function goes into every list, so the bookkeeping must go by list and not by function
    // alone.
    fw::Dynamic f = noop();
    actorScript->addWhenCreatedListener(other, f);
    actorScript->addWhenKilledListener(other, f);
    actorScript->addMouseOverActorListener(other, f);
    actorScript->addActorPositionListener(other, f);
    actorScript->addCollisionListener(other, f);
    // Adding the same function again is not filtered out: the list holds it twice and the counter
    // goes to 2.
    actorScript->addCollisionListener(other, f);
    EXPECT_EQ(other->collisionListenerCount, 2);
    EXPECT_EQ(other->positionListenerCount, 1);
    EXPECT_EQ(std::count(other->collisionListeners->begin(), other->collisionListeners->end(), f), 2);
    for (auto list : {other->whenCreatedListeners, other->whenKilledListeners, other->mouseOverListeners,
                      other->positionListeners, other->collisionListeners})
        EXPECT_TRUE(recorded(*own, list, f));

    // The own actor takes them out again when it goes; a scene script records nothing.
    scene->addWhenKilledListener(other, noop());
    own->removeAllListeners();
    // The listener left is the one the scene script added; the entry from the actor script was
    // taken out.
    EXPECT_EQ(other->whenKilledListeners->size(), 1u);
    // Both entries of the doubled listener must go, not just the first one found.
    EXPECT_TRUE(other->collisionListeners->empty());
}

TEST_F(ScriptListenersTest, KeyedLists)
{
    fw::Dynamic a = noop(), b = noop();
    scene->addKeyStateListener("jump", a);
    EXPECT_TRUE(engine->hasKeyPressedListeners);
    // Kept to show that the second registration adds to this very list. A new list in its place
    // would drop the first listener.
    auto list = engine->whenKeyPressedListeners->get("jump").asArray();
    actorScript->addKeyStateListener("jump", b);
    EXPECT_EQ(engine->whenKeyPressedListeners->get("jump").asArray(), list);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_TRUE(recorded(*own, list, b));

    // Position listeners are keyed by the number of the group, whereas created, killed and sound
    // listeners below are keyed by the group object.
    scene->addActorTypeGroupPositionListener(7, a);
    EXPECT_TRUE(holds(engine->typeGroupPositionListeners->get(7).asArray(), a));

    auto group = std::make_shared<Group>(4, "G");
    scene->addWhenTypeGroupCreatedListener(group, a);
    scene->addWhenTypeGroupKilledListener(group, b);
    scene->addSoundListener(group, a);
    // The key is the address of the object, so another Group with the same id would not find these
    // lists.
    const void* key = group.get();
    EXPECT_TRUE(holds(engine->whenTypeGroupCreatedListeners->get(key).asArray(), a));
    EXPECT_TRUE(holds(engine->whenTypeGroupDiesListeners->get(key).asArray(), b));
    EXPECT_TRUE(holds(engine->soundListeners->get(key).asArray(), a));
}

TEST_F(ScriptListenersTest, SceneCollisionListeners)
{
    fw::Dynamic f = noop();
    actorScript->addSceneCollisionListener(3, 5, f);
    auto& outer = *engine->collisionListeners;
    // The lists are nested by the two ids: outer key 3, then inner key 5. An outer entry for 5 is
    // made as well, but its map stays empty, so the listener is stored in one direction.
    EXPECT_EQ(outer.keys(), (std::vector<int32_t>{3, 5}));
    auto inner = outer.get(3).asIntMap();
    EXPECT_TRUE(holds(inner->get(5).asArray(), f));
    EXPECT_EQ(outer.get(5).asIntMap()->size(), 0u);
    // The counter belongs to the actor of the script, as no target actor is given.
    EXPECT_EQ(own->collisionListenerCount, 1);
    EXPECT_TRUE(recorded(*own, inner->get(5).asArray(), f));

    scene->addSceneCollisionListener(3, 5, f);
    EXPECT_EQ(inner->get(5).asArray()->size(), 2u);
    // The scene script adds to the same list but has no actor to count for, so the counter stays
    // at 1.
    EXPECT_EQ(own->collisionListenerCount, 1);
}

TEST_F(ScriptListenersTest, PropertyListenersAreRecordedWithTheActor)
{
    fw::Dynamic f = noop();
    // One function watches two properties. It goes into a list for each name, and each list needs
    // a record of its own, or removal would miss one.
    actorScript->addPropertyChangeListener("_A", "_B", f);
    auto a = actorScript->propertyChangeListeners->get("_A").asArray();
    auto b = actorScript->propertyChangeListeners->get("_B").asArray();
    EXPECT_TRUE(recorded(*own, a, f));
    EXPECT_TRUE(recorded(*own, b, f));
    own->removeAllListeners();
    EXPECT_TRUE(a->empty());
    EXPECT_TRUE(b->empty());
}

TEST_F(ScriptListenersTest, NullTargetsAndNullFunctionsAreRefused)
{
    // Gives the script a behavior whose class name appears in the messages checked below.
    auto b = std::make_shared<Behavior>(nullptr, engine.get(), 1, "B", "scripts.Design_8_8_Walking", true, false,
                                        nullptr, "actor", false);
    actorScript->wrapper = b.get();
    fw::Dynamic f = noop();
    // Unlike the updated and drawing listeners, these do not read null as the own actor. They
    // refuse it with a trace and do not throw.
    actorScript->addWhenKilledListener(nullptr, f);
    actorScript->addActorEntersRegionListener(nullptr, f);
    actorScript->addActorExitsRegionListener(nullptr, f);
    actorScript->addCollisionListener(nullptr, f);
    EXPECT_TRUE(traces.contains("Error in scripts.Design_8_8_Walking: Cannot add listener function to null actor."));
    EXPECT_TRUE(
        traces.contains("Error in scripts.Design_8_8_Walking: Cannot add listener function to null region."));
    // Four refused calls give four messages, one each.
    EXPECT_EQ(traces.lines().size(), 4u);
    // A refused listener must leave no trace in the bookkeeping of the actor either.
    EXPECT_EQ(own->allListenerReferences->size(), 0u);

    traces.clear();
    // The null actor is fine here and means the own actor; what is refused is the null function.
    actorScript->addWhenUpdatedListener(nullptr, nullptr);
    scene->addMousePressedListener(fw::Dynamic());
    EXPECT_TRUE(traces.contains("Error in scripts.Design_8_8_Walking: Cannot add a null listener function."));
    // The scene script has no wrapper set here, so the message names its class instead of a
    // behavior.
    EXPECT_TRUE(traces.contains("Error in com.brisane.behavior.SceneScript: Cannot add a null listener function."));
    EXPECT_TRUE(own->whenUpdatedListeners->empty());
    // Accepts a list that was not made as well as an empty one, since a refused call need not
    // create it.
    EXPECT_TRUE(!engine->whenMousePressedListeners || engine->whenMousePressedListeners->empty());
}

TEST_F(ScriptListenersTest, MultiTouchAndNativeListeners)
{
    fw::Dynamic f = noop();
    scene->addMultiTouchStartListener(f);
    scene->addMultiTouchMoveListener(f);
    scene->addMultiTouchEndListener(f);
    // The calls are accepted, but the start listener does not end up in the engine list.
    EXPECT_TRUE(!engine->whenMTStartListeners || engine->whenMTStartListeners->empty());

    actorScript->addMobileKeyboardListener(BrisaneEvent::KEYBOARD_DONE, f);
    actorScript->addMobileAdListener(BrisaneEvent::AD_LOADED, f);
    scene->addGameCenterListener(BrisaneEvent::GAME_CENTER_READY, f);
    ASSERT_EQ(engine->nativeListeners.size(), 3u);
    const std::pair<int, int> kinds[] = {{EventMaster::TYPE_KEYBOARD, 401},
                                         {EventMaster::TYPE_ADS, 102},
                                         {EventMaster::TYPE_GAMECENTER, 300}};
    // The listeners stay in the order they were added, so index i matches row i of the table:
    // first the kind of service, then the event within it.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(engine->nativeListeners[i]->metaType, kinds[i].first);
        EXPECT_EQ(engine->nativeListeners[i]->type, kinds[i].second);
        // Compared by identity, so a wrapped or copied function with the same effect would not
        // pass.
        EXPECT_EQ(engine->nativeListeners[i]->fn.identity(), f.identity());
    }
    // Two of the three came from the actor script, yet none is recorded with its actor, so the
    // removal of the actor's listeners does not cover them.
    EXPECT_EQ(own->allListenerReferences->size(), 0u);
}

TEST_F(ScriptListenersTest, TypedLambdasAndCallsByName)
{
    double seen = 0;
    // A plain lambda with typed parameters is accepted and its arguments are converted on each
    // call.
    actorScript->addWhenUpdatedListener(nullptr, [&seen](double elapsed, fw::ArrayPtr list) {
        seen = elapsed + double(list->size());
    });
    const fw::Dynamic args[] = {10.0};
    // Only the elapsed time is passed in; the list itself arrives as the second argument. With one
    // listener in it the sum is 10 + 1 = 11.
    fw::invokeListeners(own->whenUpdatedListeners, args, {"Actor", 1});
    EXPECT_EQ(seen, 11);

    int calls = 0;
    // The first argument is the null actor, so through the call by name as well the listener of a
    // scene script lands in the engine list.
    const fw::Dynamic byName[] = {fw::Dynamic(), fw::fn([&calls](std::span<const fw::Dynamic>) {
                                      ++calls;
                                      return fw::Dynamic();
                                  })};
    fw::callMethod(scene, "addWhenUpdatedListener", byName);
    fw::invokeListeners(engine->whenUpdatedListeners, args, {"Engine", 1});
    EXPECT_EQ(calls, 1);
}
