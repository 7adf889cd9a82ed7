/*
 * Computes an object's transforms and bounds on demand from its own fields and the tree around it,
 * and runs the process-wide list behind the frame event. Transforms and bounds are not cached, so
 * a changed field shows in the next query, at the price of a walk up the tree for stage
 * coordinates and down it for bounds. An object joins the frame list when it gains a listener for
 * that event, and leaves it when the last one goes or the object is destroyed.
 */
#include "framework/display/DisplayObject.h"

#include <cmath>
#include <vector>

#include "framework/display/DisplayObjectContainer.h"
#include "framework/display/Stage.h"
#include "framework/rt/Reflect.h"

namespace fw {

namespace {
// Display objects listening for the frame event. Slots of objects that stop
// listening become null; the list is compacted when no broadcast runs.
struct FrameList {
    std::vector<DisplayObject*> items;
    int broadcasting = 0;
    size_t holes = 0;
};
FrameList& frameList()
{
    static FrameList* list = new FrameList; // never destroyed: objects may outlive static destruction
    return *list;
}

constexpr double kPi = 3.14159265358979323846;
} // namespace

// A name reads and writes by name as a string.
template <> struct Conv<BoxedString> {
    static BoxedString from(const Dynamic& d) { return Conv<std::string>::from(d); }
    static Dynamic to(const BoxedString& s) { return Conv<std::string>::to(s.str()); }
};

const ClassInfo& DisplayObject::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<DisplayObject>("openfl.display.DisplayObject", &EventDispatcher::staticClassInfo())
            .field("x", &DisplayObject::x)
            .field("y", &DisplayObject::y)
            .field("scaleX", &DisplayObject::scaleX)
            .field("scaleY", &DisplayObject::scaleY)
            .field("rotation", &DisplayObject::rotation)
            // Written by name (scripts, tweens), the opacity stays in [0, 1], NaN as 0: a value
            // computed from a position may leave the range.
            .field("alpha", FieldInfo{[](Object& o) { return Dynamic(static_cast<DisplayObject&>(o).alpha); },
                                      [](Object& o, const Dynamic& v) {
                                          const double a = Conv<double>::from(v);
                                          static_cast<DisplayObject&>(o).alpha = a > 0 ? (a < 1 ? a : 1.0) : 0.0;
                                      }})
            .field("visible", &DisplayObject::visible)
            .field("name", &DisplayObject::name)
            .field("mouseEnabled", &DisplayObject::mouseEnabled)
            .field("filters", &DisplayObject::filters)
            .property("width", &DisplayObject::width, &DisplayObject::setWidth)
            .property("height", &DisplayObject::height, &DisplayObject::setHeight)
            .property("parent", &DisplayObject::parent)
            .property("stage", &DisplayObject::stage)
            .build();
    return info;
}

DisplayObject::~DisplayObject() { leaveFrameList(); }

Stage* DisplayObject::stage() const
{
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (Stage* s = const_cast<DisplayObject*>(o)->asStage()) return s;
    return nullptr;
}

Matrix DisplayObject::rotatedMatrix() const
{
    double s, c;
    // A negative angle is brought up by a full turn, so -90 and 270 both take the exact branch
    // with s = -1 and c = 0.
    double r = std::fmod(rotation, 360.0);
    if (r < 0) r += 360.0;
    // Exact values at right angles keep such transforms axis-aligned.
    if (r == 0) { s = 0; c = 1; }
    else if (r == 90) { s = 1; c = 0; }
    else if (r == 180) { s = 0; c = -1; }
    else if (r == 270) { s = -1; c = 0; }
    else {
        s = std::sin(r * kPi / 180.0);
        c = std::cos(r * kPi / 180.0);
    }
    return Matrix{c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

Matrix DisplayObject::contentMatrix() const
{
    if (!scrollRect) return localMatrix();
    // The scroll offset comes off before the object's own transform applies: with scrollRect x 10
    // and x 100, unscaled, content point 10 lands at 100 in the parent.
    Matrix m{1, 0, 0, 1, -scrollRect->x, -scrollRect->y};
    return m.concat(localMatrix());
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix m = contentMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->contentMatrix());
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().transformPoint(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().transformPoint(p); }

Rect DisplayObject::localBounds() const
{
    if (scrollRect) return Rect{0, 0, scrollRect->width, scrollRect->height};
    Rect r = contentBounds();
    if (auto* c = asContainer()) {
        for (int i = 0; i < c->numChildren(); ++i) {
            const DisplayObject& child = *c->getChildAt(i);
            Rect cb = child.localBounds();
            // An empty child is skipped, since uniting its box could stretch the result towards a
            // point where nothing is. This uses localMatrix(), not contentMatrix(), because
            // localBounds() has already moved a scrolled child's box to the origin.
            if (!cb.isEmpty()) r = r.unite(child.localMatrix().transformRect(cb));
        }
    }
    return r;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const
{
    Matrix m = localMatrix();
    if (parent_) m.concat(parent_->concatenatedMatrix());
    if (space) m.concat(space->concatenatedMatrix().inverted());
    return m.transformRect(localBounds());
}

// Measures the axis-aligned box after rotation: a 100 by 50 object turned 90 degrees reports width
// 50.
double DisplayObject::width() const { return localMatrix().transformRect(localBounds()).width; }
double DisplayObject::height() const { return localMatrix().transformRect(localBounds()).height; }

void DisplayObject::setWidth(double w)
{
    double base = localBounds().width;
    // The base is the width before this object's own scale: 50 pixels of content asked to be 100
    // wide get scaleX 2.
    if (base > 0) scaleX = w / base;
}

void DisplayObject::setHeight(double h)
{
    double base = localBounds().height;
    if (base > 0) scaleY = h / base;
}

void DisplayObject::listenersChanged(const std::string& type)
{
    if (type != Event::ENTER_FRAME) return;
    if (hasEventListener(type)) joinFrameList();
    else leaveFrameList();
}

void DisplayObject::joinFrameList()
{
    if (frameSlot_ != UINT32_MAX) return;
    auto& list = frameList();
    frameSlot_ = uint32_t(list.items.size());
    list.items.push_back(this);
}

void DisplayObject::leaveFrameList()
{
    if (frameSlot_ == UINT32_MAX) return;
    auto& list = frameList();
    // The slot is nulled, not erased: erasing would shift the objects behind it, breaking their
    // frameSlot_ and the index of a running broadcast.
    list.items[frameSlot_] = nullptr;
    frameSlot_ = UINT32_MAX;
    ++list.holes;
}

void DisplayObject::broadcastEnterFrame()
{
    auto& list = frameList();
    struct Guard {
        FrameList& list;
        ~Guard()
        {
            // Only the outermost broadcast compacts, since a nested one would move entries under
            // the loop still running outside it. Being a destructor, this also runs when a
            // listener throws. [A, null, B] becomes [A, B], with B's slot rewritten from 2 to 1.
            if (--list.broadcasting > 0 || list.holes == 0) return;
            size_t out = 0;
            for (DisplayObject* o : list.items) {
                if (!o) continue;
                o->frameSlot_ = uint32_t(out);
                list.items[out++] = o;
            }
            list.items.resize(out);
            list.holes = 0;
        }
    } guard{list};
    ++list.broadcasting;

    auto event = std::make_shared<Event>(Event::ENTER_FRAME);
    // Objects that start listening during the broadcast wait for the next frame.
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        // Read afresh by index, as a listener may have grown the vector, moving its storage, or
        // nulled a slot not yet reached.
        DisplayObject* o = list.items[i];
        if (!o) continue;
        // Holds the object through its own dispatch, as a listener may drop the last other
        // reference to it.
        auto keepAlive = o->weak_from_this().lock();
        o->dispatchEvent(*event);
    }
}

} // namespace fw
