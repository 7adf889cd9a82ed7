#pragma once
// A tape of the tape player screen. A collected tape that was never played
// shows "Open"; "action1" with the cursor at it opens it (the game stands
// still for two seconds, then it is recorded in "Tapes Played" and saved).
// A listened-to tape plays its track in a loop and sits in the player,
// with the now-playing label under it; the tape under the cursor shows its
// name, or question marks until it has been opened.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Sound;
}

namespace scripts {

class Design_875_875_PlayTape : public brisane::ActorScript {
    SCRIPT_CLASS(Design_875_875_PlayTape, brisane::ActorScript)
public:
    std::string _Unlocked;
    std::string _TapeNumber;
    std::shared_ptr<brisane::Actor> _Cursor;
    std::shared_ptr<brisane::Sound> _Track;
    std::string _TrackName = "track_name_goes_here";
    double _StartingX = 0;
    bool _Playing = false;

    void init() override;

private:
    // The entry of this tape in "Tapes Played": "<sound ID>,<sound name>".
    std::string entry() const;
    bool cursorAtTape();
    void press();
};

} // namespace scripts
