#pragma once
// Makes the actor's picture ripple: the picture captured at the start is
// redrawn every step line by line (rows or columns, moved along x or y),
// each line shifted by a sine wave that moves with time, and written into
// the sheet the actor's current animation is drawn from.
//
// The ripple goes into a copy of that sheet owned by this actor's
// animation, made the first time the animation is rippled: the loaded
// sheet is shared by every actor of the type and kept with the resources,
// so writing into it would ripple other actors and corrupt the picture.

#include <memory>
#include <vector>

#include "engine/behavior/ActorScript.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"

namespace fw {
class BitmapData;
class Tilesheet;
} // namespace fw

namespace brisane {
class SheetAnimation;
}

namespace scripts {

class Design_12_12_Distortion : public brisane::ActorScript {
    SCRIPT_CLASS(Design_12_12_Distortion, brisane::ActorScript)
public:
    double Amp = 0;   // amplitude, pixels
    double Freq = 0;  // phase step from line to line, radians
    double Speed = 0; // phase change, radians per second
    int dir = 0;      // 0: lines move along x; else along y
    int orient = 0;   // 0: the lines are rows; else columns
    int sWidth = 0, sHeight = 0;
    std::shared_ptr<fw::BitmapData> bmp;       // the captured picture, never changed
    std::shared_ptr<fw::BitmapData> bmpModded; // the working picture
    fw::Rect rect;
    fw::Point pt;
    double time = 0; // seconds of ripple so far

    void init() override;
    // The redraw of one step, whether or not the behaviour is enabled.
    void update(double elapsed);
    // Amp x sin(Freq x line + Speed x time), truncated toward zero.
    int getOffset(double line, double atTime) const;

private:
    // The current animation, made to draw from a sheet of its own; null
    // when the actor shows no sheet animation.
    brisane::SheetAnimation* ownAnimation();
    std::vector<std::shared_ptr<fw::Tilesheet>> ownSheets_;
};

} // namespace scripts
