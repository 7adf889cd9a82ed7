#pragma once
// An on-screen analogue stick for touch screens: an outer ring and an inner
// knob drawn on the engine's root sprite, driven by touches (by the mouse
// where there are no touch events). It reports whether it is held, how far
// the knob is pushed (0 to 1) and in which direction (degrees clockwise
// from the right: 90 down, 270 up).
//
// A fixed-centre stick reacts to touches inside its ring; a
// show-where-pressed stick waits for a touch inside its touch region and
// centres itself under it. Sticks are made and queried through the statics,
// by integer id; positions given to them are in game units.
//
// Touch space is stage pixels divided by the screen scale; a point of the
// root sprite is at (x + viewOffsetX, y + viewOffsetY) in touch space.

#include <memory>
#include <optional>
#include <string>

#include "framework/display/Bitmap.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Dynamic.h"

namespace brisane {

class Joystick : public fw::Sprite {
    FW_CLASS_INFO
public:
    static constexpr int fixedCenter = 0;
    static constexpr int showWherePressed = 1;

    fw::Point center;                     // on the root sprite, pixels
    double outerRadius = 0;               // pixels
    double innerRadius = 0;               // pixels; the knob can travel outerRadius - innerRadius
    std::optional<fw::Rect> joystickBounds; // touch region of a show-where-pressed stick, touch space
    int joystickTouchID = -1;             // the touch followed, -1 when none
    int id = 0;
    double joystickDistance = 0;          // 0 to 1
    double joystickDirection = 0;         // degrees
    double joystickDefaultDirection = 0;  // reported while released
    int joystickType = fixedCenter;
    bool hideWhenReleased = false;
    std::shared_ptr<fw::Bitmap> outerImage, innerImage;
    double outerAlphaWhenReleased = 1, outerAlphaWhenPressed = 1;
    double innerAlphaWhenReleased = 1, innerAlphaWhenPressed = 1;
    bool isPressed = false;

    // id to Joystick; null until the first start and after stop.
    static fw::IntMapPtr joystickMap;
    static int viewOffsetX, viewOffsetY; // the screen offset at the first start
    static bool initialized;

    // Installs this stick's stage listeners (the first call also sets up the statics).
    virtual void start();
    // Removes them and discards joystickMap.
    virtual void stop();
    virtual void onTouchBegin(fw::Event& e);
    virtual void onTouchMove(fw::Event& e);
    virtual void onTouchEnd(fw::Event& e);
    virtual void onMouseDown(fw::Event& e);
    virtual void onMouseMove(fw::Event& e);
    virtual void onMouseUp(fw::Event& e);
    // A touch at stage position (x, y) with a touch id (0 for the mouse).
    virtual void onBegin(double x, double y, int touch);
    virtual void onMove(double x, double y, int touch);
    virtual void onEnd(double x, double y, int touch);

    static void addJoystick(int id, double x, double y, int type = 0, double regionX = 0, double regionY = 0,
                            double regionWidth = 0, double regionHeight = 0, bool hide = false);
    static void removeJoystick(int id);
    static void setJoystickImage(int id, bool outer, const std::string& name);
    static void setJoystickAlpha(int id, bool outer = true, double alpha = 1, bool released = true);
    static void setJoystickCenter(int id, double x, double y);
    static double getJoystickCenter(int id, bool x = true);
    static void setJoystickRadius(int id, double radius, bool outer = true);
    static double getJoystickRadius(int id, bool inner = true);
    static double getJoystickDisDir(int id, bool distance = true);
    static void setDefaultDirection(int id, double direction);
    static bool isJoystickPressed(int id);
    static void alwaysHideRJ(int id);
    static void setTouchRegionForRJ(int id, double x = 0, double y = 0, double width = 0, double height = 0);
    static double getTouchRegionPropertyForRJ(int id, int which);

    // The stick of that id, or null.
    static std::shared_ptr<Joystick> get(int id);
    // Back to the start values (tests); removes no listeners.
    static void resetStatics();

private:
    fw::Dynamic listeners_[3];         // the stage listeners start added
    std::string listenerTypes_[3];
    void removeListeners();
    void follow(double tx, double ty); // knob, distance and direction for a touch-space point
    void centreImages();
    void showImages(bool visible);
    void setAlphas(bool pressed);
};

} // namespace brisane
