/*
 * Builds the class record of SceneScript once, on first use, chained to Script's record so that
 * lookups by name can reach Script's members.
 */
#include "engine/behavior/SceneScript.h"

namespace brisane {

const fw::ClassInfo& SceneScript::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<SceneScript>("com.brisane.behavior.SceneScript", &Script::staticClassInfo())
            .factory([](std::span<const fw::Dynamic>) -> fw::ObjectPtr { return std::make_shared<SceneScript>(); })
            .build();
    return info;
}

} // namespace brisane
