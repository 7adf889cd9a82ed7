// The scripting interface: plain values, the scene's behaviours, timed
// tasks and scenes.

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Engine.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"

namespace brisane {

namespace {

// Fetches the behaviours afresh for every call and raises the null-object error when the engine or
// its behaviour manager is missing, so callers can use the reference without a test of their own.
BehaviorManager& sceneBehaviors()
{
    Engine& e = Script::theEngine();
    if (!e.behaviors) fw::throwNullObject();
    return *e.behaviors;
}

// Same contract as sceneBehaviors, for the scene: it returns a valid reference or raises the
// null-object error.
Scene& currentScene()
{
    Engine& e = Script::theEngine();
    if (!e.scene) fw::throwNullObject();
    return *e.scene;
}

// The text a comparison reads; null stays apart (it sorts first).
std::string textOf(const fw::Dynamic& v) { return v.isString() ? v.asString() : v.toString(); }

// <0, 0 or >0 as `one` sorts before, with or after `two`, bytes unsigned.
int compareTexts(const fw::Dynamic& one, const fw::Dynamic& two)
{
    // Subtracting the two flags gives the order directly: null against text is 0 - 1 = -1, text
    // against null is 1 - 0 = 1, and two nulls give 0.
    if (one.isNull() || two.isNull()) return int(two.isNull()) - int(one.isNull());
    return textOf(one).compare(textOf(two)); // char_traits<char> compares as unsigned char
}

// A delay in ms as the run time turns a float into an integer: truncated
// toward zero (NaN gives 0, the ends of the range hold).
int wholeMs(double ms)
{
    // NaN has to be caught first: it fails both range tests below, and converting it to int is
    // undefined behaviour in C++. The range tests guard the same conversion. For example, 16.9
    // gives 16, -0.5 gives 0 and 3e9 gives 2147483647.
    if (std::isnan(ms)) return 0;
    if (ms >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (ms <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(ms);
}

// Shared by runLater and runPeriodically. The task holds a shared pointer to the actor, so the
// actor object stays in memory as long as the task does. With no actor, the task follows the pause
// of the game instead. The returned task is the one the engine runs, so setting `done` on it stops
// it.
std::shared_ptr<TimedTask> addTask(double ms, const TaskAction& action, fw::Ref<Actor> actor, bool repeats)
{
    Engine& e = Script::theEngine();
    auto task = std::make_shared<TimedTask>(fw::Callable(action.value), wholeMs(ms), repeats, actor.lock());
    e.addTask(task);
    return task;
}

} // namespace

// Access point for code that cannot work without an engine: a missing one becomes a script error
// instead of a null dereference.
Engine& Script::theEngine()
{
    if (!engine) fw::throwNullObject();
    return *engine;
}

// ---- values and comparisons ------------------------------------------------------------

bool Script::sameAs(const fw::Dynamic& one, const fw::Dynamic& two)
{
    // Null equals only null, and both cases are settled here so that the comparisons below see two
    // real values.
    if (one.isNull() && two.isNull()) return true;
    if (one.isNull() || two.isNull()) return false;
    // Shortcut for two references to one object. The first test keeps values that have no identity
    // from matching merely because both identities are null; they go on to the comparison by
    // value.
    if (one.identity() && one.identity() == two.identity()) return true;
    return one.sameAs(two);
}

bool Script::sameAsAny(const fw::Dynamic& value, const fw::Dynamic& one, const fw::Dynamic& two)
{
    return sameAs(value, one) || sameAs(value, two);
}

// For anything but null and a real boolean, only the exact text "true" counts. The number 1 and
// the text "True" therefore both give false.
bool Script::asBoolean(const fw::Dynamic& value)
{
    if (value.isNull()) return false;
    if (value.isBool()) return value.asBool();
    return textOf(value) == "true";
}

// Only the sign of the direction matters, and 0 falls on the "after" side.
bool Script::strCompare(const fw::Dynamic& one, const fw::Dynamic& two, int direction)
{
    return direction < 0 ? strCompareBefore(one, two) : strCompareAfter(one, two);
}

// Strict, like its counterpart: equal texts are neither before nor after each other. Numbers are
// compared by their text, so 10 comes before 9.
bool Script::strCompareBefore(const fw::Dynamic& one, const fw::Dynamic& two) { return compareTexts(one, two) < 0; }

bool Script::strCompareAfter(const fw::Dynamic& one, const fw::Dynamic& two) { return compareTexts(one, two) > 0; }

// Reads text by its leading number: "12px" gives 12, while "abc" and an empty text give NaN. Null
// gives 0, so a missing value and an unreadable one can be told apart.
double Script::asNumber(const fw::Dynamic& value)
{
    if (value.isNull()) return 0;
    if (value.isNumber()) return value.asFloat();
    if (value.isBool()) return value.asBool() ? 1 : 0;
    const std::string text = textOf(value);
    const char* start = text.c_str();
    char* end = nullptr;
    const double d = std::strtod(start, &end);
    // strtod leaves `end` at the start when it converted nothing, which is the only sign that
    // separates a failed read from a genuine 0.
    return end == start ? std::numeric_limits<double>::quiet_NaN() : d;
}

// Only null and the empty text count as having no value; 0 and false do have one.
bool Script::hasValue(const fw::Dynamic& value)
{
    if (value.isNull()) return false;
    if (value.isString()) return !value.asString().empty();
    return true;
}

bool Script::isPrimitive(const fw::Dynamic& value) { return value.isBool() || value.isNumber(); }

// Picks the default by the type of the value, not its content: 7 gives 0, true gives false, "abc"
// gives an empty text, and objects and null give null.
fw::Dynamic Script::getDefaultValue(const fw::Dynamic& value)
{
    if (value.isBool()) return false;
    if (value.isNumber()) return 0;
    if (value.isString()) return "";
    return {};
}

// ---- scene behaviours ----------------------------------------------------------------------

bool Script::sceneHasBehavior(const std::string& behaviorName) { return sceneBehaviors().hasBehavior(behaviorName); }

void Script::enableBehaviorForScene(const std::string& behaviorName) { sceneBehaviors().enableBehavior(behaviorName); }

void Script::disableBehaviorForScene(const std::string& behaviorName)
{
    sceneBehaviors().disableBehavior(behaviorName);
}

bool Script::isBehaviorEnabledForScene(const std::string& behaviorName)
{
    return sceneBehaviors().isBehaviorEnabled(behaviorName);
}

fw::Dynamic Script::getValueForScene(const std::string& behaviorName, const std::string& attributeName)
{
    // Called only for its check; the result is dropped. It raises the null-object error when the
    // scene has no behaviour manager, before the engine is asked. The set, shout and say calls
    // below begin the same way.
    sceneBehaviors();
    return theEngine().getValue(behaviorName, attributeName);
}

void Script::setValueForScene(const std::string& behaviorName, const std::string& attributeName,
                              const fw::Dynamic& value)
{
    sceneBehaviors();
    theEngine().setValue(behaviorName, attributeName, value);
}

fw::Dynamic Script::shoutToScene(const std::string& message, const fw::ArrayPtr& args)
{
    sceneBehaviors();
    return theEngine().shout(message, args);
}

fw::Dynamic Script::sayToScene(const std::string& behaviorName, const std::string& message, const fw::ArrayPtr& args)
{
    sceneBehaviors();
    return theEngine().say(behaviorName, message, args);
}

// ---- timing ------------------------------------------------------------------------------------

std::shared_ptr<TimedTask> Script::runLater(double delay, TaskAction action, fw::Ref<Actor> actor)
{
    // A delay of 0 or less is accepted: the task then fires at its first update that is not held
    // back by a pause.
    return addTask(delay, action, actor, false);
}

std::shared_ptr<TimedTask> Script::runPeriodically(double interval, TaskAction action, fw::Ref<Actor> actor)
{
    // The first firing comes after one full interval, not at once. The task goes on until its
    // `done` is set or its actor is no longer alive.
    return addTask(interval, action, actor, true);
}

int Script::getStepSize() { return Engine::STEP_SIZE; }

// ---- scenes ------------------------------------------------------------------------------------

std::shared_ptr<Scene> Script::getScene() { return theEngine().scene; }

// Raises the null-object error when there is no scene, whereas getScene returns the null pointer
// for the caller to test.
int Script::getCurrentScene() { return currentScene().ID; }

std::string Script::getCurrentSceneName() { return currentScene().name; }

// Walks the scenes and returns the ID of the first whose name matches exactly, skipping null
// entries. An unknown name gives 0.
int Script::getIDForScene(const std::string& sceneName)
{
    for (const auto& [id, scene] : GameModel::get()->scenes)
        if (scene && scene->name == sceneName) return scene->ID;
    return 0;
}

int Script::getSceneWidth() { return currentScene().sceneWidth; }
int Script::getSceneHeight() { return currentScene().sceneHeight; }
int Script::getTileWidth() { return currentScene().tileWidth; }
int Script::getTileHeight() { return currentScene().tileHeight; }

// The ID is passed on without a check here, and both transitions are moved into the engine call.
void Script::switchScene(int sceneID, std::shared_ptr<Transition> leave, std::shared_ptr<Transition> enter)
{
    theEngine().switchScene(sceneID, std::move(leave), std::move(enter));
}

void Script::reloadCurrentScene(std::shared_ptr<Transition> leave, std::shared_ptr<Transition> enter)
{
    // A reload is a switch to the scene's own ID. The ID is copied first, so nothing refers to the
    // old scene once the switch begins.
    const int ID = currentScene().ID;
    theEngine().switchScene(ID, std::move(leave), std::move(enter));
}

// ---- by-name table ---------------------------------------------------------------------------

void Script::declareValues(Builder& b)
{
    // The texts are the names scripts look up. The signatures count too, since each entry takes
    // its parameter and return types from the method pointer.
    b.staticMethod("sameAs", &Script::sameAs)
        .staticMethod("sameAsAny", &Script::sameAsAny)
        .staticMethod("asBoolean", &Script::asBoolean)
        .staticMethod("strCompare", &Script::strCompare)
        .staticMethod("strCompareBefore", &Script::strCompareBefore)
        .staticMethod("strCompareAfter", &Script::strCompareAfter)
        .staticMethod("asNumber", &Script::asNumber)
        .staticMethod("hasValue", &Script::hasValue)
        .staticMethod("isPrimitive", &Script::isPrimitive)
        .staticMethod("getDefaultValue", &Script::getDefaultValue)
        .staticMethod("sceneHasBehavior", &Script::sceneHasBehavior)
        .staticMethod("enableBehaviorForScene", &Script::enableBehaviorForScene)
        .staticMethod("disableBehaviorForScene", &Script::disableBehaviorForScene)
        .staticMethod("isBehaviorEnabledForScene", &Script::isBehaviorEnabledForScene)
        .staticMethod("getValueForScene", &Script::getValueForScene)
        .staticMethod("setValueForScene", &Script::setValueForScene)
        .staticMethod("shoutToScene", &Script::shoutToScene)
        .staticMethod("sayToScene", &Script::sayToScene)
        .staticMethod("runLater", &Script::runLater)
        .staticMethod("runPeriodically", &Script::runPeriodically)
        .staticMethod("getStepSize", &Script::getStepSize)
        .staticMethod("getScene", &Script::getScene)
        .staticMethod("getCurrentScene", &Script::getCurrentScene)
        .staticMethod("getCurrentSceneName", &Script::getCurrentSceneName)
        .staticMethod("getIDForScene", &Script::getIDForScene)
        .staticMethod("getSceneWidth", &Script::getSceneWidth)
        .staticMethod("getSceneHeight", &Script::getSceneHeight)
        .staticMethod("getTileWidth", &Script::getTileWidth)
        .staticMethod("getTileHeight", &Script::getTileHeight)
        .staticMethod("switchScene", &Script::switchScene)
        .staticMethod("reloadCurrentScene", &Script::reloadCurrentScene);
}

} // namespace brisane
