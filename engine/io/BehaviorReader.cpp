/*
 * Turns one behaviour entry into a definition with a map of its attributes. readBehavior works out
 * whether the entry is an attached event and passes that to readAttribute for each child it keeps.
 */
#include "engine/io/BehaviorReader.h"

#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"

namespace brisane {

std::shared_ptr<Behavior> BehaviorReader::readBehavior(const XmlAccess& xml)
{
    int ID = xml.attInt("id");
    std::string name = xml.att("name");
    // "class" and "attachedevent" are optional: without them the class name is empty and the
    // behaviour is no event.
    std::string classname = xml.has("class") ? xml.att("class") : std::string();
    bool isEvent = xml.has("attachedevent") && xml.attBool("attachedevent");
    fw::StringMapPtr attributes = fw::newStringMap();
    std::string kind = xml.att("type");
    for (const XmlAccess& e : xml.elements()) {
        const std::string tag = e.name();
        if (tag == "snippets" || tag == "blocks" || tag == "events") continue;
        auto attribute = readAttribute(e, isEvent);
        // The map key is the ID as text, while the attribute itself holds it as a number.
        attributes->set(e.att("id"), attribute);
    }
    return std::make_shared<Behavior>(nullptr, nullptr, ID, name, classname, true, true, attributes, kind, isEvent);
}

std::shared_ptr<Attribute> BehaviorReader::readAttribute(const XmlAccess& xml, bool isEvent)
{
    int ID = xml.attInt("id");
    std::string fieldName = xml.att("name");
    std::string fullName = xml.att("fullname");
    // For an event the "hidden" attribute is not read at all.
    bool hidden = isEvent || xml.attBool("hidden");
    std::string value = xml.has("defaultValue") ? xml.att("defaultValue") : std::string();
    return std::make_shared<Attribute>(ID, fieldName, fullName, value, xml.name(), nullptr, hidden);
}

} // namespace brisane
