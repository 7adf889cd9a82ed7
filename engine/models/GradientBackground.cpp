#include "engine/models/GradientBackground.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& GradientBackground::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<GradientBackground>(
                                          "com.brisane.models.background.GradientBackground", &Resource::staticClassInfo())
                                          .field("topColor", &GradientBackground::topColor)
                                          .field("bottomColor", &GradientBackground::bottomColor)
                                          .build();
    return info;
}

} // namespace brisane
