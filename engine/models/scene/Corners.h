#pragma once
// The corner layout of one autotile variant: for each quarter of the variant
// (top-left, top-right, bottom-left, bottom-right) the quarter piece of the
// source frame block it shows, x in half tile widths, y in half tile heights.

#include <string>

#include "framework/display/Point.h"
#include "framework/rt/Object.h"

namespace brisane {

class Corners : public fw::Object {
    FW_CLASS_INFO
public:
    fw::Point tl, tr, bl, br;

    Corners(fw::Point tl, fw::Point tr, fw::Point bl, fw::Point br) : tl(tl), tr(tr), bl(bl), br(br) {}

    // "TL: (x=0, y=0), TR: ..., BL: ..., BR: ..."
    std::string toString() const;
};

} // namespace brisane
