/*
 * Turns SDL's controller events into JoystickEvents sent to the caller's target. A shared list of
 * open pads links SDL's instance ids to device numbers and keeps the latest axis and d-pad state,
 * since SDL reports one axis or button at a time while listeners get all axes or a combined hat
 * position. Input from a pad that is not in the list is consumed without a dispatch.
 */
#include "framework/system/Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/display/EventDispatcher.h"
#include "framework/system/JoystickEvent.h"

namespace fw {

namespace {

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
    int device = 0;
    std::vector<double> axes = std::vector<double>(SDL_CONTROLLER_AXIS_MAX, 0.0);
    int hatX = 0, hatY = 0; // the d-pad as last reported
    bool dpad[4] = {};      // up, down, left, right held now
};

std::vector<Pad>& pads()
{
    static std::vector<Pad> list;
    return list;
}

Pad* find(SDL_JoystickID instance)
{
    for (auto& p : pads())
        if (p.instance == instance) return &p;
    return nullptr;
}

// The negative side reaches one step further: -32768 / 32767 is just below -1 and is clamped.
double normalise(Sint16 v) { return std::clamp(double(v) / 32767.0, -1.0, 1.0); }

// SDL numbers the four d-pad buttons in a row as up, down, left, right; this range test and the
// index into Pad::dpad rely on it.
bool isDpad(int button)
{
    return button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
}

void dispatch(EventDispatcher& target, const std::shared_ptr<JoystickEvent>& e) { target.dispatchEvent(*e); }

void open(int index)
{
    if (!SDL_IsGameController(index)) return;
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
    // A pad already open is left alone, so a repeated added event neither opens it twice nor takes
    // a second number.
    if (instance < 0 || find(instance)) return;
    SDL_GameController* gc = SDL_GameControllerOpen(index);
    if (!gc) return;
    // With devices 0 and 2 open, the new pad takes 1.
    Pad pad;
    pad.controller = gc;
    pad.instance = instance;
    // The lowest device number not in use.
    auto taken = [&](int d) { return std::any_of(pads().begin(), pads().end(), [d](const Pad& p) { return p.device == d; }); };
    while (taken(pad.device)) ++pad.device;
    // Starts from the real positions: an axis event carries all axes, including those that have
    // not moved yet.
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        pad.axes[size_t(a)] = normalise(SDL_GameControllerGetAxis(gc, SDL_GameControllerAxis(a)));
    pads().push_back(pad);
}

void close(SDL_JoystickID instance)
{
    auto& list = pads();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->instance == instance) {
            SDL_GameControllerClose(it->controller);
            list.erase(it);
            return;
        }
    }
}

// True when the next controller-button event in SDL's queue is another
// d-pad change of the same pad from the same moment (one diagonal move).
bool moreDpadFollows(const SDL_ControllerButtonEvent& b)
{
    // Peeking leaves the event in the queue, and the type range skips other kinds, so an axis
    // event between two d-pad changes does not part them.
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP) != 1) return false;
    return next.cbutton.which == b.which && isDpad(next.cbutton.button) && next.cbutton.timestamp == b.timestamp;
}

void onButton(Pad& pad, const SDL_ControllerButtonEvent& b, EventDispatcher& target)
{
    bool down = b.state == SDL_PRESSED;
    if (!isDpad(b.button)) {
        dispatch(target, std::make_shared<JoystickEvent>(down ? JoystickEvent::BUTTON_DOWN : JoystickEvent::BUTTON_UP,
                                                         pad.device, int(b.button)));
        return;
    }
    pad.dpad[b.button - SDL_CONTROLLER_BUTTON_DPAD_UP] = down;
    int x = (pad.dpad[3] ? 1 : 0) - (pad.dpad[2] ? 1 : 0);
    int y = (pad.dpad[1] ? 1 : 0) - (pad.dpad[0] ? 1 : 0);
    // The held flag is updated even when no event goes out. For up and right in one moment, the
    // first sets its flag and returns, then the second finds x 1, y -1 and sends a single event.
    // Left and right together cancel to 0.
    if (moreDpadFollows(b) || (x == pad.hatX && y == pad.hatY)) return;
    pad.hatX = x;
    pad.hatY = y;
    auto e = std::make_shared<JoystickEvent>(JoystickEvent::HAT_MOVE, pad.device, 0);
    e->x = x;
    e->y = y;
    dispatch(target, e);
}

} // namespace

bool Gamepad::handleEvent(const SDL_Event& event, EventDispatcher& target)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // An added event carries a device index, a removed one an instance id, hence the different
        // arguments.
        open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMAPPED:
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        Pad* pad = find(event.caxis.which);
        int a = event.caxis.axis;
        if (!pad || a < 0 || a >= SDL_CONTROLLER_AXIS_MAX) return true;
        pad->axes[size_t(a)] = normalise(event.caxis.value);
        auto e = std::make_shared<JoystickEvent>(JoystickEvent::AXIS_MOVE, pad->device, a);
        e->axis = pad->axes;
        dispatch(target, e);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Pad* pad = find(event.cbutton.which)) onButton(*pad, event.cbutton, target);
        return true;
    default:
        return false;
    }
}

int Gamepad::count() { return int(pads().size()); }

void Gamepad::closeAll()
{
    for (auto& p : pads()) SDL_GameControllerClose(p.controller);
    pads().clear();
}

} // namespace fw
