#pragma once
// An actor that chases a point 40 pixels above its target's centre. When it
// starts it takes the last live actor of type 0 as its target, joins the
// layer of the actors of type 608 (else of its target), removes those and
// comes to the top of its layer.

#include "game/behaviours/player/Chaser.h"

namespace scripts {

class Design_914_914 : public TargetChaser {
    SCRIPT_CLASS(Design_914_914, TargetChaser)
public:

    void init() override;
};

} // namespace scripts
