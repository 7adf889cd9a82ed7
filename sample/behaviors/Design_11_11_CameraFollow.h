#pragma once
// The sample's camera follower: the camera stays centred on its actor. The
// showcase data attaches it switched off (the walker follows by itself), so
// that a disabled attachment is shown; "Target Type" and "Font" are carried
// as data only.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class ActorType;
class Font;
} // namespace brisane

namespace scripts {

class Design_11_11_CameraFollow : public brisane::ActorScript {
    SCRIPT_CLASS(Design_11_11_CameraFollow, brisane::ActorScript)
public:
    bool smooth = false;
    std::shared_ptr<brisane::ActorType> target;
    std::shared_ptr<brisane::Font> font;

    void init() override;
};

} // namespace scripts
