#include "framework/display/Font.h"

#include "framework/rt/Reflect.h"

namespace fw {

namespace {

std::string& errorText()
{
    static thread_local std::string text;
    return text;
}

// Big-endian numbers at `at`; the caller has checked the bounds.
uint32_t u16(std::span<const uint8_t> b, size_t at) { return uint32_t(b[at]) << 8 | b[at + 1]; }
uint32_t u32(std::span<const uint8_t> b, size_t at) { return u16(b, at) << 16 | u16(b, at + 2); }

// A name record's text: UTF-16BE for the Unicode and Windows platforms,
// single bytes (ASCII kept, the rest dropped) for the others.
std::string nameText(std::span<const uint8_t> text, uint32_t platform)
{
    std::string out;
    if (platform == 0 || platform == 3) {
        for (size_t i = 0; i + 1 < text.size(); i += 2) {
            uint32_t c = u16(text, i);
            if (c >= 0xD800 && c <= 0xDFFF) continue; // outside the basic plane: not needed for a family name
            if (c < 0x80) out.push_back(char(c));
            else if (c < 0x800) out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
            else out += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
        }
    } else {
        for (uint8_t c : text)
            if (c < 0x80) out.push_back(char(c));
    }
    return out;
}

} // namespace

const std::string& Font::lastError() { return errorText(); }

std::shared_ptr<Font> Font::fromBytes(std::vector<uint8_t> bytes)
{
    std::span<const uint8_t> b(bytes);
    // Security check: every offset below is checked against the file's size.
    if (b.size() < 12) {
        errorText() = "the file is too short for a font";
        return nullptr;
    }
    const uint32_t tag = u32(b, 0);
    if (tag != 0x00010000 && tag != 0x4F54544F /* OTTO */ && tag != 0x74727565 /* true */) {
        errorText() = "the file is not a TrueType or OpenType font";
        return nullptr;
    }
    const size_t tables = u16(b, 4);
    if (12 + tables * 16 > b.size()) {
        errorText() = "the font's table directory is cut short";
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->fontType = "device";
    for (size_t t = 0; t < tables; ++t) {
        const size_t entry = 12 + t * 16;
        if (u32(b, entry) != 0x6E616D65 /* name */) continue;
        const size_t offset = u32(b, entry + 8), length = u32(b, entry + 12);
        if (offset > b.size() || length > b.size() - offset || length < 6) break;
        auto name = b.subspan(offset, length);
        const size_t count = u16(name, 2), strings = u16(name, 4);
        int best = -1;
        for (size_t r = 0; r < count && 6 + r * 12 + 12 <= name.size(); ++r) {
            const size_t rec = 6 + r * 12;
            if (u16(name, rec + 6) != 1) continue; // the family name
            const uint32_t platform = u16(name, rec);
            const size_t len = u16(name, rec + 8), at = strings + u16(name, rec + 10);
            if (at > name.size() || len > name.size() - at) continue;
            // Windows and Unicode names are preferred to the old Macintosh ones.
            const int rank = platform == 3 ? 2 : platform == 0 ? 1 : 0;
            if (rank <= best) continue;
            best = rank;
            font->fontName = nameText(name.subspan(at, len), platform);
        }
        break;
    }
    font->data = std::move(bytes);
    return font;
}

const ClassInfo& Font::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<Font>("openfl.text.Font", &Object::staticClassInfo())
                                      .ctor()
                                      .field("fontName", &Font::fontName)
                                      .field("fontType", &Font::fontType)
                                      .build();
    return info;
}

} // namespace fw
