// Message dispatch, switching behaviours on and off, attribute access by name.

#include "BehaviorFixture.h"
#include "engine/behavior/SceneScript.h"

using namespace brisane;
using brisane::test::BehaviorTest;

namespace {

// A script that records what reaches it.
class Probe : public SceneScript {
    FW_CLASS_INFO
public:
    std::vector<std::string> forwarded;
    int inits = 0;
    int pings = 0;
    double _MaxSpeed = 0;
    fw::Dynamic seen; // the field value a property-change listener saw

    Probe()
    {
        // Only reads by name go through this map: getAttribute finds the field under "Max Speed",
        // while setAttribute needs "_MaxSpeed".
        nameMap->set("Max Speed", "_MaxSpeed");
        _MaxSpeed = 4;
    }
    void init() override { ++inits; }
    void forwardMessage(const std::string& message) override { forwarded.push_back(message); }
    int ping(int x)
    {
        ++pings;
        return x + 1;
    }
    // The two failures take different ways out: the manager catches a ScriptError, traces it and
    // falls back to forwardMessage, while a logic_error passes through call and call2 to the
    // caller.
    void failText() { throw fw::ScriptError("bad handler"); }
    void failHard() { throw std::logic_error("fault"); }
};

const fw::ClassInfo& Probe::staticClassInfo()
{
    // Messages find a method by the names declared here, so a handler left out would end in
    // forwardMessage instead. The static is built on the first call and lives until the program
    // ends, so references to it stay valid.
    static const fw::ClassInfo info = declare<Probe>("test.Probe")
                                          .field("_MaxSpeed", &Probe::_MaxSpeed)
                                          .method("ping", &Probe::ping)
                                          .method("failText", &Probe::failText)
                                          .method("failHard", &Probe::failHard)
                                          .build();
    return info;
}

// A script with no ping method.
class Mute : public SceneScript {
    FW_CLASS_INFO
public:
    std::vector<std::string> forwarded;
    void forwardMessage(const std::string& message) override { forwarded.push_back(message); }
};

const fw::ClassInfo& Mute::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Mute>("test.Mute").build();
    return info;
}

} // namespace

class BehaviorManagerTest : public BehaviorTest {
protected:
    // A manager apart from engine->behaviors, so the tests see only the behaviours they add
    // themselves.
    BehaviorManager m;

    void SetUp() override
    {
        BehaviorTest::SetUp();
        fw::Registry::get().add(Probe::staticClassInfo());
        fw::Registry::get().add(Mute::staticClassInfo());
    }
    // Adds a behaviour of that class and creates its script.
    template <class S> std::shared_ptr<S> add(const std::string& name, const char* cls, bool enabled = true)
    {
        // The engine pointer matters: without one the constructor does not look the class up and
        // cls stays null.
        auto b = std::make_shared<Behavior>(nullptr, engine.get(), 1, name, cls, enabled, false, nullptr, "scene",
                                            false);
        m.add(b);
        // The argument tells initScript to skip init. A behaviour added disabled therefore has its
        // script at once, but its init waits for enableBehavior.
        b->initScript(!enabled);
        // Null if the class named by cls is not an S, so both arguments have to agree.
        return std::dynamic_pointer_cast<S>(b->script);
    }
    static fw::ArrayPtr args(std::initializer_list<fw::Dynamic> a) { return fw::newArray(a); }
};

TEST_F(BehaviorManagerTest, CallReachesEveryEnabledBehaviourInOrder)
{
    auto first = add<Mute>("A", "test.Mute");
    auto second = add<Probe>("B", "test.Probe");
    auto third = add<Mute>("C", "test.Mute");
    auto off = add<Probe>("D", "test.Probe", false);
    // A and C have no ping and get the message through forwardMessage. B returns 1 + 1 = 2, and C,
    // which comes after it without a result, does not replace that with null.
    EXPECT_EQ(m.call("ping", args({1})).asInt(), 2);
    EXPECT_EQ(first->forwarded, std::vector<std::string>{"ping"});
    EXPECT_EQ(third->forwarded, std::vector<std::string>{"ping"});
    EXPECT_EQ(second->pings, 1);
    EXPECT_EQ(off->pings, 0); // disabled: neither the method nor forwardMessage
    EXPECT_TRUE(off->forwarded.empty());

    // Two implementers: the later one's result.
    add<Probe>("E", "test.Probe");
    EXPECT_EQ(m.call("ping", args({5})).asInt(), 6);
    EXPECT_EQ(second->pings, 2);
    EXPECT_TRUE(m.call("nothing", args({})).isNull());
}

TEST_F(BehaviorManagerTest, Call2ReachesOneEnabledBehaviour)
{
    auto p = add<Probe>("B", "test.Probe");
    EXPECT_EQ(m.call2("B", "ping", args({41})).asInt(), 42);
    EXPECT_TRUE(m.call2("B", "unknown", args({})).isNull());
    // A method the script lacks is handed to its forwardMessage, here as in call, and the result
    // is null.
    EXPECT_EQ(p->forwarded, std::vector<std::string>{"unknown"});
    EXPECT_TRUE(m.call2("Nobody", "ping", args({1})).isNull());
    m.disableBehavior("B");
    EXPECT_TRUE(m.call2("B", "ping", args({1})).isNull());
    // Still the one ping from the first call: the call while disabled did not reach the script.
    EXPECT_EQ(p->pings, 1);
    EXPECT_TRUE(traces.lines().empty()); // unknown names are silent
}

TEST_F(BehaviorManagerTest, HandlerErrorsAreTracedAndForwarded)
{
    auto p = add<Probe>("B", "test.Probe");
    auto q = add<Probe>("C", "test.Probe");
    // Both probes throw. Each error is traced under its behaviour's name, then the same message
    // goes to that script's forwardMessage, and with no result from either the call gives null.
    EXPECT_TRUE(m.call("failText", args({})).isNull());
    EXPECT_TRUE(traces.contains("Error in failText for behavior: B - bad handler"));
    EXPECT_EQ(p->forwarded, std::vector<std::string>{"failText"});
    EXPECT_EQ(q->forwarded, std::vector<std::string>{"failText"}); // the walk went on
    EXPECT_TRUE(m.call2("B", "failText", args({})).isNull());
    EXPECT_THROW(m.call("failHard", args({})), std::logic_error);
    EXPECT_THROW(m.call2("C", "failHard", args({})), std::logic_error);
}

TEST_F(BehaviorManagerTest, SameNameAndDestroy)
{
    auto first = add<Probe>("Twin", "test.Probe");
    auto second = add<Probe>("Twin", "test.Probe");
    // Lookup by name finds the behaviour added last, while call walks the whole list. The counts
    // thus go from 0 and 1 after this call2 to 1 and 2 after the call below.
    m.call2("Twin", "ping", args({0}));
    EXPECT_EQ(first->pings, 0);
    EXPECT_EQ(second->pings, 1);
    m.call("ping", args({0}));
    EXPECT_EQ(first->pings, 1);
    EXPECT_EQ(second->pings, 2);

    std::weak_ptr<Probe> weak = first;
    // Drops the test's own reference, so that the weak pointer can expire only if destroy releases
    // the manager's. The second script is kept alive on purpose, to look at its wrapper
    // afterwards.
    first.reset();
    m.destroy();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(m.hasBehavior("Twin"));
    EXPECT_TRUE(m.call("ping", args({0})).isNull());
    EXPECT_TRUE(m.call2("Twin", "ping", args({0})).isNull());
    EXPECT_EQ(second->wrapper, nullptr); // detached: its guarded listeners stay quiet
    EXPECT_EQ(second->pings, 2);
}

TEST_F(BehaviorManagerTest, EnableRunsInitOnceAndDisableKeepsTheScript)
{
    // Added disabled, so the first enableBehavior has to run the init that was skipped. Later ones
    // find it done, also after a disable, since the script is kept and not made anew.
    auto p = add<Probe>("B", "test.Probe", false);
    EXPECT_EQ(p->inits, 0);
    EXPECT_FALSE(m.isBehaviorEnabled("B"));
    m.enableBehavior("B");
    m.enableBehavior("B");
    EXPECT_EQ(p->inits, 1);
    EXPECT_TRUE(m.isBehaviorEnabled("B"));
    m.disableBehavior("B");
    m.enableBehavior("B");
    EXPECT_EQ(p->inits, 1);
    // Enabling an unknown name neither throws nor adds a behaviour.
    m.enableBehavior("Nobody");
    EXPECT_FALSE(m.isBehaviorEnabled("Nobody"));
}

TEST_F(BehaviorManagerTest, AttributesByDisplayOrFieldName)
{
    auto p = add<Probe>("B", "test.Probe");
    EXPECT_EQ(m.getAttribute("B", "Max Speed").asFloat(), 4);
    EXPECT_EQ(m.getAttribute("B", "_MaxSpeed").asFloat(), 4);
    EXPECT_TRUE(m.getAttribute("B", "unknown").isNull());
    m.disableBehavior("B");
    EXPECT_EQ(m.getAttribute("B", "_MaxSpeed").asFloat(), 4); // disabled behaviours answer too

    // The listener sees the new value already in the field (unguarded: the behaviour is disabled).
    p->addPropertyChangeListener("_MaxSpeed", nullptr,
                                 unguarded([p = p.get()](double, fw::ArrayPtr) { p->seen = p->_MaxSpeed; }));
    // The field is written before the listeners run, so the listener records 9 and not the 4 set
    // by the constructor.
    m.setAttribute("B", "_MaxSpeed", 9);
    EXPECT_EQ(p->_MaxSpeed, 9);
    EXPECT_EQ(p->seen.asFloat(), 9);
    try {
        // The display name that worked for reading is refused for writing, with an error that
        // carries the name as it was given.
        m.setAttribute("B", "Max Speed", 1);
        ADD_FAILURE() << "no error";
    } catch (const fw::ScriptError& e) {
        EXPECT_STREQ(e.what(), "Invalid field:Max Speed");
    }

    EXPECT_TRUE(m.getAttribute("Nobody", "x").isNull());
    m.setAttribute("Nobody", "x", 1);
    // One warning for the read and one for the write: attribute access reports an unknown
    // behaviour, where call2 stays silent.
    ASSERT_EQ(traces.lines().size(), 2u);
    for (const auto& line : traces.lines())
        EXPECT_NE(line.find("Warning: Behavior does not exist - Nobody"), std::string::npos) << line;
}

TEST_F(BehaviorManagerTest, ReachableByName)
{
    // Drives the manager through its class info, with method names as strings and arguments as
    // Dynamics. The order counts: initScripts creates the scripts of the behaviours added before
    // it, and only then can "call" pass ping on to the probe, which gives 2 + 1 = 3.
    auto owner = std::make_shared<BehaviorManager>();
    auto b = std::make_shared<Behavior>(nullptr, engine.get(), 1, "B", "test.Probe", true, false, nullptr, "scene",
                                        false);
    const fw::Dynamic addArgs[] = {b};
    fw::callMethod(owner, "add", addArgs);
    fw::callMethod(owner, "initScripts", {});
    const fw::Dynamic callArgs[] = {"ping", fw::newArray({2})};
    EXPECT_EQ(fw::callMethod(owner, "call", callArgs).asInt(), 3);
    const fw::Dynamic nameArg[] = {"B"};
    EXPECT_TRUE(fw::callMethod(owner, "hasBehavior", nameArg).asBool());
}
