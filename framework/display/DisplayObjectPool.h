#pragma once
// Where display objects live. DisplayObject is aligned to a cache line (the line its draw
// walk reads), which no other type of the program is; the program's allocations at that
// alignment, its display objects, come from a pool of their own rather than from the
// general allocator: address space handed out in order, so that the objects of a layer
// created one after another lie one after another, as the walk reads them, and past its
// first few megabytes backed by large pages where the system allows, so that a list of a
// hundred thousand objects spans a few large pages instead of thousands of small ones.
// Freed blocks are reused for objects of the same size; the pool never shrinks.
// Objects larger than a few kilobytes, allocations at other alignments, and every
// allocation where the system offers no such address space go to the general allocator.

namespace fw::DisplayObjectPool {

// True when `p` was handed out by the pool (false for memory of the general allocator).
bool holds(const void* p);

} // namespace fw::DisplayObjectPool
