#pragma once
// Reads "font" entries of the resource list into bitmap font resources.

#include "engine/io/AbstractReader.h"

namespace brisane {

class FontReader : public AbstractReader {
    FW_CLASS_INFO
public:
    bool accepts(const std::string& type) const override { return type == "font"; }
    std::shared_ptr<Resource> read(int ID, int atlasID, const std::string& type, const std::string& name,
                                   const XmlAccess& xml) override;
};

} // namespace brisane
