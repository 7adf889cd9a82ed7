#pragma once
// Test support for the game data: an asset library serving inline texts,
// minimal data files, and a fixture that installs the library and forgets
// the game data, the game model and the engine's physics switch afterwards.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/GameModel.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Object.h"
#include "framework/system/Assets.h"

namespace brisane::test {

// The description served for a scene that a test gives none for: no
// actors, layers or physics elements, 400 x 220 pixels of 32-pixel tiles.
inline const char* const kEmptySceneXml =
    R"(<scene depth="0" width="400" height="220" tilew="32" tileh="32" gravx="0" gravy="0"><actors/><snippets/>)"
    R"(<joints/><regions/><terrainRegions/><terrain/><layers/>)"
    R"(<atlases retainAtlases="false" members=""/></scene>)";

class InlineAssets : public fw::AssetLibrary {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, std::vector<uint8_t>> binaries;
    std::map<std::string, int> pictures; // ID to side length
    // A scene description ("assets/data/scene-<ID>.xml") not in `files` is
    // served as kEmptySceneXml, with an empty tile-layer file, unless this
    // is false.
    bool emptyScenes = true;
    mutable int reads = 0;
    mutable int pictureReads = 0;

    bool exists(const std::string& id, std::optional<fw::AssetType>) const override
    {
        return files.count(id) != 0 || pictures.count(id) != 0 || binaries.count(id) != 0 || isEmptyScene(id) ||
               getBytes(id);
    }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string& id) const override
    {
        auto it = binaries.find(id);
        if (it != binaries.end()) return it->second;
        if (id.size() > 4 && id.compare(id.size() - 4, 4, ".scn") == 0 &&
            isEmptyScene(id.substr(0, id.size() - 4) + ".xml"))
            return std::vector<uint8_t>{};
        return std::nullopt;
    }
    std::optional<std::string> getText(const std::string& id) const override
    {
        ++reads;
        auto it = files.find(id);
        if (it == files.end()) return isEmptyScene(id) ? std::optional<std::string>(kEmptySceneXml) : std::nullopt;
        return it->second;
    }
    bool isEmptyScene(const std::string& id) const
    {
        return emptyScenes && files.count(id) == 0 && id.rfind("assets/data/scene-", 0) == 0 &&
               id.size() > 4 && id.compare(id.size() - 4, 4, ".xml") == 0;
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string& id) const override
    {
        ++pictureReads;
        auto it = pictures.find(id);
        return it == pictures.end() ? nullptr : std::make_shared<fw::BitmapData>(it->second, it->second);
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }
};

// The engine's tests run with a neutral asset loader in place of the game's:
// it loads no pictures and takes the scene names from the scene list file.
// The game's configuration values stay readable by name.
class NeutralLoader : public fw::Object, public AssetLoader {
public:
    void loadResources(const fw::StringMapPtr&) override {}
    void loadScenes(const fw::IntMapPtr& scenes) override
    {
        std::string text = fw::Assets::getText(Data::SCENE_FILE).value_or("<scenes/>");
        for (const XmlAccess& e : XmlAccess::parse(text, Data::SCENE_FILE).elements())
            if (e.has("id") && e.has("name")) scenes->set(e.attInt("id"), e.att("name"));
    }

    // Registers the neutral loader under the game loader's name, and the
    // game's class again.
    static void install() { fw::Registry::get().add(neutral()); }
    static void restore()
    {
        if (game()) fw::Registry::get().add(*game());
    }

private:
    static const fw::ClassInfo* game()
    {
        static const fw::ClassInfo* const info = fw::Registry::get().find(Data::LOADER_CLASS);
        return info;
    }
    static const fw::ClassInfo& neutral()
    {
        static const fw::ClassInfo info = [] {
            fw::ClassInfo c(Data::LOADER_CLASS, &fw::Object::staticClassInfo());
            if (const fw::ClassInfo* g = game())
                for (const std::string& name : g->staticNames()) c.addStatic(name, *g->findStatic(name));
            c.setFactory([](std::span<const fw::Dynamic>) { return std::make_shared<NeutralLoader>(); });
            return c;
        }();
        return info;
    }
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
        NeutralLoader::install();
    }
    void TearDown() override
    {
        reset();
        fw::Assets::reset();
        NeutralLoader::restore();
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
