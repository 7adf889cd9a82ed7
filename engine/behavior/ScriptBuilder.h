#pragma once
// ScriptBuilder<C>: the declaration list of a game script class C. Per
// attribute one line, `.attribute(display name, BR_MEMBER(field))`, which
// declares the field by name (as `.field` does) and enters display name and
// field name into every new script's name map, in declaration order, after
// the "Actor" entry that every actor script has (SCRIPT_CLASS's constructor
// does the entering, so a script made in any way has them). Plain fields,
// methods and statics are declared as with fw::ClassBuilder. The attribute
// defaults are the members' own initialisers.

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/rt/Reflect.h"

// The name and member pointer of a member of the class being declared, for
// .attribute, .field and .method: BR_MEMBER(_MaxJumpTime) is
// "_MaxJumpTime", &Self::_MaxJumpTime, so the two cannot differ.
#define BR_MEMBER(member) #member, &Self::member

// Opens a game script class: the class info, `Self`, and constructors that
// pass their arguments to the base (an actor script is made with its actor,
// a scene script with nothing) and then enter the declared attributes' names
// into the name map, however the script is made.
#define SCRIPT_CLASS(Name, Base)                                                                         \
    FW_CLASS_INFO                                                                                        \
    using Self = Name;                                                                                   \
    template <class... ScriptArgs>                                                                       \
    explicit Name(ScriptArgs&&... scriptArgs) : Base(std::forward<ScriptArgs>(scriptArgs)...)            \
    {                                                                                                    \
        ::brisane::enterAttributeNames<Name>(*nameMap);                                                  \
    }

namespace brisane {

using AttributeNames = std::vector<std::pair<std::string, std::string>>;

// The display-name and field-name pairs of C, in declaration order.
template <class C> AttributeNames& attributeNamesOf()
{
    static AttributeNames names;
    return names;
}

// Enters C's attribute names into a script's name map.
template <class C> void enterAttributeNames(fw::StringMap& nameMap)
{
    C::staticClassInfo(); // declares them on first use
    for (const auto& [display, field] : attributeNamesOf<C>()) nameMap.set(display, field);
}

template <class C> class ScriptBuilder {
public:
    using Make = std::shared_ptr<C> (*)(std::span<const fw::Dynamic>);

    // `names`: the pairs every script of the class starts with.
    ScriptBuilder(std::string dottedName, const fw::ClassInfo* base, Make make, AttributeNames names)
        : b_(std::move(dottedName), base), names_(attributeNamesOf<C>())
    {
        names_ = std::move(names);
        b_.factory([make](std::span<const fw::Dynamic> args) -> fw::ObjectPtr { return make(args); });
    }

    // An attribute: its display name (the data's name for it) and its field.
    template <class T> ScriptBuilder& attribute(std::string displayName, std::string fieldName, T C::*member)
    {
        b_.field(fieldName, member);
        names_.emplace_back(std::move(displayName), std::move(fieldName));
        return *this;
    }

    template <class T> ScriptBuilder& field(std::string n, T C::*m)
    {
        b_.field(std::move(n), m);
        return *this;
    }
    template <class G, class S = std::nullptr_t> ScriptBuilder& property(std::string n, G getter, S setter = nullptr)
    {
        b_.property(std::move(n), getter, setter);
        return *this;
    }
    template <class M> ScriptBuilder& method(std::string n, M m)
    {
        b_.method(std::move(n), m);
        return *this;
    }
    template <class F> ScriptBuilder& rawMethod(std::string n, F f, int arity = -1)
    {
        b_.rawMethod(std::move(n), std::move(f), arity);
        return *this;
    }
    template <class T> ScriptBuilder& staticField(std::string n, T* p)
    {
        b_.staticField(std::move(n), p);
        return *this;
    }
    template <class T> ScriptBuilder& staticConst(std::string n, T value)
    {
        b_.staticConst(std::move(n), std::move(value));
        return *this;
    }
    template <class F> ScriptBuilder& staticMethod(std::string n, F f)
    {
        b_.staticMethod(std::move(n), f);
        return *this;
    }

    fw::ClassInfo build() { return b_.build(); }

private:
    fw::ClassBuilder<C> b_;
    AttributeNames& names_;
};

} // namespace brisane
