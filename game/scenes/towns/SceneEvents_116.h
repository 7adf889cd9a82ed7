#pragma once
// The Bad Store ("Bad Store", scene 116) on the store frame: the cursed
// variants of the Item Store's goods, cheaper, the pepper for nothing. A good
// owned in either variant is sold out in both stores. On leaving the keeper
// (actor 37) sinks into the bath.

#include "game/scenes/towns/StoreFrame.h"

namespace scripts {

class SceneEvents_116 : public StoreFrame {
    SCRIPT_CLASS(SceneEvents_116, StoreFrame)
public:
    static constexpr int KEEPER = 37;

    void init() override;

protected:
    const store::Layout& layout() const override;
    void leaveExtra() override;
};

} // namespace scripts
