#pragma once
// A rectangular mask: an integer rectangle placed relative to its parent
// actor's collision corner (colX, colY).

#include "engine/models/collision/Mask.h"

namespace brisane {

class Hitbox : public Mask {
    FW_CLASS_INFO
public:
    int32_t _width = 1;
    int32_t _height = 1;
    int32_t _x = 0;
    int32_t _y = 0;

    explicit Hitbox(int32_t width = 1, int32_t height = 1, int32_t x = 0, int32_t y = 0, bool solid = true,
                    int32_t groupID = 0);

    bool collideMask(Mask& other) override;
    void update() override;

    // A free copy: same rectangle, solid flag and group; no parent, no list.
    virtual std::shared_ptr<Hitbox> clone() const;
    virtual bool collideHitbox(Hitbox& other);

    // Setters refresh the owning list's bounds (or the mask itself) when the
    // value changes; each returns the value now held.
    int32_t get_x() const { return _x; }
    int32_t set_x(int32_t v) { return assignSide(_x, v); }
    int32_t get_y() const { return _y; }
    int32_t set_y(int32_t v) { return assignSide(_y, v); }
    int32_t get_width() const { return _width; }
    int32_t set_width(int32_t v) { return assignSide(_width, v); }
    int32_t get_height() const { return _height; }
    int32_t set_height(int32_t v) { return assignSide(_height, v); }

private:
    int32_t assignSide(int32_t& field, int32_t v);
};

} // namespace brisane
