#include "framework/display/OptionalRect.h"

#include <deque>
#include <vector>

namespace fw {

namespace {
// Rectangles in a deque, so that a reference to one stays valid while others
// are added; freed slots are reused first.
struct Pool {
    std::deque<Rect> rects;
    std::vector<uint32_t> free;
};
Pool& pool()
{
    static Pool* p = new Pool; // never destroyed: display objects may outlive static destruction
    return *p;
}
} // namespace

Rect& OptionalRect::at(uint32_t slot) { return pool().rects[slot - 1]; }

uint32_t OptionalRect::take(const Rect& r)
{
    Pool& p = pool();
    if (!p.free.empty()) {
        const uint32_t slot = p.free.back();
        p.free.pop_back();
        p.rects[slot - 1] = r;
        return slot;
    }
    p.rects.push_back(r);
    return uint32_t(p.rects.size());
}

void OptionalRect::give(uint32_t slot) { pool().free.push_back(slot); }

} // namespace fw
