/*
 * Describes the scrolling background for lookup by name at run time, adding its two speeds to what
 * ImageBackground lists; the movement itself is not computed here.
 */
#include "engine/models/ScrollingBackground.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& ScrollingBackground::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ScrollingBackground>("com.brisane.models.background.ScrollingBackground",
                                              &ImageBackground::staticClassInfo())
            .field("xVelocity", &ScrollingBackground::xVelocity)
            .field("yVelocity", &ScrollingBackground::yVelocity)
            .build();
    return info;
}

} // namespace brisane
