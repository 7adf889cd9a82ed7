// The script base classes: name table, property-change notification, group
// lookup for collisions, guards and closures, forwards to the actor, statics.

#include "BehaviorFixture.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"

using namespace brisane;
using brisane::test::BehaviorTest;

namespace {

// A value that is not in the list is ignored. Listeners below call this on the live list while it
// is being walked.
void removeFrom(fw::Array& list, const fw::Dynamic& v)
{
    int at = fw::indexOf(list, v);
    if (at >= 0) list.erase(list.begin() + at);
}

} // namespace

class ScriptTest : public BehaviorTest {
protected:
    std::shared_ptr<SceneScript> s = std::make_shared<SceneScript>();
    std::vector<std::string> calls;

    // A listener that records its name.
    fw::Dynamic recorder(const std::string& name)
    {
        // The listener captures the fixture and writes to its calls, so it must not outlive the
        // test.
        return fw::typedFn([this, name](fw::Dynamic, fw::ArrayPtr) { calls.push_back(name); });
    }
};

TEST_F(ScriptTest, FreshScriptAndNameTable)
{
    EXPECT_FALSE(s->scriptInit);
    EXPECT_FALSE(s->checkProperties);
    EXPECT_EQ(s->nameMap->size(), 0u);
    EXPECT_EQ(s->wrapper, nullptr);

    // The table maps shown names to field names. A name that is already internal, or that is
    // unknown, comes back unchanged, and so does any name when there is no table.
    scripts::Design_1_1_Sample sample(nullptr);
    EXPECT_EQ(sample.toInternalName("Armed?"), "_Armed");
    EXPECT_EQ(sample.toInternalName("_Armed"), "_Armed");
    EXPECT_EQ(sample.toInternalName("Actor"), "actor");
    EXPECT_EQ(sample.toInternalName("Unknown"), "Unknown");
    sample.nameMap = nullptr;
    EXPECT_EQ(sample.toInternalName("Armed?"), "Armed?");
}

TEST_F(ScriptTest, PropertyChangedWalksTheListenersOfThatName)
{
    // Writing to the table directly bypasses addPropertyChangeListener, so checkProperties stays
    // false and propertyChanged returns without looking at the list.
    s->propertyChangeListeners->set("x", fw::newArray({recorder("early")}));
    s->propertyChanged("x", 1);
    EXPECT_TRUE(calls.empty()); // nothing before the first registration

    s->clearListeners();
    fw::Dynamic selfRemoving;
    // The variable is captured by reference because the closure has to find itself in the list,
    // and it is assigned only after the closure has been built.
    selfRemoving = fw::typedFn([&](fw::Dynamic value, fw::ArrayPtr list) {
        calls.push_back("a" + value.toString());
        removeFrom(*list, selfRemoving);
    });
    s->addPropertyChangeListener("x", nullptr, selfRemoving);
    s->addPropertyChangeListener("x", nullptr, recorder("b"));
    s->addPropertyChangeListener("y", nullptr, recorder("y"));
    EXPECT_TRUE(s->checkProperties);
    // Pairs are kept just for listeners of two properties; these were registered with a null
    // second name.
    EXPECT_EQ(s->equalityPairs->size(), 0u);
    s->propertyChanged("x", 7);
    // When the listener at index 0 removes itself, b moves from index 1 to 0. The walk must look
    // at index 0 again, or b would be skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b"})); // b moved up and was still called
    // Only b is left in the list, so the count goes from 2 to 3.
    s->propertyChanged("x", 8);
    EXPECT_EQ(calls.back(), "b");
    EXPECT_EQ(calls.size(), 3u);

    s->clearListeners();
    // Clearing empties the lists but leaves checkProperties set, so this call finds no listener
    // instead of being stopped by the flag.
    s->propertyChanged("x", 9);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(s->checkProperties);
}

TEST_F(ScriptTest, AListenerOfTwoPropertiesLeavesBothLists)
{
    fw::Dynamic once;
    once = fw::typedFn([&](fw::Dynamic, fw::ArrayPtr list) {
        calls.push_back("once");
        removeFrom(*list, once);
    });
    // The same function goes into the lists of both names. The pair stored under its identity
    // refers to the two live lists themselves, in the order the names were given.
    s->addPropertyChangeListener("a", "b", once);
    auto a = s->propertyChangeListeners->get("a").asArray();
    auto b = s->propertyChangeListeners->get("b").asArray();
    EXPECT_EQ(a->size(), 1u);
    EXPECT_EQ(b->size(), 1u);
    auto pair = s->equalityPairs->get(once.identity()).asArray();
    EXPECT_EQ((*pair)[0].identity(), a.get());
    EXPECT_EQ((*pair)[1].identity(), b.get());

    // The listener removes itself from the list of a alone. propertyChanged notices that it has
    // gone, takes it out of the partner list too and drops the pair, so the later change of b
    // calls nothing.
    s->propertyChanged("a", 1);
    EXPECT_TRUE(a->empty());
    EXPECT_TRUE(b->empty());
    EXPECT_EQ(s->equalityPairs->size(), 0u);
    s->propertyChanged("b", 1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ScriptTest, PropertyListenerErrors)
{
    s->addPropertyChangeListener("x", nullptr, recorder("1"));
    // A ScriptError is traced and the walk goes on to the next listener.
    s->addPropertyChangeListener("x", nullptr, [](fw::Dynamic) { throw fw::ScriptError("listener failed"); });
    s->addPropertyChangeListener("x", nullptr, recorder("3"));
    s->propertyChanged("x", 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "3"}));
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_NE(traces.lines()[0].find("listener failed"), std::string::npos);

    // One that removes itself and then fails: the listener that moved into
    // its place is still called, and the error traced once.
    calls.clear();
    s->clearListeners();
    fw::Dynamic leaveAndFail;
    leaveAndFail = fw::typedFn([&](fw::Dynamic, fw::ArrayPtr list) {
        removeFrom(*list, leaveAndFail);
        throw fw::ScriptError("left and failed");
    });
    s->addPropertyChangeListener("x", nullptr, leaveAndFail);
    s->addPropertyChangeListener("x", nullptr, recorder("next"));
    s->propertyChanged("x", 0);
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
    // The captured traces were not cleared, so this counts the earlier error plus one new line.
    ASSERT_EQ(traces.lines().size(), 2u);
    EXPECT_NE(traces.lines()[1].find("left and failed"), std::string::npos);

    calls.clear();
    s->clearListeners();
    s->addPropertyChangeListener("x", nullptr, recorder("1"));
    // An exception that is not a ScriptError is not swallowed: it leaves propertyChanged at once,
    // and the third listener is not called.
    s->addPropertyChangeListener("x", nullptr, [](fw::Dynamic) { throw std::logic_error("fault"); });
    s->addPropertyChangeListener("x", nullptr, recorder("3"));
    EXPECT_THROW(s->propertyChanged("x", 0), std::logic_error);
    EXPECT_EQ(calls, std::vector<std::string>{"1"});
}

TEST_F(ScriptTest, GroupOfTheShapeThatTouched)
{
    auto a = makeActor(1);
    auto other = makeActor(2);
    engine->groups[5] = std::make_shared<Group>(5, "A");
    engine->groups[6] = std::make_shared<Group>(6, "B");
    auto c = std::make_shared<Collision>();
    c->actorA = a;
    c->groupA = 5;
    c->groupB = 6;
    Engine::NO_PHYSICS = true;
    // Without physics no shape is needed. The actor recorded as actorA gets groupA, here 5, and a
    // different actor gets groupB, here 6.
    EXPECT_EQ(s->internalGetGroup(a, nullptr, c), engine->groups[5]);
    EXPECT_EQ(s->internalGetGroup(other, nullptr, c), engine->groups[6]);
    EXPECT_TRUE(traces.lines().empty());

    Engine::NO_PHYSICS = false;
    a->groupID = 6;
    // With physics on, the group is meant to come from the shape. A null shape falls back to the
    // actor's own group and leaves a warning.
    EXPECT_EQ(s->internalGetGroup(a, nullptr, c), a->getGroup());
    EXPECT_TRUE(traces.contains("internalGetGroup - Warning - null shape passed in"));
}

TEST_F(ScriptTest, GuardsFollowTheBehaviourAndClosuresKeepTheirScript)
{
    auto b = std::make_shared<Behavior>(nullptr, engine.get(), 1, "B", "", true, false, nullptr, "scene", false);
    // The wrapper is a bare pointer, so b has to stay alive for as long as the guard may consult
    // it.
    s->wrapper = b.get();
    int runs = 0;
    // The guard checks the behaviour at each call, not when it is made, so switching enabled later
    // affects the same function value. The count goes to 2, stays there while disabled, and
    // reaches 4 after the wrapper is removed.
    fw::Dynamic f = s->closure(s->guard([&runs](double step) { runs += int(step); return 5; }));
    EXPECT_EQ(f(2.0).asInt(), 5);
    b->enabled = false;
    EXPECT_EQ(f(2.0).asInt(), 0); // quiet while disabled, returning a default value
    EXPECT_EQ(runs, 2);
    s->wrapper = nullptr;
    b->enabled = true;
    f(2.0);
    EXPECT_EQ(runs, 4); // no behaviour: nothing to be disabled, so it runs

    std::weak_ptr<SceneScript> weak = s;
    // The fixture's reference goes first, so that only the closure can still be keeping the script
    // alive.
    s.reset();
    EXPECT_FALSE(weak.expired()); // the closure holds its script
    f = nullptr;
    EXPECT_TRUE(weak.expired());

    // A function value is used as it is.
    auto other = std::make_shared<SceneScript>();
    fw::Dynamic given = fw::fn([](std::span<const fw::Dynamic>) { return fw::Dynamic(); });
    EXPECT_EQ(other->closure(given).identity(), given.identity());
}

TEST_F(ScriptTest, DisableThisBehaviorAndActorForwards)
{
    auto b = std::make_shared<Behavior>(nullptr, engine.get(), 1, "Scene B", "", true, false, nullptr, "scene", false);
    engine->behaviors->add(b);
    s->wrapper = b.get();
    s->disableThisBehavior();
    EXPECT_FALSE(b->enabled);

    auto actor = makeActor(1);
    // The attached value is the text "2", and it reads back below as the integer 2. The field
    // answers to its shown name Lives as well as to its internal name _Lives.
    auto lb = attach(actor->behaviors, 1, actor.get(), {{"1", "2"}});
    actor->behaviors->initScripts();
    auto sample = std::dynamic_pointer_cast<ActorScript>(lb->script);
    EXPECT_EQ(sample->getValue("Sample", "Lives").asInt(), 2);
    sample->setValue("Sample", "_Lives", 6);
    EXPECT_EQ(sample->getValue("Sample", "_Lives").asInt(), 6);
    // The arguments of a shout travel as one array, here holding the single value 4, which the
    // block doubles.
    EXPECT_EQ(sample->shout("_customBlock_Twice", fw::newArray({4})).asFloat(), 8);
    sample->disableThisBehavior();
    EXPECT_FALSE(actor->isBehaviorEnabled("Sample"));

    ActorScript orphan(nullptr);
    EXPECT_THROW(orphan.shout("x", nullptr), fw::ScriptError); // "Null Object Reference", not a crash
}

TEST_F(ScriptTest, TweenNumberDrivesTheNamedField)
{
    auto probe = std::make_shared<scripts::Design_1_1_Sample>(nullptr);
    // A duration of 0 sets the field at once, without waiting for a tween update.
    probe->tweenNumber("_Speed", 7, 0);
    EXPECT_EQ(probe->_Speed, 7);
    // The same call by method name takes its arguments as Dynamic values and must reach an integer
    // field too.
    const fw::Dynamic args[] = {"_Lives", 9, 0};
    fw::callMethod(probe, "tweenNumber", args);
    EXPECT_EQ(probe->_Lives, 9);
    // An unknown field name is an error, not a silent no-op.
    EXPECT_THROW(probe->tweenNumber("nothing", 1, 0), fw::ScriptError);
}

TEST_F(ScriptTest, StaticsByName)
{
    auto& r = fw::Registry::get();
    const char* cls = "com.brisane.behavior.Script";
    EXPECT_EQ(r.getStatic(cls, "BACK").asInt(), 2);
    EXPECT_EQ(r.getStatic(cls, "CHANNELS").asInt(), 32);
    EXPECT_EQ(r.getStatic(cls, "BASE_64_PADDING").asString(), "=");
    EXPECT_EQ(r.getStatic(cls, "engine").as<Engine>(), engine);
    auto actor = makeActor(3);
    Script::lastCreatedActor = actor;
    EXPECT_EQ(r.getStatic(cls, "lastCreatedActor").as<Actor>(), actor);
    // The reset clears the last created actor, so it cannot carry over into another test, and
    // leaves dummyRect with a width of 1.
    Script::resetStatics();
    EXPECT_EQ(Script::lastCreatedActor, nullptr);
    EXPECT_EQ(Script::dummyRect.width, 1);
}
