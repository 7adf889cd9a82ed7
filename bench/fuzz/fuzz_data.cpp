// Fuzz target for the game data readers. The first byte picks which of the
// sample's files the rest of the input replaces: one of the four data files
// (game, resources, behaviours, scene list) or the font descriptor, which
// every font resource then reads. Any input must either load the game data
// or end in a DataFileError naming the replaced file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/registerAll.h"
#include "engine/Data.h"
#include "engine/io/DataFileError.h"
#include "framework/display/BitmapData.h"
#include "framework/system/Assets.h"

namespace {

// The font descriptor stands for every ".fnt" asset.
const std::array<const char*, 5> kFiles{brisane::Data::GAME_FILE, brisane::Data::RESOURCE_FILE,
                                        brisane::Data::BEHAVIOR_FILE, brisane::Data::SCENE_FILE, ".fnt"};
const char* const kSampleFont = "assets/graphics/default-font.fnt";

bool isFont(const std::string& id) { return id.size() >= 4 && id.compare(id.size() - 4, 4, ".fnt") == 0; }

class FuzzAssets : public fw::AssetLibrary {
public:
    std::array<std::string, 5> texts; // by kFiles

    bool exists(const std::string& id, std::optional<fw::AssetType>) const override
    {
        return getText(id) || id.find(".png") != std::string::npos;
    }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string& id) const override
    {
        if (isFont(id)) return texts[4];
        for (size_t i = 0; i + 1 < kFiles.size(); ++i)
            if (id == kFiles[i]) return texts[i];
        return std::nullopt;
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string&) const override
    {
        return std::make_shared<fw::BitmapData>(64, 48, true, 0xFF808080);
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }
};

std::shared_ptr<FuzzAssets> assets;
std::array<std::string, 5> sample;

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) __builtin_trap(); // the sample's data files must be there
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerAll();
    for (size_t i = 0; i + 1 < kFiles.size(); ++i) sample[i] = slurp(std::string(SAMPLE_DIR) + "/" + kFiles[i]);
    sample[4] = slurp(std::string(SAMPLE_DIR) + "/" + kSampleFont);
    assets = std::make_shared<FuzzAssets>();
    fw::Assets::registerLibrary("default", assets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // Seeds start with the digit of their file.
    const size_t which = uint8_t(data[0] - '0') % kFiles.size();
    assets->texts = sample;
    assets->texts[which].assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    brisane::Data::reset();
    try {
        brisane::Data::get();
    } catch (const brisane::DataFileError& e) {
        // A fault of the fuzzed file is reported against that file.
        if (std::string(e.what()).find(kFiles[which]) == std::string::npos) __builtin_trap();
    }
    brisane::Data::reset();
    return 0;
}
