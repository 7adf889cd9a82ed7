#pragma once
// An outline font file (TrueType or OpenType) as the asset library gives it:
// the file's bytes and the family name read from its naming table.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/rt/Object.h"

namespace fw {

class Font : public Object {
    FW_CLASS_INFO
public:
    Font() = default;

    // Reads a font from the bytes of its file; null when they are not a
    // TrueType or OpenType font (lastError says why).
    static std::shared_ptr<Font> fromBytes(std::vector<uint8_t> bytes);
    static const std::string& lastError();

    std::string fontName;      // the family name, "" when the file names none
    std::string fontType;      // "device" for a font file
    std::vector<uint8_t> data; // the whole file
};

} // namespace fw
