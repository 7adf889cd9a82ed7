#pragma once
// The Doda-bura lantern: drifts along its route markers, and a player who falls behind it is lost below it.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
class Sound;
} // namespace brisane

namespace scripts {

class Design_328_328_DodaDodaBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_328_328_DodaDodaBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    bool _alive = true;
    std::shared_ptr<brisane::Sound> _LevelLoseTheme; // carried as data only
    double _FadeTime = 0;                            // carried as data only
    double _TimeBeforeReload = 0;                    // carried as data only
    bool _PlayerDeath = false;                       // carried as data only
    double _DodaDodaSpeed = 3;
    bool _InMotion = false; // carried as data only
    std::string _Direction;
    bool _Left = true;
    bool _Right = true;
    bool _Beneath = true;

    void forwardMessage(const std::string&) override {}

private:
    void lose();

    void init() override;
};

} // namespace scripts
