#pragma once
// The fight against the bath-house foot in its two arenas (Boss01 and the
// Boss House), the scene script both share: the foot (actor 23) always
// simulated, the coins reset and the fight music looped on channel 1; the
// three bandages (46, 48, 49) each marked when killed and counted down in
// "Stage"; the boss exit (region 1, "Boss 01 Beat") with the arena's own
// first clear; and the foot's defeat once "Stage" falls below 1.

#include <functional>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "game/behaviours/player/InheritedField.h"

namespace scripts {

class BandageFightScene : public brisane::SceneScript {
public:
    using SceneScript::SceneScript;

    bool _BandageOneKilled = false;
    bool _BandageTwoKilled = false;
    bool _BandageThreeKilled = false;
    bool _BossDefeated = false;
    double _Stage = 3;
    std::string _Achievement;

    void init() override;

    // The attribute lines of a class C derived from BandageFightScene.
    template <class C> static void declareFight(brisane::ScriptBuilder<C>& b);

protected:
    // What the exit does on the arena's first clear.
    virtual std::function<void()> firstClear() = 0;

private:
    void defeat();
};

template <class C> void BandageFightScene::declareFight(brisane::ScriptBuilder<C>& b)
{
    b.attribute("Bandage One Killed", "_BandageOneKilled", own<C>(&BandageFightScene::_BandageOneKilled))
        .attribute("Bandage Two Killed", "_BandageTwoKilled", own<C>(&BandageFightScene::_BandageTwoKilled))
        .attribute("Bandage Three Killed", "_BandageThreeKilled", own<C>(&BandageFightScene::_BandageThreeKilled))
        .attribute("Boss Defeated", "_BossDefeated", own<C>(&BandageFightScene::_BossDefeated))
        .attribute("Stage", "_Stage", own<C>(&BandageFightScene::_Stage))
        .attribute("Achievement", "_Achievement", own<C>(&BandageFightScene::_Achievement));
}

} // namespace scripts
