#pragma once
// A named collision group of actors. The engine keeps one per group of the
// game model; actors join when they are created and leave when they are
// removed for good (a recycled actor stays in its group).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Dynamic.h"

namespace brisane {

class Actor;

class Group : public fw::Object {
    FW_CLASS_INFO
public:
    std::vector<std::shared_ptr<Actor>> list; // the members, in the order they joined
    std::string name;
    int32_t ID = 0;
    std::string sID; // "[Group <ID>,<name>]"

    Group(int32_t ID, std::string name);

    // Appends the actor (again, when it is a member already).
    virtual void addChild(const std::shared_ptr<Actor>& actor);
    // Forgets the actor: every entry of it leaves the list, so a removed
    // actor is never found or hit through the group again.
    virtual void removeChild(const Actor* actor);
    virtual std::string toString() const { return sID; }

    // The members as a script array (a copy), for access by name.
    fw::ArrayPtr listAsArray() const;
};

} // namespace brisane
