/*
 * Runs the application loop on a single static State, which the helper functions and the accessors
 * share. Application::run applies the environment hooks, opens a GL window or falls back to a
 * recording backend, creates the stage, calls the ready callback and then repeats runFrame. A
 * frame turns SDL events into stage events, plays scripted keys, broadcasts enterFrame and draws
 * the display tree through a draw list; pace then waits unless the fixed clock is on. An exception
 * from the callback or a frame ends the process through die, while a normal end releases
 * everything at the bottom of run.
 */
#include "framework/system/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <vector>
#include <stdexcept>

#include "framework/display/BitmapData.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/display/MouseEvent.h"
#include "framework/display/TouchEvent.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/render/DrawList.h"
#include "framework/render/DrawListBuilder.h"
#include "framework/render/GLRenderer.h"
#include "framework/render/RecordingBackend.h"
#include "framework/system/Clock.h"
#include "framework/system/Files.h"
#include "framework/system/Gamepad.h"
#include "framework/system/KeyCodes.h"
#include "framework/system/Memory.h"
#include "framework/system/ScriptedInput.h"
#include "framework/system/ThrowTrace.h"
#include "framework/audio/Audio.h"

namespace fw {

namespace {

// Outlives the run, so the frame and draw call counts can still be read afterwards; run resets
// them on entry.
struct State {
    bool running = false;
    bool quitRequested = false;
    int exitCode = 0;
    int frames = 0;
    // Milliseconds on the fixed clock; stays 0 when no fixed step is set.
    int fixedNow = 0;
    int drawCalls = 0;
    WindowConfig config;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::unique_ptr<RenderBackend> backend;
    GLRenderer* glRenderer = nullptr; // the backend when it draws with GL
    std::shared_ptr<Stage> stage;
    // Kept after a frame is shown, because writeScreenshot draws it again.
    DrawList drawList;
    ScriptedInput input; // YORVANE_INPUT playback
};

State& state()
{
    static State s;
    return s;
}

// The frame limit from YORVANE_FRAMES: a whole number from 0 (no limit) to
// a billion; anything else is an error naming the variable.
int framesHook(int fallback)
{
    const char* v = std::getenv("YORVANE_FRAMES");
    if (!v || !*v) return fallback;
    char* end = nullptr;
    // strtol reports overflow only through errno and leaves it alone on success, so an old ERANGE
    // would reject a good value.
    errno = 0;
    const long n = std::strtol(v, &end, 10);
    // strtol skips leading spaces and accepts a sign, so the first character must be a digit: " 5"
    // and "+5" are refused. "60x" is refused because parsing stops at the x.
    if (*end != '\0' || errno == ERANGE || n < 0 || n > 1000000000 || !(*v >= '0' && *v <= '9'))
        throw std::runtime_error(std::string("YORVANE_FRAMES: expected a whole number of frames from 0 (no limit) to "
                                             "1000000000, got \"") + v + "\"");
    return int(n);
}

// The fixed clock's step from YORVANE_FIXED_STEP_MS: 0 (off) to
// MAX_FIXED_STEP_MS; anything else is an error naming the variable.
int fixedStepHook(int fallback)
{
    const char* v = std::getenv("YORVANE_FIXED_STEP_MS");
    if (!v || !*v) return fallback;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(v, &end, 10);
    // With the limit at 1000, "1000" passes and "1001" is an error.
    if (*end != '\0' || errno == ERANGE || n < 0 || n > WindowConfig::MAX_FIXED_STEP_MS)
        throw std::runtime_error("YORVANE_FIXED_STEP_MS: expected a whole number of milliseconds from 0 to " +
                                 std::to_string(WindowConfig::MAX_FIXED_STEP_MS) + ", got \"" + v + "\"");
    return int(n);
}

// Unset or empty variables leave the caller's values as they are; a malformed number throws, which
// run turns into exit code 1.
WindowConfig withHooks(WindowConfig c)
{
    c.maxFrames = framesHook(c.maxFrames);
    c.fixedStepMs = fixedStepHook(c.fixedStepMs);
    // Taken from the folder the program was started in, wherever it moves to.
    if (const char* shot = std::getenv("YORVANE_SCREENSHOT"); shot && *shot) c.screenshot = Files::fromStartFolder(shot);
    if (const char* input = std::getenv("YORVANE_INPUT"); input && *input) c.inputScript = input;
    // Written as a negation so that NaN gets the default too, as well as zero and negative rates;
    // the frame period is later divided by this value.
    if (!(c.fps > 0)) c.fps = 65;
    return c;
}

// Copes with a half-opened window: each handle is tested, then set to null, so a second call does
// nothing. The context goes before the window it was made for.
void closeWindow()
{
    State& s = state();
    s.backend.reset(); // GL objects go while the context is current
    s.glRenderer = nullptr;
    if (s.gl) SDL_GL_DeleteContext(s.gl);
    if (s.window) SDL_DestroyWindow(s.window);
    s.gl = nullptr;
    s.window = nullptr;
}

// Opens the window with a GL 3.3 core context; false (and nothing open) when that fails.
bool openWindow(std::string& why)
{
    State& s = state();
    const WindowConfig& c = s.config;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    s.window = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, c.width, c.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!s.window) {
        why = SDL_GetError();
        return false;
    }
    s.gl = SDL_GL_CreateContext(s.window);
    if (!s.gl) {
        why = SDL_GetError();
        closeWindow();
        return false;
    }
    SDL_GL_MakeCurrent(s.window, s.gl);
    // Vsync that was not asked for, or that the driver refuses with a nonzero result, ends up as
    // interval 0, which swaps at once.
    if (!(c.flags & WindowConfig::VSYNC) || SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    auto renderer = std::make_unique<GLRenderer>();
    if (!renderer->init(why)) {
        closeWindow();
        return false;
    }
    // Taken before the move below empties `renderer`; the pointer is valid only as long as
    // `backend` owns the object.
    s.glRenderer = renderer.get();
    s.backend = std::move(renderer);
    return true;
}

// Installed as the stage's displayStateHook. The desktop decides the full-screen size, so the
// window's size is read back after the switch and passed to the stage; a size of zero is ignored.
void setFullScreen(StageDisplayState mode)
{
    State& s = state();
    if (!s.window) return;
    SDL_SetWindowFullscreen(s.window, mode == StageDisplayState::NORMAL ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    int w = 0, h = 0;
    SDL_GetWindowSize(s.window, &w, &h);
    if (w > 0 && h > 0) s.stage->resize(w, h);
}

// Called from inside a catch handler, so the text and the exception it is given are still alive
// while they are printed.
[[noreturn]] void die(const char* text, const void* thrownObject)
{
    std::fprintf(stderr, "%s\n", text);
    ThrowTrace::print(thrownObject);
    closeWindow();
    SDL_Quit();
    // Static destructors do not run: the display tree may still be alive.
    std::fflush(stdout);
    // _Exit need not write out buffered output, so both streams are flushed first.
    std::fflush(stderr);
    std::_Exit(1);
}

// Runs `f`; any exception that escapes it ends the process.
template <class F> void guarded(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        die(e.what(), &e);
    } catch (...) {
        die("Unknown exception", nullptr);
    }
}

void dispatchKey(const SDL_KeyboardEvent& k, bool down)
{
    // Keys without a code of the framework's own come back as 0 and send no event.
    const int code = KeyCodes::fromSDL(k.keysym.sym);
    if (code == 0) return;
    const bool shift = k.keysym.mod & KMOD_SHIFT;
    auto e = std::make_shared<KeyboardEvent>(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, code,
                                             KeyCodes::charCode(k.keysym.sym, shift));
    e->shiftKey = shift;
    e->ctrlKey = k.keysym.mod & KMOD_CTRL;
    e->altKey = k.keysym.mod & KMOD_ALT;
    state().stage->dispatchEvent(*e);
}

// Plays the scripted key events due at the current frame.
void playScriptedInput()
{
    State& s = state();
    // `frames` counts completed frames, so events scripted for frame 0 play during the first one.
    for (const ScriptedInput::KeyEvent& k : s.input.due(s.frames)) {
        // Letters give their lower-case character: code 65 (A) becomes 97 (a). Space gives 32 and
        // other keys give 0.
        const int ch = k.code >= 65 && k.code <= 90 ? k.code + 32 : (k.code == KeyCodes::SPACE ? 32 : 0);
        auto e = std::make_shared<KeyboardEvent>(k.down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, k.code, ch);
        s.stage->dispatchEvent(*e);
    }
}

void dispatchMouse(const std::string& type, int x, int y, bool leftDown, int delta = 0)
{
    // The stage learns the position before the event goes out, so handlers that ask the stage see
    // the same point as the event carries.
    state().stage->setMousePosition(x, y);
    auto e = std::make_shared<MouseEvent>(type, double(x), double(y));
    e->buttonDown = leftDown;
    e->delta = delta;
    state().stage->dispatchEvent(*e);
}

// Touch point ids: the lowest number free when the finger goes down, kept
// until it lifts (SDL's finger ids are large and device-specific).
struct Finger {
    SDL_TouchID device;
    SDL_FingerID finger;
};
std::vector<std::optional<Finger>>& fingers()
{
    static std::vector<std::optional<Finger>> ids;
    return ids;
}

// A finger's id is its index in the slot list, and the list never shrinks during a run, so ids
// stay stable. With A on 0 and B on 1, lifting A empties slot 0; a new finger C then takes 0 while
// B keeps 1.
void dispatchTouch(const SDL_TouchFingerEvent& f, const std::string& type)
{
    auto& ids = fingers();
    auto same = [&](const std::optional<Finger>& g) { return g && g->device == f.touchId && g->finger == f.fingerId; };
    auto it = std::find_if(ids.begin(), ids.end(), same);
    if (it == ids.end()) {
        if (type != TouchEvent::TOUCH_BEGIN) return; // a finger that went down before we listened
        it = std::find_if(ids.begin(), ids.end(), [](const auto& g) { return !g; });
        if (it == ids.end()) it = ids.insert(ids.end(), std::nullopt);
        *it = Finger{f.touchId, f.fingerId};
    }
    const int id = int(it - ids.begin());
    // True when this is the only finger down. Counted before the slot is emptied below, so the
    // last finger to lift still counts itself.
    const bool primary = std::count_if(ids.begin(), ids.end(), [](const auto& g) { return bool(g); }) == 1;
    if (type == TouchEvent::TOUCH_END) it->reset();
    Stage& stage = *state().stage;
    // Finger positions are fractions of the window, which the stage fills.
    auto e = std::make_shared<TouchEvent>(type, id, double(f.x) * stage.stageWidth(), double(f.y) * stage.stageHeight());
    e->isPrimaryTouchPoint = primary;
    stage.dispatchEvent(*e);
}

void pollEvents()
{
    State& s = state();
    SDL_Event ev;
    // Stops as soon as a handler calls quit, so an SDL_QUIT further back in the queue cannot
    // replace that exit code with 0.
    while (!s.quitRequested && SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
            s.quitRequested = true;
            s.exitCode = 0;
            break;
        case SDL_KEYDOWN: dispatchKey(ev.key, true); break;
        case SDL_KEYUP: dispatchKey(ev.key, false); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            // For the right and middle buttons the event does not tell whether the left one is
            // held, so SDL is asked.
            const bool left = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
            if (ev.button.button == SDL_BUTTON_LEFT)
                dispatchMouse(down ? MouseEvent::MOUSE_DOWN : MouseEvent::MOUSE_UP, ev.button.x, ev.button.y, down);
            else if (ev.button.button == SDL_BUTTON_RIGHT)
                dispatchMouse(down ? MouseEvent::RIGHT_MOUSE_DOWN : MouseEvent::RIGHT_MOUSE_UP, ev.button.x,
                              ev.button.y, left);
            else if (ev.button.button == SDL_BUTTON_MIDDLE)
                dispatchMouse(down ? MouseEvent::MIDDLE_MOUSE_DOWN : MouseEvent::MIDDLE_MOUSE_UP, ev.button.x,
                              ev.button.y, left);
            break;
        }
        case SDL_MOUSEMOTION:
            dispatchMouse(MouseEvent::MOUSE_MOVE, ev.motion.x, ev.motion.y, ev.motion.state & SDL_BUTTON_LMASK);
            break;
        case SDL_MOUSEWHEEL: {
            // The position is taken from the mouse state, as dispatchMouse needs one for the stage
            // and the event.
            int x = 0, y = 0;
            const bool left = SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK;
            // A flipped wheel reports its direction reversed, so the sign is turned back and a
            // delta means the same on either setting.
            const int delta = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
            dispatchMouse(MouseEvent::MOUSE_WHEEL, x, y, left, delta);
            break;
        }
        case SDL_FINGERDOWN: dispatchTouch(ev.tfinger, TouchEvent::TOUCH_BEGIN); break;
        case SDL_FINGERMOTION: dispatchTouch(ev.tfinger, TouchEvent::TOUCH_MOVE); break;
        case SDL_FINGERUP: dispatchTouch(ev.tfinger, TouchEvent::TOUCH_END); break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                s.stage->dispatchEvent(*std::make_shared<Event>(Event::DEACTIVATE));
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                s.stage->dispatchEvent(*std::make_shared<Event>(Event::ACTIVATE));
            else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                s.stage->resize(ev.window.data1, ev.window.data2);
            break;
        default: Gamepad::handleEvent(ev, *s.stage); break;
        }
    }
}

// Without a window the pixel size stays equal to the stage size; with one, SDL replaces it with
// the size of the drawable.
FrameTarget frameTarget()
{
    State& s = state();
    FrameTarget t{s.stage->stageWidth(), s.stage->stageHeight(), s.stage->stageWidth(), s.stage->stageHeight(),
                  s.stage->color};
    if (s.window) SDL_GL_GetDrawableSize(s.window, &t.pixelWidth, &t.pixelHeight);
    return t;
}

// Rebuilds the draw list from the whole stage each time. The draw call count is copied out so that
// it survives the backend.
void renderFrame()
{
    State& s = state();
    s.drawList.clear();
    DrawListBuilder::build(*s.stage, s.drawList);
    s.backend->render(s.drawList, frameTarget());
    s.drawCalls = s.backend->drawCalls();
    if (s.window) SDL_GL_SwapWindow(s.window);
}

// The clock moves first, so every handler of the frame sees the same fixed time. A quit during the
// input steps skips enterFrame, drawing and counting; a quit during enterFrame still lets the
// frame be drawn and counted.
void runFrame()
{
    State& s = state();
    if (s.config.fixedStepMs > 0) {
        // The clock counts milliseconds in an int: it ends rather than wraps.
        if (s.fixedNow > INT_MAX - s.config.fixedStepMs) {
            std::fprintf(stderr, "YORVANE_FIXED_STEP_MS: the fixed clock has reached its end after %d frames\n",
                         s.frames);
            Application::quit(1);
            return;
        }
        s.fixedNow += s.config.fixedStepMs;
    }
    pollEvents();
    playScriptedInput();
    Audio::pollEvents();
    if (s.quitRequested) return;
    DisplayObject::broadcastEnterFrame();
    renderFrame();
    ++s.frames;
}

// Must run while the stage, the draw list and the GL context still exist. After a swap the back
// buffer's contents are undefined, hence the second drawing before the pixels are read.
void writeScreenshot()
{
    State& s = state();
    const std::string& path = s.config.screenshot;
    if (!s.glRenderer) {
        std::fprintf(stderr, "Screenshot \"%s\" skipped: running without a window\n", path.c_str());
        return;
    }
    // Draw the last frame again into the back buffer and read it.
    const FrameTarget t = frameTarget();
    s.glRenderer->render(s.drawList, t);
    auto shot = s.glRenderer->readPixels(t.pixelWidth, t.pixelHeight);
    if (!shot->savePNG(path)) std::fprintf(stderr, "%s\n", BitmapData::lastError().c_str());
}

// Waits until `next`, when the coming frame is due, and moves `next` one period on
// (at the stage's frame rate).
void pace(uint64_t& next)
{
    // With 1000000 ticks a second and 65 fps the period is 15384 ticks. If `next` is 6000 ticks
    // ahead, the delay is 6 ms; a remainder below a millisecond is dropped.
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const double fps = state().stage->frameRate > 0 ? state().stage->frameRate : state().config.fps;
    const auto period = uint64_t(double(freq) / fps);
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < next) SDL_Delay(uint32_t((next - now) * 1000 / freq));
    const uint64_t start = SDL_GetPerformanceCounter(); // the coming frame starts
    // Steps from the due time, not from the present, so small delays do not add up. If `next`
    // moves from 100000 to 115384 but the frame starts at 120000, it becomes 135384.
    next += period;
    if (start > next) next = start + period; // more than a frame behind: no burst to catch up
}

} // namespace

int Application::run(const WindowConfig& config, std::function<void()> onReady)
{
    State& s = state();
    // Thrown before any state is touched, so a nested call leaves the outer run intact.
    if (s.running) throw std::logic_error("Application::run is already running");
    s.running = true;
    Memory::returnFreedAtOnce();
    s.quitRequested = false;
    s.exitCode = 0;
    s.frames = 0;
    fingers().clear(); // no finger is down when a run starts
    s.fixedNow = 0;
    s.drawCalls = 0;
    s.input = ScriptedInput();
    // No window is open yet, so a bad variable or script only needs the running flag cleared.
    try {
        s.config = withHooks(config);
        if (!s.config.inputScript.empty()) s.input = ScriptedInput::load(s.config.inputScript);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        s.running = false;
        return 1;
    }

    const bool video = !s.config.headless && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    // Read now, before the next SDL call can replace the error text.
    std::string why = video ? "" : SDL_GetError();
    // Events and timers are needed even when there is no video.
    if (!video) SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // no pads is not an error
    // openWindow is skipped when video failed, and fills `why` when it fails itself. The message
    // is left out when headless was asked for.
    if (!video || !openWindow(why)) {
        if (!s.config.headless) std::fprintf(stderr, "Running without a window: %s\n", why.c_str());
        s.backend = std::make_unique<RecordingBackend>();
    }

    s.stage = std::make_shared<Stage>(s.config.width, s.config.height);
    // Drops the top byte: 0xFF336699 becomes 0x336699.
    s.stage->color = s.config.background & 0xFFFFFF;
    s.stage->frameRate = s.config.fps;
    s.stage->displayStateHook = setFullScreen;

    std::function<int()> previousClock;
    const bool fixed = s.config.fixedStepMs > 0;
    // Switched before onReady, so the callback already sees the fixed clock at 0.
    if (fixed) previousClock = Clock::setSource([] { return state().fixedNow; });
    // Sounds end by the fixed clock too, not by the mixer's real time.
    const bool wasClockTimed = Audio::isClockTimed();
    if (fixed) Audio::setClockTimed(true);

    if (onReady) guarded(onReady);

    // Measured after onReady, so time spent loading does not make the first frame count as late.
    uint64_t next = SDL_GetPerformanceCounter() + uint64_t(double(SDL_GetPerformanceFrequency()) / s.config.fps);
    while (!s.quitRequested) {
        guarded(runFrame);
        // Checked before pacing, so the last frame is not followed by a wait.
        if (s.config.maxFrames > 0 && s.frames >= s.config.maxFrames) break;
        if (!s.quitRequested && !fixed) pace(next);
    }

    if (!s.config.screenshot.empty()) writeScreenshot();
    if (fixed) Clock::setSource(std::move(previousClock));
    if (fixed) Audio::setClockTimed(wasClockTimed);
    // A stage still held elsewhere must not call back into a run that is over.
    s.stage->displayStateHook = nullptr;
    s.stage.reset();
    s.drawList.clear();
    closeWindow();
    s.backend.reset();
    Gamepad::closeAll();
    Audio::shutdown();
    SDL_Quit();
    s.running = false;
    return s.exitCode;
}

// Only sets flags; the loop in run sees them. Called from onReady, it ends the run before the
// first frame.
void Application::quit(int code)
{
    State& s = state();
    s.quitRequested = true;
    s.exitCode = code;
}

// The pointer is borrowed: run drops its hold on the stage when it ends.
Stage* Application::stage() { return state().stage.get(); }
Sprite* Application::current() { return state().stage ? state().stage->current().get() : nullptr; }
bool Application::isRunning() { return state().running; }
// Goes by the renderer, not by the headless setting, so a run whose window failed to open counts
// too.
bool Application::isHeadless() { return state().running && !state().glRenderer; }
int Application::frameCount() { return state().frames; }
int Application::drawCalls() { return state().drawCalls; }
RenderBackend* Application::backend() { return state().backend.get(); }
SDL_Window* Application::window() { return state().window; }
const WindowConfig& Application::config() { return state().config; }

} // namespace fw
