#pragma once
// The actors placed in a scene, by ID. A scene's load reads them all at
// once, so they live in one block (in the order read) with no allocation
// of their own, beside one table of IDs in rising order; a walk visits them
// in rising ID order, and of two actors read with one ID the later is the
// one kept. The table is built once per load and not changed after.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/models/scene/ActorInstance.h"

namespace brisane {

class PlacedActors {
    using Block = std::vector<ActorInstance>;
    struct Slot {
        int32_t id;
        uint32_t index; // in the block
    };

public:
    PlacedActors() = default;

    // Room for `count` actors: `add` may be called that many times.
    explicit PlacedActors(size_t count) : block_(std::make_shared<Block>())
    {
        block_->reserve(count);
        slots_.reserve(count);
    }

    // Puts an actor in after those read before it (its constructor's
    // arguments); `finish` then orders the table.
    template <class... Args> void add(Args&&... args)
    {
        if (!block_ || block_->size() == block_->capacity())
            throw std::length_error("PlacedActors: more actors than room was made for");
        block_->emplace_back(std::forward<Args>(args)...);
        const ActorInstance& a = block_->back();
        slots_.push_back({a.elementID, uint32_t(block_->size() - 1)});
    }

    // Orders the table by ID; of the actors read with one ID only the last
    // stays.
    void finish()
    {
        const auto before = [](const Slot& a, const Slot& b) {
            return a.id != b.id ? a.id < b.id : a.index < b.index;
        };
        if (!std::is_sorted(slots_.begin(), slots_.end(), before)) std::sort(slots_.begin(), slots_.end(), before);
        // The last of each run of one ID.
        size_t kept = 0;
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (kept > 0 && slots_[kept - 1].id == slots_[i].id) slots_[kept - 1] = slots_[i];
            else slots_[kept++] = slots_[i];
        }
        slots_.resize(kept);
    }

    size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    void clear()
    {
        slots_.clear();
        block_ = nullptr;
    }

    // The actor of this ID, or null.
    ActorInstance* find(int id) const
    {
        const auto it = std::lower_bound(slots_.begin(), slots_.end(), id,
                                         [](const Slot& s, int key) { return s.id < key; });
        return it != slots_.end() && it->id == id ? &(*block_)[it->index] : nullptr;
    }
    // The actor of this ID; raises std::out_of_range when there is none.
    ActorInstance& at(int id) const
    {
        if (ActorInstance* a = find(id)) return *a;
        throw std::out_of_range("no placed actor " + std::to_string(id));
    }
    // An owning pointer to one of the table's actors: it keeps the whole
    // block alive, with no allocation.
    std::shared_ptr<ActorInstance> share(ActorInstance& a) const { return std::shared_ptr<ActorInstance>(block_, &a); }

    // Walks the actors in rising ID order.
    class iterator {
    public:
        using value_type = ActorInstance;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const Slot* slot, Block* block) : slot_(slot), block_(block) {}
        ActorInstance& operator*() const { return (*block_)[slot_->index]; }
        ActorInstance* operator->() const { return &**this; }
        iterator& operator++()
        {
            ++slot_;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++slot_;
            return before;
        }
        bool operator==(const iterator& o) const { return slot_ == o.slot_; }

    private:
        const Slot* slot_ = nullptr;
        Block* block_ = nullptr;
    };
    iterator begin() const { return {slots_.data(), block_.get()}; }
    iterator end() const { return {slots_.data() + slots_.size(), block_.get()}; }

private:
    std::shared_ptr<Block> block_;
    std::vector<Slot> slots_;
};

} // namespace brisane
