/*
 * Builds the behaviour record and describes it to the reflection system. Construction only
 * resolves the script class; `initScript` later creates the script from `cls` and fills it from
 * `attributes`.
 */
#include "engine/behavior/Behavior.h"

#include "engine/behavior/Script.h"

#include "framework/rt/Reflect.h"

namespace brisane {

Behavior::Behavior(fw::Object* parent, Engine* engine, int ID, std::string name, std::string classname, bool enabled,
                   bool drawable, fw::StringMapPtr attributes, std::string type, bool isEvent)
    : parent(parent), engine(engine), enabled(enabled), drawable(drawable), isEvent(isEvent), ID(ID),
      name(std::move(name)), type(std::move(type)), classname(std::move(classname)),
      attributes(attributes ? std::move(attributes) : fw::newStringMap())
{
    // Reads the member, because the parameter of the same name has already been moved from.
    // `initScript` falls back to an empty script when `cls` stays null.
    if (engine) cls = fw::Registry::get().find(this->classname);
}

const fw::ClassInfo& Behavior::staticClassInfo()
{
    // `engine` and `cls` are not registered, so reflection by field name does not reach them.
    static const fw::ClassInfo info =
        fw::ClassBuilder<Behavior>("com.brisane.behavior.Behavior", &fw::Object::staticClassInfo())
            .field("parent", &Behavior::parent)
            .field("enabled", &Behavior::enabled)
            .field("drawable", &Behavior::drawable)
            .field("isEvent", &Behavior::isEvent)
            .field("ID", &Behavior::ID)
            .field("name", &Behavior::name)
            .field("type", &Behavior::type)
            .field("classname", &Behavior::classname)
            .field("script", &Behavior::script)
            .field("attributes", &Behavior::attributes)
            .method("initScript", &Behavior::initScript)
            .method("initAttributes", &Behavior::initAttributes)
            .build();
    return info;
}

} // namespace brisane
