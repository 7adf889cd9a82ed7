/*
 * Keeps the ordered child list and the children's parent links in step, and sends the stage events
 * around changes to them. Adding links the child first and notifies afterwards, while removal
 * notifies first and unlinks afterwards, so in both cases the events start out with the child
 * attached. Since listeners can change the tree again, positions are clamped or looked up anew
 * after a removal event. Moves within one container only reorder the vector and send nothing.
 */
#include "framework/display/DisplayObjectContainer.h"

#include <algorithm>

#include "framework/rt/Reflect.h"

namespace fw {

namespace {
[[noreturn]] void outOfBounds() { throw ScriptError("Error #2006: The supplied index is out of bounds."); }
[[noreturn]] void notAChild() { throw ScriptError("Error #2025: The supplied DisplayObject must be a child of the caller."); }
void checkChild(const DisplayObjectContainer::Child& c)
{
    if (!c) throw ScriptError("Error #2007: Parameter child must be non-null.");
}
} // namespace

const ClassInfo& DisplayObjectContainer::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<DisplayObjectContainer>("openfl.display.DisplayObjectContainer", &DisplayObject::staticClassInfo())
            .field("mouseChildren", &DisplayObjectContainer::mouseChildren)
            .property("numChildren", &DisplayObjectContainer::numChildren)
            .method("addChild", &DisplayObjectContainer::addChild)
            .method("addChildAt", &DisplayObjectContainer::addChildAt)
            .method("removeChild", &DisplayObjectContainer::removeChild)
            .method("removeChildAt", &DisplayObjectContainer::removeChildAt)
            .method("getChildAt", &DisplayObjectContainer::getChildAt)
            .rawMethod("getChildIndex",
                       [](DisplayObjectContainer& self, std::span<const Dynamic> a) {
                           return Dynamic(self.getChildIndex(detail::argAt(a, 0).as<DisplayObject>().get()));
                       })
            .method("setChildIndex", &DisplayObjectContainer::setChildIndex)
            .method("swapChildren", &DisplayObjectContainer::swapChildren)
            .rawMethod("contains",
                       [](DisplayObjectContainer& self, std::span<const Dynamic> a) {
                           return Dynamic(self.contains(detail::argAt(a, 0).as<DisplayObject>().get()));
                       })
            .build();
    return info;
}

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children held elsewhere outlive the container, and their raw parent link would then dangle.
    // No removal events are sent from here.
    for (auto& c : children_) c->parent_ = nullptr;
}

int DisplayObjectContainer::indexOf(const DisplayObject* o) const
{
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == o) return int(i);
    return -1;
}

void DisplayObjectContainer::notifyStage(const Child& root, const std::string& type)
{
    // The child first, then its descendants depth first; the tree may change meanwhile.
    root->dispatchEvent(*std::make_shared<Event>(type));
    if (auto* c = root->asContainer()) {
        // The copy's shared pointers keep the children alive, and a listener that changes the real
        // list cannot invalidate this loop.
        const std::vector<Child> kids = c->children_;
        for (auto& k : kids) notifyStage(k, type);
    }
}

DisplayObjectContainer::Child DisplayObjectContainer::addChild(const Child& child)
{
    checkChild(child);
    // A child already here does not add to the count, so its top place is one lower: with three
    // children it is index 2, while a newcomer gets 3.
    int top = numChildren() - (child->parent_ == this ? 1 : 0);
    return addChildAt(child, top);
}

DisplayObjectContainer::Child DisplayObjectContainer::addChildAt(const Child& child, int index)
{
    checkChild(child);
    // contains() climbs from this container through its parents, so a hit means the child is an
    // ancestor; linking it here would close a loop that the parent walks never leave.
    if (child.get() == this || (child->asContainer() && child->asContainer()->contains(this)))
        throw ScriptError("Error #2150: An object cannot be added as a child to one of its children "
                          "(or children's children, etc.).");
    if (child->parent_ == this) {
        if (index < 0 || index >= numChildren()) outOfBounds();
        setChildIndex(child, index);
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index throws with both containers
    // unchanged.
    if (index < 0 || index > numChildren()) outOfBounds();
    Child keep = child;
    if (child->parent_) child->parent_->removeChild(child);
    index = std::min(index, numChildren()); // the removal may have run listeners that changed this list
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    // Sent once the parent link is set, so a listener asking for stage() can find it.
    if (stage()) notifyStage(child, Event::ADDED_TO_STAGE);
    return child;
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChild(const Child& child)
{
    checkChild(child);
    int i = indexOf(child.get());
    if (i < 0) notAChild();
    return removeChildAt(i);
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren()) outOfBounds();
    Child child = children_[size_t(index)];
    if (stage()) {
        notifyStage(child, Event::REMOVED_FROM_STAGE);
        index = indexOf(child.get()); // listeners may have moved or removed it
        // A listener that already took the child out has finished the job; erasing at the old
        // index would drop a neighbour or run past the end.
        if (index < 0) return child;
    }
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    return child;
}

void DisplayObjectContainer::removeChildren()
{
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

const DisplayObjectContainer::Child& DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren()) outOfBounds();
    return children_[size_t(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    int i = indexOf(child);
    if (i < 0) notAChild();
    return i;
}

void DisplayObjectContainer::setChildIndex(const Child& child, int index)
{
    checkChild(child);
    int from = getChildIndex(child.get());
    if (index < 0 || index >= numChildren()) outOfBounds();
    // The argument may refer to a slot of children_ itself, since getChildAt() returns such a
    // reference, and the erase would change what it names.
    Child keep = child;
    children_.erase(children_.begin() + from);
    // The index is the final place, counted after the erase: in [A, B, C, D], moving A to 2 gives
    // [B, C, A, D].
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const Child& a, const Child& b)
{
    checkChild(a);
    checkChild(b);
    swapChildrenAt(getChildIndex(a.get()), getChildIndex(b.get()));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b)
{
    if (a < 0 || a >= numChildren() || b < 0 || b >= numChildren()) outOfBounds();
    std::swap(children_[size_t(a)], children_[size_t(b)]);
}

bool DisplayObjectContainer::contains(const DisplayObject* o) const
{
    // Climbing from the object makes the cost follow its depth, not the number of descendants;
    // null gives false.
    for (; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

} // namespace fw
