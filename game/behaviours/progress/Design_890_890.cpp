/*
 * Starts the cat counter of a scene through the shared startHudCounter, with TotalNeko as its main
 * attribute. Only the layout is specific to this class, and it turns the totals off.
 */
#include "game/behaviours/progress/Design_890_890.h"

#include "game/behaviours/progress/HudCounter.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
// A namespace constant lives as long as the program, so the layout stays valid for any listener
// that outlasts init(). Both icon entries share the position 320, 10, and the number's mainX of
// 350 lies 30 beyond it.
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

void Design_890_890::init()
{
    // The flags are declared by the data and never used here.
    startHudCounter(*this, kLayout, {&_DisplayCollectedCats, &_DisplayCollectedTapes, &_DisplayCollectedBones});
}

const fw::ClassInfo& Design_890_890::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_890_890")
                                          .attribute("Display Collected Cats?", BR_MEMBER(_DisplayCollectedCats))
                                          .attribute("Display Collected Tapes?", BR_MEMBER(_DisplayCollectedTapes))
                                          .attribute("Display Collected Bones?", BR_MEMBER(_DisplayCollectedBones))
                                          .build();
    return info;
}

} // namespace scripts
