/*
 * Holds three integer alignment codes; Label stores its alignment as a plain int32_t, starting at
 * 1, LEFT.
 */
#pragma once
// Row alignments of labels.

#include <cstdint>

#include "framework/rt/Object.h"

namespace brisane::fonts {

class TextAlign : public fw::Object {
    FW_CLASS_INFO
public:
    static constexpr int32_t LEFT = 1;
    static constexpr int32_t RIGHT = 2;
    static constexpr int32_t CENTER = 3;
};

} // namespace brisane::fonts
