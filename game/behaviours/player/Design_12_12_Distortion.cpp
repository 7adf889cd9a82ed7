/*
 * Animates a sheet picture by rebuilding it each step from an untouched capture. init has
 * ownAnimation give the animation a private sheet and takes the capture from it; update then
 * shifts each line by getOffset into a working picture and copies that onto the sheet of the
 * current animation. Reading from the capture keeps the shifts of successive steps from adding up.
 */
#include "game/behaviours/player/Design_12_12_Distortion.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Tilesheet.h"

namespace scripts {

void Design_12_12_Distortion::init()
{
    addWhenUpdatedListener(nullptr, [this](double elapsed) { update(elapsed); });
    addWhenDrawingListener(nullptr, [] {});
    // An actor without a sheet animation has no picture to ripple.
    const brisane::SheetAnimation* anim = ownAnimation();
    if (!anim) return;
    bmp = anim->tilesheet->image()->clone();
    sWidth = bmp->width();
    sHeight = bmp->height();
    bmpModded = bmp->clone();
    rect = fw::Rect{0, 0, double(sWidth), double(sHeight)};
    pt = fw::Point{0, 0};
    time = 0;
}

int Design_12_12_Distortion::getOffset(double line, double atTime) const
{
    return int(Amp * std::sin(Freq * line + Speed * atTime));
}

void Design_12_12_Distortion::update(double elapsed)
{
    // bmp stays null when init found no sheet animation.
    if (!bmp) return;
    // elapsed is in milliseconds: a 10 ms step adds 0.01.
    time += elapsed / 1000;
    const bool rows = orient == 0;
    const int lines = rows ? bmp->height() : bmp->width();
    for (int i = 0; i < lines; ++i) {
        const int off = getOffset(i, time);
        const fw::Rect source = rows ? fw::Rect{0, double(i), double(sWidth), 1} : fw::Rect{double(i), 0, 1, double(sHeight)};
        fw::Point to;
        // A shift along the line itself adds the offset, a shift across the lines subtracts it:
        // with offset 3, row 10 goes to x 3 or to y 7.
        if (rows) to = dir == 0 ? fw::Point{double(off), double(i)} : fw::Point{0, double(i - off)};
        else to = dir == 0 ? fw::Point{double(i - off), 0} : fw::Point{double(i), double(off)};
        bmpModded->copyPixels(*bmp, source, to, true);
    }
    // Asked again every step, because the actor may have switched to an animation that still draws
    // from a shared sheet.
    if (brisane::SheetAnimation* anim = ownAnimation()) {
        anim->tilesheet->image()->copyPixels(*bmpModded, rect, pt, true);
        anim->updateBitmap();
    }
}

brisane::SheetAnimation* Design_12_12_Distortion::ownAnimation()
{
    brisane::SheetAnimation* anim = actor->currAnimation.get();
    if (!anim || !anim->tilesheet || !anim->tilesheet->image()) return nullptr;
    const auto& shared = anim->tilesheet;
    // A sheet found here was already made by this actor; without the test each step would clone
    // another one.
    if (std::find(ownSheets_.begin(), ownSheets_.end(), shared) != ownSheets_.end()) return anim;
    // shared refers to the animation's own pointer and names the new sheet once that is assigned,
    // so the clone has to come first.
    auto own = brisane::SheetAnimation::makeSheet(shared->image()->clone(), anim->numFrames, anim->framesAcross,
                                                  anim->frameWidth, anim->frameHeight);
    anim->tilesheet = own;
    anim->updateBitmap();
    ownSheets_.push_back(std::move(own));
    return anim;
}

const fw::ClassInfo& Design_12_12_Distortion::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_12_12_Distortion")
                                          .field(BR_MEMBER(Amp))
                                          .field(BR_MEMBER(Freq))
                                          .field(BR_MEMBER(Speed))
                                          .field(BR_MEMBER(dir))
                                          .field(BR_MEMBER(orient))
                                          .field(BR_MEMBER(sWidth))
                                          .field(BR_MEMBER(sHeight))
                                          .field(BR_MEMBER(bmp))
                                          .field(BR_MEMBER(bmpModded))
                                          .field(BR_MEMBER(time))
                                          .method(BR_MEMBER(update))
                                          .method(BR_MEMBER(getOffset))
                                          .build();
    return info;
}

} // namespace scripts
