#pragma once
// Fades the screen from the scene to a colour: a full-screen rectangle of the
// colour whose opacity goes from 0 to 1.

#include <memory>

#include "engine/graphics/transitions/Transition.h"

namespace fw {
class Shape;
}

namespace brisane {

class FadeOutTransition : public Transition {
    FW_CLASS_INFO
public:
    explicit FadeOutTransition(double duration, uint32_t color = DEFAULT_COLOR);

    uint32_t color;
    std::shared_ptr<fw::Shape> rect; // null until start

    void start() override;
    void cleanup() override;
};

} // namespace brisane
