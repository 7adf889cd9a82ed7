#pragma once
// An optional rectangle kept on the heap: 8 bytes in its owner instead of the
// 40 of std::optional<Rect>. Display objects hold one for their scroll
// rectangle, which few of them set, so that the fields the renderer reads on
// every object stay close together. Reads like std::optional<Rect>.

#include <memory>
#include <optional>

#include "framework/display/Rect.h"

namespace fw {

class OptionalRect {
public:
    OptionalRect() = default;
    OptionalRect(std::nullopt_t) {}
    OptionalRect(const Rect& r) : rect_(std::make_unique<Rect>(r)) {}
    OptionalRect(const std::optional<Rect>& r) { if (r) rect_ = std::make_unique<Rect>(*r); }
    OptionalRect(const OptionalRect& o) : OptionalRect(o.get()) {}
    OptionalRect(OptionalRect&&) noexcept = default;

    OptionalRect& operator=(const Rect& r)
    {
        if (rect_) *rect_ = r;
        else rect_ = std::make_unique<Rect>(r);
        return *this;
    }
    OptionalRect& operator=(std::nullopt_t) { rect_.reset(); return *this; }
    OptionalRect& operator=(const std::optional<Rect>& r)
    {
        if (r) return *this = *r;
        return *this = std::nullopt;
    }
    OptionalRect& operator=(const OptionalRect& o) { return *this = o.get(); }
    OptionalRect& operator=(OptionalRect&&) noexcept = default;

    bool has_value() const { return rect_ != nullptr; }
    explicit operator bool() const { return rect_ != nullptr; }
    const Rect& operator*() const { return *rect_; } // only when set
    Rect& operator*() { return *rect_; }
    const Rect* operator->() const { return rect_.get(); }
    Rect* operator->() { return rect_.get(); }
    const Rect& value() const
    {
        if (!rect_) throw std::bad_optional_access();
        return *rect_;
    }
    void reset() { rect_.reset(); }

    std::optional<Rect> get() const { return rect_ ? std::optional<Rect>(*rect_) : std::nullopt; } // as a value
    operator std::optional<Rect>() const { return get(); }
    bool operator==(const OptionalRect& o) const { return get() == o.get(); }
    bool operator==(const Rect& r) const { return rect_ && *rect_ == r; }
    bool operator==(std::nullopt_t) const { return !rect_; }

private:
    std::unique_ptr<Rect> rect_;
};

} // namespace fw
