#pragma once
// SceneScript: the base of scene scripts and scene behaviours. It adds
// nothing to Script; its listeners without an actor go to the engine.
//
// A game class derives from it and declares its by-name table with
// declare<C>(dotted name), which sets up creation by name (the arguments,
// 0 and an engine slot, are not used).

#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptBuilder.h"

namespace brisane {

class SceneScript : public Script {
    FW_CLASS_INFO
public:
    SceneScript() = default;

    // The start of the declaration list of a game class C derived from this
    // one: created by name (the arguments, 0 and an engine slot, are not used).
    template <class C> static ScriptBuilder<C> declare(std::string dottedName)
    {
        static_assert(std::is_base_of_v<SceneScript, C>, "declare<C> needs a class derived from SceneScript");
        return ScriptBuilder<C>(std::move(dottedName), &SceneScript::staticClassInfo(),
                                [](std::span<const fw::Dynamic>) { return std::make_shared<C>(); }, {});
    }
};

} // namespace brisane
