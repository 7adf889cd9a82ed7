#pragma once
// SDL virtual game controllers for tests: attaches pads, feeds SDL's queue
// to fw::Gamepad and lets a test set buttons, axes and the d-pad. SDL's
// virtual controller maps buttons 0..14 (11 up, 12 down, 13 left, 14 right
// are the d-pad) and axes 0..5.

#include <SDL.h>

#include <vector>

#include "framework/display/EventDispatcher.h"
#include "framework/system/Gamepad.h"
#include "tests/framework/system/ScopedEnv.h"

class VirtualPads {
public:
    explicit VirtualPads(fw::EventDispatcher& target) : target_(target)
    {
        ok_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0;
        pump();
    }
    ~VirtualPads()
    {
        fw::Gamepad::closeAll();
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (ok_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    }
    bool ok() const { return ok_; }

    // Attaches a pad and lets Gamepad open it; returns its SDL joystick.
    SDL_Joystick* attach()
    {
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, 15, 0);
        if (index < 0) return nullptr;
        SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
        pump();
        return SDL_JoystickFromInstanceID(instance);
    }
    void detach(SDL_Joystick* pad)
    {
        SDL_JoystickID instance = SDL_JoystickInstanceID(pad);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
        pump();
    }
    // Sets the d-pad: x and y -1, 0 or +1, all in one update.
    static void dpad(SDL_Joystick* pad, int x, int y)
    {
        SDL_JoystickSetVirtualButton(pad, 11, y < 0);
        SDL_JoystickSetVirtualButton(pad, 12, y > 0);
        SDL_JoystickSetVirtualButton(pad, 13, x < 0);
        SDL_JoystickSetVirtualButton(pad, 14, x > 0);
    }
    // Lets SDL report what changed and hands every event to Gamepad.
    void pump()
    {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) fw::Gamepad::handleEvent(e, target_);
    }

private:
    fw::EventDispatcher& target_;
    bool ok_ = false;
};
