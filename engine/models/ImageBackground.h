#pragma once
// A picture or frame animation shown by a background layer, optionally tiled
// to cover the screen and with parallax factors.

#include <vector>

#include "engine/models/Background.h"
#include "engine/models/Resource.h"

namespace brisane {

class ImageBackground : public Resource, public Background {
    FW_CLASS_INFO
public:
    int currFrame = 0;
    double currTime = 0;
    std::vector<int> durations; // milliseconds per frame; may be empty
    double parallaxX = 0, parallaxY = 0;
    bool repeats = false;
    bool repeated = false;

    ImageBackground(int ID, int atlasID, std::string name, std::vector<int> durations, double parallaxX,
                    double parallaxY, bool repeats);
};

} // namespace brisane
