#pragma once
// Base of the scene transitions. A transition of duration 0 is complete from
// the start; kinds set `active` in start() and call stop() when their tween ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Dynamic.h"
#include "framework/tween/Tween.h"

namespace fw {
class BitmapData;
class DisplayObject;
struct Matrix;
} // namespace fw

namespace brisane {

class G;

class Transition : public fw::Object {
    FW_CLASS_INFO
public:
    static inline const std::string IN = "in";
    static inline const std::string OUT = "out";
    static inline const std::string THROUGH = "through";

    explicit Transition(double duration = 0) : duration(duration), complete(duration == 0) {}

    double duration;
    fw::Dynamic direction; // null for the plain base
    bool active = false;
    bool complete;

    virtual void start() {}
    virtual void reset() { complete = false; }
    virtual void stop() { complete = true; }
    virtual void deactivate() { active = false; }
    virtual void cleanup() {}
    virtual bool isActive() { return active; }
    virtual bool isComplete() { return complete; }
    virtual void update(double /*elapsedTime*/) {}
    virtual void draw(G* /*g*/) {}
    virtual double getDuration() { return duration; }

    // ---- shared by the kinds ------------------------------------------------
    // Opaque black, the colour of a kind whose colour is not given.
    static constexpr uint32_t DEFAULT_COLOR = 0xFF000000;
    // A colour argument given by name: null means the default.
    static uint32_t colorOr(const fw::Dynamic& color) { return color.isNull() ? DEFAULT_COLOR : uint32_t(color.toInt()); }

protected:
    // What every kind's start() does first: active, and a new run whose
    // tweens alone may complete the transition.
    void beginRun()
    {
        active = true;
        ++run_;
    }
    // The screen in device pixels: the engine's screen size times SCALE.
    static double screenW();
    static double screenH();
    // A new offscreen picture of int(W) x int(H) pixels (at least 1 x 1), filled white.
    static std::shared_ptr<fw::BitmapData> newScreenBitmap();
    // Puts a display object on the engine's transition layer / takes it off
    // whatever holds it and forgets it.
    static void show(const std::shared_ptr<fw::DisplayObject>& obj);
    template <class T> static void hide(std::shared_ptr<T>& obj)
    {
        if (!obj) return;
        removeFromParent(*obj);
        obj = nullptr;
    }
    // Draws `source` into `into` (a picture through `matrix`). Without a graphics
    // context (running headless) pictures cannot be rendered and this does
    // nothing: the picture keeps what it had.
    static void drawInto(fw::BitmapData& into, const fw::DisplayObject* source);
    static void drawInto(fw::BitmapData& into, const std::shared_ptr<fw::BitmapData>& source, const fw::Matrix& matrix);
    // The scene as it shows: the background colour layer, then the scene sprite.
    static void drawScene(fw::BitmapData& into);
    // Tweens numeric fields of `target` (by name) linearly over `duration`,
    // completing this transition at the end.
    void tweenToEnd(const std::shared_ptr<fw::Object>& target, const fw::Tween::Properties& properties);
    // The same for plain fields (accessors keyed by `key`).
    void tweenToEnd(const void* key, std::vector<fw::Tween::Accessor> properties);
    // The completion handler of this run's tweens: calls stop() while the
    // transition lives and has not been started again since (a tween left
    // over from an earlier run never completes a reused transition).
    std::function<void()> stopAtEnd();

private:
    static void removeFromParent(fw::DisplayObject& obj);
    unsigned run_ = 0; // counts the runs (beginRun)
};

} // namespace brisane
