#pragma once
// A mask shaped by a bitmap. Pixel tests are not available on this
// platform, so every test with a pixel mask reports no collision.

#include <memory>

#include "engine/models/collision/Hitbox.h"
#include "framework/rt/Dynamic.h"

namespace fw {
class BitmapData;
}

namespace brisane {

class Pixelmask : public Hitbox {
    FW_CLASS_INFO
public:
    int32_t threshold = 1;
    std::shared_ptr<fw::BitmapData> _data;

    // Throws "Invalid Pixelmask source image." unless `source` is bitmap data.
    explicit Pixelmask(const fw::Dynamic& source, int32_t x = 0, int32_t y = 0);

    bool collideMask(Mask& other) override;
    bool collideHitbox(Hitbox& other) override;
    virtual bool collidePixelmask(Pixelmask& other);

    std::shared_ptr<fw::BitmapData> get_data() const { return _data; }
    // Takes the bitmap and its size, then updates.
    std::shared_ptr<fw::BitmapData> set_data(const std::shared_ptr<fw::BitmapData>& bitmap);
};

} // namespace brisane
