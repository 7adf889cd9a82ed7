/*
 * Answers by-name creation, reads, writes and calls on script objects from per-class tables. Field
 * and method lookups climb from the object's class through its bases, while a static is sought
 * only in the class named. The registry leads from a name to its class, whose factory makes the
 * instance. Reading an unknown name gives null; writing or calling one throws ScriptError.
 */
#include "framework/rt/Object.h"
#include "framework/rt/Dynamic.h"

namespace fw {

const ClassInfo& Object::staticClassInfo()
{
    static const ClassInfo info("Object", nullptr);
    return info;
}

bool ClassInfo::isA(const ClassInfo& other) const
{
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

const FieldInfo* ClassInfo::findField(std::string_view n) const
{
    // The nearest class wins, so a field declared again in a derived class hides the one in its
    // base.
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->fields_.find(std::string(n));
        if (it != c->fields_.end()) return &it->second;
    }
    return nullptr;
}

const std::string* ClassInfo::fieldAt(const Object& o, const void* member) const
{
    // Addresses are compared in the order they were added, so the first match gives the name.
    for (const auto& [n, where] : fieldAddresses_)
        if (where(o) == member) return &n;
    return nullptr;
}

void ClassInfo::addFieldAddress(std::string n, std::function<const void*(const Object&)> where)
{
    fieldAddresses_.emplace_back(std::move(n), std::move(where));
}

const MethodInfo* ClassInfo::findMethod(std::string_view n) const
{
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->methods_.find(std::string(n));
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

const StaticInfo* ClassInfo::findStatic(std::string_view n) const
{
    auto it = statics_.find(std::string(n));
    return it == statics_.end() ? nullptr : &it->second;
}

std::shared_ptr<Object> ClassInfo::create(std::span<const Dynamic> args) const
{
    if (!factory_) return nullptr;
    std::shared_ptr<Object> made = factory_(args);
    // The observer hears only of instances really made: a factory that returns null is passed on
    // without a report.
    if (made) {
        const auto& observer = Registry::get().observer_;
        if (observer) observer(*this);
    }
    return made;
}

void ClassInfo::addField(std::string n, FieldInfo f)
{
    // Adding a name again replaces its entry but keeps its first place in the order, so the name
    // list has no duplicates.
    if (!fields_.count(n)) fieldOrder_.push_back(n);
    fields_[std::move(n)] = std::move(f);
}

void ClassInfo::addMethod(std::string n, MethodInfo m)
{
    if (!methods_.count(n)) methodOrder_.push_back(n);
    methods_[std::move(n)] = std::move(m);
}

void ClassInfo::addStatic(std::string n, StaticInfo s)
{
    if (!statics_.count(n)) staticOrder_.push_back(n);
    statics_[std::move(n)] = std::move(s);
}

Registry& Registry::get()
{
    static Registry r;
    return r;
}

// Only the address is kept, so `info` must outlive its use through the registry. A second class
// with the same name replaces the first.
void Registry::add(const ClassInfo& info) { classes_[info.name()] = &info; }

std::vector<std::string> Registry::names(std::string_view prefix) const
{
    std::vector<std::string> out;
    // Names are sorted, so those sharing a prefix lie together: with "a.B", "a.C" and "b.D", the
    // prefix "a." starts at "a.B" and stops at "b.D".
    for (auto it = classes_.lower_bound(prefix); it != classes_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

const ClassInfo* Registry::find(std::string_view name) const
{
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

std::shared_ptr<Object> Registry::create(std::string_view name, std::span<const Dynamic> args) const
{
    const ClassInfo* c = find(name);
    return c ? c->create(args) : nullptr;
}

Dynamic Registry::getStatic(std::string_view cls, std::string_view name) const
{
    const ClassInfo* c = find(cls);
    if (!c) return {};
    const StaticInfo* s = c->findStatic(name);
    if (!s) return {};
    // A getter takes precedence; without one, a static method is read as a function value.
    if (s->get) return s->get();
    if (s->call) {
        auto call = s->call;
        // The entry's address serves as the key, so two reads of the same static method compare
        // equal.
        return Dynamic(makeFunction([call](std::span<const Dynamic> a) { return call(a); }, s, nullptr));
    }
    return {};
}

Dynamic Registry::callStatic(std::string_view cls, std::string_view name, std::span<const Dynamic> args) const
{
    const ClassInfo* c = find(cls);
    const StaticInfo* s = c ? c->findStatic(name) : nullptr;
    if (!s || !s->call) throw ScriptError("Invalid field:" + std::string(name));
    return s->call(args);
}

Dynamic getField(const std::shared_ptr<Object>& o, std::string_view name)
{
    if (!o) throwNullObject();
    const ClassInfo& ci = o->classInfo();
    // A field hides a method of the same name here, whereas `callMethod` tries the method first.
    if (const FieldInfo* f = ci.findField(name)) return f->get(*o);
    if (const MethodInfo* m = ci.findMethod(name)) {
        std::weak_ptr<Object> weak = o;
        // The function value holds its own copy of the call and a shared pointer to the object, so
        // it keeps the object alive.
        auto call = m->call;
        // Bound method: equal to any other binding of the same method to the same object.
        return Dynamic(makeFunction(
            [o, call](std::span<const Dynamic> a) { return call(*o, a); }, m, o.get()));
    }
    return {};
}

void setField(const std::shared_ptr<Object>& o, std::string_view name, const Dynamic& v)
{
    if (!o) throwNullObject();
    const FieldInfo* f = o->classInfo().findField(name);
    if (!f || !f->set) throw ScriptError("Invalid field:" + std::string(name));
    f->set(*o, v);
}

bool hasField(const Object& o, std::string_view name)
{
    // Methods count too, matching the names `getField` can resolve.
    return o.classInfo().findField(name) || o.classInfo().findMethod(name);
}

const std::string* fieldNameAt(const Object& o, const void* member)
{
    for (const ClassInfo* c = &o.classInfo(); c; c = c->base())
        if (const std::string* n = c->fieldAt(o, member)) return n;
    return nullptr;
}

Dynamic callMethod(const std::shared_ptr<Object>& o, std::string_view name, std::span<const Dynamic> args)
{
    if (!o) throwNullObject();
    const MethodInfo* m = o->classInfo().findMethod(name);
    if (!m) {
        // With no such method, the field's value is called as a function and gets only `args`, not
        // the object.
        if (const FieldInfo* f = o->classInfo().findField(name)) return f->get(*o).call(args);
        throw ScriptError("Invalid field:" + std::string(name));
    }
    return m->call(*o, args);
}

} // namespace fw
