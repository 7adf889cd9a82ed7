#pragma once
// An optional rectangle held in a shared pool: 4 bytes in its owner instead
// of the 40 of std::optional<Rect>. Display objects hold one for their scroll
// rectangle, which few of them set, so that every field the renderer reads of
// an object fits in one cache line. Reads like std::optional<Rect>.
// Like the display list, it belongs to the main thread. A reference to the
// rectangle stays valid until this OptionalRect is cleared or destroyed.

#include <cstdint>
#include <optional>

#include "framework/display/Rect.h"

namespace fw {

class OptionalRect {
public:
    OptionalRect() = default;
    OptionalRect(std::nullopt_t) {}
    OptionalRect(const Rect& r) : slot_(take(r)) {}
    OptionalRect(const std::optional<Rect>& r) : slot_(r ? take(*r) : 0) {}
    OptionalRect(const OptionalRect& o) : slot_(o.slot_ ? take(at(o.slot_)) : 0) {}
    OptionalRect(OptionalRect&& o) noexcept : slot_(o.slot_) { o.slot_ = 0; }
    ~OptionalRect() { reset(); }

    OptionalRect& operator=(const Rect& r)
    {
        if (slot_) at(slot_) = r;
        else slot_ = take(r);
        return *this;
    }
    OptionalRect& operator=(std::nullopt_t) { reset(); return *this; }
    OptionalRect& operator=(const std::optional<Rect>& r)
    {
        if (r) return *this = *r;
        return *this = std::nullopt;
    }
    OptionalRect& operator=(const OptionalRect& o)
    {
        if (this == &o) return *this;
        return *this = o.get();
    }
    OptionalRect& operator=(OptionalRect&& o) noexcept
    {
        if (this == &o) return *this;
        reset();
        slot_ = o.slot_;
        o.slot_ = 0;
        return *this;
    }

    bool has_value() const { return slot_ != 0; }
    explicit operator bool() const { return slot_ != 0; }
    const Rect& operator*() const { return at(slot_); } // only when set
    Rect& operator*() { return at(slot_); }
    const Rect* operator->() const { return slot_ ? &at(slot_) : nullptr; }
    Rect* operator->() { return slot_ ? &at(slot_) : nullptr; }
    const Rect& value() const
    {
        if (!slot_) throw std::bad_optional_access();
        return at(slot_);
    }
    void reset()
    {
        if (slot_) give(slot_);
        slot_ = 0;
    }

    std::optional<Rect> get() const { return slot_ ? std::optional<Rect>(at(slot_)) : std::nullopt; } // as a value
    operator std::optional<Rect>() const { return get(); }
    bool operator==(const OptionalRect& o) const { return get() == o.get(); }
    bool operator==(const Rect& r) const { return slot_ && at(slot_) == r; }
    bool operator==(std::nullopt_t) const { return !slot_; }

private:
    uint32_t slot_ = 0; // 0: none; otherwise the rectangle's place in the pool, plus 1

    static Rect& at(uint32_t slot);       // the rectangle in a taken slot
    static uint32_t take(const Rect& r);  // a free slot holding r
    static void give(uint32_t slot);      // returns a slot to the pool
};

} // namespace fw
