// Pause and focus, screen shake, finished sounds, game attributes and the
// scene behaviours' values and messages.

#include <random>

#include "engine/Engine.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "framework/display/Sprite.h"

namespace brisane {

namespace {
double defaultRandom()
{
    // Seeded once, on the first call; later calls continue the same sequence. The results run from
    // 0 up to, but not including, 1.
    static std::mt19937_64 gen{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}
} // namespace

// Held as a replaceable function object, so another source of numbers can be assigned without
// changing the callers.
std::function<double()> Engine::random = defaultRandom;

void Engine::pause()
{
    // A request made while an enter or leave transition is active is dropped, not postponed: the
    // flag, the actors and the listeners are left as they were.
    if ((enter && enter->isActive()) || (leave && leave->isActive())) return;
    paused = true;
    allActors.forEach([](int, std::shared_ptr<Actor>& a) {
        if (a) a->pause();
    });
    invokeListeners2(whenPausedListeners, true);
}

void Engine::unpause()
{
    // Unlike pause, this does not look at the transitions, so it takes effect while one is active.
    paused = false;
    allActors.forEach([](int, std::shared_ptr<Actor>& a) {
        if (a) a->unpause();
    });
    invokeListeners2(whenPausedListeners, false);
}

void Engine::focusChanged(bool lost)
{
    if (whenFocusChangedListeners) invokeListeners2(whenFocusChangedListeners, lost);
}

void Engine::onFocus(fw::Event*) { focusChanged(false); }
void Engine::onFocusLost(fw::Event*) { focusChanged(true); }

void Engine::shakeScreen(double intensity, double duration)
{
    // The product is cut to a whole number. A new call replaces the time and intensity of a
    // running shake; they do not add up.
    shakeTimer = int(MS_PER_SEC * duration);
    shakeIntensity = intensity;
    isShaking = true;
}

void Engine::stopShakingScreen()
{
    shakeTimer = 0;
    isShaking = false;
    // Puts the layer back at the origin, so no shake offset remains once the shaking ends.
    if (master) {
        master->x = 0;
        master->y = 0;
    }
}

fw::Dynamic Engine::getGameAttribute(const std::string& name)
{
    return gameAttributes ? gameAttributes->get(name) : fw::Dynamic();
}

void Engine::setGameAttribute(const std::string& name, const fw::Dynamic& value)
{
    // The map is made on the first write; until then getGameAttribute returns an empty value.
    if (!gameAttributes) gameAttributes = fw::newStringMap();
    gameAttributes->set(name, value);
}

fw::Dynamic Engine::getValue(const std::string& behaviorName, const std::string& attributeName)
{
    return behaviors ? behaviors->getAttribute(behaviorName, attributeName) : fw::Dynamic();
}

void Engine::setValue(const std::string& behaviorName, const std::string& attributeName, const fw::Dynamic& value)
{
    if (behaviors) behaviors->setAttribute(behaviorName, attributeName, value);
}

fw::Dynamic Engine::say(const std::string& behaviorName, const std::string& msg, const fw::ArrayPtr& args)
{
    // Without a behaviour manager the message is dropped and the result is an empty value.
    return behaviors ? behaviors->call2(behaviorName, msg, args) : fw::Dynamic();
}

fw::Dynamic Engine::shout(const std::string& msg, const fw::ArrayPtr& args)
{
    return behaviors ? behaviors->call(msg, args) : fw::Dynamic();
}

void Engine::setOffscreenTolerance(int top, int left, int bottom, int right)
{
    paddingTop = top;
    paddingLeft = left;
    paddingBottom = bottom;
    paddingRight = right;
}

} // namespace brisane

