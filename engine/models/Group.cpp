/*
 * Keeps the actors of one group in joining order and exposes them for access by name. The list
 * shares ownership, so an actor lives at least as long as it is listed.
 */
#include "engine/models/Group.h"

#include <algorithm>

#include "engine/models/Actor.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// sID reads the member name, which is already set because members are initialised in the order the
// class declares them. Changing name later does not rebuild sID.
Group::Group(int32_t id, std::string groupName)
    : name(std::move(groupName)), ID(id), sID("[Group " + std::to_string(id) + "," + name + "]")
{
}

void Group::addChild(const std::shared_ptr<Actor>& actor) { list.push_back(actor); }

void Group::removeChild(const Actor* actor)
{
    // Members are matched by address, so another actor with equal data stays.
    std::erase_if(list, [actor](const std::shared_ptr<Actor>& a) { return a.get() == actor; });
}

fw::ArrayPtr Group::listAsArray() const
{
    auto a = fw::newArray();
    a->reserve(list.size());
    for (auto& m : list) a->push_back(fw::Dynamic(m));
    return a;
}

const fw::ClassInfo& Group::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Group>("com.brisane.models.actor.Group", &fw::Object::staticClassInfo())
            .ctor<int32_t, std::string>()
            .property("list", &Group::listAsArray)
            .field("name", &Group::name)
            .field("ID", &Group::ID)
            .field("sID", &Group::sID)
            .method("addChild", &Group::addChild)
            .rawMethod("removeChild",
                       [](Group& g, std::span<const fw::Dynamic> a) {
                           g.removeChild(fw::detail::argAt(a, 0).as<Actor>().get());
                           return fw::Dynamic();
                       },
                       1)
            .method("toString", &Group::toString)
            .build();
    return info;
}

} // namespace brisane
