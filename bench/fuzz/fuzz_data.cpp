// Fuzz target for the game data readers. The first byte picks which of the
// sample's files the rest of the input replaces: one of the four data files
// (game, resources, behaviours, scene list) or the font descriptor, which
// every font resource then reads. Any input must either load the game data
// or end in a DataFileError naming the replaced file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/registerAll.h"
#include "engine/Data.h"
#include "engine/io/DataFileError.h"
#include "framework/display/BitmapData.h"
#include "framework/system/Assets.h"
#include "framework/system/Files.h"

namespace {

// The files an input can replace: the asset ID it stands for (the font
// descriptor stands for every ".fnt" asset) and where the sample keeps it.
struct Replaceable {
    const char* id;
    const char* sample;
};
const std::array<Replaceable, 5> kFiles{{{brisane::Data::GAME_FILE, brisane::Data::GAME_FILE},
                                         {brisane::Data::RESOURCE_FILE, brisane::Data::RESOURCE_FILE},
                                         {brisane::Data::BEHAVIOR_FILE, brisane::Data::BEHAVIOR_FILE},
                                         {brisane::Data::SCENE_FILE, brisane::Data::SCENE_FILE},
                                         {".fnt", "assets/graphics/default-font.fnt"}}};

bool standsFor(const char* id, const std::string& asset)
{
    const std::string key = id;
    if (key == ".fnt") return asset.size() >= key.size() && asset.compare(asset.size() - key.size(), key.size(), key) == 0;
    return asset == key;
}

class FuzzAssets : public fw::AssetLibrary {
public:
    std::array<std::string, kFiles.size()> texts; // by kFiles

    bool exists(const std::string& id, std::optional<fw::AssetType>) const override
    {
        return getText(id) || id.find(".png") != std::string::npos;
    }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string& id) const override
    {
        for (size_t i = 0; i < kFiles.size(); ++i)
            if (standsFor(kFiles[i].id, id)) return texts[i];
        return std::nullopt;
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string&) const override
    {
        return std::make_shared<fw::BitmapData>(64, 48, true, 0xFF808080);
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }
};

std::shared_ptr<FuzzAssets> assets;
std::array<std::string, kFiles.size()> sample;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerAll();
    for (size_t i = 0; i < kFiles.size(); ++i) {
        auto text = fw::Files::readText(std::string(SAMPLE_DIR) + "/" + kFiles[i].sample);
        if (!text) __builtin_trap(); // the sample's files must be there
        sample[i] = *text;
    }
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
        if (std::string(e.what()).find(kFiles[which].id) == std::string::npos) __builtin_trap();
    }
    brisane::Data::reset();
    return 0;
}
