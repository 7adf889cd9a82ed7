#pragma once
// The asset library of the fuzz targets that load the game data: the four
// data files from given texts (no scenes, no behaviours), every picture a
// plain one of a fixed size, and no other bytes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Data.h"
#include "framework/display/BitmapData.h"
#include "framework/system/Assets.h"

namespace fuzz {

class GameAssets : public fw::AssetLibrary {
public:
    GameAssets(std::string game, std::string resources, int pictureWidth, int pictureHeight)
        : game_(std::move(game)), resources_(std::move(resources)), width_(pictureWidth), height_(pictureHeight)
    {
    }

    bool exists(const std::string& id, std::optional<fw::AssetType>) const override
    {
        return getText(id) || id.find(".png") != std::string::npos;
    }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string& id) const override
    {
        if (id == brisane::Data::GAME_FILE) return game_;
        if (id == brisane::Data::RESOURCE_FILE) return resources_;
        if (id == brisane::Data::SCENE_FILE) return "<scenes/>";
        if (id == brisane::Data::BEHAVIOR_FILE) return "<behaviors/>";
        return std::nullopt;
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string&) const override
    {
        return std::make_shared<fw::BitmapData>(width_, height_, true, 0xFF808080);
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }

private:
    std::string game_, resources_;
    int width_, height_;
};

} // namespace fuzz
