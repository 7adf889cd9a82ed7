#pragma once
// A reader of one or more kinds of resource-list entries. Readers keep no
// state: one object of each is created and asked for every entry.

#include <memory>
#include <string>

#include "engine/io/XmlAccess.h"
#include "framework/rt/Object.h"

namespace brisane {

class Resource;

class AbstractReader : public fw::Object {
public:
    // Whether this reader builds resources from entries with this tag.
    virtual bool accepts(const std::string& type) const = 0;
    // Builds the resource of one entry.
    virtual std::shared_ptr<Resource> read(int ID, int atlasID, const std::string& type, const std::string& name,
                                           const XmlAccess& xml) = 0;
};

} // namespace brisane
