#pragma once
// Ends "Talk" by standing.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
class Sound;
} // namespace brisane

namespace scripts {

class ActorEvents_1886 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1886, brisane::ActorScript)
public:

    void init() override;
};

} // namespace scripts
