// Fuzz target for PNG decoding: the input is a picture file's bytes.
// A picture is decoded only when its declared size fits; any input must
// give a picture within the size limits or none, with the reason kept.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/display/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // PNG only: the game's pictures are PNGs (the other formats the decoding
    // library reads are its own business; its SVG reader leaks on some input).
    static const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof signature || std::memcmp(data, signature, sizeof signature) != 0) return 0;
    const std::vector<uint8_t> bytes(data, data + size);
    auto picture = fw::BitmapData::fromBytes(bytes);
    if (!picture) {
        if (fw::BitmapData::lastError().empty()) __builtin_trap();
        return 0;
    }
    if (picture->width() > fw::BitmapData::MAX_SIDE || picture->height() > fw::BitmapData::MAX_SIDE ||
        int64_t(picture->width()) * picture->height() > fw::BitmapData::MAX_DECODED_PIXELS)
        __builtin_trap();
    return 0;
}
