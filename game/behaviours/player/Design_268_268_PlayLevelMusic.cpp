/*
 * Describes the class by its name alone, with no attributes or methods to expose.
 */
#include "game/behaviours/player/Design_268_268_PlayLevelMusic.h"

namespace scripts {

const fw::ClassInfo& Design_268_268_PlayLevelMusic::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_268_268_PlayLevelMusic").build();
    return info;
}

} // namespace scripts
