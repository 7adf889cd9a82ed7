#pragma once
// Reads "background" entries of the resource list into image and scrolling
// backgrounds, and the "color-bg" and "grad-bg" entries of scene
// descriptions into colour and gradient backgrounds.

#include "engine/io/AbstractReader.h"

namespace brisane {

class BackgroundReader : public AbstractReader {
    FW_CLASS_INFO
public:
    bool accepts(const std::string& type) const override { return type == "background"; }
    std::shared_ptr<Resource> read(int ID, int atlasID, const std::string& type, const std::string& name,
                                   const XmlAccess& xml) override;
};

} // namespace brisane
