// The scripting interface: game attributes, save files and atlas requests.
//
// Saves are the framework's shared objects (one file per name, written
// through a temporary file with the previous save kept as a backup; an
// unreadable save is moved aside, never overwritten). Loading tells "no save
// yet" (success, nothing changes) from a save that exists but cannot be read
// or decoded (failure, nothing changes).

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "engine/utils/Utils.h"
#include "framework/system/SharedObject.h"

namespace brisane {

namespace {

void report(const fw::Callable& onComplete, bool ok)
{
    if (!onComplete.value.isNull()) onComplete.value(ok);
}

// Whether an open found what it looked for: a readable save, or none yet.
bool opened(const fw::SharedObject& so)
{
    return so.state() == fw::SharedObject::State::Loaded || so.state() == fw::SharedObject::State::NoFile;
}

} // namespace

void Script::setGameAttribute(const std::string& name, const fw::Dynamic& value)
{
    theEngine().setGameAttribute(name, value);
}

fw::Dynamic Script::getGameAttribute(const std::string& name) { return theEngine().getGameAttribute(name); }

void Script::saveGame(const std::string& fileName, fw::Callable onComplete)
{
    Engine& e = theEngine();
    auto so = fw::SharedObject::getLocal(fileName);
    if (e.gameAttributes)
        for (const auto& [name, value] : e.gameAttributes->entries()) Utils::saveToSharedObject(so, name, value);
    Utils::flushSharedObject(so, onComplete);
}

void Script::loadGame(const std::string& fileName, fw::Callable onComplete)
{
    Engine& e = theEngine();
    auto so = fw::SharedObject::getLocal(fileName);
    if (!opened(*so)) {
        report(onComplete, false);
        return;
    }
    if (!e.gameAttributes) e.gameAttributes = fw::newStringMap();
    if (so->data)
        for (const auto& [name, value] : so->data->fields.entries()) e.gameAttributes->set(name, value);
    report(onComplete, true);
}

void Script::saveData(const std::string& fileName, const std::string& key, const fw::Dynamic& value,
                      fw::Callable onComplete)
{
    auto so = fw::SharedObject::getLocal(fileName);
    Utils::saveToSharedObject(so, key, value);
    Utils::flushSharedObject(so, onComplete);
}

fw::Dynamic Script::loadData(const std::string& fileName, const std::string& key, fw::Callable onComplete)
{
    auto so = fw::SharedObject::getLocal(fileName);
    fw::Dynamic value = Utils::loadFromSharedObject(so, key);
    report(onComplete, opened(*so));
    return value;
}

bool Script::checkData(const std::string& fileName, const std::string& key)
{
    auto so = fw::SharedObject::getLocal(fileName);
    return so->data && so->data->fields.exists(key) && !so->data->fields.get(key).isNull();
}

void Script::loadAtlas(int ID) { theEngine().atlasesToLoad[ID] = ID; }

void Script::unloadAtlas(int ID) { theEngine().atlasesToUnload[ID] = ID; }

bool Script::atlasIsLoaded(int ID)
{
    const auto& atlases = GameModel::get()->atlases;
    auto it = atlases.find(ID);
    return it != atlases.end() && it->second && it->second->active;
}

// ---- by-name table ---------------------------------------------------------------------------

void Script::declareGame(Builder& b)
{
    b.staticMethod("setGameAttribute", &Script::setGameAttribute)
        .staticMethod("getGameAttribute", &Script::getGameAttribute)
        .staticMethod("saveGame", &Script::saveGame)
        .staticMethod("loadGame", &Script::loadGame)
        .staticMethod("saveData", &Script::saveData)
        .staticMethod("loadData", &Script::loadData)
        .staticMethod("checkData", &Script::checkData)
        .staticMethod("loadAtlas", &Script::loadAtlas)
        .staticMethod("unloadAtlas", &Script::unloadAtlas)
        .staticMethod("atlasIsLoaded", &Script::atlasIsLoaded);
}

} // namespace brisane
