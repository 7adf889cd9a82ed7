// The scripting interface: game attributes, save files and atlas requests.
//
// Saves are the framework's shared objects (one file per name, written
// through a temporary file with the previous save kept as a backup; an
// unreadable save is moved aside, never overwritten). Loading tells "no save
// yet" (success, nothing changes) from a save that exists but cannot be read
// or decoded (failure, nothing changes).

#include <cmath>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "engine/utils/Utils.h"
#include "framework/rt/Trace.h"
#include "framework/system/SharedObject.h"

namespace brisane {

namespace {

void report(const fw::Callable& onComplete, bool ok)
{
    if (!onComplete.value.isNull()) onComplete.value(ok);
}

// Whether an open found what it looked for: a readable save (or its
// backup, in place of an unreadable one), or none yet.
bool opened(const fw::SharedObject& so)
{
    using State = fw::SharedObject::State;
    return so.state() == State::Loaded || so.state() == State::Restored || so.state() == State::NoFile;
}

// A value as a trace shows it: texts quoted, long ones cut.
std::string shown(const fw::Dynamic& v)
{
    std::string text = v.toString();
    if (text.size() > 40) text.replace(37, std::string::npos, "...");
    return v.isString() ? "the text \"" + text + "\"" : text;
}

bool isNumber(const fw::Dynamic& v) { return v.kind() == fw::Kind::Int || v.kind() == fw::Kind::Float; }

// A saved value that cannot stand for the number an attribute holds: any
// other kind, or NaN. Loading it would spoil the attribute, and every later
// save, for good.
bool spoils(const fw::Dynamic& current, const fw::Dynamic& saved)
{
    if (!isNumber(current)) return false;
    return !isNumber(saved) || (saved.kind() == fw::Kind::Float && std::isnan(saved.asFloat()));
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
        for (const auto& [name, value] : so->data->fields.entries()) {
            if (spoils(e.gameAttributes->get(name), value)) {
                fw::trace(fw::Pos{"Script", __LINE__}, "Save " + fileName + ": \"" + name + "\" holds " +
                                                           shown(value) + " where a number is kept; " +
                                                           shown(e.gameAttributes->get(name)) + " stays");
                continue;
            }
            e.gameAttributes->set(name, value);
        }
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
