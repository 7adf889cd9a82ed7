#include "engine/models/Sound.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& Sound::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Sound>("com.brisane.models.Sound", &Resource::staticClassInfo())
                                          .field("streaming", &Sound::streaming)
                                          .field("looping", &Sound::looping)
                                          .field("panning", &Sound::panning)
                                          .field("volume", &Sound::volume)
                                          .field("ext", &Sound::ext)
                                          .build();
    return info;
}

} // namespace brisane
