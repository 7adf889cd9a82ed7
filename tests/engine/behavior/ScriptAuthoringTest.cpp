// Writing game scripts: one-line attribute declarations, announced writes,
// listeners guarded by default and typed, timed-task closures, say with
// lenient and strict answers, actor-value truth, and the check of a
// behaviour list against the registered classes.

#include <gmock/gmock.h>

#include <fstream>

#include "BehaviorFixture.h"
#include "BehaviorListCheck.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/SceneScript.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Collision.h"
#include "engine/models/Sound.h"

using namespace brisane;
using brisane::test::BehaviorTest;

namespace scripts {
namespace {

// The jumping behaviour's declaration, as a game class writes it (under a
// name of its own: the game has the real one).
class Design_17_17_JumpingExample : public brisane::ActorScript {
    // Declares the staticClassInfo that is defined after the class.
    SCRIPT_CLASS(Design_17_17_JumpingExample, brisane::ActorScript)
public:
    bool _KeyReleased = false;
    bool _CanJump = false;
    std::string _JumpKey;
    double _MaxJumpTime = 0.075;
    std::string _JumpRightAnimation;
    std::string _JumpLeftAnimation;
    bool _PreventJumping = false;
    double _ElapsedJumpTime = 0;
    double _CurrentJumpTime = 0;
    double _oldY = 0;
    double _JumpingSlowdown = 0.75;
    std::shared_ptr<brisane::Sound> _JumpSound;
    double _JumpForce = 35;
    std::string _AnimationCategory = "Jumping";
    std::string _Duck;
    // Has no attribute line in staticClassInfo, so it stands for a field that set cannot announce.
    int notDeclared = 0;

    // Registered as a method below, which is what lets it be called by its name as text.
    double _customBlock_Force() { return _JumpForce; }
};

// Describes the class to the registry. Each attribute line ties a display name to a member, and
// the order of the lines is the order of the entries in a script's nameMap, which the tests read
// by position. The description is built once, on the first call, and shared from then on.
const fw::ClassInfo& Design_17_17_JumpingExample::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_17_17_JumpingExample")
                                          .attribute("Key Released?", BR_MEMBER(_KeyReleased))
                                          .attribute("Can Jump?", BR_MEMBER(_CanJump))
                                          .attribute("Jump Key", BR_MEMBER(_JumpKey))
                                          .attribute("Max Jump Time", BR_MEMBER(_MaxJumpTime))
                                          .attribute("Jump Right Animation", BR_MEMBER(_JumpRightAnimation))
                                          .attribute("Jump Left Animation", BR_MEMBER(_JumpLeftAnimation))
                                          .attribute("Prevent Jumping?", BR_MEMBER(_PreventJumping))
                                          .attribute("Elapsed Jump Time", BR_MEMBER(_ElapsedJumpTime))
                                          .attribute("Current Jump Time", BR_MEMBER(_CurrentJumpTime))
                                          .attribute("oldY", BR_MEMBER(_oldY))
                                          .attribute("Jumping Slowdown", BR_MEMBER(_JumpingSlowdown))
                                          .attribute("Jump Sound", BR_MEMBER(_JumpSound))
                                          .attribute("Jump Force", BR_MEMBER(_JumpForce))
                                          .attribute("Animation Category", BR_MEMBER(_AnimationCategory))
                                          .attribute("Duck", BR_MEMBER(_Duck))
                                          .method(BR_MEMBER(_customBlock_Force))
                                          .build();
    return info;
}

} // namespace
} // namespace scripts

namespace {

using Jumping = scripts::Design_17_17_JumpingExample;

// Listener signatures are checked when the code compiles.
auto wrongForCollision = [](double, fw::ArrayPtr) {};
auto rightForCollision = [](std::shared_ptr<Collision>) {};
// The types after the listener's are what the event passes. A collision listener whose first
// parameter is a double is refused.
static_assert(!brisane::detail::listenerFits<decltype(wrongForCollision), std::shared_ptr<Collision>, fw::ArrayPtr>());
// A listener may take only the leading arguments, or none at all as in the next check.
static_assert(brisane::detail::listenerFits<decltype(rightForCollision), std::shared_ptr<Collision>, fw::ArrayPtr>());
static_assert(brisane::detail::listenerFits<decltype([] {}), double, fw::ArrayPtr>());
// A Dynamic parameter accepts an argument of another type, here a bool.
static_assert(brisane::detail::listenerFits<decltype([](fw::Dynamic, fw::ArrayPtr) {}), bool, fw::ArrayPtr>());
// An int parameter for a double is refused, although plain C++ would convert it and silently drop
// the fraction.
static_assert(!brisane::detail::listenerFits<decltype([](int) {}), double, fw::ArrayPtr>());
// A listener cannot ask for more arguments than the event passes.
static_assert(!brisane::detail::listenerFits<decltype([](bool, bool, bool) {}), bool, bool>());
// A generic parameter takes whatever type is passed.
static_assert(brisane::detail::listenerFits<decltype([](auto elapsed) { (void)elapsed; }), double, fw::ArrayPtr>());

} // namespace

class ScriptAuthoringTest : public BehaviorTest {
protected:
    void SetUp() override
    {
        BehaviorTest::SetUp();
        // Creating the class by name and checking a behaviour list against it both go through the
        // registry, so it has to be registered before each test.
        fw::Registry::get().add(Jumping::staticClassInfo());
    }
};

TEST_F(ScriptAuthoringTest, OneLinePerAttributeGivesNamesFieldsAndDefaults)
{
    auto actor = makeActor(1);
    const std::vector<fw::Dynamic> args{0, fw::Dynamic(actor), {}};
    // The registry takes a list of constructor arguments and returns a general object; the cast
    // also proves that the right class was made.
    auto byName = std::dynamic_pointer_cast<Jumping>(fw::Registry::get().create("scripts.Design_17_17_JumpingExample", args));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->actor.get(), actor.get());
    Jumping direct(actor.get()); // made directly: the same names
    for (const Jumping* s : {byName.get(), &direct}) {
        const auto& entries = s->nameMap->entries();
        // The 15 declared attributes follow one entry for the actor, so "oldY", the tenth
        // declared, is at index 10 and "Duck" at 15.
        ASSERT_EQ(entries.size(), 16u);
        EXPECT_EQ(entries[0].first, "Actor");
        EXPECT_EQ(entries[0].second.asString(), "actor");
        EXPECT_EQ(entries[1].first, "Key Released?");
        EXPECT_EQ(entries[1].second.asString(), "_KeyReleased");
        EXPECT_EQ(entries[10].first, "oldY");
        EXPECT_EQ(entries[10].second.asString(), "_oldY");
        EXPECT_EQ(entries[15].first, "Duck");
    }
    EXPECT_EQ(byName->_MaxJumpTime, 0.075);
    EXPECT_EQ(fw::getField(byName, "_JumpingSlowdown").asFloat(), 0.75);
    EXPECT_EQ(fw::getField(byName, "_AnimationCategory").asString(), "Jumping");
    // toInternalName turns the display name "Jump Force" into "_JumpForce", the name setField
    // needs. The integer 40 is converted to the field's double.
    fw::setField(byName, byName->toInternalName("Jump Force"), 40);
    EXPECT_EQ(byName->_JumpForce, 40);
    EXPECT_EQ(fw::callMethod(byName, "_customBlock_Force", {}).asFloat(), 40);
}

TEST_F(ScriptAuthoringTest, SetWritesAndAnnouncesUnderTheFieldsOwnName)
{
    // No actor is needed, since announcing a change concerns only the script and its listeners.
    Jumping s(nullptr);
    std::vector<std::string> heard;
    s.addPropertyChangeListener("_CanJump", nullptr, [&](bool v) { heard.push_back(std::string("can ") + (v ? "1" : "0")); });
    s.addPropertyChangeListener("_oldY", nullptr, [&](double y) { heard.push_back("y " + fw::formatFloat(y)); });
    // set receives the member itself and works out the name to announce, so the caller writes no
    // text that could drift from the field's name.
    s.set(s._CanJump, true);
    s.set(s._oldY, 12.5);
    EXPECT_TRUE(s._CanJump);
    // Each listener heard only its own field, with the value already in its parameter's type.
    EXPECT_THAT(heard, testing::ElementsAre("can 1", "y 12.5"));
    // An undeclared field has no name to announce. That is a programming error, hence a
    // logic_error and not a script error.
    EXPECT_THROW(s.set(s.notDeclared, 1), std::logic_error);
}

TEST_F(ScriptAuthoringTest, ListenersAreGuardedUnlessRegisteredUnguarded)
{
    auto actor = makeActor(1);
    auto record = attach(actor->behaviors, 1, actor.get());
    ASSERT_TRUE(record);
    actor->behaviors->initScripts();
    // The cast to a reference throws if the attached script is of another class, so a wrong
    // fixture fails here.
    auto& s = dynamic_cast<scripts::Design_1_1_Sample&>(*record->script);
    int guarded = 0, always = 0, prefix = 0, task = 0;
    s.addWhenUpdatedListener(nullptr, [&](double, fw::ArrayPtr) { ++guarded; });
    s.addWhenUpdatedListener(nullptr, unguarded([&](double) { ++always; }));
    s.addWhenUpdatedListener(nullptr, [&] { ++prefix; });
    Script::runLater(10, [&] { ++task; }, actor);
    // One step of 10 ms by hand: first the update listeners, then the timed tasks. Finished tasks
    // are skipped, so the first closure does not run again in the second step.
    auto step = [&] {
        Engine::invokeListeners2(actor->whenUpdatedListeners, 10.0);
        for (auto& t : engine->tasks)
            if (!t->done) t->update(10);
    };
    step();
    EXPECT_EQ(guarded, 1);
    EXPECT_EQ(prefix, 1);
    // Disabled between the two steps, so the counters separate the guarded listeners from the one
    // that is always called.
    record->enabled = false;
    Script::runLater(10, [&](std::shared_ptr<TimedTask> t) { task += t ? 10 : 0; }, actor);
    step();
    EXPECT_EQ(guarded, 1); // quiet while the behaviour is disabled
    EXPECT_EQ(prefix, 1);
    EXPECT_EQ(always, 2);
    // 1 from the first closure and 10 from the second, which adds its 10 only if it was handed its
    // TimedTask.
    EXPECT_EQ(task, 11); // timed tasks run whether or not it is enabled
}

TEST_F(ScriptAuthoringTest, SayAnswersLenientOrStrictAndActorValueTruth)
{
    auto actor = makeActor(1);
    attach(actor->behaviors, 1, actor.get());
    actor->behaviors->initScripts();
    // A script that is not attached to the actor can still address the actor's behaviours by name.
    ActorScript self(actor.get());
    EXPECT_EQ(self.say<double>("Sample", "_customBlock_Twice", 2.5), 5);
    EXPECT_EQ(self.say("Sample", "_customBlock_Twice", 1).asFloat(), 2);
    EXPECT_TRUE(self.say("Nobody", "_customBlock_Twice", 1).isNull()); // lenient: no answer
    // A missing answer becomes an empty text when a text is asked for.
    EXPECT_EQ(self.say<std::string>("Nobody", "x"), "");
    try {
        // A missing answer cannot stand for a number, so asking for a double is strict and throws.
        self.say<double>("Nobody", "_customBlock_Twice", 1);
        ADD_FAILURE() << "no error";
    } catch (const fw::ScriptError& e) {
        EXPECT_STREQ(e.what(), "Invalid Cast");
    }

    // Only the boolean true and the exact text "true" count as true. The number 1, "True", "yes"
    // and null are all false.
    const std::pair<fw::Dynamic, bool> cases[] = {{true, true},  {"true", true}, {false, false}, {1, false},
                                                  {"True", false}, {{}, false},  {"yes", false}};
    for (const auto& [value, truth] : cases) {
        actor->setActorValue("On Ground?", value);
        // The method on the script and the static function taking an actor must agree on every
        // case.
        EXPECT_EQ(self.valueIsTrue("On Ground?"), truth) << value.toString();
        EXPECT_EQ(Script::valueIsTrue(actor, "On Ground?"), truth) << value.toString();
    }
}

TEST_F(ScriptAuthoringTest, BehaviourListCheckFindsMissingClassesAndFields)
{
    // The showcase's behaviour list agrees with its classes.
    EXPECT_THAT(test::checkBehaviorList(std::string(YORVANE_TEST_DATA) + "/../../sample/data/assets/data/behaviors.xml"),
                testing::IsEmpty());

    const std::string path = testing::TempDir() + "/check-behaviors.xml";
    // The unnamed stream is closed at the end of this statement, so the file is complete before it
    // is read. The list mixes good entries, one by display name and one by field name, with a
    // field that does not exist, a hidden one that does not exist either and a class that is not
    // registered.
    std::ofstream(path) << R"(<behaviors>
  <behavior id="1" name="Jumping" class="scripts.Design_17_17_JumpingExample" type="actor">
    <actor id="0" name="actor" fullname="Actor" hidden="false"/>
    <number id="1" name="Max Jump Time" fullname="Max Jump Time" hidden="false"/>
    <number id="2" name="_JumpForce" fullname="Jump Force" hidden="false"/>
    <number id="3" name="Jump Height" fullname="Jump Height" hidden="false"/>
    <number id="4" name="Secret" fullname="Secret" hidden="true"/>
  </behavior>
  <behavior id="2" name="Ghost" class="scripts.Nope" type="scene"/>
</behaviors>)";
    // Exactly two messages in the order of the list: the hidden "Secret" is not reported, and
    // neither are the two fields that match.
    EXPECT_THAT(test::checkBehaviorList(path),
                testing::ElementsAre(testing::HasSubstr("\"Jump Height\" has no field"),
                                     testing::HasSubstr("\"Ghost\" (scripts.Nope): class not registered")));
    // An unreadable list gives a message of its own, so a wrong path cannot pass for a list
    // without problems.
    EXPECT_THAT(test::checkBehaviorList(path + ".none"), testing::ElementsAre(testing::HasSubstr("cannot be read")));
}
