#pragma once
// A mask made of member masks (hitboxes), tested member by member with
// filtering by collision group. An actor in simple collision mode keeps one
// per animation, holding the hitboxes of the animation's simple shapes.

#include <memory>
#include <vector>

#include "engine/models/collision/Hitbox.h"

namespace brisane {

class Masklist : public Hitbox {
    FW_CLASS_INFO
public:
    std::vector<std::shared_ptr<Mask>> _masks; // the members
    std::vector<std::shared_ptr<Mask>> _temp;  // spare list, swapped with _masks on removal
    int32_t _count = 0;

    // Adds each mask in order (a null element is kept as a null member).
    explicit Masklist(const std::vector<std::shared_ptr<Mask>>& masks = {}, Actor* parent = nullptr);

    bool collide(Mask& other) override;
    bool collideMasklist(Masklist& other) override;
    void assignTo(Actor* actor) override;
    // Recomputes the list's bounds from its members, which must be hitboxes
    // (a plain mask throws "Invalid Cast"); an empty list gets
    // (100000, 100000, -100000, -100000).
    void update() override;

    virtual std::shared_ptr<Mask> add(const std::shared_ptr<Mask>& mask);
    // Takes every occurrence of `mask` out (its list and parent cleared); the
    // others keep their order. A mask that is not a member is returned as it is.
    virtual std::shared_ptr<Mask> remove(const std::shared_ptr<Mask>& mask);
    // Takes out the member at `index` modulo the count (its parent stays) and
    // leaves the others in reverse order; nothing on an empty list.
    virtual void removeAt(int32_t index = 0);
    virtual void removeAll();
    // The member at `index` modulo the count; null for a negative result or an empty list.
    virtual std::shared_ptr<Mask> getMask(int32_t index = 0);
    int32_t get_count() const { return _count; }

private:
    // A member's group, with the parent's group standing in for -1000.
    static void resolveGroup(Mask& m);
};

} // namespace brisane
