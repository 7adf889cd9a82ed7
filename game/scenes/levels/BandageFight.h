#pragma once
// The fight against the bath-house foot in its two arenas (Boss01 and the
// Boss House): the three bandages counted down in the scene's "Stage", and
// `defeatAshiaraiBoss` once it falls below 1. Both scenes carry the same
// attributes; each hands its own fields in.

#include <string>

namespace brisane {
class Script;
}

namespace scripts {

struct BandageFightFields {
    bool& bandageOneKilled;
    bool& bandageTwoKilled;
    bool& bandageThreeKilled;
    bool& bossDefeated;
    double& stage;
};

// The foot (actor 23) always simulated, the coins reset and the fight music
// looped on channel 1.
void startBandageFight();
// When-killed listeners of bandages 46, 48 and 49: each marks its bandage
// and lowers "Stage" by one, announcing both.
void addBandageKills(brisane::Script& scene, BandageFightFields fields);
// Property-change listener of "_Stage": `defeatAshiaraiBoss` for a number
// below 1.
void addAshiaraiDefeat(brisane::Script& scene, BandageFightFields fields);

} // namespace scripts
