/*
 * Turns a layer's cells into runs of equal cells and packs the runs into big-endian bytes. runs()
 * makes one Block per layer, encode() joins the blocks behind a table of their lengths, and
 * write() saves the result as a file.
 */
#include "tools/assetgen/TileLayers.h"

#include "tools/assetgen/GenFiles.h"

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

TileLayers::Block TileLayers::runs(int layerID, int zOrder, const std::vector<Cell>& cells)
{
    Block b{layerID, zOrder, {}};
    // A run stops at 32767 cells, the most a signed 16-bit length can hold; 40000 equal cells give
    // runs of 32767 and 7233.
    for (size_t i = 0; i < cells.size();) {
        size_t j = i + 1;
        while (j < cells.size() && cells[j] == cells[i] && j - i < 32767) ++j;
        const Cell& c = cells[i];
        if (c.tileset < 0 || c.tile < 0) b.runs.push_back({0, -1, 0, int(j - i)});
        else b.runs.push_back({c.autotile, c.tileset, c.tile, int(j - i)});
        i = j;
    }
    return b;
}

bool TileLayers::write(const std::vector<Block>& blocks, const std::filesystem::path& folder, const std::string& rel,
                       std::map<std::string, std::filesystem::path>& files)
{
    const std::vector<uint8_t> bytes = encode(blocks);
    return saveText(std::string(bytes.begin(), bytes.end()), folder, rel, files);
}

std::vector<uint8_t> TileLayers::encode(const std::vector<Block>& blocks)
{
    std::vector<uint8_t> out;
    // Each length counts 8 bytes for the layer ID and z order and 8 per run, so three runs make
    // 32.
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
