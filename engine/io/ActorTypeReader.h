#pragma once
// Reads "actor" entries of the resource list into actor types, and the
// behaviour values (behaviours attached with their attribute values) that
// actor types, scenes and placed actors carry.
//
// An attribute value is the text of "val", or, when its element has child
// elements and "list" is 1 or 2, a list or map built from them. List and map
// items are tagged with their type: number, text, bool, boolean, list, map.

#include "engine/io/AbstractReader.h"
#include "framework/rt/Dynamic.h"

namespace brisane {

class BehaviorInstance;

class ActorTypeReader : public AbstractReader {
    FW_CLASS_INFO
public:
    bool accepts(const std::string& type) const override { return type == "actor"; }
    std::shared_ptr<Resource> read(int ID, int atlasID, const std::string& type, const std::string& name,
                                   const XmlAccess& xml) override;

    // Behaviour ID text to BehaviorInstance, for the enabled children.
    static fw::StringMapPtr readBehaviors(const XmlAccess& xml);
    static std::shared_ptr<BehaviorInstance> readBehavior(const XmlAccess& xml);
    static fw::ArrayPtr readList(const XmlAccess& xml);
    static fw::StringMapPtr readMap(const XmlAccess& xml);
    // The value of a typed item (number, text, bool, boolean, list, map),
    // compared exactly; false, and no value, for any other type.
    static bool readValue(const XmlAccess& item, const std::string& type, fw::Dynamic& out);
};

} // namespace brisane
