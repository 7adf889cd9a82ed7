#include "game/behaviours/progress/Design_890_890.h"

#include "game/behaviours/progress/HudCounter.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
const HudLayout kLayout{
    .icons = {{825, 320, 10}, {823, 320, 10}},
    .mainAttribute = progress::TotalNeko,
    .cap = 0,
    .mainX = 350,
    .totals = false,
    .totalsX = 0,
    .popupType = 0,
    .popupX = 0,
    .iconX = 0,
    .onlyGoldCats = false,
    .removeCatIcons = false,
};
} // namespace

Design_890_890::Design_890_890()
{
    nameMap->set("Display Collected Cats?", "_DisplayCollectedCats");
    nameMap->set("Display Collected Tapes?", "_DisplayCollectedTapes");
    nameMap->set("Display Collected Bones?", "_DisplayCollectedBones");
}

void Design_890_890::init()
{
    // The flags are declared by the data and never used here.
    startHudCounter(*this, kLayout, {&_DisplayCollectedCats, &_DisplayCollectedTapes, &_DisplayCollectedBones});
}

const fw::ClassInfo& Design_890_890::staticClassInfo()
{
    using C = Design_890_890;
    static const fw::ClassInfo info = declare<C>("scripts.Design_890_890")
                                          .field("_DisplayCollectedCats", &C::_DisplayCollectedCats)
                                          .field("_DisplayCollectedTapes", &C::_DisplayCollectedTapes)
                                          .field("_DisplayCollectedBones", &C::_DisplayCollectedBones)
                                          .build();
    return info;
}

} // namespace scripts
