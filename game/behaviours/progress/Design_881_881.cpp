/*
 * Starts a scene's coin counter by handing a fixed layout and three display flags to the shared
 * startHudCounter. The class itself holds no drawing code; what distinguishes it is the data in
 * kLayout and the channel it stops first.
 */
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

void Design_881_881::init()
{
    stopSoundOnChannel(kSilencedChannel);
    // The flags go in as addresses, so the helper reaches this object's own members, the same ones
    // the attributes below are bound to.
    startHudCounter(*this, kLayout, {&_DisplayCollectedCats, &_DisplayCollectedTapes, &_DisplayCollectedBones});
}

const fw::ClassInfo& Design_881_881::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_881_881")
                                          .attribute("Display Collected Cats?", BR_MEMBER(_DisplayCollectedCats))
                                          .attribute("Display Collected Tapes?", BR_MEMBER(_DisplayCollectedTapes))
                                          .attribute("Display Collected Bones?", BR_MEMBER(_DisplayCollectedBones))
                                          .build();
    return info;
}

} // namespace scripts
