// The scripting interface: controls, the mouse and its cursor, pause, the
// screen and the stage, the off-screen tolerance, the time scale, random
// numbers, fonts and the end of the program.

#include <SDL2/SDL_events.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mouse.h>

#include <cmath>
#include <limits>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/input/Input.h"
#include "engine/models/Font.h"
#include "framework/display/Stage.h"
#include "framework/rt/Reflect.h"
#include "framework/system/Application.h"

namespace brisane {

namespace {

// Answers script calls about input, screen and chance, mostly by passing them straight to Input,
// Engine, SDL or Application. Little state lives here: mouse and camera positions are read at the
// moment of the call. Positions held in scaled pixels are divided by this factor, so scripts see
// the same coordinates at every scale; returning a double keeps those divisions fractional. The
// random methods all draw through randomFloat, so Engine::random is their one source. declareInput
// at the end binds the methods to the names by which scripts reach them.
double scale() { return Engine::SCALE; }

} // namespace

// ---- keys and controls ----------------------------------------------------------------------

bool Script::isKeyDown(const std::string& control) { return Input::check(control); }
bool Script::isKeyPressed(const std::string& control) { return Input::pressed(control); }
bool Script::isKeyReleased(const std::string& control) { return Input::released(control); }
// Shift and Ctrl go through the same check as isKeyDown, under control names that the engine
// reserves for itself instead of names chosen by the game.
bool Script::isShiftDown() { return Input::check(Engine::INTERNAL_SHIFT); }
bool Script::isCtrlDown() { return Input::check(Engine::INTERNAL_CTRL); }
// Forwards the press alone. Nothing here pairs it with a release, which is a separate call to
// simulateKeyRelease.
void Script::simulateKeyPress(const std::string& control) { Input::simulateKeyPress(control); }
void Script::simulateKeyRelease(const std::string& control) { Input::simulateKeyRelease(control); }

// Turns a character code into a one-character string. The result is a Dynamic because there are
// two kinds of "nothing": an empty string for null input and control codes, and a null value for
// codes above 255.
fw::Dynamic Script::charFromCharCode(const fw::Dynamic& code)
{
    if (code.isNull()) return std::string();
    const int c = code.toInt();
    if (c > 255) return {};
    // Control codes have no printable form: 0 to 31, 127 to 159, and negative numbers too, since
    // they are below 32. So 65 gives "A", while 10 and 130 give an empty string.
    if (c < 32 || (c >= 127 && c <= 159)) return std::string();
    // The string holds exactly one byte, so codes 160 to 255 come out as a single byte and not as
    // a UTF-8 sequence.
    return std::string(1, char(c));
}

// ---- mouse -----------------------------------------------------------------------------------

bool Script::isMouseDown() { return Input::mouseDown; }
bool Script::isMousePressed() { return Input::mousePressed; }
bool Script::isMouseReleased() { return Input::mouseReleased; }
double Script::getMouseX() { return Input::mouseX / scale(); }
double Script::getMouseY() { return Input::mouseY / scale(); }
// The camera offset is subtracted before the division, so it must be in the same scaled pixels as
// the mouse. With scale 2, mouse 300 and camera -200, the result is (300 + 200) / 2 = 250.
double Script::getMouseWorldX() { return (Input::mouseX - Engine::cameraX) / scale(); }
double Script::getMouseWorldY() { return (Input::mouseY - Engine::cameraY) / scale(); }
// The press and release positions are returned as stored, without the division that getMouseX
// does, so the code that writes them decides their unit.
double Script::getMousePressedX() { return mpx; }
double Script::getMousePressedY() { return mpy; }
double Script::getMouseReleasedX() { return mrx; }
double Script::getMouseReleasedY() { return mry; }
// The cursor belongs to the video system: without it (shut down, or never
// started) there is no cursor to show or hide.
void Script::showCursor()
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}
// SDL keeps one cursor state for the whole program, so the cursor stays hidden after the calling
// script is gone, until something shows it again.
void Script::hideCursor()
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

// ---- pause, screen and game control ---------------------------------------------------------

void Script::pause() { theEngine().pause(); }
void Script::unpause() { theEngine().unpause(); }
// Writes only the shared flag, whereas pause() runs the engine's own pause method. The two are not
// interchangeable.
void Script::pauseAll() { Engine::paused = true; }
void Script::unpauseAll() { Engine::paused = false; }
bool Script::isTransitioning() { return theEngine().isTransitioning(); }

void Script::toggleFullScreen() { theEngine().toggleFullscreen(); }

int Script::getScreenWidth() { return Engine::screenWidth; }
int Script::getScreenHeight() { return Engine::screenHeight; }
// Reads 0 while there is no stage, so a script that divides by the stage size has to allow for
// that.
double Script::getStageWidth() { return Engine::stage ? Engine::stage->stageWidth() : 0; }
double Script::getStageHeight() { return Engine::stage ? Engine::stage->stageHeight() : 0; }

// The sides come in the order top, left, bottom, right, and each is cut to a whole number before
// the engine gets it.
void Script::setOffscreenTolerance(double top, double left, double bottom, double right)
{
    theEngine().setOffscreenTolerance(fw::truncateToInt(top), fw::truncateToInt(left), fw::truncateToInt(bottom), fw::truncateToInt(right));
}

void Script::setTimeScale(double scale) { Engine::timeScale = scale; }

// The cast yields a null pointer when the resource under this ID is not a Font, so callers must
// test the result.
std::shared_ptr<Font> Script::getFont(int ID) { return std::dynamic_pointer_cast<Font>(Data::get()->getResource(ID)); }

void Script::exitGame() { fw::Application::quit(0); }

void Script::abortTween(const fw::Dynamic&) {}

// ---- random numbers ---------------------------------------------------------------------------

double Script::randomFloat() { return Engine::random(); }

// Accepts the bounds in either order by measuring up from the smaller one. For 10 and 4 with a
// draw of 0.25 the result is 4 + 6 * 0.25 = 5.5, the same as for 4 and 10.
double Script::randomFloatBetween(double a, double b)
{
    const double r = randomFloat();
    return b >= a ? a + (b - a) * r : b + (a - b) * r;
}

// Gives a whole number with both bounds included, whichever bound comes first. Fractions are cut
// off the bounds before the draw.
int Script::randomInt(double a, double b)
{
    const int low = fw::truncateToInt(std::min(a, b)), high = fw::truncateToInt(std::max(a, b));
    // The + 1 makes the upper bound reachable: for 1 and 6 the span is 6, and a draw of 0.5 gives
    // 1 + floor(3.0) = 4. The subtraction is done in double because the distance between two ints
    // may not fit in an int.
    const double span = double(high) - double(low) + 1;
    // Rounding of a draw just below 1 must not reach past the upper bound.
    return std::min(high, int(double(low) + std::floor(span * randomFloat())));
}

// ---- by-name table ---------------------------------------------------------------------------

void Script::declareInput(Builder& b)
{
    // These are registered as static methods, so a call by name needs no script instance. The
    // string is what a lookup matches, so renaming a C++ method must leave it unchanged.
    b.staticMethod("isKeyDown", &Script::isKeyDown)
        .staticMethod("isKeyPressed", &Script::isKeyPressed)
        .staticMethod("isKeyReleased", &Script::isKeyReleased)
        .staticMethod("isShiftDown", &Script::isShiftDown)
        .staticMethod("isCtrlDown", &Script::isCtrlDown)
        .staticMethod("simulateKeyPress", &Script::simulateKeyPress)
        .staticMethod("simulateKeyRelease", &Script::simulateKeyRelease)
        .staticMethod("charFromCharCode", &Script::charFromCharCode)
        .staticMethod("isMouseDown", &Script::isMouseDown)
        .staticMethod("isMousePressed", &Script::isMousePressed)
        .staticMethod("isMouseReleased", &Script::isMouseReleased)
        .staticMethod("getMouseX", &Script::getMouseX)
        .staticMethod("getMouseY", &Script::getMouseY)
        .staticMethod("getMouseWorldX", &Script::getMouseWorldX)
        .staticMethod("getMouseWorldY", &Script::getMouseWorldY)
        .staticMethod("getMousePressedX", &Script::getMousePressedX)
        .staticMethod("getMousePressedY", &Script::getMousePressedY)
        .staticMethod("getMouseReleasedX", &Script::getMouseReleasedX)
        .staticMethod("getMouseReleasedY", &Script::getMouseReleasedY)
        .staticMethod("showCursor", &Script::showCursor)
        .staticMethod("hideCursor", &Script::hideCursor)
        .staticMethod("pause", &Script::pause)
        .staticMethod("unpause", &Script::unpause)
        .staticMethod("pauseAll", &Script::pauseAll)
        .staticMethod("unpauseAll", &Script::unpauseAll)
        .staticMethod("isTransitioning", &Script::isTransitioning)
        .staticMethod("toggleFullScreen", &Script::toggleFullScreen)
        .staticMethod("getScreenWidth", &Script::getScreenWidth)
        .staticMethod("getScreenHeight", &Script::getScreenHeight)
        .staticMethod("getStageWidth", &Script::getStageWidth)
        .staticMethod("getStageHeight", &Script::getStageHeight)
        .staticMethod("setOffscreenTolerance", &Script::setOffscreenTolerance)
        .staticMethod("setTimeScale", &Script::setTimeScale)
        .staticMethod("getFont", &Script::getFont)
        .staticMethod("exitGame", &Script::exitGame)
        .staticMethod("abortTween", &Script::abortTween)
        .staticMethod("randomFloat", &Script::randomFloat)
        .staticMethod("randomFloatBetween", &Script::randomFloatBetween)
        .staticMethod("randomInt", &Script::randomInt);
}

} // namespace brisane
