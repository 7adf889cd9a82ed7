// The scripting interface on values, scene behaviours, timed tasks and
// scenes, in C++ and by name.

#include <cmath>

#include "BehaviorFixture.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Scene.h"

using namespace brisane;
using brisane::test::BehaviorTest;

namespace {

// Covers Script's conversions, comparisons, timed tasks, scene behaviours and scene switching.
// Typed calls check the rules themselves, while byName goes through the registry, where arguments
// arrive as dynamic values and nulls must turn into defaults. Effects are read from the shared
// engine, such as its task list, its scene to enter and its two transitions, and warnings from the
// captured traces.
const char* const kScript = "com.brisane.behavior.Script";

// The list is copied into a vector, which is what callStatic is handed; with no list the function
// is called without arguments.
fw::Dynamic byName(const char* name, std::initializer_list<fw::Dynamic> args = {})
{
    std::vector<fw::Dynamic> a(args);
    return fw::Registry::get().callStatic(kScript, name, a);
}

} // namespace

class ScriptValues : public BehaviorTest {};

TEST_F(ScriptValues, BooleansNumbersAndDefaults)
{
    auto actor = makeActor(1);
    const fw::Dynamic actorValue = fw::Conv<std::shared_ptr<Actor>>::to(actor);

    // In these cases asBoolean accepts just true and the exact text "true", so 1 and "TRUE" are
    // false. hasValue turns down null and empty text but accepts 0, false and an empty array.
    // isPrimitive holds for booleans and numbers, not for text.
    struct BoolCase {
        fw::Dynamic v;
        bool asBoolean, hasValue, isPrimitive;
    };
    const BoolCase cases[] = {
        {true, true, true, true},       {false, false, true, true},   {"true", true, true, false},
        {"TRUE", false, true, false},   {1, false, true, true},       {0, false, true, true},
        {0.0, false, true, true},       {{}, false, false, false},    {"", false, false, false},
        {fw::newArray(), false, true, false}, {actorValue, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v.toString());
        EXPECT_EQ(Script::asBoolean(c.v), c.asBoolean);
        EXPECT_EQ(Script::hasValue(c.v), c.hasValue);
        EXPECT_EQ(Script::isPrimitive(c.v), c.isPrimitive);
    }

    struct NumberCase {
        fw::Dynamic v;
        double expected; // NaN: NaN expected
    };
    const double nan = std::nan("");
    // Null counts as 0 but empty text is NaN. Text is read as far as it makes a number: in "
    // 12.5e1x" the leading spaces are skipped, 12.5e1 gives 125 and the x is ignored.
    const NumberCase numbers[] = {{{}, 0},      {7, 7},           {2.5, 2.5},   {true, 1},
                                  {false, 0},   {"", nan},        {"abc", nan}, {"  12.5e1x", 125},
                                  {"3.5ab", 3.5}, {"-4", -4},     {fw::newArray({1}), nan}};
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.v.toString());
        const double got = Script::asNumber(c.v);
        // NaN is unequal even to itself, so it needs a check of its own.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_EQ(got, c.expected);
    }

    // The default follows the kind of the value, not its content: 0 for any number here, false,
    // empty text, and null for an object or null.
    EXPECT_TRUE(Script::getDefaultValue(7).sameAs(0));
    EXPECT_TRUE(Script::getDefaultValue(2.5).sameAs(0));
    EXPECT_TRUE(Script::getDefaultValue(true).sameAs(false));
    EXPECT_TRUE(Script::getDefaultValue("text").sameAs(""));
    EXPECT_TRUE(Script::getDefaultValue(actorValue).isNull());
    EXPECT_TRUE(Script::getDefaultValue({}).isNull());
}

TEST_F(ScriptValues, ComparisonsAndTextOrder)
{
    // Kept in a variable because arrays compare by identity: two arrays with equal content differ,
    // while the same array equals itself.
    auto list = fw::newArray({1});
    EXPECT_TRUE(Script::sameAs({}, {}));
    EXPECT_FALSE(Script::sameAs({}, 0));
    EXPECT_FALSE(Script::sameAs(0, {}));
    EXPECT_TRUE(Script::sameAs(2, 2.0));
    // The right side is put together at run time, so the texts match by content and not by
    // address.
    EXPECT_TRUE(Script::sameAs("ab", std::string("a") + "b"));
    EXPECT_FALSE(Script::sameAs(fw::newArray({1}), fw::newArray({1})));
    EXPECT_TRUE(Script::sameAs(list, list));
    // The first value is compared with each of the other two; 3 matches 3.0 across number types.
    EXPECT_TRUE(Script::sameAsAny(3, "x", 3.0));
    EXPECT_FALSE(Script::sameAsAny(3, "x", {}));

    EXPECT_TRUE(Script::strCompare("a", "b", -1));
    // Direction 0 asks for "after", as 1 does: false here, but true for "b" and "a" in the by-name
    // call below, where null becomes 0.
    EXPECT_FALSE(Script::strCompare("a", "b", 0));
    EXPECT_TRUE(Script::strCompare("b", "a", 1));
    // Equal texts are neither before nor after each other, and 0 does not test for equality
    // either.
    for (int direction : {-1, 0, 1}) EXPECT_FALSE(Script::strCompare("a", "a", direction));
    EXPECT_TRUE(Script::strCompareBefore("ab", "abc")); // a prefix sorts first
    // The order goes by byte value, not by alphabet: Z is 90 and a is 97.
    EXPECT_TRUE(Script::strCompareBefore("Z", "a"));
    // The first byte, 0xC3, is 195 and sorts after z at 122; read as signed it would be -61 and
    // sort before.
    EXPECT_TRUE(Script::strCompareAfter("\xC3\xA9", "z")); // bytes read unsigned
    EXPECT_TRUE(Script::strCompareBefore({}, ""));         // null before every text
    EXPECT_FALSE(Script::strCompareAfter({}, {}));

    // By name: a null direction counts as 0.
    EXPECT_TRUE(byName("strCompare", {"b", "a", {}}).asBool());
    EXPECT_FALSE(byName("strCompare", {"a", "b", {}}).asBool());
    EXPECT_TRUE(byName("sameAs", {2, 2.0}).asBool());
    // The inner braces are a single null argument, not an empty argument list.
    EXPECT_EQ(byName("asNumber", {{}}).asFloat(), 0);
}

TEST_F(ScriptValues, TasksTruncateTheirDelayAndReachTheEngine)
{
    auto actor = makeActor(4);
    // Raw pointers serve for comparison only; the shared pointers below keep the tasks alive.
    std::vector<TimedTask*> fired;
    auto action = [&](std::shared_ptr<TimedTask> t) { fired.push_back(t.get()); };

    auto soon = Script::runLater(0.5, action);
    auto later = Script::runLater(2500.9, action, actor);
    auto every = Script::runPeriodically(20, action);
    // The fraction is dropped, so 0.5 becomes 0 and 2500.9 becomes 2500, where rounding would give
    // 2501.
    EXPECT_EQ(soon->interval, 0);
    EXPECT_EQ(later->interval, 2500);
    EXPECT_FALSE(later->repeats);
    EXPECT_EQ(later->actor, actor);
    EXPECT_TRUE(every->repeats);
    EXPECT_EQ(every->actor, nullptr);
    ASSERT_EQ(engine->tasks.size(), 3u);
    EXPECT_EQ(engine->tasks[0], soon);

    // The task is stepped by hand, as no engine loop runs here; with interval 0 it is due on the
    // first step.
    soon->update(Engine::STEP_SIZE);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], soon.get()); // the action receives its task
    EXPECT_TRUE(soon->done);
    EXPECT_EQ(Script::getStepSize(), 10);

    // By name: a null delay is 0, a null actor none.
    auto named = byName("runLater", {{}, fw::typedFn([](fw::Dynamic) {}), {}}).as<TimedTask>();
    ASSERT_TRUE(named);
    EXPECT_EQ(named->interval, 0);
    // A task created by name joins the end of the same engine list.
    EXPECT_EQ(engine->tasks.back(), named);
}

TEST_F(ScriptValues, SceneBehavioursAndScenes)
{
    attach(engine->behaviors, 4, nullptr);
    engine->behaviors->initScripts();
    EXPECT_TRUE(Script::sceneHasBehavior("Level"));
    EXPECT_FALSE(Script::sceneHasBehavior("Nope"));
    Script::setValueForScene("Level", "_Score", 12);
    EXPECT_EQ(Script::getValueForScene("Level", "_Score").toInt(), 12);
    // The custom block answers with the stored score, so the 12 set two lines above comes back
    // through a message as well.
    EXPECT_EQ(Script::sayToScene("Level", "_customBlock_Score").toInt(), 12);
    EXPECT_EQ(Script::shoutToScene("_customBlock_Score", fw::newArray()).toInt(), 12);
    Script::disableBehaviorForScene("Level");
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Level"));
    EXPECT_TRUE(byName("shoutToScene", {"_customBlock_Score"}).isNull()); // disabled: nobody answers
    byName("enableBehaviorForScene", {"Level"});
    EXPECT_TRUE(Script::isBehaviorEnabledForScene("Level"));
    // An unknown behaviour gives null and a traced warning, not an exception.
    EXPECT_TRUE(Script::getValueForScene("Nope", "_Score").isNull());
    EXPECT_TRUE(traces.contains("Warning: Behavior does not exist - Nope"));

    // Scenes: the current one, and the game's by name.
    auto model = GameModel::get();
    // Two scenes share the name Town, so the lookup has to settle on one: it returns 4, not 9.
    model->scenes[4] = std::make_shared<Scene>(4, "Town");
    model->scenes[9] = std::make_shared<Scene>(9, "Town");
    model->scenes[2] = std::make_shared<Scene>(2, "Map");
    EXPECT_EQ(Script::getIDForScene("Town"), 4);
    EXPECT_EQ(Script::getIDForScene("Map"), 2);
    // Names are case-sensitive, and a name that is not found gives 0, not -1.
    EXPECT_EQ(Script::getIDForScene("town"), 0);
    EXPECT_EQ(byName("getIDForScene", {"Map"}).asInt(), 2);

    auto scene = std::make_shared<Scene>(7, "Cave");
    scene->sceneWidth = 640;
    scene->sceneHeight = 480;
    // The width and height differ, so getters with the two swapped would fail.
    scene->tileWidth = 32;
    scene->tileHeight = 16;
    engine->scene = scene;
    EXPECT_EQ(Script::getScene(), scene);
    EXPECT_EQ(Script::getCurrentScene(), 7);
    EXPECT_EQ(Script::getCurrentSceneName(), "Cave");
    EXPECT_EQ(Script::getSceneWidth(), 640);
    EXPECT_EQ(Script::getSceneHeight(), 480);
    EXPECT_EQ(Script::getTileWidth(), 32);
    EXPECT_EQ(byName("getTileHeight").asInt(), 16);
}

TEST_F(ScriptValues, SwitchingScenesHandsTheTransitionsToTheEngine)
{
    engine->scene = std::make_shared<Scene>(7, "Cave");
    // Only the leaving transition is supplied; the entering one is omitted so that its default can
    // be checked.
    auto leave = std::make_shared<Transition>(2);
    Script::switchScene(3, leave);
    // The switch is recorded in the engine's fields, and the test checks that request rather than
    // a loaded scene.
    EXPECT_EQ(engine->sceneToEnter, 3);
    EXPECT_EQ(engine->leave, leave);
    ASSERT_TRUE(engine->enter);
    EXPECT_EQ(engine->enter->duration, 1); // a missing enter transition: plain, one second
    EXPECT_TRUE(traces.contains("Switching to scene 3"));

    // Both transitions are cleared so that the second request starts without any. sceneToEnter
    // still holds 3, so the 7 expected below must come from the reload.
    engine->leave = engine->enter = nullptr;
    byName("reloadCurrentScene", {{}, {}});
    EXPECT_EQ(engine->sceneToEnter, 7);
}

TEST_F(ScriptValues, MissingEngineSceneOrBehavioursThrow)
{
    // No scene loaded yet.
    EXPECT_EQ(errorOf([] { Script::getCurrentScene(); }), "Null Object Reference");
    EXPECT_EQ(errorOf([] { byName("reloadCurrentScene"); }), "Null Object Reference");
    EXPECT_TRUE(Script::getScene() == nullptr);
    engine->behaviors = nullptr;
    EXPECT_EQ(errorOf([] { Script::sceneHasBehavior("Level"); }), "Null Object Reference");
    // The engine goes last, after the scene and behaviours have been tested as missing. It stays
    // null for the listener walk below, where getCurrentScene therefore throws.
    Script::engine = nullptr;
    EXPECT_EQ(errorOf([] { Script::runLater(10, [](fw::Dynamic) {}); }), "Null Object Reference");

    // Inside a listener walk the error is traced and the walk goes on.
    int after = 0;
    // The first listener throws before its return, and the second counts its call. The count of 1
    // shows that the error ended only the first listener.
    auto list = fw::newArray({fw::fn([](std::span<const fw::Dynamic>) -> fw::Dynamic {
                                  Script::getCurrentScene();
                                  return {};
                              }),
                              fw::fn([&](std::span<const fw::Dynamic>) -> fw::Dynamic {
                                  ++after;
                                  return {};
                              })});
    Engine::invokeListeners(list);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(traces.contains("Null Object Reference"));
}
