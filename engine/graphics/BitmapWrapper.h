#pragma once
// An image shown on the stage with its pivot set apart from its top-left: a
// sprite whose only child is the bitmap. `imgX`, `imgY` place the image's
// top-left in the parent (ignoring the wrapper's rotation and scale);
// `setOrigin` moves the pivot (offsetX, offsetY, in the image's pixels)
// without moving the image. Kept true by the operations:
//   wrapper x = offsetX + imgX, wrapper y = offsetY + imgY,
//   bitmap at (-offsetX, -offsetY) inside the wrapper.

#include <memory>

#include "framework/display/Bitmap.h"
#include "framework/display/Sprite.h"

namespace brisane {

class BitmapWrapper : public fw::Sprite {
    FW_CLASS_INFO
public:
    explicit BitmapWrapper(std::shared_ptr<fw::Bitmap> img);

    std::shared_ptr<fw::Bitmap> img; // the image shown; the only child
    double offsetX = 0, offsetY = 0; // the pivot in the image's pixels

    virtual double set_imgX(double v);
    virtual double get_imgX() { return imgX_; } // as stored, not read back from the position
    virtual double set_imgY(double v);
    virtual double get_imgY() { return imgY_; }
    virtual bool set_smoothing(bool v);
    virtual bool get_smoothing();
    virtual void setOrigin(double x, double y);

private:
    double imgX_ = 0, imgY_ = 0;
};

} // namespace brisane
