/*
 * Gives a resource its number, name and combined text key, answers whether its atlas is loaded by
 * asking the game model anew on each call, and describes the members for lookup by name at run
 * time.
 */
#include "engine/models/Resource.h"

#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// The parameter is moved into the member first, so sID reads this->name; the bare name would be
// the moved-from parameter. This relies on name being declared before sID in the class. ID 12 and
// name "Hero" give "12,Hero".
Resource::Resource(int ID, std::string name, int atlasID)
    : ID(ID), atlasID(atlasID), name(std::move(name)), sID(std::to_string(ID) + "," + this->name)
{
}

bool Resource::isAtlasActive() const
{
    const auto& atlases = GameModel::get()->atlases;
    auto it = atlases.find(atlasID);
    return it != atlases.end() && it->second->active;
}

const fw::ClassInfo& Resource::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Resource>("com.brisane.models.Resource", &fw::Object::staticClassInfo())
                                          .field("ID", &Resource::ID)
                                          .field("atlasID", &Resource::atlasID)
                                          .field("name", &Resource::name)
                                          .field("sID", &Resource::sID)
                                          .method("isAtlasActive", &Resource::isAtlasActive)
                                          .method("loadGraphics", &Resource::loadGraphics)
                                          .method("unloadGraphics", &Resource::unloadGraphics)
                                          .method("toString", &Resource::toString)
                                          .build();
    return info;
}

} // namespace brisane
