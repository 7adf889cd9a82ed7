#pragma once
// Fades a frozen picture of the old scene out over the running new scene.
// The picture is taken in start() from the display object given (the
// scripting interface gives the engine's root: everything on screen).

#include <memory>

#include "engine/graphics/transitions/Transition.h"

namespace fw {
class BitmapData;
class Shape;
class Sprite;
} // namespace fw

namespace brisane {

class CrossfadeTransition : public Transition {
    FW_CLASS_INFO
public:
    CrossfadeTransition(std::shared_ptr<fw::Sprite> oldImg, double duration);

    std::shared_ptr<fw::Sprite> oldImg;      // what the snapshot shows
    std::shared_ptr<fw::BitmapData> bitmap;  // the snapshot
    std::shared_ptr<fw::Shape> rect;         // the display object

    void start() override;
    void cleanup() override;
};

} // namespace brisane
