#pragma once
// A full-screen post-process: a GL view that owns an off-screen framebuffer
// (colour texture and depth renderbuffer at the output size), a program and
// a table of extra float uniforms. The engine binds the first listed
// post-process's framebuffer at the end of its drawing pass, so the display
// list up to the view lands in its texture; when the frame reaches the view
// it draws that texture through its program into the next post-process's
// framebuffer (`renderTo`) or onto the window.
//
// Built-in uniforms a fragment source may declare: "uImage0" (the texture),
// "uTime" (milliseconds of frame time times timeScale), "uResolution" (the
// stage size) and "uResolutionUs" (the stage size in game pixels); the
// default vertex stage passes "aTexCoord" on as "vTexCoord".
//
// A program that fails to build is traced and the post-process passes the
// picture through unchanged. A shader file (".glslx") that cannot be read is
// traced with its name and also passes the picture through.

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/shaders/Shader.h"
#include "framework/render/GLPostTarget.h"
#include "framework/render/OpenGLView.h"
#include "framework/rt/Dynamic.h"

namespace brisane {

class PostProcess : public fw::OpenGLView {
    FW_CLASS_INFO
public:
    // `shader`: the fragment source itself when `literalText`, else an asset path
    // of a plain fragment source or of a ".glslx" shader file.
    explicit PostProcess(const std::string& shader = "", bool literalText = false);
    ~PostProcess() override;

    // A stored extra uniform: its location and value.
    struct Uniform {
        int id = -1;
        double value = 0;
    };

    static const std::string vertexShader; // the default vertex stage
    static fw::ArrayPtr get_vertices();     // the quad's 24 numbers, a new list each call

    fw::GLPostTarget target;                   // framebuffer, texture, depth and quad
    std::shared_ptr<Shader> fullScreenShader;  // the program the quad is drawn with
    unsigned renderTo = 0;                     // framebuffer drawn into; 0: the window
    unsigned defaultFramebuffer = 0;           // the window's framebuffer
    double time = 0;                           // sent as "uTime"
    double timeScale = 1;                      // factor on each frame's elapsed time
    int vertexSlot = -1, texCoordSlot = -1;
    int imageUniform = -1, resolutionUniform = -1, resolutionUsUniform = -1, timeUniform = -1;
    std::map<std::string, Uniform> uniforms;   // extra uniforms by name

    // Stores a value for a uniform the program declares (others are ignored).
    virtual void setUniform(const std::string& name, double value);
    // The stored value, or -1 when the name is not stored.
    virtual double getUniform(const std::string& name);
    // Animates a stored value to `value` over `duration` seconds; null ease: the kit's default.
    virtual void tweenUniform(const std::string& name, double value, double duration = 1,
                              const fw::Dynamic& ease = fw::Dynamic());
    // Draws into `target`'s texture from now on, or onto the window when null.
    virtual std::shared_ptr<PostProcess> set_to(const std::shared_ptr<PostProcess>& target);
    // Puts this view on top of the engine's root, drawing into `to` (null: the window).
    virtual void enable(const std::shared_ptr<PostProcess>& to = nullptr);
    // New texture and depth buffer at the current output size.
    virtual void rebuild();
    // Makes this framebuffer the target of the next frame's drawing.
    virtual void capture();
    // The render pass (the view's callback).
    virtual void renderPass();

    // The output size: the screen in full screen, else the game's stage times its scale.
    static void outputSize(int& width, int& height);
    // The program drawn with: the own one, or the pass-through one when that failed.
    const Shader& drawingShader() const { return passThrough_ ? *passThrough_ : *fullScreenShader; }

private:
    std::shared_ptr<Shader> passThrough_; // made only when the own program failed
    void chooseSources(const std::string& shader, bool literalText, std::string& vertex, std::string& fragment);
    void lookUpBuiltIns();
};

} // namespace brisane
