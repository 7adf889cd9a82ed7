// The scripting interface: the scene transitions handed to switchScene.

#include "engine/Engine.h"
#include "engine/Universal.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/BlindsTransition.h"
#include "engine/graphics/transitions/BubblesTransition.h"
#include "engine/graphics/transitions/CircleTransition.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"
#include "engine/graphics/transitions/PixelizeTransition.h"
#include "engine/graphics/transitions/RectangleTransition.h"
#include "engine/graphics/transitions/SlideTransition.h"
#include "framework/display/Shape.h"

namespace brisane {

namespace {
// One count serves both the out and the in variant, so the two halves of a scene change use the
// same number.
constexpr int BLINDS = 10;
constexpr int BUBBLES = 50;
// The order in which these two are passed is what tells the pixelize factories apart: out runs
// from 1 to 15, in runs from 15 to 1.
constexpr int PIXEL_SMALL = 1;
constexpr int PIXEL_LARGE = 15;
} // namespace

// Only builds the object; nothing starts until the result reaches switchScene as its leave or
// enter argument. The colour arrives as a dynamic script value and goes through
// Transition::colorOr before the constructor sees it, as in the other coloured factories below.
std::shared_ptr<Transition> Script::createFadeOut(double duration, const fw::Dynamic& color)
{
    return std::make_shared<FadeOutTransition>(duration, Transition::colorOr(color));
}

std::shared_ptr<Transition> Script::createFadeIn(double duration, const fw::Dynamic& color)
{
    return std::make_shared<FadeInTransition>(duration, Transition::colorOr(color));
}

std::shared_ptr<Transition> Script::createCrossfadeTransition(double duration)
{
    // Unlike the calls that go through theEngine(), a missing engine does not throw here: the
    // transition is then built with a null root. The root is read at the time of this call, so
    // create the transition while the engine that will play it is in place.
    return std::make_shared<CrossfadeTransition>(engine ? engine->root : nullptr, duration);
}

// The out and in circle factories build the same class and differ only in the direction constant,
// so a change to the constructor's arguments has to be made in both.
std::shared_ptr<Transition> Script::createCircleOut(double duration, const fw::Dynamic& color)
{
    return std::make_shared<CircleTransition>(Transition::OUT, duration, Transition::colorOr(color));
}

std::shared_ptr<Transition> Script::createCircleIn(double duration, const fw::Dynamic& color)
{
    return std::make_shared<CircleTransition>(Transition::IN, duration, Transition::colorOr(color));
}

// Follows the circle pair: one class, with the direction as its first argument and the colour as
// its last.
std::shared_ptr<Transition> Script::createRectangleOut(double duration, const fw::Dynamic& color)
{
    return std::make_shared<RectangleTransition>(Transition::OUT, duration, Transition::colorOr(color));
}

std::shared_ptr<Transition> Script::createRectangleIn(double duration, const fw::Dynamic& color)
{
    return std::make_shared<RectangleTransition>(Transition::IN, duration, Transition::colorOr(color));
}

// The blind count sits between the duration and the colour. Both this call and the one in
// createBlindsIn rely on that position.
std::shared_ptr<Transition> Script::createBlindsOut(double duration, const fw::Dynamic& color)
{
    return std::make_shared<BlindsTransition>(Transition::OUT, duration, BLINDS, Transition::colorOr(color));
}

std::shared_ptr<Transition> Script::createBlindsIn(double duration, const fw::Dynamic& color)
{
    return std::make_shared<BlindsTransition>(Transition::IN, duration, BLINDS, Transition::colorOr(color));
}

// Takes its arguments in the same order as the blinds, with BUBBLES in the place of the count.
std::shared_ptr<Transition> Script::createBubblesOut(double duration, const fw::Dynamic& color)
{
    return std::make_shared<BubblesTransition>(Transition::OUT, duration, BUBBLES, Transition::colorOr(color));
}

std::shared_ptr<Transition> Script::createBubblesIn(double duration, const fw::Dynamic& color)
{
    return std::make_shared<BubblesTransition>(Transition::IN, duration, BUBBLES, Transition::colorOr(color));
}

// The second parameter is unnamed because the effect takes no colour. It stays in the signature so
// that scripts can call this factory with the same two arguments as the coloured ones; whatever
// they pass is ignored.
std::shared_ptr<Transition> Script::createPixelizeOut(double duration, const fw::Dynamic&)
{
    return std::make_shared<PixelizeTransition>(duration, PIXEL_SMALL, PIXEL_LARGE);
}

std::shared_ptr<Transition> Script::createPixelizeIn(double duration, const fw::Dynamic&)
{
    // Same class as createPixelizeOut with the two sizes swapped, so it has no direction constant
    // to pass.
    return std::make_shared<PixelizeTransition>(duration, PIXEL_LARGE, PIXEL_SMALL);
}

// The direction text is handed on unchecked; the four wrappers below supply the SlideTransition
// constants, so prefer them to a hand-written text. Both layers are null when there is no engine,
// and creation still succeeds.
std::shared_ptr<Transition> Script::createSlideTransition(double duration, const std::string& direction)
{
    return std::make_shared<SlideTransition>(engine ? engine->master : nullptr,
                                             engine ? engine->colorLayer : nullptr, duration, direction);
}

// This and the next three wrappers fix the direction and leave the layer lookup to
// createSlideTransition, so a change in how layers are chosen is made in one place.
std::shared_ptr<Transition> Script::createSlideUpTransition(double duration)
{
    return createSlideTransition(duration, SlideTransition::SLIDE_UP);
}

std::shared_ptr<Transition> Script::createSlideDownTransition(double duration)
{
    return createSlideTransition(duration, SlideTransition::SLIDE_DOWN);
}

std::shared_ptr<Transition> Script::createSlideLeftTransition(double duration)
{
    return createSlideTransition(duration, SlideTransition::SLIDE_LEFT);
}

std::shared_ptr<Transition> Script::createSlideRightTransition(double duration)
{
    return createSlideTransition(duration, SlideTransition::SLIDE_RIGHT);
}

// Ties each script-visible name to its factory. The texts are the names looked up by scripts, so
// renaming a C++ method must not change its text here, and a new factory needs its own entry to be
// found by name.
void Script::declareTransitions(Builder& b)
{
    b.staticMethod("createFadeOut", &Script::createFadeOut)
        .staticMethod("createFadeIn", &Script::createFadeIn)
        .staticMethod("createCrossfadeTransition", &Script::createCrossfadeTransition)
        .staticMethod("createCircleOut", &Script::createCircleOut)
        .staticMethod("createCircleIn", &Script::createCircleIn)
        .staticMethod("createRectangleOut", &Script::createRectangleOut)
        .staticMethod("createRectangleIn", &Script::createRectangleIn)
        .staticMethod("createBlindsOut", &Script::createBlindsOut)
        .staticMethod("createBlindsIn", &Script::createBlindsIn)
        .staticMethod("createBubblesOut", &Script::createBubblesOut)
        .staticMethod("createBubblesIn", &Script::createBubblesIn)
        .staticMethod("createPixelizeOut", &Script::createPixelizeOut)
        .staticMethod("createPixelizeIn", &Script::createPixelizeIn)
        .staticMethod("createSlideTransition", &Script::createSlideTransition)
        .staticMethod("createSlideUpTransition", &Script::createSlideUpTransition)
        .staticMethod("createSlideDownTransition", &Script::createSlideDownTransition)
        .staticMethod("createSlideLeftTransition", &Script::createSlideLeftTransition)
        .staticMethod("createSlideRightTransition", &Script::createSlideRightTransition);
}

} // namespace brisane
