#include "engine/models/ImageBackground.h"

#include "framework/rt/Reflect.h"

namespace brisane {

ImageBackground::ImageBackground(int ID, int atlasID, std::string name, std::vector<int> durations, double parallaxX,
                                 double parallaxY, bool repeats)
    : Resource(ID, std::move(name), atlasID), durations(std::move(durations)), parallaxX(parallaxX),
      parallaxY(parallaxY), repeats(repeats)
{
    if (isAtlasActive()) loadGraphics();
    repeated = false;
}

const fw::ClassInfo& ImageBackground::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ImageBackground>("com.brisane.models.background.ImageBackground", &Resource::staticClassInfo())
            .field("currFrame", &ImageBackground::currFrame)
            .field("currTime", &ImageBackground::currTime)
            .field("parallaxX", &ImageBackground::parallaxX)
            .field("parallaxY", &ImageBackground::parallaxY)
            .field("repeats", &ImageBackground::repeats)
            .field("repeated", &ImageBackground::repeated)
            .build();
    return info;
}

} // namespace brisane
