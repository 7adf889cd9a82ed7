/*
 * Supplies what the kinds of transition share: screen-sized pictures, placing shapes on the
 * engine's layer, and tweens that report their end. A kind's start calls beginRun, builds and
 * shows its shape, then calls tweenToEnd, whose handler calls stop. beginRun must come first,
 * because the handler remembers the run number of that moment and a later increase would make it
 * stale. stop only sets complete; the shape stays until cleanup.
 */
#include "engine/graphics/transitions/Transition.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/render/GLRenderer.h"
#include "framework/rt/Reflect.h"
#include "framework/tween/Actuate.h"

namespace brisane {

double Transition::screenW() { return Engine::screenWidth * Engine::SCALE; }
double Transition::screenH() { return Engine::screenHeight * Engine::SCALE; }

std::shared_ptr<fw::BitmapData> Transition::newScreenBitmap()
{
    // Fractions are cut off, so 640.5 gives 640, and a screen size of 0 still gives a picture of
    // one pixel.
    return std::make_shared<fw::BitmapData>(std::max(1, int(screenW())), std::max(1, int(screenH())));
}

void Transition::show(const std::shared_ptr<fw::DisplayObject>& obj)
{
    if (Engine::engine && Engine::engine->transitionLayer) Engine::engine->transitionLayer->addChild(obj);
}

void Transition::removeFromParent(fw::DisplayObject& obj)
{
    // shared_from_this needs an object owned by a shared_ptr, which hide has. An object that show
    // could not place, for want of an engine or layer, has no parent and is left alone.
    if (auto* parent = obj.parent()) parent->removeChild(std::static_pointer_cast<fw::DisplayObject>(obj.shared_from_this()));
}

void Transition::drawInto(fw::BitmapData& into, const fw::DisplayObject* source)
{
    if (source && fw::GLRenderer::current()) into.draw(*source);
}

void Transition::drawInto(fw::BitmapData& into, const std::shared_ptr<fw::BitmapData>& source, const fw::Matrix& matrix)
{
    if (source && fw::GLRenderer::current()) into.draw(source, matrix);
}

void Transition::drawScene(fw::BitmapData& into)
{
    if (!Engine::engine) return;
    drawInto(into, Engine::engine->colorLayer.get());
    drawInto(into, Engine::engine->master.get());
}

std::function<void()> Transition::stopAtEnd()
{
    // The weak pointer keeps a running tween from holding the transition alive, and the run number
    // is copied. If start runs twice, the first handler holds 1 while run_ is 2, so it does
    // nothing. A transition not owned by a shared_ptr gives an empty weak pointer and would never
    // be completed by its tween.
    return [self = weak_from_this(), run = run_] {
        auto t = std::static_pointer_cast<Transition>(self.lock());
        if (t && t->run_ == run) t->stop();
    };
}

void Transition::tweenToEnd(const std::shared_ptr<fw::Object>& target, const fw::Tween::Properties& properties)
{
    fw::Actuate::tween(target, duration, properties).onComplete(stopAtEnd());
}

void Transition::tweenToEnd(const void* key, std::vector<fw::Tween::Accessor> properties)
{
    // The end handler checks that the transition still lives, but the writes to the fields have no
    // such check: the owner must unload the key before the fields go, as SlideTransition's
    // destructor does.
    fw::Actuate::tween(key, duration, std::move(properties)).onComplete(stopAtEnd());
}

const fw::ClassInfo& Transition::staticClassInfo()
{
    // Built on the first call and kept for the whole run, since the derived classes hand its
    // address to their own builders.
    static const fw::ClassInfo info =
        fw::ClassBuilder<Transition>("com.brisane.graphics.transitions.Transition", &fw::Object::staticClassInfo())
            .ctor<double>()
            .field("duration", &Transition::duration)
            .field("direction", &Transition::direction)
            .field("active", &Transition::active)
            .field("complete", &Transition::complete)
            .method("start", &Transition::start)
            .method("reset", &Transition::reset)
            .method("stop", &Transition::stop)
            .method("deactivate", &Transition::deactivate)
            .method("cleanup", &Transition::cleanup)
            .method("isActive", &Transition::isActive)
            .method("isComplete", &Transition::isComplete)
            .method("update", &Transition::update)
            // The drawing context is never used: by name draw takes whatever it is given.
            .rawMethod("draw",
                       [](Transition& t, std::span<const fw::Dynamic>) {
                           t.draw(nullptr);
                           return fw::Dynamic();
                       },
                       1)
            .method("getDuration", &Transition::getDuration)
            .staticConst("IN", IN)
            .staticConst("OUT", OUT)
            .staticConst("THROUGH", THROUGH)
            .build();
    return info;
}

} // namespace brisane
