// Behavior: creating its script by class name and copying the attribute
// values into the script's fields.

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/SceneScript.h"
#include "engine/io/DataFileError.h"
#include "engine/models/Actor.h"
#include "engine/models/Group.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

// The integer at the start of a value's text, 0 when there is none.
int32_t idOf(const fw::Dynamic& v)
{
    fw::Dynamic n = Attribute::parseInteger(v.toString());
    return n.isNull() ? 0 : n.asInt();
}

fw::Dynamic actorOf(Engine* engine, int32_t ID) { return engine ? fw::Dynamic(engine->getActor(ID)) : fw::Dynamic(); }

fw::Dynamic groupOf(Engine* engine, int32_t ID) { return engine ? fw::Dynamic(engine->getGroup(ID)) : fw::Dynamic(); }

// Regions are reached through the engine's by-name table, so this file does
// not depend on the region class.
fw::Dynamic regionOf(Engine* engine, int32_t ID)
{
    fw::Dynamic e = fw::Conv<Engine*>::to(engine);
    if (e.isNull()) return {};
    const fw::Dynamic args[] = {ID};
    return fw::callMethod(e.asObject(), "getRegion", args);
}

bool isText(const fw::Dynamic& v, const char* text) { return v.isString() && v.asString() == text; }

} // namespace

void Behavior::initScript(bool skipInit)
{
    std::shared_ptr<Script> created;
    if (cls) {
        // An actor script cannot be made for a scene, nor a scene script for
        // an actor: the behaviour list's entry is at fault.
        const bool forActor = type == "actor";
        const bool actorClass = cls->isA(ActorScript::staticClassInfo());
        if (actorClass != forActor && (actorClass || cls->isA(SceneScript::staticClassInfo())))
            throw DataFileError(Data::BEHAVIOR_FILE, "behaviour " + std::to_string(ID) + " (\"" + name + "\") is of type \"" +
                                                         type + "\", but its class " + classname + " is " +
                                                         (actorClass ? "an actor script" : "a scene script"));
        const fw::Dynamic args[] = {0, fw::Conv<fw::Object*>::to(parent), fw::Dynamic()};
        created = std::dynamic_pointer_cast<Script>(
            cls->create(std::span<const fw::Dynamic>(args, type == "actor" ? 3 : 2)));
    }
    if (!created) {
        // No such class (or one that makes no script): the behaviour keeps
        // working as a record with an empty script that is never started.
        fw::trace(fw::Pos{"Behavior", __LINE__}, "Could not init Behavior: " + name + " with " + classname);
        script = std::make_shared<SceneScript>();
        return;
    }
    script = created;
    script->wrapper = this;
    initAttributes();
    if (!skipInit) script->runInit(name);
}

void Behavior::initAttributes()
{
    if (!script || !attributes) return;
    const bool actorScript = dynamic_cast<ActorScript*>(script.get()) != nullptr;
    // A copy of the entries: a script's setter cannot change the walk.
    const auto entries = attributes->entries();
    for (const auto& [key, entry] : entries) {
        const auto attribute = entry.tryAs<Attribute>();
        if (!attribute || attribute->hidden) continue;
        const std::string& kind = attribute->type;
        if (kind == "joint") continue;
        try {
            const std::string field = script->toInternalName(attribute->fieldName);
            // An actor script's own actor is never replaced.
            if (kind == "actor" && actorScript && (attribute->fieldName == "actor" || field == "actor")) continue;
            fw::Dynamic value;
            if (kind == "actor") {
                // "thisactor" names the actor that owns the behaviour.
                if (isText(attribute->value, "thisactor"))
                    value = fw::Conv<fw::Object*>::to(parent);
                else
                    value = actorOf(engine, idOf(attribute->getRealValue()));
            } else if (kind == "region") {
                value = regionOf(engine, idOf(attribute->getRealValue()));
            } else if (kind == "actorgroup") {
                value = groupOf(engine, idOf(attribute->getRealValue()));
            } else if (kind == "list") {
                const fw::Dynamic real = attribute->getRealValue();
                value = real.isNull() ? fw::newArray() : std::make_shared<fw::Array>(*real.asArray());
            } else if (kind == "map") {
                const fw::Dynamic real = attribute->getRealValue();
                fw::StringMapPtr copy = fw::newStringMap();
                if (!real.isNull())
                    for (const auto& [k, v] : real.asStringMap()->entries()) copy->set(k, v);
                value = copy;
            } else {
                value = attribute->getRealValue();
            }
            fw::setField(script, field, value);
        } catch (const fw::ScriptError& e) {
            fw::trace(fw::Pos{"Behavior", __LINE__},
                      "Could not init attribute: " + attribute->fieldName + " - " + e.what());
        }
    }
}

} // namespace brisane
