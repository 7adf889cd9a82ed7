#include "game/behaviours/player/Design_7_7_Ducking.h"

namespace scripts {

Design_7_7_Ducking::Design_7_7_Ducking(brisane::Actor* actor) : HeldPose(actor)
{
    nameMap->set("Actor", "actor");
    nameMap->set("Duck Key", "_DuckKey");
    nameMap->set("Duck Right Animation", "_DuckRightAnimation");
    nameMap->set("Duck Left Animation", "_DuckLeftAnimation");
    nameMap->set("Animation Category", "_AnimationCategory");
}

const fw::ClassInfo& Design_7_7_Ducking::staticClassInfo()
{
    using C = Design_7_7_Ducking;
    static const fw::ClassInfo info = declare<C>("scripts.Design_7_7_Ducking")
                                          .field("_DuckKey", &C::_DuckKey)
                                          .field("_DuckRightAnimation", &C::_DuckRightAnimation)
                                          .field("_DuckLeftAnimation", &C::_DuckLeftAnimation)
                                          .field("_AnimationCategory", &C::_AnimationCategory)
                                          .build();
    return info;
}

} // namespace scripts
