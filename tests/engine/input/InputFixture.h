/*
 * Puts Input on a 640 by 480 stage and drives it by dispatching keyboard and mouse events there,
 * the same way in for each helper. Engine and Input keep their state in statics, so both are reset
 * before and after each test. The stage is set after the resets and before Input is enabled.
 */
#pragma once
// A test stage with Input enabled on it, and helpers to send it events.

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/display/MouseEvent.h"
#include "framework/display/Stage.h"
#include "framework/rt/Dynamic.h"

class InputFixture : public testing::Test {
protected:
    std::shared_ptr<fw::Stage> stage = std::make_shared<fw::Stage>(640, 480);

    void SetUp() override
    {
        brisane::Engine::resetStatics();
        brisane::Input::resetStatics();
        brisane::Engine::stage = stage.get();
        brisane::Input::enable();
    }
    void TearDown() override
    {
        // Engine holds only a raw pointer to the stage, so the statics are reset while the fixture
        // still owns it.
        brisane::Input::resetStatics();
        brisane::Engine::resetStatics();
    }

    void keyDown(int code)
    {
        fw::KeyboardEvent e(fw::KeyboardEvent::KEY_DOWN, code);
        stage->dispatchEvent(e);
    }
    void keyUp(int code)
    {
        fw::KeyboardEvent e(fw::KeyboardEvent::KEY_UP, code);
        stage->dispatchEvent(e);
    }
    void mouse(const std::string& type, int delta = 0)
    {
        fw::MouseEvent e(type);
        e.delta = delta;
        stage->dispatchEvent(e);
    }
    static void define(const std::string& control, std::initializer_list<fw::Dynamic> keys)
    {
        brisane::Input::define(control, fw::newArray(keys));
    }
};
