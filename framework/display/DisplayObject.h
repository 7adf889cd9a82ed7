#pragma once
// A node of the display list: position, scale, rotation, opacity and
// visibility relative to its parent. Display objects are always created with
// std::make_shared; a parent owns its children, the parent link is raw.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/display/BlendMode.h"
#include "framework/display/BoxedString.h"
#include "framework/display/EventDispatcher.h"
#include "framework/display/Matrix.h"
#include "framework/display/OptionalRect.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"

namespace fw {

class BitmapData;
class DisplayObjectContainer;
class DrawList;
class Stage;
struct RenderState;

class DisplayObject : public EventDispatcher {
    FW_CLASS_INFO
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    BoxedString name;                     // free label (held on the heap: most objects have none)
private:
    DisplayObjectContainer* parent_ = nullptr;
    uint32_t frameSlot_ = UINT32_MAX;     // place in the frame-event list, UINT32_MAX when not listed
public:
    bool mouseEnabled = true;             // recorded; mouse events go to the stage

    // Layout: everything the walk that draws the display list reads of an object sits in the
    // one cache line that starts here (the objects are aligned to it): the flags, the scroll
    // rectangle's handle, the transform, the opacity and a bitmap's picture pointer.
    alignas(64) bool visible = true;      // false: neither it nor its children are drawn
    BlendMode blendMode = BlendMode::NORMAL; // NORMAL inherits the parent's mode when drawn
private:
    enum class Kind : uint8_t { Plain, Container, Bitmap }; // set by those subclasses' constructors
    Kind kind_ = Kind::Plain;             // lets the renderer's walk branch without a virtual call
protected:
    bool smoothing = false;               // a Bitmap's (public there): linear filtering when scaled or rotated
public:
    // Shows only this part of the content, moved to the origin. A 4-byte handle to a pooled
    // rectangle, since few objects set it.
    OptionalRect scrollRect;
    double x = 0;                         // position in the parent, pixels
    double y = 0;
    double scaleX = 1;                    // horizontal scale factor
    double scaleY = 1;                    // vertical scale factor
    double rotation = 0;                  // clockwise, degrees
    double alpha = 1;                     // opacity in [0, 1], multiplied by the ancestors'
protected:
    // A Bitmap's (public there): the picture shown; null shows nothing. Its pointer ends the
    // line above; the walk never reads the rest.
    std::shared_ptr<BitmapData> bitmapData;
public:
    // The display filters set on the object (null: none set); kept for
    // scripts, the renderer applies none.
    ArrayPtr filters;

    DisplayObjectContainer* parent() const { return parent_; } // the container holding it, or null
    Stage* stage() const;                                      // the stage it is on, or null

    // Transform from this object's coordinates to its parent's (position, scale, rotation).
    Matrix localMatrix() const
    {
        if (rotation == 0) return Matrix{scaleX, 0, 0, scaleY, x, y};
        return rotatedMatrix();
    }
    // Transform from the coordinates of this object's content (scrollRect applied) to the parent's.
    Matrix contentMatrix() const;
    // Transform from this object's content coordinates to the root of its tree (the stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const; // content coordinates to stage coordinates
    Point globalToLocal(Point p) const; // stage coordinates to content coordinates

    // Bounds of the content (with children) in this object's own coordinates, scrollRect applied.
    virtual Rect localBounds() const;
    // Bounds in the coordinates of `space` (null: the root of the tree).
    Rect getBounds(const DisplayObject* space) const;
    double width() const;           // width of the bounds in the parent's coordinates
    double height() const;          // height of the bounds in the parent's coordinates
    void setWidth(double w);        // changes scaleX to reach this width (no effect when empty)
    void setHeight(double h);       // changes scaleY to reach this height (no effect when empty)

    // Appends this object's own content (not its children) to the draw list; may change the
    // list's blend mode, not its clip.
    virtual void renderSelf(DrawList& list, const RenderState& state) const { (void)list; (void)state; }
    // Bounds of the object's own content (not its children) in its coordinates; empty by default.
    virtual Rect contentBounds() const { return {}; }

    virtual Stage* asStage() { return nullptr; }                               // this, when it is the stage
    virtual DisplayObjectContainer* asContainer() { return nullptr; }          // this, when it holds children
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    bool isContainer() const { return kind_ == Kind::Container; } // as asContainer() != null, without a virtual call
    bool isBitmap() const { return kind_ == Kind::Bitmap; }       // a Bitmap (or a subclass of it)

    // Dispatches one "enterFrame" event to every display object that listens for it,
    // on the stage or not, in the order they started listening.
    static void broadcastEnterFrame();

protected:
    void listenersChanged(const std::string& type) override;

private:
    friend class DisplayObjectContainer;
    friend class Bitmap;
    Matrix rotatedMatrix() const; // localMatrix() when rotation is not 0
    void joinFrameList();
    void leaveFrameList();
};

} // namespace fw
