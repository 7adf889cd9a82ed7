// Behavior: creating its script by class name and copying the attribute
// values into the script's fields.

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/SceneScript.h"
#include "engine/io/DataFileError.h"
#include "engine/io/SceneReader.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Group.h"
#include "engine/models/Scene.h"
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

// Where a behaviour is given, as its errors name it: the running scene's
// description and the scene, then its actor or the scene itself.
struct Owner {
    std::string file, where;
};

Owner ownerOf(const Engine* engine, const fw::Object* parent)
{
    Owner o;
    const Scene* scene = engine ? engine->scene.get() : nullptr;
    if (scene) o.file = SceneReader::descriptionFile(scene->ID);
    const std::string sceneText = scene ? SceneReader::describe(*scene) : "the scene";
    if (const auto* actor = dynamic_cast<const Actor*>(parent)) {
        o.where = (scene ? sceneText + ", " : std::string()) + "actor " + std::to_string(actor->ID);
        if (actor->type) o.where += " (type " + std::to_string(actor->typeID) + " \"" + actor->type->name + "\")";
    } else {
        o.where = sceneText + " itself";
    }
    return o;
}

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
        // An actor behaviour given to the scene (or a script that cannot be
        // made for its owner) is an error of the scene's list, naming it.
        const auto behaviorText = [&] { return "behaviour " + std::to_string(ID) + " (\"" + name + "\")"; };
        if (forActor && parent && !dynamic_cast<Actor*>(parent)) {
            const Owner owner = ownerOf(engine, parent);
            throw DataFileError(owner.file, owner.where + " is given " + behaviorText() +
                                                ", an actor behaviour (its class " + classname +
                                                " is an actor script), which only an actor can have");
        }
        const fw::Dynamic args[] = {0, fw::Conv<fw::Object*>::to(parent), fw::Dynamic()};
        try {
            created = std::dynamic_pointer_cast<Script>(
                cls->create(std::span<const fw::Dynamic>(args, type == "actor" ? 3 : 2)));
        } catch (const fw::ScriptError& e) {
            const Owner owner = ownerOf(engine, parent);
            throw DataFileError(owner.file, owner.where + ": " + behaviorText() + " (class " + classname +
                                                ") cannot be made: " + e.what());
        }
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
