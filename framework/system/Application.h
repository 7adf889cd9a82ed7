#pragma once
// The application: opens the window (SDL2, OpenGL 3.3 core), creates the
// stage with its root container, calls the ready callback once and then
// runs the frame loop until the window closes:
//
//   each frame  poll window events -> keyboard, mouse and focus events on the stage
//               -> "enterFrame" to every listening display object
//               -> draw the stage, show the frame -> wait for the next frame
//
// When no window or GL context can be made (SDL_VIDEODRIVER=dummy, no
// display) it runs headless: events and frames go on, drawing is recorded
// instead of shown. An exception escaping the ready callback or any event
// handler ends the process: its text and the call stack go to standard
// error and the exit code is 1.
//
// Test hooks from the environment (they override WindowConfig):
//   YORVANE_FRAMES=N          run N frames, then return 0 (0: no limit; a value that is not a
//                             whole number from 0 ends the run with exit code 1)
//   YORVANE_FIXED_STEP_MS=ms  every frame advances the clock by exactly ms; frames are not paced,
//                             and sounds end by this clock (Audio::setClockTimed)
//   YORVANE_SCREENSHOT=file   write the last frame to a PNG on exit (a relative path is taken
//                             from the folder the program was started in)
//   YORVANE_INPUT=file        play the key presses and releases of `file` at their frames
//                             (see ScriptedInput); a malformed file ends the run with exit code 1

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;

namespace fw {

class RenderBackend;
class Sprite;
class Stage;

struct WindowConfig {
    static constexpr uint32_t HARDWARE = 8, VSYNC = 16, ALLOW_SHADERS = 128; // window flags

    int width = 1200, height = 660;  // window size in pixels (not resizable)
    double fps = 65;                 // frames per second
    uint32_t background = 0;         // stage colour 0xRRGGBB
    uint32_t flags = HARDWARE | VSYNC | ALLOW_SHADERS; // VSYNC asks for vertical sync
    std::string title = "Yorvane";   // window title
    int maxFrames = 0;               // > 0: run returns 0 after this many frames
    int fixedStepMs = 0;             // > 0: the clock advances exactly this per frame, no pacing
    static constexpr int MAX_FIXED_STEP_MS = 1000; // a second a frame at most (YORVANE_FIXED_STEP_MS)
    std::string screenshot;          // non-empty: PNG path for the last frame, written on exit
    bool headless = false;           // true: never open a window
    std::string inputScript;         // non-empty: scripted key events to play back
};

class Application {
public:
    // Runs the application; returns the exit code (0 when the window closes).
    static int run(const WindowConfig& config, std::function<void()> onReady);
    // Ends the run after the current frame with `code`.
    static void quit(int code = 0);

    static Stage* stage();              // the stage while running, else null
    static Sprite* current();           // the root container (child 0 of the stage), else null
    static bool isRunning();            // inside run
    static bool isHeadless();           // running without a window
    static int frameCount();            // frames completed in the current or last run
    static int drawCalls();             // draw calls of the last frame drawn
    static RenderBackend* backend();    // what draws frames (a RecordingBackend when headless)
    static SDL_Window* window();        // the window, or null
    static const WindowConfig& config(); // the configuration in force (hooks applied)
};

} // namespace fw
