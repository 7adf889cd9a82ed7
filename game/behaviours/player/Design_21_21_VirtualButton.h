#pragma once
// An on-screen button: a touch that starts on it presses its control, a
// touch that ends on it releases it.

#include "game/behaviours/player/OnScreenButton.h"

namespace scripts {

class Design_21_21_VirtualButton : public OnScreenButton {
    SCRIPT_CLASS(Design_21_21_VirtualButton, OnScreenButton)
public:
    void init() override;

private:
    // The touch lies on the button, edges included.
    bool touches(const fw::Dynamic& touch);
};

} // namespace scripts
