#include "game/behaviours/progress/Design_881_881.h"

#include "game/behaviours/progress/HudCounter.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kSilencedChannel = 3;
const HudLayout kLayout{
    .icons = {{1682, 0, 10}, {1311, 5, 10}},
    .mainAttribute = progress::TotalCoin,
    .cap = 999,
    .mainX = 40,
    .totals = true,
    .totalsX = 40,
    .popupType = 1684,
    .popupX = 0,
    .iconX = 5,
    .onlyGoldCats = true,
    .removeCatIcons = false,
};
} // namespace

Design_881_881::Design_881_881()
{
    nameMap->set("Display Collected Cats?", "_DisplayCollectedCats");
    nameMap->set("Display Collected Tapes?", "_DisplayCollectedTapes");
    nameMap->set("Display Collected Bones?", "_DisplayCollectedBones");
}

void Design_881_881::init()
{
    stopSoundOnChannel(kSilencedChannel);
    startHudCounter(*this, kLayout, {&_DisplayCollectedCats, &_DisplayCollectedTapes, &_DisplayCollectedBones});
}

const fw::ClassInfo& Design_881_881::staticClassInfo()
{
    using C = Design_881_881;
    static const fw::ClassInfo info = declare<C>("scripts.Design_881_881")
                                          .field("_DisplayCollectedCats", &C::_DisplayCollectedCats)
                                          .field("_DisplayCollectedTapes", &C::_DisplayCollectedTapes)
                                          .field("_DisplayCollectedBones", &C::_DisplayCollectedBones)
                                          .build();
    return info;
}

} // namespace scripts
