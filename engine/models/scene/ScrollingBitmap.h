#pragma once
// The sprite that places a background picture for self-scrolling, repeating
// and parallax backgrounds: one copy (`image1`), or, when repeating, a 3 x 3
// block of copies around it that share the one picture:
//
//     image4 image5 image6
//     image2 image1 image3
//     image7 image8 image9
//
// Each step `update` sets the block's base position from the camera's
// scroll offset (parallax) and adds the self-scroll offset, which grows by
// the speed / 10 scene pixels per 10 ms step; when repeating, the offset and
// the base position wrap by one picture size so the block keeps covering
// the screen.

#include <array>
#include <cstdint>
#include <memory>

#include "framework/display/Bitmap.h"
#include "framework/display/Sprite.h"

namespace brisane {

class ScrollingBitmap : public fw::Sprite {
    FW_CLASS_INFO
public:
    std::shared_ptr<fw::Bitmap> image1, image2, image3, image4, image5, image6, image7, image8, image9;
    double speed = 0;
    double curStep = 0;
    bool running = true;
    bool parallax = false;  // follows the camera
    bool scrolling = false; // moves by itself
    double cacheWidth = 0, cacheHeight = 0;
    double xP = 0, yP = 0;     // self-scroll offset, screen pixels
    double xPos = 0, yPos = 0; // position of image1
    double xVelocity = 0, yVelocity = 0;
    double parallaxX = 0, parallaxY = 0;
    int32_t backgroundID = 0;
    bool repeats = true;

    ScrollingBitmap(std::shared_ptr<fw::BitmapData> img, double dx, double dy, double parallaxX = 0,
                    double parallaxY = 0, int32_t backgroundID = 0, bool repeats = true);

    // Per step, with the camera's scroll offset (x, y).
    virtual void update(double x, double y, double elapsed);
    // Places the copies from xPos and yPos.
    virtual void resetPositions();
    virtual void start() { running = true; }
    virtual void stop() { running = false; }

    // image1 to image9 (the last eight null unless repeating).
    std::array<fw::Bitmap*, 9> images() const;
};

} // namespace brisane
