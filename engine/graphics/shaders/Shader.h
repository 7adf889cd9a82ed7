#pragma once
// One GL program built from a list of vertex and fragment sources. A stage
// that fails to compile is traced with the driver's log and ends the build
// (the rest is not attached, nothing is linked); a failed link traces the
// program's log, its validate status and the GL error. Sources without a
// #version line are read in the GLSL dialect of post-process shader files
// (attribute, varying, texture2D, gl_FragColor) on the GL 3.3 core profile.

#include <memory>
#include <string>
#include <vector>

#include "framework/render/GLProgram.h"
#include "framework/rt/Object.h"

namespace brisane {

class Shader : public fw::Object {
    FW_CLASS_INFO
public:
    // One stage's source.
    struct Source {
        std::string src;
        bool fragment = false; // true: fragment stage; false: vertex stage
    };

    explicit Shader(const std::vector<Source>& sources = {});

    fw::GLProgram program; // the program object

    // Compiles one stage: its GL object, or 0 (and the log traced) when it fails.
    virtual unsigned compile(const std::string& source, bool fragment);
    virtual int attribute(const std::string& name); // -1 when absent
    virtual int uniform(const std::string& name);   // -1 when absent
    virtual void bind();                            // makes the program current

    bool linked() const { return program.linked(); } // built without a failure
};

} // namespace brisane
