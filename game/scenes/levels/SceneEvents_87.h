#pragma once
// House Dungeon 01: a house of five floors, each floor's actors tinted in
// its colour, each room shown by a fixed camera; two Nobiagari that act
// only while the player is in their room; the mapmaker, whose line depends
// on whether the level's map has been taken; and the boss: a cutscene drops
// actor 625 from above the scene, and killing the three bandages ends the
// fight.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_87 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_87, brisane::SceneScript)
public:
    bool _CutscenePlayed = false;
    bool _BossDefeated = false;
    bool _BandageOneKilled = false;
    double _Stage = 3; // bandage kills still needed
    bool _BandageTwoKilled = false;
    bool _BandageThreeKilled = false;
    fw::Dynamic _Floor01Shader;
    fw::Dynamic _Floor02Shader;
    fw::Dynamic _Floor03Shader;
    fw::Dynamic _Floor04Shader;
    fw::Dynamic _Floor05Shader;

    void init() override;

private:
    void tintFloors();
    void followRooms();
    void watchCutscene();
    void watchLanding();
    void startCutscene(brisane::Actor& player);
    void defeatBoss();
    void killBandage(bool& killed);
};

} // namespace scripts
