/*
 * Reads a behaviour list, finds each entry's class in the registry, creates a script of it and
 * looks for a declared field behind each attribute that is not hidden. A mismatch adds a line and
 * the walk goes on, so one call can report several. An exception ends the walk at that entry but
 * keeps the lines gathered before it. The classes must be in the registry before the call.
 */
#include "BehaviorListCheck.h"

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/io/BehaviorReader.h"
#include "engine/io/XmlAccess.h"
#include "framework/system/Files.h"

namespace brisane::test {

std::vector<std::string> checkBehaviorList(const std::string& path)
{
    std::vector<std::string> faults;
    const auto text = fw::Files::readText(path);
    if (!text) return {path + ": cannot be read"};
    try {
        const XmlAccess list = XmlAccess::parse(*text, path);
        for (const XmlAccess& e : list.elements()) {
            const auto definition = BehaviorReader::readBehavior(e);
            const std::string where = "behaviour \"" + definition->name + "\" (" + definition->classname + ")";
            const fw::ClassInfo* cls = fw::Registry::get().find(definition->classname);
            if (!cls) {
                faults.push_back(where + ": class not registered");
                continue;
            }
            // Created as the runtime creates it: (0, owner, engine slot) or (0, engine slot).
            const bool actorLevel = definition->type == "actor";
            // An actor script's constructor takes one argument more than a scene script's, so the
            // entry's type decides the argument count.
            const std::vector<fw::Dynamic> args = actorLevel ? std::vector<fw::Dynamic>{0, {}, {}}
                                                             : std::vector<fw::Dynamic>{0, {}};
            auto script = std::dynamic_pointer_cast<Script>(cls->create(args));
            if (!script) {
                faults.push_back(where + ": not creatable as a script");
                continue;
            }
            for (const auto& [key, value] : definition->attributes->entries()) {
                auto attribute = value.as<Attribute>();
                // A value that is no Attribute is passed over like a hidden one and adds no line.
                if (!attribute || attribute->hidden) continue;
                const std::string field = script->toInternalName(attribute->fieldName);
                if (!script->classInfo().findField(field))
                    faults.push_back(where + ": attribute \"" + attribute->fieldName + "\" has no field (looked for \"" +
                                     field + "\")");
            }
        }
    } catch (const std::exception& e) {
        faults.push_back(path + ": " + e.what());
    }
    return faults;
}

} // namespace brisane::test
