/*
 * Turns mouse or touch events on the stage into the state of on-screen sticks and exposes that
 * state through static calls keyed by stick id. A stage listener reads the event's position and
 * hands it to onBegin, onMove or onEnd, which convert it to touch space, move the images and
 * update distance and direction. joystickMap, shared by the sticks, is what the statics look ids
 * up in, so addJoystick has to run start and fill the map before it sets images or a region. The
 * last part registers the class for access by name.
 */
#include "engine/input/Joystick.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Universal.h"
#include "framework/display/MouseEvent.h"
#include "framework/display/Stage.h"
#include "framework/rt/Reflect.h"
#include "framework/system/Assets.h"

namespace brisane {

// Holds the shared pointers to the sticks. The stage listeners keep weak ones, so a stick made by
// addJoystick lives through its entry here unless someone else holds it.
fw::IntMapPtr Joystick::joystickMap;
int Joystick::viewOffsetX = 0, Joystick::viewOffsetY = 0;
bool Joystick::initialized = false;

// Clearing initialized makes the next start read the screen offset again.
void Joystick::resetStatics()
{
    joystickMap.reset();
    viewOffsetX = viewOffsetY = 0;
    initialized = false;
}

namespace {

// The framework delivers no touch events on this platform: sticks follow the mouse.
constexpr bool kTouchSupported = false;

// A scale of 0 counts as 1, which keeps toTouch from dividing by zero.
double scaleOr1(double s) { return s != 0 ? s : 1; }

// A touch's stage position in touch space.
fw::Point toTouch(double sx, double sy)
{
    // With a screen scale of 2, stage x 300 becomes 150 in touch space.
    return {sx / scaleOr1(Engine::screenScaleX), sy / scaleOr1(Engine::screenScaleY)};
}

// Null while there is no engine or no root; the result is a borrowed pointer for immediate use.
fw::Sprite* rootSprite() { return Engine::engine && Engine::engine->root ? Engine::engine->root.get() : nullptr; }

// Accepts a null image and one that has no parent, so callers need not check either.
void detach(const std::shared_ptr<fw::Bitmap>& image)
{
    if (image && image->parent()) image->parent()->removeChild(image);
}

// Bitmaps are placed by their top left corner, hence the half size taken off. A null image is
// skipped, which lets a stick work without its pictures.
void centreOn(const std::shared_ptr<fw::Bitmap>& image, double x, double y)
{
    if (!image) return;
    image->x = x - image->width() / 2;
    image->y = y - image->height() / 2;
}

// Event fields read by name: touch events carry stageX, stageY and touchPointID.
double numberField(fw::Event& e, const char* name)
{
    std::shared_ptr<fw::Object> self = e.weak_from_this().lock();
    // An event that no shared pointer owns gets a non-owning one, because getField wants a shared
    // pointer. It must not be kept beyond this call, since it does not keep the event alive.
    if (!self) self = std::shared_ptr<fw::Object>(std::shared_ptr<fw::Object>(), &e);
    return fw::getField(self, name).toFloat();
}

// Arguments of by-name calls: a missing or null optional takes its default.
const fw::Dynamic& arg(std::span<const fw::Dynamic> a, size_t i) { return fw::detail::argAt(a, i); }
// An explicit false is kept; the default replaces just a null or missing argument.
bool optBool(std::span<const fw::Dynamic> a, size_t i, bool def) { return arg(a, i).isNull() ? def : arg(a, i).toBool(); }
double optNum(std::span<const fw::Dynamic> a, size_t i, double def) { return arg(a, i).isNull() ? def : arg(a, i).toFloat(); }

} // namespace

// Gives null for an unknown id and also when there is no map. The statics below rely on this to
// ignore such ids or to answer 0 or false.
std::shared_ptr<Joystick> Joystick::get(int id)
{
    return joystickMap ? joystickMap->get(id).tryAs<Joystick>() : nullptr;
}

// ---- listeners ----------------------------------------------------------------

void Joystick::start()
{
    // Runs once for all sticks. stop leaves initialized set, so a restart keeps the offsets read
    // the first time.
    if (!initialized) {
        initialized = true;
        viewOffsetX = Engine::screenOffsetX;
        viewOffsetY = Engine::screenOffsetY;
    }
    // A stop discards the map; a later start makes a new one, so sticks can be added again.
    if (!joystickMap) joystickMap = fw::newIntMap();
    // Without a stage the map exists but no listener is installed; another start is needed once
    // there is a stage.
    if (!Engine::stage) return;
    // Starting twice would otherwise leave the first set of listeners on the stage, with its
    // handles overwritten.
    removeListeners();
    // The stick must already be owned by a shared pointer, or shared_from_this throws. The
    // listener captures a weak pointer so that the stage does not keep a discarded stick alive;
    // once the stick is gone the listener does nothing.
    std::weak_ptr<Joystick> self = std::static_pointer_cast<Joystick>(shared_from_this());
    auto add = [&](int slot, const std::string& type, void (Joystick::*handler)(fw::Event&)) {
        listenerTypes_[slot] = type;
        listeners_[slot] = Engine::stage->on(type, [self, handler](fw::Event& e) {
            if (auto j = self.lock()) ((*j).*handler)(e);
        });
    };
    // Both branches fill the same three slots, begin, move and end, so removeListeners need not
    // know which kind was installed.
    if (kTouchSupported) {
        add(0, "touchBegin", &Joystick::onTouchBegin);
        add(1, "touchMove", &Joystick::onTouchMove);
        add(2, "touchEnd", &Joystick::onTouchEnd);
    } else {
        add(0, fw::MouseEvent::MOUSE_DOWN, &Joystick::onMouseDown);
        add(1, fw::MouseEvent::MOUSE_MOVE, &Joystick::onMouseMove);
        add(2, fw::MouseEvent::MOUSE_UP, &Joystick::onMouseUp);
    }
}

void Joystick::removeListeners()
{
    for (int i = 0; i < 3; ++i) {
        // Removal needs the same type text and handle that start stored in this slot.
        if (!listeners_[i].isNull() && Engine::stage) Engine::stage->removeEventListener(listenerTypes_[i], listeners_[i]);
        // The handle is dropped even when there is no stage, so a second call finds nothing to
        // remove.
        listeners_[i] = fw::Dynamic();
    }
}

// Removes the listeners of this stick alone, but drops the map for all of them: from here get
// returns null for each id until start runs again and sticks are added.
void Joystick::stop()
{
    removeListeners();
    joystickMap.reset();
}

void Joystick::onTouchBegin(fw::Event& e)
{
    // The touch id is what ties later moves and the end to the finger that began the press.
    onBegin(numberField(e, "stageX"), numberField(e, "stageY"), int(numberField(e, "touchPointID")));
}

void Joystick::onTouchMove(fw::Event& e)
{
    onMove(numberField(e, "stageX"), numberField(e, "stageY"), int(numberField(e, "touchPointID")));
}

void Joystick::onTouchEnd(fw::Event& e)
{
    onEnd(numberField(e, "stageX"), numberField(e, "stageY"), int(numberField(e, "touchPointID")));
}

// The mouse uses the fixed id 0, which differs from the idle value -1, so press, move and release
// match each other in onMove and onEnd.
void Joystick::onMouseDown(fw::Event& e) { onBegin(numberField(e, "stageX"), numberField(e, "stageY"), 0); }
void Joystick::onMouseMove(fw::Event& e) { onMove(numberField(e, "stageX"), numberField(e, "stageY"), 0); }
void Joystick::onMouseUp(fw::Event& e) { onEnd(numberField(e, "stageX"), numberField(e, "stageY"), 0); }

// ---- touches --------------------------------------------------------------------

void Joystick::follow(double tx, double ty)
{
    // The vector runs from the touch to the centre, the reverse of the push. That is why the knob
    // position below subtracts it and the direction adds 180.
    double dx = viewOffsetX + center.x - tx, dy = viewOffsetY + center.y - ty;
    double dist = std::sqrt(dx * dx + dy * dy);
    double angle = std::atan2(dy, dx);
    // The furthest the knob's centre may get from the stick's centre.
    double reach = outerRadius - innerRadius;
    if (dist > reach) {
        // The touch is beyond the reach, so the knob stays on the limit in the touch's direction.
        // With no view offset, centre (100, 100), reach 40 and a touch at (100, 160), the angle is
        // -90 degrees, the knob goes to (100, 140) and the distance reported is 1.
        centreOn(innerImage, center.x - std::cos(angle) * reach, center.y - std::sin(angle) * reach);
        dist = reach;
    } else {
        // Within reach the knob sits right under the touch, taken back from touch space to root
        // sprite pixels.
        centreOn(innerImage, tx - viewOffsetX, ty - viewOffsetY);
    }
    // Without images there is no travel: report no displacement.
    joystickDistance = reach > 0 ? dist / reach : 0;
    // The angle runs from -180 to 180 degrees, so the result runs from 0 to 360. A touch straight
    // below gives -90 + 180 = 90; one exactly to the right gives 180 + 180 = 360, not 0; one
    // exactly on the centre gives 180 with distance 0.
    joystickDirection = angle * 180 / 3.1415926535 + 180;
}

void Joystick::onBegin(double x, double y, int touch)
{
    // A stick follows one touch at a time; further touches are ignored until onEnd sets the id
    // back to -1.
    if (joystickTouchID != -1) return;
    fw::Point t = toTouch(x, y);
    if (joystickType == fixedCenter) {
        double dx = viewOffsetX + center.x - t.x, dy = viewOffsetY + center.y - t.y;
        // The press must fall inside the ring; its edge counts as inside.
        if (std::sqrt(dx * dx + dy * dy) > outerRadius) return;
        // The knob jumps to the touch at once, so distance and direction are valid before the
        // first move.
        follow(t.x, t.y);
        joystickTouchID = touch;
    } else if (joystickType == showWherePressed) {
        // Without a region there is nowhere to press, so the stick does not react.
        if (!joystickBounds) return;
        const fw::Rect& b = *joystickBounds;
        // Both the region and t are in touch space, so no offset is applied; the edges are
        // included.
        if (!(b.x <= t.x && t.x <= b.x + b.width && b.y <= t.y && t.y <= b.y + b.height)) return;
        // The stick moves under the touch, which makes the starting displacement nil. follow is
        // not called here, so distance and direction keep their released values until the first
        // move.
        center = {t.x - viewOffsetX, t.y - viewOffsetY};
        centreImages();
        if (hideWhenReleased) showImages(true);
        joystickTouchID = touch;
    } else {
        return;
    }
    // Reached just when a touch was accepted, so isPressed and a joystickTouchID other than -1 go
    // together; onEnd clears both.
    isPressed = true;
    setAlphas(true);
}

void Joystick::onMove(double x, double y, int touch)
{
    // Mouse moves arrive with no button held too; the idle id -1 filters them out. Once a touch is
    // followed it may leave the ring or region and still steer.
    if (joystickTouchID == -1 || touch != joystickTouchID) return;
    fw::Point t = toTouch(x, y);
    follow(t.x, t.y);
}

void Joystick::onEnd(double, double, int touch)
{
    // The release position is not used, so letting go outside the ring ends the press as well.
    if (joystickTouchID == -1 || touch != joystickTouchID) return;
    joystickTouchID = -1;
    isPressed = false;
    setAlphas(false);
    // Recovers the centre from the ring's position: a ring 120 wide centred at x 100 has its left
    // edge at 40, and 40 + 60 gives 100 again. A show-where-pressed stick therefore stays where it
    // was last pressed.
    if (outerImage) center = {outerImage->x + outerRadius, outerImage->y + outerRadius};
    centreOn(innerImage, center.x, center.y);
    if (hideWhenReleased) showImages(false);
    joystickDistance = 0;
    joystickDirection = joystickDefaultDirection;
}

void Joystick::centreImages()
{
    centreOn(outerImage, center.x, center.y);
    centreOn(innerImage, center.x, center.y);
}

void Joystick::showImages(bool visible)
{
    if (outerImage) outerImage->visible = visible;
    if (innerImage) innerImage->visible = visible;
}

void Joystick::setAlphas(bool pressed)
{
    if (outerImage) outerImage->alpha = pressed ? outerAlphaWhenPressed : outerAlphaWhenReleased;
    if (innerImage) innerImage->alpha = pressed ? innerAlphaWhenPressed : innerAlphaWhenReleased;
}

// ---- statics ----------------------------------------------------------------------

void Joystick::addJoystick(int id, double x, double y, int type, double regionX, double regionY, double regionWidth,
                           double regionHeight, bool hide)
{
    // An id in use is replaced: the old stick loses its listeners and images before the new one is
    // built.
    if (get(id)) removeJoystick(id);
    auto j = std::make_shared<Joystick>();
    // Must come first, as it creates the map used below and sets the view offset that the touch
    // region is computed with.
    j->start();
    j->joystickDistance = j->joystickDirection = j->joystickDefaultDirection = 0;
    j->joystickType = type;
    j->id = id;
    j->joystickTouchID = -1;
    // Game units become root sprite pixels: x 50 at a scale of 2 is stored as 100.
    j->center = {x * Engine::SCALE, y * Engine::SCALE};
    // The image and region calls below find the stick by id, so it has to be in the map by now.
    joystickMap->set(id, j);
    // The ring goes before the knob: the inner radius is computed from the outer one, and the
    // image added later is drawn on top.
    setJoystickImage(id, true, "outer-joystick");
    setJoystickImage(id, false, "inner-joystick");
    j->outerAlphaWhenReleased = j->outerAlphaWhenPressed = 1;
    j->innerAlphaWhenReleased = j->innerAlphaWhenPressed = 1;
    // This call checks joystickType, which is why the type is assigned earlier.
    if (type == showWherePressed) setTouchRegionForRJ(id, regionX, regionY, regionWidth, regionHeight);
    if (hide) {
        j->hideWhenReleased = true;
        j->showImages(false);
    }
}

void Joystick::removeJoystick(int id)
{
    auto j = get(id);
    if (!j) return;
    // A removed stick no longer follows touches.
    j->removeListeners();
    // The local pointer j keeps the stick alive after this, so its images can still be detached.
    joystickMap->remove(id);
    detach(j->outerImage);
    detach(j->innerImage);
}

void Joystick::setJoystickImage(int id, bool outer, const std::string& name)
{
    auto j = get(id);
    if (!j) return;
    const double s = Engine::SCALE;
    std::string path = "assets/data/" + name +
                       (s == 1 ? ".png" : s == 1.5 ? "@1.5x.png" : s == 2 ? "@2x.png" : "@4x.png");
    auto data = fw::Assets::getBitmapData(path); // a missing image is traced; the stick keeps its old one
    if (!data) return;
    auto image = std::make_shared<fw::Bitmap>(data);
    std::shared_ptr<fw::Bitmap>& slot = outer ? j->outerImage : j->innerImage;
    // The old picture leaves the display before its pointer is overwritten; afterwards the slot
    // could no longer reach it.
    detach(slot);
    slot = image;
    centreOn(image, j->center.x, j->center.y);
    if (auto* root = rootSprite()) root->addChild(image);
    // The inner radius is a difference, not half the knob's width. With a ring 120 wide and a knob
    // 40 wide, the outer radius is 60 and the inner 60 - 20 = 40, so follow allows a travel of 60
    // - 40 = 20 pixels. It is computed once, when the knob is set.
    if (outer) j->outerRadius = image->width() / 2;
    else j->innerRadius = j->outerRadius - image->width() / 2;
}

// A released alpha shows on the image at once, while a pressed alpha is just stored and takes
// effect at the next press through setAlphas.
void Joystick::setJoystickAlpha(int id, bool outer, double alpha, bool released)
{
    auto j = get(id);
    if (!j) return;
    if (released) {
        (outer ? j->outerAlphaWhenReleased : j->innerAlphaWhenReleased) = alpha;
        if (auto& image = outer ? j->outerImage : j->innerImage) image->alpha = alpha;
    } else {
        (outer ? j->outerAlphaWhenPressed : j->innerAlphaWhenPressed) = alpha;
    }
}

void Joystick::setJoystickCenter(int id, double x, double y)
{
    auto j = get(id);
    if (!j) return;
    j->center = {x * Engine::SCALE, y * Engine::SCALE};
    j->centreImages();
}

double Joystick::getJoystickCenter(int id, bool x)
{
    auto j = get(id);
    // Undoes the scaling of setJoystickCenter, so callers get game units back.
    return j ? (x ? j->center.x : j->center.y) / Engine::SCALE : 0;
}

// Changes the number used for hit testing and knob travel; the pictures keep their size.
void Joystick::setJoystickRadius(int id, double radius, bool outer)
{
    auto j = get(id);
    if (!j) return;
    (outer ? j->outerRadius : j->innerRadius) = radius * Engine::SCALE;
}

// The flag has the opposite sense to the one of setJoystickRadius: when it is left out, the setter
// writes the outer radius and this reads the inner one.
double Joystick::getJoystickRadius(int id, bool inner)
{
    auto j = get(id);
    return j ? (inner ? j->innerRadius : j->outerRadius) / Engine::SCALE : 0;
}

double Joystick::getJoystickDisDir(int id, bool distance)
{
    auto j = get(id);
    return j ? (distance ? j->joystickDistance : j->joystickDirection) : 0;
}

void Joystick::setDefaultDirection(int id, double direction)
{
    // Also replaces the current direction, so the new default is reported without waiting for a
    // release.
    if (auto j = get(id)) j->joystickDefaultDirection = j->joystickDirection = direction;
}

bool Joystick::isJoystickPressed(int id)
{
    auto j = get(id);
    return j && j->isPressed;
}

void Joystick::alwaysHideRJ(int id)
{
    auto j = get(id);
    if (!j) return;
    // For a show-where-pressed stick, onBegin shows the images again and onEnd hides them.
    j->hideWhenReleased = true;
    j->showImages(false);
}

void Joystick::setTouchRegionForRJ(int id, double x, double y, double width, double height)
{
    auto j = get(id);
    if (!j || j->joystickType != showWherePressed) return;
    const double s = Engine::SCALE;
    // Stored in touch space so onBegin can compare directly. With scale 2 and a view offset of 30,
    // x 10 is stored as 50; the getter below returns (50 - 30) / 2 = 10.
    j->joystickBounds = fw::Rect{x * s + viewOffsetX, y * s + viewOffsetY, width * s, height * s};
}

double Joystick::getTouchRegionPropertyForRJ(int id, int which)
{
    auto j = get(id);
    if (!j || j->joystickType != showWherePressed || !j->joystickBounds) return 0;
    const fw::Rect& b = *j->joystickBounds;
    const double s = Engine::SCALE;
    // Selects x, y or width for 1, 2 and 3; any other number gives the height.
    switch (which) {
    case 1: return (b.x - viewOffsetX) / s;
    case 2: return (b.y - viewOffsetY) / s;
    case 3: return b.width / s;
    default: return b.height / s;
    }
}

// ---- by name ------------------------------------------------------------------------

const fw::ClassInfo& Joystick::staticClassInfo()
{
    // Built on the first call and kept for the life of the program, so later calls return the same
    // object.
    static const fw::ClassInfo info = [] {
        fw::ClassInfo ci =
            fw::ClassBuilder<Joystick>("com.brisane.models.Joystick", &fw::Sprite::staticClassInfo())
                .ctor()
                .field("outerRadius", &Joystick::outerRadius)
                .field("innerRadius", &Joystick::innerRadius)
                .field("joystickTouchID", &Joystick::joystickTouchID)
                .field("id", &Joystick::id)
                .field("joystickDistance", &Joystick::joystickDistance)
                .field("joystickDirection", &Joystick::joystickDirection)
                .field("joystickDefaultDirection", &Joystick::joystickDefaultDirection)
                .field("joystickType", &Joystick::joystickType)
                .field("hideWhenReleased", &Joystick::hideWhenReleased)
                .field("outerImage", &Joystick::outerImage)
                .field("innerImage", &Joystick::innerImage)
                .field("outerAlphaWhenReleased", &Joystick::outerAlphaWhenReleased)
                .field("outerAlphaWhenPressed", &Joystick::outerAlphaWhenPressed)
                .field("innerAlphaWhenReleased", &Joystick::innerAlphaWhenReleased)
                .field("innerAlphaWhenPressed", &Joystick::innerAlphaWhenPressed)
                .field("isPressed", &Joystick::isPressed)
                .method("start", &Joystick::start)
                .method("stop", &Joystick::stop)
                .method("onBegin", &Joystick::onBegin)
                .method("onMove", &Joystick::onMove)
                .method("onEnd", &Joystick::onEnd)
                .staticField("joystickMap", &joystickMap)
                .staticConst("fixedCenter", fixedCenter)
                .staticConst("showWherePressed", showWherePressed)
                .staticField("viewOffsetX", &viewOffsetX)
                .staticField("viewOffsetY", &viewOffsetY)
                .staticField("initialized", &initialized)
                .staticMethod("removeJoystick", &Joystick::removeJoystick)
                .staticMethod("setJoystickImage", &Joystick::setJoystickImage)
                .staticMethod("setJoystickCenter", &Joystick::setJoystickCenter)
                .staticMethod("setDefaultDirection", &Joystick::setDefaultDirection)
                .staticMethod("isJoystickPressed", &Joystick::isJoystickPressed)
                .staticMethod("alwaysHideRJ", &Joystick::alwaysHideRJ)
                .staticMethod("getTouchRegionPropertyForRJ", &Joystick::getTouchRegionPropertyForRJ)
                .build();

        // Points and rectangles read as anonymous objects and are written from any object with x, y (, width, height).
        fw::FieldInfo center;
        // The object returned is a copy: changing its x or y does not move the stick until it is
        // assigned back.
        center.get = [](fw::Object& o) {
            auto& j = static_cast<Joystick&>(o);
            return fw::Dynamic(fw::newAnon({{"x", j.center.x}, {"y", j.center.y}}));
        };
        center.set = [](fw::Object& o, const fw::Dynamic& v) {
            // Sets the stored centre alone; the images are not moved here, unlike in
            // setJoystickCenter.
            static_cast<Joystick&>(o).center = {v.field("x").toFloat(), v.field("y").toFloat()};
        };
        ci.addField("center", std::move(center));
        fw::FieldInfo bounds;
        bounds.get = [](fw::Object& o) {
            auto& b = static_cast<Joystick&>(o).joystickBounds;
            if (!b) return fw::Dynamic();
            return fw::Dynamic(fw::newAnon({{"x", b->x}, {"y", b->y}, {"width", b->width}, {"height", b->height}}));
        };
        // Values are taken as touch space, without the scale and offset that setTouchRegionForRJ
        // applies. Null clears the region, after which a show-where-pressed stick ignores presses.
        bounds.set = [](fw::Object& o, const fw::Dynamic& v) {
            auto& b = static_cast<Joystick&>(o).joystickBounds;
            if (v.isNull()) b.reset();
            else b = fw::Rect{v.field("x").toFloat(), v.field("y").toFloat(), v.field("width").toFloat(),
                              v.field("height").toFloat()};
        };
        ci.addField("joystickBounds", std::move(bounds));
        auto handler = [&ci](const std::string& name, void (Joystick::*h)(fw::Event&)) {
            fw::MethodInfo m;
            m.arity = 1;
            // The member pointer is captured by value because this callable outlives the helper.
            // An argument that is not an event is ignored, and the call returns null.
            m.call = [h](fw::Object& o, std::span<const fw::Dynamic> a) {
                if (auto e = arg(a, 0).tryAs<fw::Event>()) (static_cast<Joystick&>(o).*h)(*e);
                return fw::Dynamic();
            };
            ci.addMethod(name, std::move(m));
        };
        handler("onTouchBegin", &Joystick::onTouchBegin);
        handler("onTouchMove", &Joystick::onTouchMove);
        handler("onTouchEnd", &Joystick::onTouchEnd);
        handler("onMouseDown", &Joystick::onMouseDown);
        handler("onMouseMove", &Joystick::onMouseMove);
        handler("onMouseUp", &Joystick::onMouseUp);

        // Statics with optional arguments: null or missing takes the default.
        auto method = [&ci](const std::string& name, int arity, std::function<fw::Dynamic(std::span<const fw::Dynamic>)> f) {
            fw::StaticInfo s;
            s.call = std::move(f);
            s.arity = arity;
            ci.addStatic(name, std::move(s));
        };
        method("addJoystick", 9, [](std::span<const fw::Dynamic> a) {
            addJoystick(arg(a, 0).toInt(), arg(a, 1).toFloat(), arg(a, 2).toFloat(), arg(a, 3).toInt(),
                        arg(a, 4).toFloat(), arg(a, 5).toFloat(), arg(a, 6).toFloat(), arg(a, 7).toFloat(),
                        optBool(a, 8, false));
            return fw::Dynamic();
        });
        method("setJoystickAlpha", 4, [](std::span<const fw::Dynamic> a) {
            setJoystickAlpha(arg(a, 0).toInt(), optBool(a, 1, true), optNum(a, 2, 1), optBool(a, 3, true));
            return fw::Dynamic();
        });
        method("getJoystickCenter", 2, [](std::span<const fw::Dynamic> a) {
            return fw::Dynamic(getJoystickCenter(arg(a, 0).toInt(), optBool(a, 1, true)));
        });
        method("setJoystickRadius", 3, [](std::span<const fw::Dynamic> a) {
            setJoystickRadius(arg(a, 0).toInt(), arg(a, 1).toFloat(), optBool(a, 2, true));
            return fw::Dynamic();
        });
        method("getJoystickRadius", 2, [](std::span<const fw::Dynamic> a) {
            return fw::Dynamic(getJoystickRadius(arg(a, 0).toInt(), optBool(a, 1, true)));
        });
        method("getJoystickDisDir", 2, [](std::span<const fw::Dynamic> a) {
            return fw::Dynamic(getJoystickDisDir(arg(a, 0).toInt(), optBool(a, 1, true)));
        });
        method("setTouchRegionForRJ", 5, [](std::span<const fw::Dynamic> a) {
            setTouchRegionForRJ(arg(a, 0).toInt(), arg(a, 1).toFloat(), arg(a, 2).toFloat(), arg(a, 3).toFloat(),
                                arg(a, 4).toFloat());
            return fw::Dynamic();
        });
        return ci;
    }();
    return info;
}

} // namespace brisane
