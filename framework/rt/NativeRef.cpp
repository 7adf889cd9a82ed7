/*
 * Hands out one shared handle per pointer and type, and checks the type when a handle comes back.
 * The table holds weak pointers, so it keeps no handle alive. A dying handle drops its expired
 * entry.
 */
#include "framework/rt/NativeRef.h"

#include <functional>
#include <unordered_map>

namespace fw {

namespace {

struct Key {
    const void* p;
    std::type_index type;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<const void*>()(k.p) ^ k.type.hash_code(); }
};

// The live handle of each pointer. Never destroyed, so that handles held by
// statics may still go at process exit.
std::unordered_map<Key, std::weak_ptr<NativeRef>, KeyHash>& live()
{
    static auto* m = new std::unordered_map<Key, std::weak_ptr<NativeRef>, KeyHash>();
    return *m;
}

} // namespace

NativeRef::~NativeRef()
{
    auto& m = live();
    auto it = m.find(Key{ptr_, type_});
    // The entry stays if `make` has already put a newer live handle in it.
    if (it != m.end() && it->second.expired()) m.erase(it);
}

Dynamic NativeRef::make(void* p, std::type_index type, std::shared_ptr<void> keep)
{
    std::weak_ptr<NativeRef>& slot = live()[Key{p, type}];
    if (auto r = slot.lock()) {
        // A handle first made from a raw pointer takes an owner given later, so `share` can then
        // succeed.
        if (!r->keep_) r->keep_ = std::move(keep);
        return Dynamic(r);
    }
    auto r = std::make_shared<NativeRef>(p, type, std::move(keep));
    slot = r;
    return Dynamic(r);
}

const NativeRef& NativeRef::check(const Dynamic& d, std::type_index type)
{
    static const NativeRef none(nullptr, typeid(void), nullptr);
    if (d.isNull()) return none;
    auto r = d.tryAs<NativeRef>();
    // The type must match exactly, base classes included, because `ptr_` is cast straight back
    // from `void*`.
    if (!r || r->type_ != type) throw ScriptError("Invalid Cast");
    return *r;
}

const ClassInfo& NativeRef::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<NativeRef>("fw.NativeRef", &Object::staticClassInfo()).build();
    return info;
}

} // namespace fw
