#include "SampleBehavior.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Font.h"
#include "engine/models/Group.h"
#include "engine/models/Scene.h"
#include "engine/models/Sound.h"

namespace scripts {

Design_1_1_Sample::Design_1_1_Sample(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Actor", "actor");
    nameMap->set("Lives", "_Lives");
    _Lives = 3;
    nameMap->set("Speed", "_Speed");
    _Speed = 1.5;
    nameMap->set("Armed?", "_Armed");
    _Armed = false;
    nameMap->set("Tint", "_Tint");
    _Tint = int32_t(0xFF000000u);
    nameMap->set("Jump Key", "_JumpKey");
    _JumpKey = "up";
    nameMap->set("Title", "_Title");
    nameMap->set("Hit Sound", "_HitSound");
    nameMap->set("Spawn", "_Spawn");
    nameMap->set("Font", "_Font");
    nameMap->set("Next Scene", "_NextScene");
    nameMap->set("Target", "_Target");
    nameMap->set("Enemies", "_Enemies");
    nameMap->set("Zone", "_Zone");
    nameMap->set("Hinge", "_Hinge");
    nameMap->set("Path", "_Path");
    _Path = fw::newArray();
    nameMap->set("Options", "_Options");
    _Options = fw::newStringMap();
}

void Design_1_1_Sample::init()
{
    addWhenUpdatedListener(nullptr, guard([this](double elapsed, fw::ArrayPtr) {
        ++updates;
        _Speed += elapsed;
    }));
    addPropertyChangeListener("_Armed", nullptr, guard([this](bool armed, fw::ArrayPtr) {
        if (armed) ++hits;
    }));
}

void Design_1_1_Sample::set_Armed(bool value)
{
    _Armed = value;
    propertyChanged("_Armed", value);
}

void Design_1_1_Sample::_customEvent_Hit()
{
    ++hits;
    --_Lives;
}

double Design_1_1_Sample::_customBlock_Twice(double x) { return 2 * x; }

const fw::ClassInfo& Design_1_1_Sample::staticClassInfo()
{
    using C = Design_1_1_Sample;
    static const fw::ClassInfo info = declare<C>("scripts.Design_1_1_Sample")
                                          .field("_Lives", &C::_Lives)
                                          .field("_Speed", &C::_Speed)
                                          .field("_Armed", &C::_Armed) // by name: no setter runs
                                          .field("_Tint", &C::_Tint)
                                          .field("_JumpKey", &C::_JumpKey)
                                          .field("_Title", &C::_Title)
                                          .field("_HitSound", &C::_HitSound)
                                          .field("_Spawn", &C::_Spawn)
                                          .field("_Font", &C::_Font)
                                          .field("_NextScene", &C::_NextScene)
                                          .field("_Target", &C::_Target)
                                          .field("_Enemies", &C::_Enemies)
                                          .field("_Zone", &C::_Zone)
                                          .field("_Hinge", &C::_Hinge)
                                          .field("_Path", &C::_Path)
                                          .field("_Options", &C::_Options)
                                          .field("updates", &C::updates)
                                          .field("hits", &C::hits)
                                          .method("set_Armed", &C::set_Armed)
                                          .method("_customEvent_Hit", &C::_customEvent_Hit)
                                          .method("_customBlock_Twice", &C::_customBlock_Twice)
                                          .build();
    return info;
}

SceneEvents_1::SceneEvents_1()
{
    nameMap->set("Score", "_Score");
    _Score = 10;
}

void SceneEvents_1::init()
{
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { ++_Score; }));
}

const fw::ClassInfo& SceneEvents_1::staticClassInfo()
{
    using C = SceneEvents_1;
    static const fw::ClassInfo info = declare<C>("scripts.SceneEvents_1")
                                          .field("_Score", &C::_Score)
                                          .method("_customBlock_Score", &C::_customBlock_Score)
                                          .build();
    return info;
}

} // namespace scripts
