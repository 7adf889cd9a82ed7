#pragma once
// The game data: reads the four data files at the first use, creates the
// game's asset loader by class name, turns the resource list into resources
// and the behaviour list into behaviour definitions, and loads and unloads
// the graphics of atlases as scenes change.
//
// A fault in a data file raises a DataFileError naming the file; nothing is
// kept then, so the next use starts over.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/XmlAccess.h"
#include "framework/rt/Dynamic.h"

namespace fw {
class BitmapData;
}

namespace brisane {

class AbstractReader;
class ActorType;
class AssetLoader;
class Behavior;
class Resource;

class Data : public fw::Object {
    FW_CLASS_INFO
public:
    static constexpr const char* GAME_FILE = "assets/data/game.xml";
    static constexpr const char* RESOURCE_FILE = "assets/data/resources.xml";
    static constexpr const char* SCENE_FILE = "assets/data/scenes.xml";
    static constexpr const char* BEHAVIOR_FILE = "assets/data/behaviors.xml";
    static constexpr const char* LOADER_CLASS = "scripts.MyAssets";

    static std::shared_ptr<Data> instance;
    static std::shared_ptr<AssetLoader> theLoader;

    std::shared_ptr<AssetLoader> loader;
    std::vector<std::shared_ptr<AbstractReader>> readers;
    XmlAccess gameXML, resourceListXML, sceneListXML, behaviorListXML;
    fw::IntMapPtr scenesXML; // scene ID to name, from the asset loader
    std::map<int, std::shared_ptr<Resource>> resources; // empty entries for unread kinds
    std::unordered_map<std::string, std::shared_ptr<Resource>> resourceMap; // sprites as "Sprite_<name>"
    fw::StringMapPtr resourceAssets; // asset key to bitmap (or font description text)
    std::map<int, std::shared_ptr<Behavior>> behaviors;

    // The game data, read on the first call.
    static std::shared_ptr<Data> get();
    // Forgets the game data and the loader (tests).
    static void reset();

    void loadAll();
    void loadReaders();
    void loadBehaviors();
    void loadResources();
    void readResourceXML(const XmlAccess& root);
    std::shared_ptr<Resource> readResource(int ID, int atlasID, const std::string& type, const std::string& name,
                                           const XmlAccess& xml);

    // The resource under an ID, or null.
    std::shared_ptr<Resource> getResource(int ID) const;
    // Every resource of kind T, in ID order.
    template <class T> std::vector<std::shared_ptr<T>> getResourcesOfType() const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& [id, r] : resources)
            if (auto t = std::dynamic_pointer_cast<T>(r)) out.push_back(t);
        return out;
    }
    std::vector<std::shared_ptr<ActorType>> getAllActorTypes() const;

    // The bitmap kept under `key`, loaded from the asset `path` and kept
    // when there is none yet; null when the picture cannot be loaded. With
    // `whenDrawn` a PNG's pixels are read only when it is first drawn.
    std::shared_ptr<fw::BitmapData> getGraphicAsset(const std::string& key, const std::string& path,
                                                    bool whenDrawn = false);

    void loadAtlas(int ID);
    void unloadAtlas(int ID);
    // Whether a loaded atlas holds the resource (its pictures are loaded).
    bool isInLoadedAtlas(int resourceID) const;
    void updatePreloader(int /*percent*/) {}

private:
    Data();
    std::string gameText_;
};

} // namespace brisane
