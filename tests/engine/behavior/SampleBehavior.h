#pragma once
// A game behaviour written the way every game class is: copy its form.
//
// - derive from ActorScript (actor behaviours, actor-type scripts) or
//   SceneScript (scene behaviours, scene scripts);
// - one field per attribute, named as the data names it, of the type its
//   attribute type converts to (see the table below);
// - the constructor takes the actor (scene classes take nothing), enters each
//   attribute's display name and field name into nameMap and sets the
//   attribute's default;
// - init() registers the listeners, each wrapped in guard() so it does
//   nothing while the behaviour is disabled;
// - a watched attribute gets a setter that stores the value and then calls
//   propertyChanged with the field name;
// - custom events (_customEvent_<Name>) and custom blocks
//   (_customBlock_<Name>) are plain methods;
// - the by-name table lists every field and method, one line each, and the
//   class is registered once (app/registerAll.cpp for game classes).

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
    FW_CLASS_INFO
public:
    // Attribute type        C++ field type
    int _Lives = 0;                              // int
    double _Speed = 0;                           // float, number
    bool _Armed = false;                         // bool, boolean (watched: set_Armed)
    int _Tint = 0;                               // color, 0xAARRGGBB
    std::string _JumpKey;                        // control
    std::string _Title;                          // text (also effect, animation, game-attribute)
    std::shared_ptr<brisane::Sound> _HitSound;   // sound
    std::shared_ptr<brisane::ActorType> _Spawn;  // actortype
    std::shared_ptr<brisane::Font> _Font;        // font
    std::shared_ptr<brisane::Scene> _NextScene;  // scene
    std::shared_ptr<brisane::Actor> _Target;     // actor
    std::shared_ptr<brisane::Group> _Enemies;    // actorgroup
    fw::Dynamic _Zone;                           // region
    fw::Dynamic _Hinge;                          // joint (never set from the data)
    fw::ArrayPtr _Path;                          // list (each script gets its own copy)
    fw::StringMapPtr _Options;                   // map (likewise)

    // Not attributes: what the tests look at.
    int updates = 0;
    int hits = 0;

    explicit Design_1_1_Sample(brisane::Actor* actor);

    void init() override;
    void set_Armed(bool value);
    void _customEvent_Hit();
    double _customBlock_Twice(double x);
};

class SceneEvents_1 : public brisane::SceneScript {
    FW_CLASS_INFO
public:
    int _Score = 0; // int

    SceneEvents_1();

    void init() override;
    int _customBlock_Score() { return _Score; }
};

} // namespace scripts
