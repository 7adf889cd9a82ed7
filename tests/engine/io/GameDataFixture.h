#pragma once
// Test support for the game data: an asset library serving inline texts,
// minimal data files, and a fixture that installs the library and forgets
// the game data, the game model and the engine's physics switch afterwards.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/GameModel.h"
#include "framework/display/BitmapData.h"
#include "framework/system/Assets.h"

namespace brisane::test {

class InlineAssets : public fw::AssetLibrary {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, int> pictures; // ID to side length
    mutable int reads = 0;
    mutable int pictureReads = 0;

    bool exists(const std::string& id, std::optional<fw::AssetType>) const override
    {
        return files.count(id) != 0 || pictures.count(id) != 0;
    }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string& id) const override
    {
        ++reads;
        auto it = files.find(id);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string& id) const override
    {
        ++pictureReads;
        auto it = pictures.find(id);
        return it == pictures.end() ? nullptr : std::make_shared<fw::BitmapData>(it->second, it->second);
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }
};

// The smallest game description the game model accepts.
inline const char* const kGameXml = R"(<game name="T" width="400" height="220" awidth="400" aheight="220" scale="1">
  <collisions/><atlases/><autotileFormats/><groups/><cgroups/><attributes/></game>)";

// A game description with the given children inside <atlases>, <groups> and
// so on; elements not given are empty.
inline std::string gameXml(const std::string& atlases = "", const std::string& groups = "",
                           const std::string& cgroups = "", const std::string& extra = "",
                           const std::string& rootAttributes = "")
{
    return R"(<game name="T" width="400" height="220" awidth="400" aheight="220" scale="1" )" + rootAttributes +
           ">" + (extra.find("<collisions") == std::string::npos ? "<collisions/>" : "") + "<atlases>" + atlases +
           "</atlases>" + (extra.find("<autotileFormats") == std::string::npos ? "<autotileFormats/>" : "") +
           "<groups>" + groups + "</groups><cgroups>" + cgroups + "</cgroups>" +
           (extra.find("<attributes") == std::string::npos ? "<attributes/>" : "") + extra + "</game>";
}

class GameDataTest : public ::testing::Test {
protected:
    std::shared_ptr<InlineAssets> assets = std::make_shared<InlineAssets>();

    void SetUp() override
    {
        reset();
        assets->files[Data::GAME_FILE] = kGameXml;
        assets->files[Data::RESOURCE_FILE] = "<resources/>";
        assets->files[Data::SCENE_FILE] = "<scenes/>";
        assets->files[Data::BEHAVIOR_FILE] = "<behaviors/>";
        fw::Assets::registerLibrary("default", assets);
    }
    void TearDown() override
    {
        reset();
        fw::Assets::reset();
    }
    static void reset()
    {
        Data::reset();
        GameModel::reset();
        Engine::NO_PHYSICS = false;
    }
    // Installs a game model built from a game description, without Data.
    static std::shared_ptr<GameModel> useModel(const std::string& xml)
    {
        auto m = std::make_shared<GameModel>();
        m->readDescription(XmlAccess::parse(xml, "game.xml"));
        GameModel::instance = m;
        return m;
    }
    // The text of the error that `f` raises, or "" when it raises none.
    template <class F> static std::string errorOf(F&& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

} // namespace brisane::test
