#pragma once
// The script-facing side of a post-process effect: owns one PostProcess,
// names its float uniforms as properties and switches the effect on, off or
// into a chain through the engine. Subclasses set `model` in their
// constructors before touching any property.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/graphics/shaders/PostProcess.h"
#include "framework/rt/Reflect.h"

namespace brisane {

class BasicShader : public fw::Object {
    FW_CLASS_INFO
public:
    std::shared_ptr<PostProcess> model; // the post-process drawn with

    virtual void setProperty(const std::string& name, double value);
    // The value, or -1 for a name the program does not declare.
    virtual double getProperty(const std::string& name);
    virtual void tweenProperty(const std::string& name, double value, double duration = 1,
                               const fw::Dynamic& ease = fw::Dynamic());
    // Shows the effect (it replaces an effect drawing to the window).
    virtual void enable();
    // Ends all post-processing.
    virtual void disable();
    virtual void setTimeScale(double scale);
    // Lists this effect and makes it draw into `other`'s texture; returns `other`.
    virtual std::shared_ptr<BasicShader> combine(const std::shared_ptr<BasicShader>& other);

    // A fragment source for an effect on one pixel: `body` runs with the
    // pixel under vTexCoord in `pix` and sets gl_FragColor.
    static std::string pixelFragment(const char* body);

protected:
    // Builds the model from a fragment source with the default vertex stage,
    // then sets each named uniform in turn.
    void build(const std::string& fragment, std::initializer_list<std::pair<const char*, double>> uniforms = {});

    // The class info of an effect made with no arguments and with no members
    // of its own.
    template <class C> static fw::ClassInfo plainInfo(const char* name)
    {
        return fw::ClassBuilder<C>(name, &staticClassInfo()).ctor().build();
    }
};

// Argument `i` of a by-name call as a float, or `fallback` when absent or null.
double shaderArg(std::span<const fw::Dynamic> args, size_t i, double fallback);

} // namespace brisane
