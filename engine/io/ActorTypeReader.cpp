/*
 * Builds an actor type from its resource entry, with a physics body definition and a map of
 * behaviours keyed by ID text. Control runs from read to readBehaviors, then to readBehavior for
 * each enabled child, and on to readList or readMap where a value has child elements. Those two
 * share readValue, which turns one tagged item into a dynamic value. The helpers are static and
 * keep no state, so they can be called without a reader object.
 */
#include "engine/io/ActorTypeReader.h"

#include <algorithm>
#include <cctype>

#include "engine/behavior/BehaviorInstance.h"
#include "engine/models/ActorType.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {

std::string lowerTag(const XmlAccess& e)
{
    std::string t = e.name();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return t;
}

} // namespace

std::shared_ptr<Resource> ActorTypeReader::read(int ID, int atlasID, const std::string& /*type*/, const std::string& name,
                                                const XmlAccess& xml)
{
    B2BodyDef bodyDef;
    bodyDef.fixedRotation = xml.attBool("fixedrot");
    const std::string bodyType = xml.att("bodytype");
    // Text other than "0" and "1" makes a dynamic body.
    bodyDef.type = bodyType == "0" ? b2_staticBody : bodyType == "1" ? b2_kinematicBody : b2_dynamicBody;
    bodyDef.linearDamping = float(xml.attPhysicsFloat("ldamp", 0));
    bodyDef.angularDamping = float(xml.attPhysicsFloat("adamp", 0));
    bodyDef.friction = xml.attPhysicsFloat("fric", 0);
    bodyDef.bounciness = xml.attPhysicsFloat("rest", 0);
    bodyDef.mass = xml.attPhysicsFloat("mass", 0);
    bodyDef.aMass = xml.attPhysicsFloat("inertia", 0);
    bodyDef.allowSleep = false;
    bodyDef.awake = true;
    bodyDef.enabled = true;
    bodyDef.ignoreGravity = xml.attBool("ignoreg");
    bodyDef.bullet = xml.attBool("continuous");
    int spriteID = xml.attInt("sprite");
    int groupID = xml.attInt("gid");
    int physicsMode = xml.attInt("physicsMode");
    bool autoScale = xml.attBool("ascale");
    bool pausable = xml.attBool("pausable");
    // Static and kinematic bodies count as ignoring gravity here, while bodyDef.ignoreGravity
    // keeps the value from the file. The two can therefore differ.
    bool ignoreGravity = bodyDef.ignoreGravity || bodyDef.type == b2_staticBody || bodyDef.type == b2_kinematicBody;
    fw::StringMapPtr behaviorValues = readBehaviors(xml.node("snippets"));
    const std::string eventText = xml.att("eventsnippetid");
    if (!eventText.empty()) {
        int eventID = XmlAccess::toInt(eventText);
        // A negative ID attaches no event. The key is the attribute's own text, as with the
        // entries from readBehaviors, and the event starts with an empty value map.
        if (eventID >= 0) behaviorValues->set(eventText, std::make_shared<BehaviorInstance>(eventID, fw::newStringMap()));
    }
    return std::make_shared<ActorType>(ID, atlasID, name, groupID, spriteID, behaviorValues, bodyDef, physicsMode,
                                       autoScale, pausable, ignoreGravity);
}

// Types are compared in lower case, so readList and readMap pass the tag through lowerTag first.
// On false, `out` is left untouched.
bool ActorTypeReader::readValue(const XmlAccess& item, const std::string& type, fw::Dynamic& out)
{
    if (type == "number") {
        out = item.attFloat("value");
    } else if (type == "text") {
        out = item.att("value");
    } else if (type == "bool" || type == "boolean") {
        out = item.attBool("value");
    } else if (type == "list") {
        fw::ArrayPtr list = fw::newArray();
        // Elements inside a nested list or map are taken by their "value" text and their tags are
        // not looked at, so typed nesting ends at this level.
        for (const XmlAccess& n : item.elements()) XmlAccess::setListEntry(*list, n.attInt("order"), n.att("value"), n);
        out = list;
    } else if (type == "map") {
        fw::StringMapPtr map = fw::newStringMap();
        for (const XmlAccess& n : item.elements()) map->set(n.att("key"), n.att("value"));
        out = map;
    } else {
        return false;
    }
    return true;
}

fw::StringMapPtr ActorTypeReader::readBehaviors(const XmlAccess& xml)
{
    fw::StringMapPtr out = fw::newStringMap();
    out->reserve(xml.elementCount());
    for (const XmlAccess& e : xml.children()) {
        static constexpr const char* names[] = {"enabled", "id"};
        // Each slot of `at` belongs to the name at the same index, so both arrays must keep the
        // same order and length.
        const char* at[2];
        e.values(names, at);
        // The enabled flag is checked first, so a disabled child is skipped before its ID is asked
        // for.
        if (XmlAccess::toBool(e.required(at[0], names[0])))
            out->set(std::string(e.required(at[1], names[1])), readBehavior(e));
    }
    return out;
}

std::shared_ptr<BehaviorInstance> ActorTypeReader::readBehavior(const XmlAccess& xml)
{
    int ID = xml.attInt("id");
    fw::StringMapPtr values = fw::newStringMap();
    values->reserve(xml.elementCount());
    for (const XmlAccess& v : xml.children()) {
        static constexpr const char* names[] = {"id", "val", "list"};
        const char* at[3];
        v.values(names, at);
        const std::string key(v.required(at[0], names[0]));
        // "val" is required even when a list or map takes its place.
        const std::string_view text = v.required(at[1], names[1]);
        // A list or a map replaces the text, in the text's place.
        const int kind = v.hasElements() ? XmlAccess::toInt(v.required(at[2], names[2])) : 0;
        // "list" is required just for values with child elements; a kind other than 1 or 2 keeps
        // the text.
        if (kind == 1)
            values->set(key, readList(v));
        else if (kind == 2)
            values->set(key, readMap(v));
        else
            values->set(key, text);
    }
    return std::make_shared<BehaviorInstance>(ID, values);
}

fw::ArrayPtr ActorTypeReader::readList(const XmlAccess& xml)
{
    fw::ArrayPtr out = fw::newArray();
    for (const XmlAccess& item : xml.elements()) {
        int order = item.attInt("order");
        fw::Dynamic value;
        // An item with an unknown tag is skipped and takes up no position.
        if (!readValue(item, lowerTag(item), value)) continue;
        // Inserted at `order`: past the end appends, a negative position
        // counts back from the end and stops at the front.
        int64_t size = int64_t(out->size());
        // With three items so far, order 7 gives 3 and appends, -1 gives 2 and lands before the
        // last item, and -5 gives 0. Positions refer to the list built so far, so the sequence of
        // elements in the file matters too. The 64-bit sum cannot overflow.
        int64_t at = order < 0 ? std::max<int64_t>(0, size + order) : std::min<int64_t>(order, size);
        out->insert(out->begin() + at, std::move(value));
    }
    return out;
}

fw::StringMapPtr ActorTypeReader::readMap(const XmlAccess& xml)
{
    fw::StringMapPtr out = fw::newStringMap();
    for (const XmlAccess& item : xml.elements()) {
        std::string key = item.att("key");
        fw::Dynamic value;
        // The key is stored after the value has been read, so an item of unknown type leaves no
        // entry behind.
        if (readValue(item, lowerTag(item), value)) out->set(key, std::move(value));
    }
    return out;
}

const fw::ClassInfo& ActorTypeReader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ActorTypeReader>("com.brisane.io.ActorTypeReader", &fw::Object::staticClassInfo())
            .ctor()
            .method("accepts", &ActorTypeReader::accepts)
            .build();
    return info;
}

} // namespace brisane
