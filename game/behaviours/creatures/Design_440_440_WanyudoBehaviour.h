#pragma once
// The wheel yokai bouncer: against a solid obstacle it is left confused, its
// wheel stopped, inside one x window, and elsewhere it turns angry and rolls
// away at its speed divided by its HP; an HP announced below 1 kills it.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Collision;
class Region;
} // namespace brisane

namespace scripts {

class Design_440_440_WanyudoBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_440_440_WanyudoBehaviour, brisane::ActorScript)
public:
    double _HP = 0;
    double _Speed = 0;
    std::shared_ptr<brisane::Region> _Trap;
    double _StartingX = 0;
    double _StartingY = 0;
    bool _Angry = false;
    bool _Dead = false;
    std::shared_ptr<brisane::Actor> _Wheel;
    std::shared_ptr<brisane::Actor> _Bone;
    std::shared_ptr<brisane::Actor> _Block;
    std::shared_ptr<brisane::Actor> _CameraBlock;
    std::shared_ptr<brisane::Actor> _Tape;
    std::shared_ptr<brisane::Region> _PlayerShelter;

    void init() override;

private:
    void onObstacle(const brisane::Collision& c);
};

} // namespace scripts
