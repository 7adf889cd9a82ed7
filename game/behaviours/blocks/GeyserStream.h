#pragma once
// What the geyser streams share: the platform they watch, and, every step,
// "Flowing" while the stream stands at least 10 px lower than the
// platform's top, "Not Flowing" otherwise. A stream with no platform keeps
// its animation.

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "game/behaviours/player/InheritedField.h"

namespace scripts {

class GeyserStream : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;

    std::shared_ptr<brisane::Actor> _Platform;

protected:
    // Watches the live actor of the type whose horizontal centre is exactly
    // the stream's; with several, the last in the type's list.
    void seekPlatformOfType(int typeID);
    // Registers the step that shows whether the geyser flows.
    void showFlow();

    template <class C> static void declareStream(brisane::ScriptBuilder<C>& b)
    {
        b.attribute("Platform", "_Platform", own<C>(&GeyserStream::_Platform));
    }
};

} // namespace scripts
