/*
 * Supplies the data for the shared HUD counter and leaves the counting and drawing to
 * startHudCounter. The constant layout says what to show and where, and the three flags of this
 * behaviour say which totals are on display.
 */
#include "game/behaviours/progress/Design_28_28_CoinCounter.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/HudCounter.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
// Designated initialisers must keep the order in which HudLayout declares its fields, or this will
// not compile.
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

void Design_28_28_CoinCounter::init()
{
    // The flags are passed by address, in the order cats, tapes, bones, and they belong to this
    // behaviour, so the pointers are good only as long as it lives.
    startHudCounter(*this, kLayout, {&_DisplayCollectedCats, &_DisplayCollectedTapes, &_DisplayCollectedBones});
}

const fw::ClassInfo& Design_28_28_CoinCounter::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_28_28_CoinCounter")
                                          .attribute("Display Collected Cats?", BR_MEMBER(_DisplayCollectedCats))
                                          .attribute("Display Collected Tapes?", BR_MEMBER(_DisplayCollectedTapes))
                                          .attribute("Display Collected Bones?", BR_MEMBER(_DisplayCollectedBones))
                                          .attribute("CatIcon", BR_MEMBER(_CatIcon))
                                          .build();
    return info;
}

} // namespace scripts
