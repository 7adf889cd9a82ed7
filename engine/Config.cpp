/*
 * Passes reads and writes of named configuration values on to the static fields registered for
 * CLASS_NAME, looked up anew on each call.
 */
#include "engine/Config.h"

#include "framework/rt/Object.h"

namespace brisane {

fw::Dynamic Config::get(const std::string& name) { return fw::Registry::get().getStatic(CLASS_NAME, name); }

void Config::set(const std::string& name, const fw::Dynamic& v)
{
    const fw::ClassInfo* c = fw::Registry::get().find(CLASS_NAME);
    const fw::StaticInfo* s = c ? c->findStatic(name) : nullptr;
    // An unregistered class, an unknown name and a field without a setter all end in this error.
    if (!s || !s->set) throw fw::ScriptError("Invalid field:" + name);
    s->set(v);
}

std::string Config::getString(const std::string& name)
{
    fw::Dynamic d = get(name);
    return d.isNull() ? std::string() : d.toString();
}

} // namespace brisane
