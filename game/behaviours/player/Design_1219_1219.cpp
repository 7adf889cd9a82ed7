#include "game/behaviours/player/Design_1219_1219.h"

namespace scripts {

Design_1219_1219::Design_1219_1219(brisane::Actor* actor) : HeldPose(actor)
{
    nameMap->set("Actor", "actor");
    nameMap->set("Up Key", "_UpKey");
    nameMap->set("Up Right Animation", "_UpRightAnimation");
    nameMap->set("Up Left Animation", "_UpLeftAnimation");
    nameMap->set("Animation Category", "_AnimationCategory");
}

const fw::ClassInfo& Design_1219_1219::staticClassInfo()
{
    using C = Design_1219_1219;
    static const fw::ClassInfo info = declare<C>("scripts.Design_1219_1219")
                                          .field("_UpKey", &C::_UpKey)
                                          .field("_UpRightAnimation", &C::_UpRightAnimation)
                                          .field("_UpLeftAnimation", &C::_UpLeftAnimation)
                                          .field("_AnimationCategory", &C::_AnimationCategory)
                                          .build();
    return info;
}

} // namespace scripts
