#pragma once
// Text encodings of binary data and of text for the bitmap fonts, as pure
// functions (the scripting interface exposes them on Script).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brisane {

class Encodings {
public:
    static constexpr std::string_view BASE_64_ENCODINGS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr std::string_view BASE_64_PADDING = "=";

    // Standard Base64 with "=" padding.
    static std::string toBase64(std::span<const uint8_t> bytes);
    // Strips the padding (two characters when the second-to-last is "=",
    // else one when the last is "=") and decodes. Characters outside the
    // alphabet are skipped and a trailing lone character gives no byte: bad
    // text yields some bytes, never an error.
    static std::vector<uint8_t> fromBase64(std::string_view text);

    // UTF-8 text with every character outside 7-bit ASCII written as "~x"
    // and at least four upper-case hexadecimal digits of its code point.
    // A sequence cut short by the end of its run of high bytes decodes from
    // the bytes that are there.
    static std::string convertToPseudoUnicode(std::string_view text);
};

} // namespace brisane
