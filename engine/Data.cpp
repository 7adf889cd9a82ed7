/*
 * Builds the game data in one pass and then serves it from a single shared instance. The first
 * get() makes the object, creates the asset loader through the registry and runs loadAll(), which
 * parses the lists, reads the behaviours, lets the loader fill the asset map and turns each
 * resource entry into an object through the first reader that accepts its type. A failure on the
 * way clears both static pointers and is thrown on. Afterwards loadAtlas() and unloadAtlas()
 * switch the graphics of an atlas's members, with GameModel keeping the count of active holders.
 */
#include "engine/Data.h"

#include "engine/AssetLoader.h"
#include "engine/behavior/Behavior.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/io/BackgroundReader.h"
#include "engine/io/BehaviorReader.h"
#include "engine/io/DataFileError.h"
#include "engine/io/FontReader.h"
#include "engine/io/SoundReader.h"
#include "engine/io/SpriteReader.h"
#include "engine/io/TilesetReader.h"
#include "engine/models/ActorType.h"
#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "engine/models/Sprite.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/system/Assets.h"

namespace brisane {

std::shared_ptr<Data> Data::instance;
std::shared_ptr<AssetLoader> Data::theLoader;

namespace {

std::string readText(const char* file)
{
    std::optional<std::string> text = fw::Assets::getText(file);
    if (!text) throw DataFileError(file, "the file is missing or cannot be read");
    return std::move(*text);
}

// Runs one reading step; a missing attribute or element inside it is
// reported with the name of the file being read.
template <class F> void readingFile(const std::string& file, F&& step)
{
    try {
        step();
    } catch (const fw::ScriptError& e) {
        // Only ScriptError is given the file name here; an exception of another type passes
        // through unchanged.
        throw DataFileError(file, e.what());
    }
}

} // namespace

Data::Data()
{
    // The game description is read in the constructor, so a missing or blank file throws before
    // get() has stored an instance.
    std::optional<std::string> text = fw::Assets::getText(GAME_FILE);
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos)
        throw DataFileError({}, std::string("Data - Could not load game. Check your logs for a possible cause "
                                            "(likely a bad MP3 file). ") +
                                    GAME_FILE + ": the game description is " + (text ? "empty" : "missing"));
    gameText_ = std::move(*text);
}

std::shared_ptr<Data> Data::get()
{
    if (instance) return instance;
    // Stored before loading starts, so a call of get() made while loading returns this half-filled
    // object instead of starting a second load.
    instance = std::shared_ptr<Data>(new Data());
    try {
        std::shared_ptr<fw::Object> object = fw::Registry::get().create(LOADER_CLASS);
        auto* asLoader = dynamic_cast<AssetLoader*>(object.get());
        if (!asLoader)
            throw DataFileError("", std::string("Data - Could not create the game's asset loader ") + LOADER_CLASS);
        // Shares ownership with `object` but points at its AssetLoader part, so the whole object
        // lives as long as either the loader pointer here or the one in the instance.
        theLoader = std::shared_ptr<AssetLoader>(object, asLoader);
        instance->loader = theLoader;
        instance->loadAll();
    } catch (...) {
        // Without this reset the next get() would return the half-filled instance.
        instance.reset();
        theLoader.reset();
        throw;
    }
    return instance;
}

void Data::reset()
{
    instance.reset();
    theLoader.reset();
}

void Data::loadAll()
{
    // The order matters from here on: the lists are parsed before loadBehaviors() and
    // loadResources() walk them, and the readers exist before the resource list is read.
    gameXML = XmlAccess::parse(gameText_, GAME_FILE);
    gameText_.clear();
    resourceListXML = XmlAccess::parse(readText(RESOURCE_FILE), RESOURCE_FILE);
    sceneListXML = XmlAccess::parse(readText(SCENE_FILE), SCENE_FILE);
    behaviorListXML = XmlAccess::parse(readText(BEHAVIOR_FILE), BEHAVIOR_FILE);
    updatePreloader(5);
    loadReaders();
    loadBehaviors();
    updatePreloader(15);
    loadResources();
    updatePreloader(90);
    scenesXML = fw::newIntMap();
    loader->loadScenes(scenesXML);
    updatePreloader(100);
    // The resource and behaviour lists have been turned into objects by now and are let go;
    // gameXML and sceneListXML stay.
    resourceListXML = XmlAccess();
    behaviorListXML = XmlAccess();
}

void Data::loadReaders()
{
    readers = {std::make_shared<BackgroundReader>(), std::make_shared<SoundReader>(),
               std::make_shared<TilesetReader>(),    std::make_shared<ActorTypeReader>(),
               std::make_shared<SpriteReader>(),     std::make_shared<FontReader>()};
}

void Data::loadBehaviors()
{
    behaviors.clear();
    readingFile(behaviorListXML.file(), [&] {
        for (const XmlAccess& e : behaviorListXML.elements()) {
            int id = e.attInt("id");
            // A repeated ID replaces the earlier behaviour without a trace, unlike a repeated
            // resource ID.
            behaviors[id] = BehaviorReader::readBehavior(e);
        }
    });
}

void Data::loadResources()
{
    resourceAssets = fw::newStringMap();
    // The loader fills the asset map before any resource is read, so a picture it has put there is
    // found by getGraphicAsset() and not loaded again.
    loader->loadResources(resourceAssets);
    updatePreloader(65);
    readingFile(resourceListXML.file(), [&] { readResourceXML(resourceListXML); });
    resourceMap.clear();
    for (const auto& [id, r] : resources) {
        if (!r) continue;
        // The prefix keeps a sprite apart from another kind of resource with the same name: a
        // sprite "Crate" is filed as "Sprite_Crate", an actor type "Crate" as "Crate". Where two
        // keys are still equal, the higher ID wins, since the resources are walked in ID order.
        resourceMap[std::dynamic_pointer_cast<Sprite>(r) ? "Sprite_" + r->name : r->name] = r;
    }
    for (const auto& type : getAllActorTypes()) {
        // An actor type without a sprite is reported but does not stop the load. The check has to
        // wait until the whole list is read, as a type may stand before its sprite.
        if (!std::dynamic_pointer_cast<Sprite>(getResource(type->spriteID))) {
            std::string text = RESOURCE_FILE;
            text += ": actor type " + type->sID + " names sprite " + std::to_string(type->spriteID) +
                    ", which is no sprite; its actors have no graphics";
            fw::trace(fw::Pos{"Data", __LINE__}, text);
        }
    }
}

void Data::readResourceXML(const XmlAccess& root)
{
    resources.clear();
    std::map<int, std::string> entries; // what each ID names, for the trace of a repeated ID
    for (const XmlAccess& e : root.elements()) {
        int atlasID = e.has("atlasID") ? e.attInt("atlasID") : 0;
        int id = e.attInt("id");
        std::string type = e.name();
        std::string name = e.att("name");
        std::string entry = "<" + type + " id=\"" + e.att("id") + "\" name=\"" + name + "\">";
        // try_emplace leaves an existing entry alone and reports added as false, so `it` still
        // holds the earlier text for the trace. It is then overwritten, so that a third entry of
        // the same ID is compared with the second.
        if (auto [it, added] = entries.try_emplace(id, entry); !added) {
            fw::trace(fw::Pos{"Data", __LINE__}, root.file() + ": " + entry + " replaces the earlier " + it->second +
                                                     " of the same ID");
            it->second = entry;
        }
        // Types that no reader accepts are stored as null, which getResource() returns just as it
        // does for an unknown ID.
        resources[id] = readResource(id, atlasID, type, name, e);
    }
}

std::shared_ptr<Resource> Data::readResource(int ID, int atlasID, const std::string& type, const std::string& name,
                                             const XmlAccess& xml)
{
    // The first reader that accepts the type gets the entry, so the order in loadReaders() decides
    // if two accept the same one.
    for (const auto& reader : readers)
        if (reader->accepts(type)) return reader->read(ID, atlasID, type, name, xml);
    return nullptr;
}

std::shared_ptr<Resource> Data::getResource(int ID) const
{
    auto it = resources.find(ID);
    return it == resources.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<ActorType>> Data::getAllActorTypes() const { return getResourcesOfType<ActorType>(); }

std::shared_ptr<fw::BitmapData> Data::getGraphicAsset(const std::string& key, const std::string& path, bool whenDrawn)
{
    // Once a bitmap is kept under the key, `path` and `whenDrawn` have no effect on later calls.
    if (resourceAssets->get(key).isNull()) resourceAssets->set(key, fw::Assets::getBitmapData(path, whenDrawn));
    return resourceAssets->get(key).tryAs<fw::BitmapData>();
}

void Data::loadAtlas(int ID)
{
    fw::trace(fw::Pos{"Data", 324}, "Load Atlas: " + std::to_string(ID));
    const auto& atlases = GameModel::get()->atlases;
    auto it = atlases.find(ID);
    // An unknown or already active atlas is left alone, so loading twice counts its members once
    // and one unloadAtlas() undoes it.
    if (it == atlases.end() || it->second->active) return;
    it->second->active = true;
    GameModel::get()->countActive(*it->second, +1);
    for (int member : it->second->members)
        if (auto r = getResource(member)) r->loadGraphics();
}

void Data::unloadAtlas(int ID)
{
    fw::trace(fw::Pos{"Data", 347}, "Unload Atlas: " + std::to_string(ID));
    const auto& atlases = GameModel::get()->atlases;
    auto it = atlases.find(ID);
    if (it == atlases.end() || !it->second->active) return;
    it->second->active = false;
    // A picture drawn in scenes of several areas is a member of each of their
    // atlases: it stays loaded while another loaded atlas still holds it.
    std::vector<int> released;
    // Takes this atlas out of the count and collects in `released` the members whose graphics are
    // to be unloaded.
    GameModel::get()->countActive(*it->second, -1, &released);
    for (int member : released)
        if (auto r = getResource(member)) r->unloadGraphics();
}

bool Data::isInLoadedAtlas(int resourceID) const { return GameModel::get()->isHeldByActiveAtlas(resourceID); }

const fw::ClassInfo& Data::staticClassInfo()
{
    // Built once, at the first call; the strings are the names under which these members are found
    // by reflection.
    static const fw::ClassInfo info = fw::ClassBuilder<Data>("com.brisane.Data", &fw::Object::staticClassInfo())
                                          .field("scenesXML", &Data::scenesXML)
                                          .field("resourceAssets", &Data::resourceAssets)
                                          .method("getResource", &Data::getResource)
                                          .method("loadAtlas", &Data::loadAtlas)
                                          .method("unloadAtlas", &Data::unloadAtlas)
                                          .method("updatePreloader", &Data::updatePreloader)
                                          .staticMethod("get", &Data::get)
                                          .build();
    return info;
}

} // namespace brisane
