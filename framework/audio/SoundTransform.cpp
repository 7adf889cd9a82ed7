/*
 * Describes the class to the reflection layer: a factory that builds an instance from dynamic
 * arguments, and its two fields by name.
 */
#include "framework/audio/SoundTransform.h"

#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& SoundTransform::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<SoundTransform>("openfl.media.SoundTransform", &Object::staticClassInfo())
            .factory([](std::span<const Dynamic> a) -> std::shared_ptr<Object> {
                // Missing arguments take the constructor's defaults, so an empty list gives 1.0
                // and 0.0.
                return std::make_shared<SoundTransform>(a.size() > 0 ? a[0].toFloat() : 1.0,
                                                        a.size() > 1 ? a[1].toFloat() : 0.0);
            })
            .field("volume", &SoundTransform::volume)
            .field("pan", &SoundTransform::pan)
            .build();
    return info;
}

} // namespace fw
