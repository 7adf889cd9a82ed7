#pragma once
// Reads "sound" and "music" entries of the resource list into sounds.

#include "engine/io/AbstractReader.h"

namespace brisane {

class SoundReader : public AbstractReader {
    FW_CLASS_INFO
public:
    bool accepts(const std::string& type) const override { return type == "sound" || type == "music"; }
    std::shared_ptr<Resource> read(int ID, int atlasID, const std::string& type, const std::string& name,
                                   const XmlAccess& xml) override;
};

} // namespace brisane
