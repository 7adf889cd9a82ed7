#pragma once
// The engine's whole input state, all static: named controls bound to key
// codes, held keys and the per-step press and release queues, typed text,
// gamepads mapped onto controls, the mouse buttons and wheel, touch points,
// swipes and the accelerometer.
//
// A control is a name bound to a list of key codes; a code below 0 in the
// list stands for any key. "Pressed" and "released" cover the events that
// arrived since the previous update(), which the engine runs after every
// fixed step. Gamepad inputs have id texts ("0, 3", "0, +axis 1",
// "0, up hat"); an id mapped to a control presses and releases the control
// as if its first key were typed.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Dynamic.h"
#include "framework/rt/Object.h"

namespace fw {
class Event;
class KeyboardEvent;
class MouseEvent;
class JoystickEvent;
} // namespace fw

namespace brisane {

class JoystickButton;

class Input : public fw::Object {
    FW_CLASS_INFO
public:
    using ButtonList = std::vector<std::shared_ptr<JoystickButton>>;

    // ---- state (readable by name) ---------------------------------------
    static std::string keyString; // typed text
    static fw::Dynamic lastEvent; // never assigned
    static int lastKey;           // key code of the latest key-down event
    static double mouseX, mouseY; // mouse on the drawing surface (pixels)
    static bool mouseDown, mouseUp, mousePressed, mouseReleased, mouseWheel;
    static bool rightMouseDown, rightMouseUp, rightMousePressed, rightMouseReleased;
    static bool middleMouseDown, middleMouseUp, middleMousePressed, middleMouseReleased;
    static int mouseWheelDelta;
    static double accelX, accelY, accelZ;
    static double joySensitivity; // axis threshold
    static bool multiTouchEnabled;
    static fw::StringMapPtr multiTouchPoints; // touch point id (decimal) to its latest event
    static int numTouches;
    static int swipeDirection; // 0 left, 1 right, 2 up, 3 down, -1 none
    static bool swipedUp, swipedDown, swipedLeft, swipedRight;
    static fw::StringMapPtr joyData; // only while a mapping file is saved or loaded
    static constexpr int kKeyStringMax = 100;
    static constexpr int kMaxKeyCode = 7000;
    static constexpr double kDefaultJoySensitivity = 0.12;
    static bool _joystickEnabled;
    static bool _enabled;
    static std::vector<bool> _key; // held, by key code
    static int _keyNum;
    static std::vector<int> _press; // this step's presses; -1 beyond _pressNum
    static int _pressNum;
    static std::vector<int> _release;
    static int _releaseNum;
    static std::map<int, bool> _joyControllerReady;
    static std::map<int, std::array<int, 2>> _joyHatState;
    static std::map<int, std::vector<int>> _joyAxisState;
    static std::map<int, std::vector<double>> _joyAxisPressure;
    static std::map<int, std::vector<bool>> _joyButtonState;
    static fw::StringMapPtr _joyControlMap; // gamepad id to control name (texts)
    static std::map<std::string, ButtonList> _controlButtonMap;
    static fw::StringMapPtr _control; // control name to its list of key codes

    // Puts every static back to its start value (tests). Does not touch the stage.
    static void resetStatics();

    // ---- keyboard and controls ------------------------------------------
    // Installs the stage listeners once; nothing before the stage exists.
    static void enable();
    // Binds the control to the list (kept as given, not copied).
    static void define(const std::string& control, const fw::ArrayPtr& keys);
    static fw::StringMapPtr getControlMap() { return _control; }
    // A text names a control; any other value is a key code.
    static bool check(const fw::Dynamic& control);
    static bool pressed(const fw::Dynamic& control);
    static bool released(const fw::Dynamic& control);
    static bool check(const std::string& control);
    static bool pressed(const std::string& control);
    static bool released(const std::string& control);
    static bool check(const char* control) { return check(std::string(control)); }
    static bool pressed(const char* control) { return pressed(std::string(control)); }
    static bool released(const char* control) { return released(std::string(control)); }
    static bool checkCode(int code);
    static bool pressedCode(int code);
    static bool releasedCode(int code);
    static void onKeyDown(fw::KeyboardEvent& e);
    static void onKeyUp(fw::KeyboardEvent& e);
    // A press or release of the control's first key, as if typed. A name
    // without a binding, or a first code below 0, does nothing.
    static void simulateKeyPress(const std::string& control);
    static void simulateKeyRelease(const std::string& control);
    // End-of-step bookkeeping: swipes, accelerometer, mouse position, queues.
    static void update();
    static int indexOf(const std::vector<int>& list, int value);

    // ---- gamepads --------------------------------------------------------
    static void enableJoystick();
    static void initJoyController(const fw::JoystickEvent& e);
    static void onJoyAxisMove(fw::JoystickEvent& e);
    static void onJoyBallMove(fw::JoystickEvent& e);
    static void onJoyHatMove(fw::JoystickEvent& e);
    static void onJoyButtonDown(fw::JoystickEvent& e);
    static void onJoyButtonUp(fw::JoystickEvent& e);
    static void joyPress(const std::string& id);
    static void joyRelease(const std::string& id);
    static void mapJoystickButton(const std::string& id, const std::string& control);
    static double getButtonPressure(const std::string& control);
    static void setJoySensitivity(double value);
    // The mapping file is the save store "_jc-" + name; a name that cannot
    // be part of a save name is refused with a trace.
    static void saveJoystickConfig(const std::string& name);
    static void loadJoystickConfig(const std::string& name);
    static void clearJoystickConfig();

    // ---- mouse, touch, swipe ---------------------------------------------
    static void onMouseDown(fw::Event& e);
    static void onMouseUp(fw::Event& e);
    static void onRightMouseDown(fw::Event& e);
    static void onRightMouseUp(fw::Event& e);
    static void onMiddleMouseDown(fw::Event& e);
    static void onMiddleMouseUp(fw::Event& e);
    static void onMouseWheel(fw::MouseEvent& e);
    static void onTouchBegin(fw::Event& e);
    static void onTouchMove(fw::Event& e);
    static void onTouchEnd(fw::Event& e);
    // A swipe of vector (dx, dy).
    static void onSwipe(double dx, double dy);
    static void enableSwipeDetection() {}
    static void disableSwipeDetection() {}

private:
    static void joyLoaded(const std::string& file);
};

} // namespace brisane
