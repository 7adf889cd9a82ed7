#pragma once
// Fades the screen from a colour to the scene: a full-screen rectangle of the
// colour whose opacity goes from 1 to 0. The engine opens the game with one.

#include <memory>

#include "engine/graphics/transitions/Transition.h"

namespace fw {
class Shape;
}

namespace brisane {

class FadeInTransition : public Transition {
    FW_CLASS_INFO
public:
    explicit FadeInTransition(double duration, uint32_t color = DEFAULT_COLOR);

    uint32_t color;
    std::shared_ptr<fw::Shape> rect; // null until start

    void start() override;
    void cleanup() override;
};

} // namespace brisane
