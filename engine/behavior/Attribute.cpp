/*
 * Turns an attribute's raw value into the value a script field takes, choosing the conversion by
 * the text in `type`. Numbers are read from the start of the text, resource types are looked up by
 * ID through `Data`, and scenes come from `GameModel`. Some types stop at an ID, which
 * `Behavior::initAttributes` then resolves through the engine. A type name that matches no branch
 * gives null.
 */
#include "engine/behavior/Attribute.h"

#include "engine/Data.h"
#include "engine/io/XmlAccess.h"
#include "engine/models/ActorType.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/Sound.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {

bool isText(const fw::Dynamic& v, const char* text) { return v.isString() && v.asString() == text; }

bool nullOrEmpty(const fw::Dynamic& v) { return v.isNull() || isText(v, ""); }

// The cast checks the kind of resource: an ID that belongs to something other than a `T` gives
// null, as an empty or "null" text does.
template <class T> fw::Dynamic resourceOf(const fw::Dynamic& v)
{
    if (v.isNull() || isText(v, "null") || isText(v, "")) return {};
    auto r = std::dynamic_pointer_cast<T>(Data::get()->getResource(v.toInt()));
    return r ? fw::Dynamic(r) : fw::Dynamic();
}

} // namespace

fw::Dynamic Attribute::parseInteger(const fw::Dynamic& v)
{
    const std::string s = v.toString();
    // Hexadecimal is recognised only at the very start of the text: "0x1F" gives 31, but "-0x10"
    // goes on to the decimal reading below, which stops at the x and gives 0.
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        bool ok = false;
        int32_t n = fw::parseInt(s, &ok);
        return ok ? fw::Dynamic(n) : fw::Dynamic();
    }
    size_t i = s.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return {};
    size_t digits = i + ((s[i] == '-' || s[i] == '+') ? 1 : 0);
    if (digits >= s.size() || s[digits] < '0' || s[digits] > '9') return {};
    // Only the decimal reading is wanted here, so no hexadecimal after a sign.
    size_t end = digits;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
    // Starts at `i` to keep the sign and stops at the first non-digit, so " -12px" passes on
    // "-12".
    return fw::Dynamic(fw::parseInt(std::string_view(s).substr(i, end - i)));
}

fw::Dynamic Attribute::getRealValue()
{
    // Once a non-null result is kept, later changes to `value` or `type` have no effect unless
    // `realValue` is set back to null.
    if (!realValue.isNull()) return realValue;
    fw::Dynamic r;
    if (type == "int" || type == "actorgroup") {
        r = parseInteger(value);
    } else if (type == "float" || type == "number") {
        r = XmlAccess::toFloat(value.toString());
    } else if (type == "bool" || type == "boolean") {
        // Only the exact text "true" counts; "True" or a value that is not text gives false.
        r = isText(value, "true");
    } else if (type == "color") {
        if (nullOrEmpty(value)) {
            r = int32_t(0xFF000000u);
        } else {
            std::vector<std::string> parts = XmlAccess::split(value.toString(), ',');
            auto part = [&](size_t i) {
                fw::Dynamic n = i < parts.size() ? parseInteger(parts[i]) : fw::Dynamic();
                return uint32_t(n.isNull() ? 0 : n.asInt());
            };
            // The fourth part goes into the top byte: "255,128,0,255" becomes 0xFFFF8000. Missing
            // or unreadable parts count as 0, so "255,128,0" gives 0x00FF8000. Parts are not
            // masked, so each must lie in 0 to 255 to stay within its byte.
            r = int32_t((part(3) << 24) | (part(0) << 16) | (part(1) << 8) | part(2));
        }
    } else if (type == "sound") {
        r = resourceOf<Sound>(value);
    } else if (type == "actortype") {
        r = resourceOf<ActorType>(value);
    } else if (type == "font") {
        r = resourceOf<Font>(value);
    } else if (type == "control" || type == "effect" || type == "animation" || type == "game-attribute" ||
               type == "text") {
        r = value;
    } else if (type == "scene") {
        const auto& scenes = GameModel::get()->scenes;
        auto it = scenes.find(value.toInt());
        if (it != scenes.end()) r = it->second;
    } else if (type == "list") {
        // The new array is kept in `realValue`, so later calls return the same one;
        // `initAttributes` copies it for that reason, to give each script its own.
        r = nullOrEmpty(value) ? fw::Dynamic(fw::newArray()) : value;
    } else if (type == "map") {
        r = nullOrEmpty(value) ? fw::Dynamic(fw::newStringMap()) : value;
    } else if (type == "actor") {
        if (isText(value, "thisactor"))
            r = fw::Conv<fw::Object*>::to(parent);
        else if (!value.isNull())
            r = parseInteger(value);
    } else if (type == "joint" || type == "region") {
        if (!value.isNull()) r = parseInteger(value);
    }
    realValue = r;
    return r;
}

const fw::ClassInfo& Attribute::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Attribute>("com.brisane.behavior.Attribute", &fw::Object::staticClassInfo())
            .field("ID", &Attribute::ID)
            .field("fieldName", &Attribute::fieldName)
            .field("fullName", &Attribute::fullName)
            .field("type", &Attribute::type)
            .field("defaultValue", &Attribute::defaultValue)
            .field("value", &Attribute::value)
            .field("realValue", &Attribute::realValue)
            .field("parent", &Attribute::parent)
            .field("hidden", &Attribute::hidden)
            .method("getRealValue", &Attribute::getRealValue)
            .build();
    return info;
}

} // namespace brisane
