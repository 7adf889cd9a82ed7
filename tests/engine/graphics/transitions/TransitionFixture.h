#pragma once
// Test support for the scene transitions: an engine with just the display
// layers the transitions use, a screen size, a clock the test moves, and a
// reader of what a transition's shape shows at a point (its last drawn
// geometry: plain colour, a picture, or nothing).

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/Transition.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/system/Clock.h"
#include "framework/tween/Actuate.h"

namespace brisane::test {

// What a shape's geometry shows at one point: the topmost triangle there.
struct Hit {
    bool covered = false;
    const fw::BitmapData* texture = nullptr; // the picture, or null for a colour
    uint32_t color = 0;                      // vertex colour 0xAARRGGBB
};

inline Hit hitAt(const fw::Graphics& g, double x, double y)
{
    auto side = [](const fw::Vertex& a, const fw::Vertex& b, double px, double py) {
        return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    };
    Hit hit;
    for (const auto& batch : g.batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const auto& p = batch.vertices[batch.indices[i]];
            const auto& q = batch.vertices[batch.indices[i + 1]];
            const auto& r = batch.vertices[batch.indices[i + 2]];
            const double s1 = side(p, q, x, y), s2 = side(q, r, x, y), s3 = side(r, p, x, y);
            const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
            if (!inside || (s1 == 0 && s2 == 0 && s3 == 0)) continue;
            hit = Hit{true, batch.texture.get(), p.color};
        }
    }
    return hit;
}

class TransitionTest : public ::testing::Test {
protected:
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    int now = 5000;

    void SetUp() override
    {
        fw::Actuate::reset();
        fw::Clock::setSource([this] { return now; });
        engine->colorLayer = std::make_shared<fw::Shape>();
        engine->master = std::make_shared<fw::Sprite>();
        engine->transitionLayer = std::make_shared<fw::Sprite>();
        Engine::engine = engine;
        Script::engine = engine.get();
        screen(1200, 660, 1);
    }
    void TearDown() override
    {
        fw::Actuate::reset();
        fw::Clock::reset();
        Script::engine = nullptr;
        Engine::resetStatics();
    }
    // The screen in game units and the device pixels per unit.
    static void screen(int width, int height, double scale)
    {
        Engine::screenWidth = width;
        Engine::screenHeight = height;
        Engine::screenWidthHalf = int(width * 0.5);
        Engine::screenHeightHalf = int(height * 0.5);
        Engine::SCALE = scale;
    }
    // Starts `t` now; later moves the clock to `fraction` of its duration after
    // the start, steps the tweens and draws the transition as the engine does.
    void startAt(Transition& t)
    {
        startedAt_ = now;
        t.start();
    }
    void progress(Transition& t, double fraction)
    {
        now = startedAt_ + int(fraction * t.duration * 1000);
        fw::Actuate::update();
        t.draw(nullptr);
    }
    // The transition's one display object on the transition layer (null when none).
    std::shared_ptr<fw::Shape> shown() const
    {
        if (engine->transitionLayer->numChildren() != 1) return nullptr;
        return std::dynamic_pointer_cast<fw::Shape>(engine->transitionLayer->getChildAt(0));
    }

private:
    int startedAt_ = 0;
};

} // namespace brisane::test
