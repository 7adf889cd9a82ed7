#pragma once
// A behaviour: a script class with the attributes the data may set on it.
// The same record serves as the definition read from the behaviour list
// (no owner, no engine) and as the live behaviour of an actor or scene.

#include <memory>
#include <string>

#include "framework/rt/Dynamic.h"

namespace brisane {

class Engine;
class Script;

class Behavior : public fw::Object {
    FW_CLASS_INFO
public:
    fw::Object* parent = nullptr; // the owning actor, or null; not owned
    Engine* engine = nullptr;     // null for definitions
    bool enabled = true;
    bool drawable = true;
    bool isEvent = false; // an event script attached to one actor type or scene
    int ID = 0;
    std::string name;
    std::string type; // "actor", or a scene-level behaviour
    std::string classname;
    const fw::ClassInfo* cls = nullptr; // resolved from classname when there is an engine
    std::shared_ptr<Script> script;
    fw::StringMapPtr attributes; // attribute ID text to Attribute

    // With an engine, the script class is looked up by `classname` (null
    // when no class of that name is registered).
    Behavior(fw::Object* parent, Engine* engine, int ID, std::string name, std::string classname, bool enabled,
             bool drawable, fw::StringMapPtr attributes, std::string type, bool isEvent);

    // Creates the script (an instance of `cls`; a plain scene script when
    // there is none), fills its attributes and, unless `skipInit`, runs its
    // init (BehaviorInit.cpp).
    virtual void initScript(bool skipInit = false);
    // Copies the attributes' values into the script's fields by name.
    virtual void initAttributes();
};

} // namespace brisane
