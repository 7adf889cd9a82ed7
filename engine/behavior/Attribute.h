#pragma once
// One attribute of a behaviour: its raw value as the data gives it (mostly
// text) and its conversion, by the attribute's type name, to the value a
// script uses.

#include <string>

#include "framework/rt/Dynamic.h"

namespace brisane {

class Attribute : public fw::Object {
    FW_CLASS_INFO
public:
    int ID = 0;
    std::string fieldName; // the script field's name as the data gives it
    std::string fullName;  // the display name
    std::string type;
    std::string defaultValue; // not set by the constructor
    fw::Dynamic value;        // raw value
    fw::Dynamic realValue;    // converted value, null until getRealValue
    fw::Object* parent = nullptr; // owner (an actor), not owned
    bool hidden = false;          // never copied into the script

    Attribute(int ID, std::string fieldName, std::string fullName, fw::Dynamic value, std::string type,
              fw::Object* parent, bool hidden)
        : ID(ID), fieldName(std::move(fieldName)), fullName(std::move(fullName)), type(std::move(type)),
          value(std::move(value)), parent(parent), hidden(hidden)
    {
    }

    // The value converted by `type`; kept once computed, except that a null
    // result is computed again on the next call.
    virtual fw::Dynamic getRealValue();

    // The integer at the start of a value's text ("0x" selects hexadecimal),
    // or null when no digit can be read.
    static fw::Dynamic parseInteger(const fw::Dynamic& v);
};

} // namespace brisane
