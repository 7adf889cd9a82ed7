#include "tools/assetgen/TileLayers.h"

namespace assetgen {

namespace {

void put32(std::vector<uint8_t>& out, int32_t v)
{
    for (int shift : {24, 16, 8, 0}) out.push_back(uint8_t(uint32_t(v) >> shift));
}

void put16(std::vector<uint8_t>& out, int v)
{
    out.push_back(uint8_t(uint16_t(v) >> 8));
    out.push_back(uint8_t(uint16_t(v)));
}

} // namespace

std::vector<uint8_t> TileLayers::encode(const std::vector<Block>& blocks)
{
    std::vector<uint8_t> out;
    for (const Block& b : blocks) put32(out, int32_t(8 + 8 * b.runs.size()));
    for (const Block& b : blocks) {
        put32(out, b.layerID);
        put32(out, b.zOrder);
        for (const Run& r : b.runs)
            for (int v : {r.autotile, r.tileset, r.tile, r.length}) put16(out, v);
    }
    return out;
}

} // namespace assetgen
