#pragma once
// SceneScript: the base of scene scripts and scene behaviours. It adds
// nothing to Script; its listeners without an actor go to the engine.
//
// A game class derives from it and declares its by-name table with
// declare<C>(dotted name), which sets up creation by name (the arguments,
// 0 and an engine slot, are not used).

#include "engine/behavior/Script.h"

namespace brisane {

class SceneScript : public Script {
    FW_CLASS_INFO
public:
    SceneScript() = default;

    // The start of the by-name table of a game class C derived from this one.
    template <class C> static fw::ClassBuilder<C> declare(std::string dottedName)
    {
        static_assert(std::is_base_of_v<SceneScript, C>, "declare<C> needs a class derived from SceneScript");
        fw::ClassBuilder<C> b(std::move(dottedName), &SceneScript::staticClassInfo());
        b.factory([](std::span<const fw::Dynamic>) -> fw::ObjectPtr { return std::make_shared<C>(); });
        return b;
    }
};

} // namespace brisane
