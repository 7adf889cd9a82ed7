#pragma once
// A display object holding an ordered list of children; later children are
// drawn over earlier ones. Adding a child to a container on the stage sends
// "addedToStage" to the child and its descendants before addChild returns;
// removing it sends "removedFromStage" while it is still on the stage.
// Misuse (bad index, adding an ancestor, removing a non-child) throws
// ScriptError with the framework's error text.

#include <memory>
#include <vector>

#include "framework/display/DisplayObject.h"

namespace fw {

class DisplayObjectContainer : public DisplayObject {
    FW_CLASS_INFO
public:
    DisplayObjectContainer() { kind_ = Kind::Container; }
    ~DisplayObjectContainer() override;

    bool mouseChildren = true; // recorded; mouse events go to the stage

    using Child = std::shared_ptr<DisplayObject>;
    // Adds on top; a child of another container is removed from there first. Returns the child.
    Child addChild(const Child& child);
    // Adds at `index` (0 = bottom, numChildren() = top); a child of this container moves there.
    Child addChildAt(const Child& child, int index);
    Child removeChild(const Child& child);        // removes a child of this container
    Child removeChildAt(int index);               // removes the child at `index`
    void removeChildren();                        // removes every child, top first
    const Child& getChildAt(int index) const;     // the child at `index`
    int getChildIndex(const DisplayObject* child) const; // its index; throws when not a child
    void setChildIndex(const Child& child, int index);  // moves a child to `index`
    void swapChildren(const Child& a, const Child& b);  // exchanges the places of two children
    void swapChildrenAt(int a, int b);                  // exchanges the children at two indices
    int numChildren() const { return int(children_.size()); } // number of children
    // True when `o` is this container or one of its descendants.
    bool contains(const DisplayObject* o) const;
    const std::vector<Child>& children() const { return children_; } // the children, bottom first

    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

private:
    std::vector<Child> children_;
    int indexOf(const DisplayObject* o) const;
    static void notifyStage(const Child& root, const std::string& type);
};

} // namespace fw
