#include "game/behaviours/progress/Design_28_28_CoinCounter.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/HudCounter.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
const HudLayout kLayout{
    .icons = {{825, 320, 10}, {1311, 325, 10}},
    .mainAttribute = progress::Coin,
    .cap = 99,
    .mainX = 350,
    .totals = true,
    .totalsX = 350,
    .popupType = 816,
    .popupX = 320,
    .iconX = 320,
    .onlyGoldCats = false,
    .removeCatIcons = true,
};
} // namespace

Design_28_28_CoinCounter::Design_28_28_CoinCounter()
{
    nameMap->set("Display Collected Cats?", "_DisplayCollectedCats");
    nameMap->set("Display Collected Tapes?", "_DisplayCollectedTapes");
    nameMap->set("Display Collected Bones?", "_DisplayCollectedBones");
    nameMap->set("CatIcon", "_CatIcon");
}

void Design_28_28_CoinCounter::init()
{
    startHudCounter(*this, kLayout, {&_DisplayCollectedCats, &_DisplayCollectedTapes, &_DisplayCollectedBones});
}

const fw::ClassInfo& Design_28_28_CoinCounter::staticClassInfo()
{
    using C = Design_28_28_CoinCounter;
    static const fw::ClassInfo info = declare<C>("scripts.Design_28_28_CoinCounter")
                                          .field("_DisplayCollectedCats", &C::_DisplayCollectedCats)
                                          .field("_DisplayCollectedTapes", &C::_DisplayCollectedTapes)
                                          .field("_DisplayCollectedBones", &C::_DisplayCollectedBones)
                                          .field("_CatIcon", &C::_CatIcon)
                                          .build();
    return info;
}

} // namespace scripts
