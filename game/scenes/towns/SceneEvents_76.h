#pragma once
// The Item Store ("Item Store", scene 76) on the store frame: the four plain
// goods and three collectibles (a cat, a tape and a bone). An unsold
// collectible shows beside the menu while its row is highlighted; bought, it
// falls onto the shopper (the bone is put where she stands), who picks it
// up like any other, so its own behaviour records its flag.

#include "game/scenes/towns/StoreFrame.h"

namespace scripts {

class SceneEvents_76 : public StoreFrame {
    SCRIPT_CLASS(SceneEvents_76, StoreFrame)
public:
    static constexpr int CAT_PRIZE = 34, TAPE_PRIZE = 33, BONE_PRIZE = 35;
    static constexpr double PRIZE_X = 80, PRIZE_SHOWN_Y = 80, PRIZE_HIDDEN_Y = -40;

    void init() override;

protected:
    const store::Layout& layout() const override;

private:
    void showPrizeOnRow(const store::Row& row);
};

} // namespace scripts
