#pragma once
// Static helpers shared by the engine and the game scripts: constants,
// geometry on points and rectangles, interpolation of numbers and colours,
// arrays and text-keyed maps, a time stamp, the global sound volume and pan,
// and the save-file helpers the saving operations are built on.
//
// The geometry operations move any object with numeric fields x and y,
// read and written by name (engine objects and anonymous objects alike).
// Searching uses the one equality rule of dynamic values (sameAs). A null
// array, map, object or shared object throws "Null Object Reference".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/rt/Dynamic.h"
#include "framework/rt/Object.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Ref.h"

namespace fw {
class DisplayObjectContainer;
class SharedObject;
class SoundTransform;
} // namespace fw

namespace brisane {

class Utils : public fw::Object {
    FW_CLASS_INFO
public:
    // ---- constants and state ---------------------------------------------
    static constexpr int INTEGER_MAX = 100000000; // a large sentinel, not the largest integer
    static constexpr double NUMBER_MAX_VALUE = 1.79769313486231e+308;
    static constexpr int32_t blackColor = int32_t(0xFF000000u);
    static constexpr double DEG = 57.29577951308402; // degrees per radian
    static constexpr double RAD = 0.01745329251994278; // radians per degree
    static double rate;
    static double _time;   // the last time stamp, seconds
    static double _volume; // see volume()
    static double _pan;    // see pan()
    static std::shared_ptr<fw::SoundTransform> _soundTransform; // receives volume and pan
    static fw::AnonPtr camera; // { x, y }, set by setCamera / resetCamera

    // Puts every changing static back to its start value (tests).
    static void resetStatics();

    // ---- numbers and colours ---------------------------------------------
    static int sign(double x);                                   // -1, 0 or 1
    static double approach(double value, double target, double amount);
    static double lerp(double a, double b, double t = 1);
    static double clamp(double value, double a, double b);       // bounds in either order
    static double scale(double value, double min1, double max1, double min2, double max2);
    static double scaleClamp(double value, double min1, double max1, double min2, double max2);
    // No t gives `to`; the four channels are interpolated with truncation.
    static int32_t colorLerp(int32_t from, int32_t to, std::optional<double> t = std::nullopt);
    static int32_t getColorRGB(int r, int g, int b);
    static int getRed(int32_t color);
    static int getGreen(int32_t color);
    static int getBlue(int32_t color);
    static bool toBoolean(const std::string& text); // exactly "true"

    // ---- geometry -----------------------------------------------------------
    static double angle(double x1, double y1, double x2, double y2); // degrees, 0 to under 360
    static double distance(double x1, double y1, double x2, double y2);
    static double distanceSquared(double x1, double y1, double x2, double y2);
    static double distanceRects(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                                double h2);
    static double distanceRectPoint(double px, double py, double rx, double ry, double rw, double rh);
    static void angleXY(const fw::Dynamic& object, double angle, double length = 1, double x = 0, double y = 0);
    static void rotateAround(const fw::Dynamic& object, const fw::Dynamic& anchor, double angle = 0,
                             bool relative = true);
    static void anchorTo(const fw::Dynamic& object, const fw::Dynamic& anchor, double distance = 0);
    static void stepTowards(const fw::Dynamic& object, double x, double y, double distance = 1);
    static void clampInRect(const fw::Dynamic& object, double x, double y, double width, double height,
                            double padding = 0);
    static void setCamera(double x, double y);
    static void resetCamera();

    // ---- arrays and maps ---------------------------------------------------
    static int indexOf(const fw::ArrayPtr& array, const fw::Dynamic& value);
    // Searched from the end. Takes a list as it is held (a game attribute):
    // anything that is not a list, null included, contains nothing.
    static bool contains(const fw::Dynamic& list, const fw::Dynamic& value);
    static void removeValueFromArray(const fw::ArrayPtr& array, const fw::Dynamic& value);
    static void clear(const fw::ArrayPtr& array);
    // The neighbours of `value` (null for an empty array).
    static fw::Dynamic next(const fw::ArrayPtr& array, const fw::Dynamic& value, bool wrap = true);
    static fw::Dynamic prev(const fw::ArrayPtr& array, const fw::Dynamic& value, bool wrap = true);
    static fw::Dynamic swap(const fw::Dynamic& value, const fw::Dynamic& a, const fw::Dynamic& b);
    static fw::ArrayPtr frames(int from, int to, int skip = 0);
    static bool mapContainsValue(const fw::StringMapPtr& map, const fw::Dynamic& value);
    // Text- or integer-keyed maps.
    static int mapCount(const fw::Dynamic& map);
    static fw::ArrayPtr mapToList(const fw::Dynamic& map, const std::string& what);
    static fw::StringMapPtr copyMap(const fw::StringMapPtr& map);

    // ---- display objects ---------------------------------------------------
    static void removeAllChildren(fw::Ref<fw::DisplayObjectContainer> container);
    static void demouse(fw::Ref<fw::DisplayObjectContainer> container);

    // ---- time and sound -----------------------------------------------------
    static double timeFlag(); // seconds since the stored stamp; the clock becomes the new stamp
    static double set_time(double t);
    static double get_volume() { return _volume; }
    static double get_pan() { return _pan; }
    static double set_volume(double v);
    static double set_pan(double p);

    // ---- save files -----------------------------------------------------------
    static void saveToSharedObject(const std::shared_ptr<fw::SharedObject>& so, const std::string& key,
                                   const fw::Dynamic& value);
    static fw::Dynamic loadFromSharedObject(const std::shared_ptr<fw::SharedObject>& so, const std::string& key);
    // Writes the store; onComplete(true) on success, a trace and onComplete(false) on failure.
    static void flushSharedObject(const std::shared_ptr<fw::SharedObject>& so, const fw::Callable& onComplete = {});
    static void saveMap(const fw::StringMapPtr& map, const std::string& fileName, const fw::Callable& onComplete = {});
    static void loadMap(const fw::StringMapPtr& map, const std::string& fileName, const fw::Callable& onComplete = {});
};

} // namespace brisane
