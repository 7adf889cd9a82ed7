/*
 * Converts bytes to and from Base64 text and rewrites non-ASCII text as ASCII escapes. Encoding
 * indexes the shared alphabet directly, while decoding uses a 256-entry reverse table computed
 * from it at compile time. The functions keep no state between calls, so they can be used in any
 * order.
 */
#include "engine/utils/Encodings.h"

#include <array>
#include <cstdio>

namespace brisane {

namespace {
// Maps a byte to its 6-bit value, or to -1 outside the alphabet. Lookups go through uint8_t
// because a plain char may be negative.
constexpr std::array<int8_t, 256> decodeTable()
{
    std::array<int8_t, 256> t{};
    t.fill(-1);
    for (size_t i = 0; i < Encodings::BASE_64_ENCODINGS.size(); ++i)
        t[uint8_t(Encodings::BASE_64_ENCODINGS[i])] = int8_t(i);
    return t;
}
constexpr auto kDecode = decodeTable();
} // namespace

std::string Encodings::toBase64(std::span<const uint8_t> bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += BASE_64_ENCODINGS[(v >> s) & 63];
    }
    // One leftover byte gives two characters and "==", two give three and "=". For "M" (0x4D), v
    // is 0x4D0000 and its top two groups, 19 and 16, give "TQ==".
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (rest == 2) v |= uint32_t(bytes[i + 1]) << 8;
        out += BASE_64_ENCODINGS[(v >> 18) & 63];
        out += BASE_64_ENCODINGS[(v >> 12) & 63];
        if (rest == 2) out += BASE_64_ENCODINGS[(v >> 6) & 63];
        out += rest == 1 ? "==" : "=";
    }
    return out;
}

std::vector<uint8_t> Encodings::fromBase64(std::string_view text)
{
    if (text.size() >= 2 && text[text.size() - 2] == '=')
        text.remove_suffix(2);
    else if (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v = kDecode[uint8_t(c)];
        if (v < 0) continue;
        // Bits lost at the top have already been written out, so the accumulator may overflow on
        // long input.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((acc >> bits) & 0xFF));
        }
    }
    return out;
}

std::string Encodings::convertToPseudoUnicode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (uint8_t(text[i]) < 128) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && uint8_t(text[end]) >= 128) ++end;
        // Decode the run sequence by sequence.
        while (i < end) {
            uint32_t h = uint8_t(text[i++]);
            uint64_t acc = 0, mask = 63;
            int shiftBits = 0, rounds = 0;
            // Each pass uses up one length bit of the lead byte and takes six bits from the next
            // byte. For C3 A9, one pass leaves mask 31 and acc 0x29, so the code is 3 * 64 + 41 =
            // 0xE9, written "~x00E9".
            while ((h & 0xC0) == 0xC0 && i < end) {
                shiftBits += 6;
                mask >>= 1;
                h = (h & 127) * 2;
                acc = (acc << 6) | (uint8_t(text[i++]) & 63u);
                ++rounds;
            }
            uint64_t code = (((uint64_t(h) >> rounds) & mask) << shiftBits) | acc;
            char buf[24];
            std::snprintf(buf, sizeof buf, "~x%04llX", static_cast<unsigned long long>(code));
            out += buf;
        }
    }
    return out;
}

} // namespace brisane
