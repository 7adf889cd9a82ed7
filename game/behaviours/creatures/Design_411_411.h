#pragma once
// The bath-house boss's foot: kept above its shadow, hovering with a small
// bob, and every ten seconds winding up, rising and slamming down. Landing on
// a bucket throws out a washer and debris and puts the bucket back at a spawn
// point; landing on the player while stomping kills her.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Collision;
}

namespace scripts {

class Design_411_411 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_411_411, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    bool _Hovering = true;
    std::shared_ptr<brisane::Actor> _Shadow;
    bool _Stomping = false;
    double _Time = 0;      // stomp period, seconds
    double _StompTime = 0; // wind-up length, seconds
    bool _LEFT = false;
    double _CentrePoint = 460; // shown as "Bucket Spawn Point 2"
    double _BucketSpawnPoint1 = 140;
    double _BucketCentrePoint = 240;

    void init() override;

private:
    void hover();
    void stomp();
    void land();
    void onBucket(const brisane::Collision& c);
    void onPlayer(const brisane::Collision& c);
};

} // namespace scripts
