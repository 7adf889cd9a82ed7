/*
 * Describes Atlas to the reflection layer; the description is built on the first call and returned
 * by reference afterwards, and the resource list in members is not part of it.
 */
#include "engine/models/Atlas.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& Atlas::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Atlas>("com.brisane.models.Atlas", &fw::Object::staticClassInfo())
                                          .field("ID", &Atlas::ID)
                                          .field("name", &Atlas::name)
                                          .field("allScenes", &Atlas::allScenes)
                                          .field("active", &Atlas::active)
                                          .build();
    return info;
}

} // namespace brisane
