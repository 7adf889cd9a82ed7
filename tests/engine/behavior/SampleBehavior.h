#pragma once
// A game behaviour and a scene script written the way every game class is
// (the guide at the head of engine/behavior/Script.h), with one attribute of
// every attribute type and the field type each takes.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/SceneScript.h"

namespace brisane {
class ActorType;
class Font;
class Group;
class Scene;
class Sound;
} // namespace brisane

namespace scripts {

class Design_1_1_Sample : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1_1_Sample, brisane::ActorScript)
public:
    // Attribute type        C++ field type
    int _Lives = 3;                              // int
    double _Speed = 1.5;                         // float, number
    bool _Armed = false;                         // bool, boolean (watched: set_Armed)
    int _Tint = int32_t(0xFF000000u);            // color, 0xAARRGGBB
    std::string _JumpKey = "up";                 // control
    std::string _Title;                          // text (also effect, animation, game-attribute)
    std::shared_ptr<brisane::Sound> _HitSound;   // sound
    std::shared_ptr<brisane::ActorType> _Spawn;  // actortype
    std::shared_ptr<brisane::Font> _Font;        // font
    std::shared_ptr<brisane::Scene> _NextScene;  // scene
    std::shared_ptr<brisane::Actor> _Target;     // actor
    std::shared_ptr<brisane::Group> _Enemies;    // actorgroup
    fw::Dynamic _Zone;                           // region
    fw::Dynamic _Hinge;                          // joint (never set from the data)
    fw::ArrayPtr _Path = fw::newArray();         // list (each script gets its own copy)
    fw::StringMapPtr _Options = fw::newStringMap(); // map (likewise)

    // Not attributes: what the tests look at.
    int updates = 0;
    int hits = 0;

    void init() override;
    void set_Armed(bool value);
    void _customEvent_Hit();
    double _customBlock_Twice(double x);
};

class SceneEvents_4201 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_4201, brisane::SceneScript)
public:
    int _Score = 10; // int

    void init() override;
    int _customBlock_Score() { return _Score; }
};

} // namespace scripts
