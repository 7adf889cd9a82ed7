// Input: statics and by-name table, enable and update, keyboard and
// controls, then gamepads with their mapping files, then mouse, touch and
// swipes.

#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/Universal.h"
#include "engine/input/JoystickButton.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/display/MouseEvent.h"
#include "framework/display/Stage.h"
#include "framework/display/TouchEvent.h"
#include "framework/rt/Listeners.h"
#include "framework/rt/Reflect.h"
#include "framework/system/JoystickEvent.h"
#include "framework/system/Multitouch.h"
#include "framework/system/SharedObject.h"
#include "framework/system/SwipeRecognizer.h"

namespace brisane {

// Turns stage events for keys, mouse, touch and gamepads into static state that game code polls or
// hears about through the engine's listener lists. Handlers run between updates and record held
// state plus one-shot edges; update then reports a pending swipe, refreshes the pointer position
// and clears the edges, so edges must be read before it runs. Gamepad input is turned into text
// ids, and an id bound to a control replays as a key event on that control's first key, so the
// keyboard queries answer for both. Nothing arrives until enable, and enableJoystick for gamepads,
// has run with a stage present. Controls have to be defined before a saved gamepad mapping is
// loaded, because entries for undefined controls are dropped.
std::string Input::keyString;
fw::Dynamic Input::lastEvent;
int Input::lastKey = 0;
// Pointer position in game coordinates, with screen offset and scale taken out; it changes in
// update, not in the mouse handlers.
double Input::mouseX = 0, Input::mouseY = 0;
// Down and Up hold the current button state, while Pressed and Released are edges that last until
// the next update. The right and middle buttons follow the same scheme.
bool Input::mouseDown = false, Input::mouseUp = false, Input::mousePressed = false, Input::mouseReleased = false,
     Input::mouseWheel = false;
bool Input::rightMouseDown = false, Input::rightMouseUp = false, Input::rightMousePressed = false,
     Input::rightMouseReleased = false;
bool Input::middleMouseDown = false, Input::middleMouseUp = false, Input::middleMousePressed = false,
     Input::middleMouseReleased = false;
int Input::mouseWheelDelta = 0;
double Input::accelX = 0, Input::accelY = 0, Input::accelZ = 0;
double Input::joySensitivity = kDefaultJoySensitivity;
bool Input::multiTouchEnabled = false;
// Touch point id, as text, to the latest event kept for it; null until touch is enabled or a touch
// handler first needs it.
fw::StringMapPtr Input::multiTouchPoints;
int Input::numTouches = 0;
// Pending swipe: 0 left, 1 right, 2 up, 3 down, and a negative value for none.
int Input::swipeDirection = 0;
bool Input::swipedUp = false, Input::swipedDown = false, Input::swipedLeft = false, Input::swipedRight = false;
// Staging map for saving and loading a gamepad configuration; filled and released again within
// each of those calls.
fw::StringMapPtr Input::joyData;
bool Input::_joystickEnabled = false;
bool Input::_enabled = false;
// Held flag per key code. It grows on demand, so a code past the end counts as not held.
std::vector<bool> Input::_key;
// Number of true entries in _key. It changes only on a real up or down transition, which lets an
// "any key" query skip the scan.
int Input::_keyNum = 0;
// Codes that went down since the last update. The vector keeps its length between frames and only
// the first _pressNum slots are live; _release works the same way.
std::vector<int> Input::_press;
int Input::_pressNum = 0;
std::vector<int> Input::_release;
int Input::_releaseNum = 0;
std::map<int, bool> Input::_joyControllerReady;
// Last hat position per device as {x, y}, each -1, 0 or 1.
std::map<int, std::array<int, 2>> Input::_joyHatState;
// Side of each axis after the sensitivity threshold: -1, 0 or 1. The raw values are kept apart in
// _joyAxisPressure.
std::map<int, std::vector<int>> Input::_joyAxisState;
std::map<int, std::vector<double>> Input::_joyAxisPressure;
std::map<int, std::vector<bool>> Input::_joyButtonState;
// Gamepad id to control name. It is used without a null check throughout, so it must be replaced
// by a new map and never reset to null; the same holds for _control.
fw::StringMapPtr Input::_joyControlMap = fw::newStringMap();
// The reverse of _joyControlMap, from control to its buttons. Both must change together, or
// getButtonPressure and joyPress disagree about a binding.
std::map<std::string, Input::ButtonList> Input::_controlButtonMap;
fw::StringMapPtr Input::_control = fw::newStringMap();

namespace {
std::shared_ptr<fw::SwipeRecognizer>& swipeRecognizer()
{
    // Created on first use, so it does not depend on the order in which statics of different
    // source files are initialised.
    static std::shared_ptr<fw::SwipeRecognizer> recognizer;
    return recognizer;
}
} // namespace

// Puts every static back to its starting value. Stage listeners are not removed here, and clearing
// the enabled flags means a later enable or enableJoystick registers handlers again on whatever
// stage is then current.
void Input::resetStatics()
{
    // Releases the recogniser, and with it this class's hold on the swipe handler, before the
    // state it writes to is reset.
    swipeRecognizer().reset();
    keyString.clear();
    lastEvent = fw::Dynamic();
    lastKey = 0;
    mouseX = mouseY = 0;
    mouseDown = mouseUp = mousePressed = mouseReleased = mouseWheel = false;
    rightMouseDown = rightMouseUp = rightMousePressed = rightMouseReleased = false;
    middleMouseDown = middleMouseUp = middleMousePressed = middleMouseReleased = false;
    mouseWheelDelta = 0;
    accelX = accelY = accelZ = 0;
    joySensitivity = kDefaultJoySensitivity;
    multiTouchEnabled = false;
    multiTouchPoints.reset();
    numTouches = 0;
    swipeDirection = 0;
    swipedUp = swipedDown = swipedLeft = swipedRight = false;
    joyData.reset();
    _joystickEnabled = _enabled = false;
    _key.clear();
    _keyNum = 0;
    // Each queue is emptied together with its counter; a counter larger than its vector would make
    // clearQueue write out of bounds.
    _press.clear();
    _pressNum = 0;
    _release.clear();
    _releaseNum = 0;
    _joyControllerReady.clear();
    _joyHatState.clear();
    _joyAxisState.clear();
    _joyAxisPressure.clear();
    _joyButtonState.clear();
    // A new map rather than null, because lookups dereference it directly.
    _joyControlMap = fw::newStringMap();
    _controlButtonMap.clear();
    _control = fw::newStringMap();
}

// ---- by-name access ------------------------------------------------------

namespace {

template <class T> fw::Dynamic toDynamic(const T& v) { return fw::Conv<T>::to(v); }

// Builds a new array on each call, so a script that changes the result does not change the
// engine's own list.
template <class T> fw::Dynamic listOf(const std::vector<T>& v)
{
    auto out = fw::newArray();
    // For a vector of bool the loop variable is a proxy object, not a bool; T(e) turns it into a
    // real value before it is stored.
    for (auto e : v) out->push_back(T(e));
    return out;
}

// Copies an int-keyed map into a new script map, passing each value through convert, since the
// value types differ from map to map.
fw::Dynamic intMapOf(const auto& m, auto convert)
{
    auto out = fw::newIntMap();
    for (auto& [k, v] : m) out->set(k, convert(v));
    return out;
}

// A C++ event handler reachable by name: takes the event object, does
// nothing when it is null or of another class.
template <class E, void (*F)(E&)> fw::Dynamic callWithEvent(std::span<const fw::Dynamic> a)
{
    if (auto e = fw::detail::argAt(a, 0).tryAs<E>()) F(*e);
    return {};
}

} // namespace

// Builds the by-name table once, on first call, and returns the same object afterwards. Typed
// methods go through the builder; event handlers and fields are added by the two local helpers as
// untyped entries.
const fw::ClassInfo& Input::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        fw::ClassInfo ci =
            fw::ClassBuilder<Input>("com.brisane.Input", &fw::Object::staticClassInfo())
                .staticMethod("enable", &Input::enable)
                .staticMethod("define", &Input::define)
                .staticMethod("getControlMap", &Input::getControlMap)
                .staticMethod("check", static_cast<bool (*)(const fw::Dynamic&)>(&Input::check))
                .staticMethod("pressed", static_cast<bool (*)(const fw::Dynamic&)>(&Input::pressed))
                .staticMethod("released", static_cast<bool (*)(const fw::Dynamic&)>(&Input::released))
                .staticMethod("simulateKeyPress", &Input::simulateKeyPress)
                .staticMethod("simulateKeyRelease", &Input::simulateKeyRelease)
                .staticMethod("update", &Input::update)
                .staticMethod("enableJoystick", &Input::enableJoystick)
                .staticMethod("joyPress", &Input::joyPress)
                .staticMethod("joyRelease", &Input::joyRelease)
                .staticMethod("mapJoystickButton", &Input::mapJoystickButton)
                .staticMethod("getButtonPressure", &Input::getButtonPressure)
                .staticMethod("setJoySensitivity", &Input::setJoySensitivity)
                .staticMethod("saveJoystickConfig", &Input::saveJoystickConfig)
                .staticMethod("loadJoystickConfig", &Input::loadJoystickConfig)
                .staticMethod("clearJoystickConfig", &Input::clearJoystickConfig)
                .staticMethod("onSwipe", &Input::onSwipe)
                .staticMethod("enableSwipeDetection", &Input::enableSwipeDetection)
                .staticMethod("disableSwipeDetection", &Input::disableSwipeDetection)
                .build();
        // Registers a callable that unpacks its own arguments. ci is captured by reference, which
        // is fine because the helper is used only while the table is being built.
        auto method = [&ci](const std::string& name, std::function<fw::Dynamic(std::span<const fw::Dynamic>)> f,
                            int arity) {
            fw::StaticInfo s;
            s.call = std::move(f);
            s.arity = arity;
            ci.addStatic(name, std::move(s));
        };
        // Written out by hand because the C++ indexOf takes a vector of int while a script passes
        // a dynamic array. A null list gives -1, the same answer as a value that is not found.
        method("indexOf", [](std::span<const fw::Dynamic> a) -> fw::Dynamic {
            const fw::Dynamic& list = fw::detail::argAt(a, 0);
            if (list.isNull()) return -1;
            int value = fw::detail::argAt(a, 1).toInt();
            const auto& arr = *list.asArray();
            for (size_t i = 0; i < arr.size(); ++i)
                if (arr[i].toInt() == value) return int(i);
            return -1;
        }, 2);
        method("onKeyDown", callWithEvent<fw::KeyboardEvent, &Input::onKeyDown>, 1);
        method("onKeyUp", callWithEvent<fw::KeyboardEvent, &Input::onKeyUp>, 1);
        // initJoyController takes a const event, so its type does not match the handler parameter
        // of callWithEvent and it needs its own wrapper.
        method("initJoyController", [](std::span<const fw::Dynamic> a) -> fw::Dynamic {
            if (auto e = fw::detail::argAt(a, 0).tryAs<fw::JoystickEvent>()) initJoyController(*e);
            return {};
        }, 1);
        method("onJoyAxisMove", callWithEvent<fw::JoystickEvent, &Input::onJoyAxisMove>, 1);
        method("onJoyBallMove", callWithEvent<fw::JoystickEvent, &Input::onJoyBallMove>, 1);
        method("onJoyHatMove", callWithEvent<fw::JoystickEvent, &Input::onJoyHatMove>, 1);
        method("onJoyButtonDown", callWithEvent<fw::JoystickEvent, &Input::onJoyButtonDown>, 1);
        method("onJoyButtonUp", callWithEvent<fw::JoystickEvent, &Input::onJoyButtonUp>, 1);
        method("onMouseDown", callWithEvent<fw::Event, &Input::onMouseDown>, 1);
        method("onMouseUp", callWithEvent<fw::Event, &Input::onMouseUp>, 1);
        method("onRightMouseDown", callWithEvent<fw::Event, &Input::onRightMouseDown>, 1);
        method("onRightMouseUp", callWithEvent<fw::Event, &Input::onRightMouseUp>, 1);
        method("onMiddleMouseDown", callWithEvent<fw::Event, &Input::onMiddleMouseDown>, 1);
        method("onMiddleMouseUp", callWithEvent<fw::Event, &Input::onMiddleMouseUp>, 1);
        method("onMouseWheel", callWithEvent<fw::MouseEvent, &Input::onMouseWheel>, 1);
        method("onTouchBegin", callWithEvent<fw::Event, &Input::onTouchBegin>, 1);
        method("onTouchMove", callWithEvent<fw::Event, &Input::onTouchMove>, 1);
        method("onTouchEnd", callWithEvent<fw::Event, &Input::onTouchEnd>, 1);

        // Statics are readable by name, never writable.
        auto get = [&ci](const std::string& name, std::function<fw::Dynamic()> g) {
            fw::StaticInfo s;
            s.get = std::move(g);
            ci.addStatic(name, std::move(s));
        };
        get("keyString", [] { return toDynamic(keyString); });
        get("lastEvent", [] { return lastEvent; });
        get("lastKey", [] { return toDynamic(lastKey); });
        get("mouseX", [] { return toDynamic(mouseX); });
        get("mouseY", [] { return toDynamic(mouseY); });
        get("mouseDown", [] { return toDynamic(mouseDown); });
        get("mouseUp", [] { return toDynamic(mouseUp); });
        get("mousePressed", [] { return toDynamic(mousePressed); });
        get("mouseReleased", [] { return toDynamic(mouseReleased); });
        get("mouseWheel", [] { return toDynamic(mouseWheel); });
        get("rightMouseDown", [] { return toDynamic(rightMouseDown); });
        get("rightMouseUp", [] { return toDynamic(rightMouseUp); });
        get("rightMousePressed", [] { return toDynamic(rightMousePressed); });
        get("rightMouseReleased", [] { return toDynamic(rightMouseReleased); });
        get("middleMouseDown", [] { return toDynamic(middleMouseDown); });
        get("middleMouseUp", [] { return toDynamic(middleMouseUp); });
        get("middleMousePressed", [] { return toDynamic(middleMousePressed); });
        get("middleMouseReleased", [] { return toDynamic(middleMouseReleased); });
        get("mouseWheelDelta", [] { return toDynamic(mouseWheelDelta); });
        get("accelX", [] { return toDynamic(accelX); });
        get("accelY", [] { return toDynamic(accelY); });
        get("accelZ", [] { return toDynamic(accelZ); });
        get("joySensitivity", [] { return toDynamic(joySensitivity); });
        get("multiTouchEnabled", [] { return toDynamic(multiTouchEnabled); });
        get("multiTouchPoints", [] { return toDynamic(multiTouchPoints); });
        get("numTouches", [] { return toDynamic(numTouches); });
        get("swipeDirection", [] { return toDynamic(swipeDirection); });
        get("swipedUp", [] { return toDynamic(swipedUp); });
        get("swipedDown", [] { return toDynamic(swipedDown); });
        get("swipedLeft", [] { return toDynamic(swipedLeft); });
        get("swipedRight", [] { return toDynamic(swipedRight); });
        get("joyData", [] { return toDynamic(joyData); });
        get("_joystickEnabled", [] { return toDynamic(_joystickEnabled); });
        get("_enabled", [] { return toDynamic(_enabled); });
        get("_key", [] { return listOf(_key); });
        get("_keyNum", [] { return toDynamic(_keyNum); });
        get("_press", [] { return listOf(_press); });
        get("_pressNum", [] { return toDynamic(_pressNum); });
        get("_release", [] { return listOf(_release); });
        get("_releaseNum", [] { return toDynamic(_releaseNum); });
        get("_joyControllerReady", [] { return intMapOf(_joyControllerReady, [](bool b) { return fw::Dynamic(b); }); });
        get("_joyHatState", [] {
            return intMapOf(_joyHatState, [](const std::array<int, 2>& h) { return fw::Dynamic(fw::newArray({h[0], h[1]})); });
        });
        get("_joyAxisState", [] { return intMapOf(_joyAxisState, [](const std::vector<int>& v) { return listOf(v); }); });
        get("_joyAxisPressure",
            [] { return intMapOf(_joyAxisPressure, [](const std::vector<double>& v) { return listOf(v); }); });
        get("_joyButtonState", [] { return intMapOf(_joyButtonState, [](const std::vector<bool>& v) { return listOf(v); }); });
        get("_joyControlMap", [] { return toDynamic(_joyControlMap); });
        get("_controlButtonMap", [] {
            // Rebuilt on every read: a string map from control name to a new array of its button
            // objects.
            auto out = fw::newStringMap();
            for (auto& [control, buttons] : _controlButtonMap) {
                auto list = fw::newArray();
                for (auto& b : buttons) list->push_back(b);
                out->set(control, list);
            }
            return fw::Dynamic(out);
        });
        get("_control", [] { return toDynamic(_control); });
        return ci;
    }();
    return info;
}

// ---- listener lists --------------------------------------------------------

namespace {

// The event as a value for listeners: itself when shared, else a
// reference valid for the call.
fw::Dynamic eventValue(fw::Event& e)
{
    // Empty when the event is not owned by a shared_ptr, for instance one that lives on the stack.
    std::shared_ptr<fw::Object> self = e.weak_from_this().lock();
    // The aliasing constructor with an empty owner gives a pointer that keeps nothing alive. A
    // listener must not hold such a value after the call; keepable exists for code that needs to.
    if (!self) self = std::shared_ptr<fw::Object>(std::shared_ptr<fw::Object>(), &e);
    return fw::Dynamic(self);
}

// Adds a stage listener that hands the event, cast to E, to the handler.
template <class E, void (*F)(E&)> void listen(const std::string& type, int priority)
{
    Engine::stage->addEventListener(type, fw::fn(callWithEvent<E, F>), false, priority);
}

// Runs one of the engine's listener lists, chosen by member pointer, and does nothing while there
// is no engine. The line number comes from the caller, so the reported position is that of the
// handler and not of this helper.
void invoke(fw::ArrayPtr Engine::*list, std::initializer_list<fw::Dynamic> args, int line)
{
    if (!Engine::engine) return;
    // Copy the list reference: a listener may replace the engine's list.
    fw::ArrayPtr l = (*Engine::engine).*list;
    fw::invokeListeners(l, std::span<const fw::Dynamic>(args.begin(), args.size()), fw::Pos{"Input", line});
}

// Appends to a frame queue, reusing slots left from earlier frames. With queue {-1, -1} and count
// 0, pushing 65 gives {65, -1} and count 1; the vector grows only when a frame has more entries
// than any before it.
void push(std::vector<int>& queue, int& count, int code)
{
    if (size_t(count) < queue.size()) queue[size_t(count)] = code;
    else queue.push_back(code);
    ++count;
}

void clearQueue(std::vector<int>& queue, int& count)
{
    // Used slots must be overwritten because indexOf searches the whole vector, not just the first
    // count entries; an old code left here would still read as pressed. -1 can't match, since
    // queued codes are never negative.
    for (int i = count - 1; i >= 0; --i) queue[size_t(i)] = -1;
    count = 0;
}

} // namespace

// ---- enable and update ------------------------------------------------------

void Input::enable()
{
    // Set before the early return, so the engine gets its update hook even when there is no stage
    // yet or the listeners already exist.
    Engine::inputUpdate = &Input::update;
    // Without a stage _enabled stays false, so a later call can still complete the setup. The flag
    // also stops the handlers from being added twice, which would count each touch and key
    // notification double.
    if (_enabled || !Engine::stage) return;
    listen<fw::KeyboardEvent, &Input::onKeyDown>("keyDown", 2);
    listen<fw::KeyboardEvent, &Input::onKeyUp>("keyUp", 2);
    listen<fw::Event, &Input::onMouseDown>("mouseDown", 2);
    listen<fw::Event, &Input::onMouseUp>("mouseUp", 2);
    listen<fw::MouseEvent, &Input::onMouseWheel>("mouseWheel", 2);
    listen<fw::Event, &Input::onRightMouseDown>("rightMouseDown", 2);
    listen<fw::Event, &Input::onRightMouseUp>("rightMouseUp", 2);
    listen<fw::Event, &Input::onMiddleMouseDown>("middleMouseDown", 2);
    listen<fw::Event, &Input::onMiddleMouseUp>("middleMouseUp", 2);
    multiTouchEnabled = fw::Multitouch::supportsTouchEvents();
    if (multiTouchEnabled) {
        multiTouchPoints = fw::newStringMap();
        // Asks for separate touch point events, which the three listeners below depend on.
        fw::Multitouch::inputMode = fw::MultitouchInputMode::TOUCH_POINT;
        listen<fw::Event, &Input::onTouchBegin>(fw::TouchEvent::TOUCH_BEGIN, 0);
        listen<fw::Event, &Input::onTouchMove>(fw::TouchEvent::TOUCH_MOVE, 0);
        listen<fw::Event, &Input::onTouchEnd>(fw::TouchEvent::TOUCH_END, 0);
    }
    // The swipe recogniser follows the pointer over the engine's root sprite.
    std::shared_ptr<fw::DisplayObject> target;
    // Falls back to the stage when the engine has no root sprite. If the stage is not owned by a
    // shared_ptr the lock yields null and no recogniser is made.
    if (Engine::engine && Engine::engine->root) target = Engine::engine->root;
    else target = std::dynamic_pointer_cast<fw::DisplayObject>(Engine::stage->weak_from_this().lock());
    if (target) {
        swipeRecognizer() = std::make_shared<fw::SwipeRecognizer>(target);
        swipeRecognizer()->on(fw::SwipeEvent::SWIPE, [](fw::Event& e) {
            // The unchecked cast relies on SWIPE being sent only with SwipeEvent objects.
            const fw::Point v = static_cast<fw::SwipeEvent&>(e).velocity;
            onSwipe(v.x, v.y);
        });
    }
    mouseX = mouseY = 0;
    accelX = accelY = accelZ = 0;
    // Marks that no swipe is pending; 0 would be taken by update as a swipe to the left.
    swipeDirection = -1;
    swipedUp = swipedDown = swipedLeft = swipedRight = false;
    numTouches = 0;
    _enabled = true;
}

// Ends one input frame. A swipe is recorded by onSwipe, turned into a flag here and stays readable
// until the next update, whereas key and mouse edges collected since the previous update are
// dropped here.
void Input::update()
{
    swipedLeft = swipedRight = swipedUp = swipedDown = false;
    if (swipeDirection >= 0) {
        switch (swipeDirection) {
        case 0: swipedLeft = true; break;
        case 1: swipedRight = true; break;
        case 2: swipedUp = true; break;
        default: swipedDown = true; break;
        }
        // Runs while the flag for this swipe is already set, so listeners can read which direction
        // it was.
        invoke(&Engine::whenSwipedListeners, {}, __LINE__);
        swipeDirection = -1;
    }
    if (Engine::stage) {
        // Before the screen is set up the scale is 0: take it as 1.
        double sx = Engine::screenScaleX != 0 ? Engine::screenScaleX : 1;
        double sy = Engine::screenScaleY != 0 ? Engine::screenScaleY : 1;
        // Offset first, then scale: a stage x of 500 with offset 100 and scale 2 gives 200.
        mouseX = (Engine::stage->mouseX() - Engine::screenOffsetX) / sx;
        mouseY = (Engine::stage->mouseY() - Engine::screenOffsetY) / sy;
    }
    // Cleared at the end, so swipe listeners called above can still query this frame's key edges.
    clearQueue(_press, _pressNum);
    clearQueue(_release, _releaseNum);
    mousePressed = mouseReleased = false;
    rightMousePressed = rightMouseReleased = false;
    middleMousePressed = middleMouseReleased = false;
    mouseWheelDelta = 0;
}

// ---- controls -----------------------------------------------------------------

void Input::define(const std::string& control, const fw::ArrayPtr& keys) { _control->set(control, keys); }

int Input::indexOf(const std::vector<int>& list, int value)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == value) return int(i);
    return -1;
}

// A negative code asks whether any key at all is held. A code that has never been pressed may lie
// past the end of _key, hence the bounds test.
bool Input::checkCode(int code)
{
    if (code < 0) return _keyNum > 0;
    return size_t(code) < _key.size() && _key[size_t(code)];
}

// True only between the key's down transition and the next update; auto-repeat does not queue it
// again. A negative code matches any key.
bool Input::pressedCode(int code) { return code < 0 ? _pressNum != 0 : indexOf(_press, code) >= 0; }

bool Input::releasedCode(int code) { return code < 0 ? _releaseNum != 0 : indexOf(_release, code) >= 0; }

namespace {
// Walks the control's keys from the last to the first; true at the first
// key for which `hit` holds.
template <class F> bool anyKey(const std::string& control, F hit)
{
    // An undefined control or one bound to a null list is not an array, so it answers false
    // instead of failing.
    fw::Dynamic keys = Input::_control->get(control);
    if (!keys.isArray()) return false;
    const fw::Array& list = *keys.asArray();
    // The decrement sits in the condition because the index is unsigned: an empty list stops at
    // once, and index 0 is still visited.
    for (size_t i = list.size(); i-- > 0;)
        if (hit(list[i].toInt())) return true;
    return false;
}
} // namespace

bool Input::check(const std::string& control)
{
    // An "any key" entry that finds no key held lets the walk go on.
    return anyKey(control, [](int code) { return checkCode(code); });
}

bool Input::pressed(const std::string& control)
{
    return anyKey(control, [](int code) { return pressedCode(code); });
}

bool Input::released(const std::string& control)
{
    return anyKey(control, [](int code) { return releasedCode(code); });
}

bool Input::check(const fw::Dynamic& control)
{
    // Text is looked up as a control name; anything else is converted to a key code. So
    // check("jump") walks a binding, while check(32) tests one key.
    return control.isString() ? check(control.asString()) : checkCode(control.toInt());
}

bool Input::pressed(const fw::Dynamic& control)
{
    return control.isString() ? pressed(control.asString()) : pressedCode(control.toInt());
}

bool Input::released(const fw::Dynamic& control)
{
    return control.isString() ? released(control.asString()) : releasedCode(control.toInt());
}

// ---- keys -------------------------------------------------------------------------

void Input::onKeyDown(fw::KeyboardEvent& e)
{
    int code = e.keyCode;
    // Recorded before the range test, so lastKey can hold a code that the key table does not
    // accept.
    lastKey = code;
    // Bounds the size of _key and keeps negative codes out of the index. Codes outside the range
    // reach no listener either.
    if (code > kMaxKeyCode || code < 0) return;
    // Code 8 is backspace, which removes the last typed character; the empty check matters because
    // pop_back on an empty string is undefined.
    if (code == 8) {
        if (!keyString.empty()) keyString.pop_back();
    } else if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90) || code == 32) {
        // Drops the oldest character first, so the text never grows past kKeyStringMax + 1.
        if (keyString.size() > size_t(kKeyStringMax)) keyString.erase(0, 1);
        // For digits, letters and space the key code equals the ASCII code, so letters are stored
        // in upper case whatever the shift state.
        keyString.push_back(char(code));
    }
    if (size_t(code) >= _key.size()) _key.resize(size_t(code) + 1, false);
    if (!_key[size_t(code)]) {
        _key[size_t(code)] = true;
        ++_keyNum;
        push(_press, _pressNum, code);
    }
    invoke(&Engine::whenAnyKeyPressedListeners, {eventValue(e)}, __LINE__);
}

void Input::onKeyUp(fw::KeyboardEvent& e)
{
    int code = e.keyCode;
    if (code > kMaxKeyCode || code < 0) return;
    // Counts a release only for a key known to be down, which keeps _keyNum from going negative
    // when a key-up arrives without its key-down. Listeners are told in both cases.
    if (size_t(code) < _key.size() && _key[size_t(code)]) {
        _key[size_t(code)] = false;
        --_keyNum;
        push(_release, _releaseNum, code);
    }
    invoke(&Engine::whenAnyKeyReleasedListeners, {eventValue(e)}, __LINE__);
}

namespace {
// The first key code of a defined control (0 for an empty list); false for
// a name without a binding.
bool firstKey(const std::string& control, int& code)
{
    if (!Input::_control->exists(control)) return false;
    fw::Dynamic keys = Input::_control->get(control);
    code = keys.isArray() && !keys.asArray()->empty() ? keys.asArray()->front().toInt() : 0;
    return true;
}

// Calls the listeners bound to one control directly, so that simulated input reaches them. Nothing
// happens unless keyPollOccurred is set and the control has a list.
void callKeyState(const std::string& control, bool isPressed, int line)
{
    if (!Engine::engine || !Engine::engine->keyPollOccurred || !Engine::engine->whenKeyPressedListeners) return;
    fw::Dynamic list = Engine::engine->whenKeyPressedListeners->get(control);
    if (!list.isArray()) return;
    // The pair is (pressed, released): a press sends true, false and a release sends false, true.
    const fw::Dynamic args[] = {isPressed, !isPressed};
    fw::invokeListeners(list.asArray(), args, fw::Pos{"Input", line});
}
} // namespace

// Feeds a made-up key event through onKeyDown, so held state, edges and listeners behave as for a
// real key. Undefined controls are ignored, and so is one whose first code is negative, since "any
// key" names no key to press.
void Input::simulateKeyPress(const std::string& control)
{
    int code = 0;
    if (!firstKey(control, code) || code < 0) return;
    // Shared ownership lets eventValue hand listeners an owning reference, so they may keep this
    // event after the call.
    auto e = std::make_shared<fw::KeyboardEvent>(fw::KeyboardEvent::KEY_DOWN, code, code);
    onKeyDown(*e);
    callKeyState(control, true, __LINE__);
}

void Input::simulateKeyRelease(const std::string& control)
{
    int code = 0;
    if (!firstKey(control, code) || code < 0) return;
    auto e = std::make_shared<fw::KeyboardEvent>(fw::KeyboardEvent::KEY_UP, code, code);
    onKeyUp(*e);
    callKeyState(control, false, __LINE__);
}

// ---- gamepads -------------------------------------------------------------------

namespace {
// Hat positions and button numbers beyond these are not kept in the state
// lists (a stray event must not grow them without bound).
constexpr int kMaxButton = 1024;

// Reduces a hat reading to -1, 0 or 1. Values inside the open range truncate to 0, so 0.7 gives 0
// and 1.5 gives 1. The not-a-number test comes first because converting such a value to int is
// undefined.
int hatValue(double v)
{
    if (!(v == v)) return 0; // not a number
    return v <= -1 ? -1 : v >= 1 ? 1 : int(v);
}

// Builds the text id that bindings are stored under: device 0, axis 1, side -1 gives "0, -axis 1".
// The exact spacing matters, as saved mappings are matched by this text.
std::string axisID(int device, int axis, int side)
{
    return std::to_string(device) + (side < 0 ? ", -axis " : ", +axis ") + std::to_string(axis);
}

std::string hatID(int device, const char* which) { return std::to_string(device) + ", " + which + " hat"; }
} // namespace

void Input::enableJoystick()
{
    // The flag keeps handlers from being added twice; with no stage it stays false, so the call
    // can be repeated later.
    if (_joystickEnabled || !Engine::stage) return;
    _joystickEnabled = true;
    listen<fw::JoystickEvent, &Input::onJoyAxisMove>(fw::JoystickEvent::AXIS_MOVE, 2);
    listen<fw::JoystickEvent, &Input::onJoyBallMove>(fw::JoystickEvent::BALL_MOVE, 2);
    listen<fw::JoystickEvent, &Input::onJoyHatMove>(fw::JoystickEvent::HAT_MOVE, 2);
    listen<fw::JoystickEvent, &Input::onJoyButtonDown>(fw::JoystickEvent::BUTTON_DOWN, 2);
    listen<fw::JoystickEvent, &Input::onJoyButtonUp>(fw::JoystickEvent::BUTTON_UP, 2);
}

// Starts a device from a neutral state, with all axes centred, hat at rest and no buttons down.
// The axis list takes its length from the event, which may be empty for events that carry no axes.
void Input::initJoyController(const fw::JoystickEvent& e)
{
    _joyControllerReady[e.device] = true;
    _joyAxisState[e.device] = std::vector<int>(e.axis.size(), 0);
    _joyHatState[e.device] = {0, 0};
    _joyButtonState[e.device].clear();
}

namespace {
// Run at the start of each handler that changes device state, so a device is set up by whichever
// of its events comes first.
void readyDevice(const fw::JoystickEvent& e)
{
    auto it = Input::_joyControllerReady.find(e.device);
    if (it == Input::_joyControllerReady.end() || !it->second) Input::initJoyController(e);
}
} // namespace

// Turns analogue axes into press and release pairs. At sensitivity 0.5, a move from -0.8 to 0.9 on
// axis 0 of device 0 changes the side from -1 to 1, releasing "0, -axis 0" and then pressing "0,
// +axis 0".
void Input::onJoyAxisMove(fw::JoystickEvent& e)
{
    readyDevice(e);
    const int device = e.device;
    const std::vector<double> axis = e.axis; // listeners may change the event
    for (size_t i = 0; i < axis.size(); ++i) {
        double value = axis[i];
        // Both comparisons are strict, so a value exactly at the threshold counts as centred.
        int side = value < -joySensitivity ? -1 : value > joySensitivity ? 1 : 0;
        const auto& state = _joyAxisState[device];
        int old = i < state.size() ? state[i] : 0;
        if (side != old) {
            // Release goes before press, so if both sides drive the same control it goes up and
            // then down again and ends up held.
            if (old != 0) joyRelease(axisID(device, int(i), old));
            if (side != 0) joyPress(axisID(device, int(i), side));
        }
        auto& after = _joyAxisState[device]; // a listener may have reset the maps
        if (after.size() <= i) after.resize(i + 1, 0);
        after[i] = side;
    }
    // Stored whole after the loop, so listeners called above still see the pressures of the
    // previous event.
    _joyAxisPressure[device] = axis;
}

void Input::onJoyBallMove(fw::JoystickEvent&) {}

void Input::onJoyHatMove(fw::JoystickEvent& e)
{
    readyDevice(e);
    const int device = e.device;
    const int x = hatValue(e.x), y = hatValue(e.y);
    // Copied by value, so both halves compare against the position before this event even if a
    // listener changes the map in between.
    const std::array<int, 2> old = _joyHatState[device];
    // The axes are handled independently: a move from left to up-left, {-1, 0} to {-1, -1}, leaves
    // "left" held and only presses "up". On x, -1 is left; on y, -1 is up.
    if (x != old[0]) {
        if (old[0] == -1) joyRelease(hatID(device, "left"));
        else if (old[0] == 1) joyRelease(hatID(device, "right"));
        if (x == -1) joyPress(hatID(device, "left"));
        else if (x == 1) joyPress(hatID(device, "right"));
    }
    if (y != old[1]) {
        if (old[1] == -1) joyRelease(hatID(device, "up"));
        else if (old[1] == 1) joyRelease(hatID(device, "down"));
        if (y == -1) joyPress(hatID(device, "up"));
        else if (y == 1) joyPress(hatID(device, "down"));
    }
    _joyHatState[device] = {x, y};
}

namespace {
void setButton(int device, int button, bool down)
{
    // Limits only the state list; the caller still sends the press or release for such a button.
    if (button < 0 || button >= kMaxButton) return;
    auto& state = Input::_joyButtonState[device];
    if (state.size() <= size_t(button)) state.resize(size_t(button) + 1, false);
    state[size_t(button)] = down;
}
} // namespace

void Input::onJoyButtonDown(fw::JoystickEvent& e)
{
    readyDevice(e);
    setButton(e.device, e.id, true);
    // Button ids are just device and number, such as "0, 3", with no word for the kind as axes and
    // hats have.
    joyPress(std::to_string(e.device) + ", " + std::to_string(e.id));
}

void Input::onJoyButtonUp(fw::JoystickEvent& e)
{
    readyDevice(e);
    setButton(e.device, e.id, false);
    joyRelease(std::to_string(e.device) + ", " + std::to_string(e.id));
}

// Replays a bound id as a key press, then tells the gamepad listeners. The key state is already
// updated when they run, and they are called for unbound ids too.
void Input::joyPress(const std::string& id)
{
    fw::Dynamic control = _joyControlMap->get(id);
    if (control.isString()) simulateKeyPress(control.asString());
    invoke(&Engine::whenAnyGamepadPressedListeners, {id}, __LINE__);
}

void Input::joyRelease(const std::string& id)
{
    fw::Dynamic control = _joyControlMap->get(id);
    if (control.isString()) simulateKeyRelease(control.asString());
    invoke(&Engine::whenAnyGamepadReleasedListeners, {id}, __LINE__);
}

// Binds one id to one control and undoes what conflicts with it. If "0, 1" drives "jump", mapping
// "0, 2" to "jump" removes "0, 1"; the control is left with exactly this button.
void Input::mapJoystickButton(const std::string& id, const std::string& control)
{
    auto button = JoystickButton::fromID(id);
    fw::Dynamic previous = _joyControlMap->get(id);
    // The id may have driven another control, which must lose this button from its reverse list or
    // it would still report pressure from it.
    if (previous.isString()) {
        auto it = _controlButtonMap.find(previous.asString());
        if (it != _controlButtonMap.end())
            std::erase_if(it->second, [&](const auto& b) { return b->equals(button); });
    }
    for (const std::string& key : _joyControlMap->keys()) {
        fw::Dynamic mapped = _joyControlMap->get(key);
        if (mapped.isString() && mapped.asString() == control) _joyControlMap->remove(key);
    }
    _controlButtonMap[control] = {button};
    _joyControlMap->set(id, control);
}

// Strength of a control from 0 upwards: the largest axis value among its buttons, or 1 for a hat
// direction or button that is down. When no gamepad input is active, or nothing is bound, it falls
// back to the keyboard, giving 1 if a key is held and 0 otherwise.
double Input::getButtonPressure(const std::string& control)
{
    auto it = _controlButtonMap.find(control);
    if (it == _controlButtonMap.end()) return check(control) ? 1 : 0;
    double result = 0;
    for (const auto& b : it->second) {
        const std::vector<int>& a = b->a;
        if (a.size() < 3) continue;
        int device = a[0];
        auto ready = _joyControllerReady.find(device);
        // Devices that have sent nothing yet are passed over, so the bracket lookups below don't
        // create entries for them.
        if (ready == _joyControllerReady.end() || !ready->second) continue;
        // Buttons need no direction, so a missing fourth value is read as 0.
        int dir = a.size() > 3 ? a[3] : 0;
        switch (a[1]) {
        case JoystickButton::kAxis: {
            const auto& sides = _joyAxisState[device];
            const auto& values = _joyAxisPressure[device];
            size_t axis = size_t(a[2]);
            // The axis counts only when pushed to the bound side. At -0.8 past the threshold, a
            // binding to the negative side gives 0.8 and one to the positive side adds nothing.
            if (a[2] >= 0 && axis < sides.size() && sides[axis] == dir)
                result = std::max(result, axis < values.size() ? std::abs(values[axis]) : 0.0);
            break;
        }
        case JoystickButton::kHat:
            // The index picks the hat's x or y. Returning at once is enough, as 1 stands for full
            // pressure on a digital input.
            if ((a[2] == 0 || a[2] == 1) && _joyHatState[device][size_t(a[2])] == dir) return 1;
            break;
        case JoystickButton::kButton: {
            const auto& buttons = _joyButtonState[device];
            if (a[2] >= 0 && size_t(a[2]) < buttons.size() && buttons[size_t(a[2])]) return 1;
            break;
        }
        default: break;
        }
    }
    if (result != 0) return result;
    return check(control) ? 1 : 0;
}

void Input::setJoySensitivity(double value) { joySensitivity = value; }

// Drops all gamepad bindings and restores the default sensitivity. Key bindings made with define
// and the live device state are left alone.
void Input::clearJoystickConfig()
{
    _joyControlMap = fw::newStringMap();
    _controlButtonMap.clear();
    joySensitivity = kDefaultJoySensitivity;
}

namespace {
const char* const kMapKey = "_joyControlMap";
const char* const kSensitivityKey = "joySensitivity";

// The save name of a configuration, or empty (with a trace) when the name
// cannot be part of a file name.
std::string configFile(const std::string& name, int line)
{
    // The prefix gives these saves their own names: "pad1" becomes "_jc-pad1". It also means a
    // valid result is never empty, so callers can take empty as failure.
    std::string file = "_jc-" + name;
    if (fw::SharedObject::isValidName(file)) return file;
    fw::trace(fw::Pos{"Input", line}, "Error: Invalid gamepad configuration name: \"" + name + "\"");
    return {};
}
} // namespace

void Input::saveJoystickConfig(const std::string& name)
{
    std::string file = configFile(name, __LINE__);
    if (file.empty()) return;
    joyData = fw::newStringMap();
    // Only the id-to-control map is stored; the reverse map can be rebuilt from it on load.
    joyData->set(kMapKey, _joyControlMap);
    joyData->set(kSensitivityKey, joySensitivity);
    auto so = fw::SharedObject::getLocal(file);
    for (auto& [key, value] : joyData->entries()) so->data->fields.set(key, value);
    try {
        so->flush();
    } catch (const fw::ScriptError& err) {
        fw::trace(fw::Pos{"Input", __LINE__}, std::string("Error: Failed to flush save file: ") + err.what());
    }
    joyData.reset();
}

void Input::loadJoystickConfig(const std::string& name)
{
    std::string file = configFile(name, __LINE__);
    if (file.empty()) return;
    // Must be filled before joyLoaded runs, since that reads the static and not an argument.
    joyData = fw::newStringMap();
    auto so = fw::SharedObject::getLocal(file);
    for (auto& [key, value] : so->data->fields.entries()) joyData->set(key, value);
    // The file name is used only in error messages; the bare save name stands in when there is no
    // path.
    joyLoaded(so->path().empty() ? file : so->path());
    joyData.reset();
}

// Checks the loaded data completely before replacing anything, so a bad configuration leaves the
// current bindings and sensitivity as they were.
void Input::joyLoaded(const std::string& file)
{
    // An empty save counts as no configuration and is skipped without an error.
    if (joyData->size() == 0) return;
    auto fault = [&](const std::string& what) {
        fw::trace(fw::Pos{"Input", __LINE__}, "Error: Gamepad configuration \"" + file + "\" " + what + "; not loaded");
    };
    fw::Dynamic map = joyData->get(kMapKey);
    if (map.kind() != fw::Kind::StringMap) return fault(std::string("has no map \"") + kMapKey + "\"");
    fw::Dynamic sens = joyData->get(kSensitivityKey);
    // A missing value becomes 0, which is in range; a value that is not a number becomes -1, so
    // the range test below rejects it.
    double sensitivity = sens.isNull() ? 0 : sens.isNumber() ? sens.asFloat() : -1;
    // Written as a negated range so that not-a-number, for which every comparison is false, is
    // refused as well.
    if (!(sensitivity >= 0 && sensitivity <= 1))
        return fault(std::string("has a bad \"") + kSensitivityKey + "\"");
    // Entries must map an id text to a defined control; the rest are dropped.
    auto controls = fw::newStringMap();
    std::map<std::string, ButtonList> buttons;
    for (auto& [id, control] : map.asStringMap()->entries()) {
        if (!control.isString() || !_control->exists(control.asString())) continue;
        controls->set(id, control);
        // Several ids may share a control here, and each is kept, unlike in mapJoystickButton,
        // which leaves one.
        buttons[control.asString()].push_back(JoystickButton::fromID(id));
    }
    _joyControlMap = controls;
    _controlButtonMap = std::move(buttons);
    joySensitivity = sensitivity;
}

// ---- mouse, touch, swipe ------------------------------------------------------------

void Input::onMouseDown(fw::Event&)
{
    // Repeated down events while the button is held must not produce a new mousePressed edge.
    if (mouseDown) return;
    mouseDown = true;
    mouseUp = false;
    mousePressed = true;
}

// Has no guard: each up event sets the release edge, even without a matching down. A click that
// starts and ends between two updates leaves both edges set.
void Input::onMouseUp(fw::Event&)
{
    mouseDown = false;
    mouseUp = true;
    mouseReleased = true;
}

void Input::onRightMouseDown(fw::Event&)
{
    if (rightMouseDown) return;
    rightMouseDown = true;
    rightMouseUp = false;
    rightMousePressed = true;
}

void Input::onRightMouseUp(fw::Event&)
{
    rightMouseDown = false;
    rightMouseUp = true;
    rightMouseReleased = true;
}

void Input::onMiddleMouseDown(fw::Event&)
{
    if (middleMouseDown) return;
    middleMouseDown = true;
    middleMouseUp = false;
    middleMousePressed = true;
}

void Input::onMiddleMouseUp(fw::Event&)
{
    middleMouseDown = false;
    middleMouseUp = true;
    middleMouseReleased = true;
}

void Input::onMouseWheel(fw::MouseEvent& e)
{
    mouseWheel = true;
    // Holds the latest event's delta only, not a sum, and goes back to 0 in update.
    mouseWheelDelta = e.delta;
}

namespace {
// The touch point id of a touch event, read by name.
int touchID(fw::Event& e) { return fw::getField(eventValue(e).asObject(), "touchPointID").toInt(); }

// A value that can be kept: the event itself when it is shared, else a
// copy of its touch fields.
fw::Dynamic keepable(fw::Event& e)
{
    // A shared event can be stored as it is. Otherwise the fields are copied, because the map
    // outlives this call and a non-owning reference would dangle.
    if (auto self = e.weak_from_this().lock()) return fw::Dynamic(self);
    auto o = eventValue(e).asObject();
    return fw::Dynamic(fw::newAnon({{"type", e.type},
                                    {"touchPointID", fw::getField(o, "touchPointID")},
                                    {"stageX", fw::getField(o, "stageX")},
                                    {"stageY", fw::getField(o, "stageY")}}));
}

fw::StringMap& touchPoints()
{
    // Created on demand, since the touch handlers can also be called by name before enable has
    // made the map.
    if (!Input::multiTouchPoints) Input::multiTouchPoints = fw::newStringMap();
    return *Input::multiTouchPoints;
}
} // namespace

// Listeners run first, so they see numTouches without the new finger.
void Input::onTouchBegin(fw::Event& e)
{
    invoke(&Engine::whenMTStartListeners, {eventValue(e)}, __LINE__);
    std::string id = std::to_string(touchID(e));
    // A second begin for an id already stored replaces its event but is not counted again.
    if (!touchPoints().exists(id)) ++numTouches;
    touchPoints().set(id, keepable(e));
}

// Keeps the stored event current, so polling code reads each finger's latest position. A move for
// an unknown id still reaches listeners but is not stored.
void Input::onTouchMove(fw::Event& e)
{
    invoke(&Engine::whenMTDragListeners, {eventValue(e)}, __LINE__);
    // numTouches always equals the number of stored points.
    std::string id = std::to_string(touchID(e));
    if (touchPoints().exists(id)) touchPoints().set(id, keepable(e));
}

// Listeners run while the point is still stored and counted. After begins for ids 3 and 5, ending
// 3 twice leaves numTouches at 1, because the second removal finds nothing.
void Input::onTouchEnd(fw::Event& e)
{
    invoke(&Engine::whenMTEndListeners, {eventValue(e)}, __LINE__);
    // Only a point that was counted is uncounted.
    if (touchPoints().remove(std::to_string(touchID(e)))) --numTouches;
}

// Reduces a swipe velocity to one of four directions and leaves it for the next update; a later
// swipe before then replaces it. The larger component decides, with ties going to vertical: (30,
// -40) gives 2, up, and (-50, 10) gives 0, left.
void Input::onSwipe(double dx, double dy)
{
    if (std::abs(dy) >= std::abs(dx)) swipeDirection = dy <= 0 ? 2 : 3;
    else swipeDirection = dx <= 0 ? 0 : 1;
}

} // namespace brisane
