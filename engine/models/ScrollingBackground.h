#pragma once
// An image background that also scrolls by itself at a constant speed.

#include "engine/models/ImageBackground.h"

namespace brisane {

class ScrollingBackground : public ImageBackground {
    FW_CLASS_INFO
public:
    double xVelocity = 0, yVelocity = 0;

    ScrollingBackground(int ID, int atlasID, std::string name, std::vector<int> durations, double parallaxX,
                        double parallaxY, bool repeats, double xVelocity, double yVelocity)
        : ImageBackground(ID, atlasID, std::move(name), std::move(durations), parallaxX, parallaxY, repeats),
          xVelocity(xVelocity), yVelocity(yVelocity)
    {
    }
};

} // namespace brisane
