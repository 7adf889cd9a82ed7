#pragma once
// The temple room frame, on which the challenge rooms are built. A room
// clears the level's coin count and loops its music; passing the goal ends
// the level (movement and the pause menu off, the fanfare, the player
// celebrating with one frame held), and 4000 ms later the room's flag joins
// "Game List", the game is saved and the hallway follows. Passing the room's
// yokai by 50 pixels frees it: it walks off and a banner naming it stays on
// the screen. The exit region leads back to the hallway, recording nothing.
//
// A room derives from TempleRoom and, in its init, calls the frame's steps
// with its own values in its own order.

#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptBuilder.h"

namespace brisane {
class Actor;
}

namespace scripts {

class TempleRoom : public brisane::SceneScript {
public:
    bool _LevelOver = false;      // "Level Over": the goal has been passed
    bool _PlayerUnlocked = false; // "Player Unlocked": the yokai is free; the banner shows

    static constexpr int ROOM_MUSIC = 1699, FANFARE = 2388, BANNER_FONT = 1659;
    static constexpr double BANNER_Y = 180;
    static constexpr double YOKAI_DISTANCE = 50, YOKAI_SPEED = 10, PARKED_X = 6000;
    static constexpr int HELD_FRAME = 17, HELD_FRAME_MS = 5000;
    static constexpr double RECORD_DELAY_MS = 4000;

protected:
    // A room's values for the frame.
    struct Values {
        int player, goal, yokai, exit;
        bool faceLeft;
        const char* walk;
        const char* flag;
        const char* banner;
    };
    // The whole frame in its most common order: the start, then the goal,
    // exit, yokai, banner and level-over listeners.
    void runFrame(const Values& v);

    // The start of every room: "Coin" 0 and the music looping on channel 1.
    void startRoom();
    // A yokai: facing "Left" when asked, parked out of the way once the
    // room's flag is recorded.
    void placeYokai(int yokai, bool faceLeft, const std::string& flag);

    // Registrations of the frame's listeners.
    // The goal test; `silenceFirst` stops every sound before the fanfare.
    void listenForGoal(int player, int goal, bool silenceFirst = false);
    // The exit region: pause, sounds fading, back to the hallway.
    void listenForExit(int region);
    void listenForYokai(int player, int yokai, const std::string& walk);
    void drawBanner(const std::string& banner);
    // The change of "Level Over" schedules the flag record; `clearCoins`
    // clears the level's coin count before the save.
    void listenForLevelOver(const std::string& flag, bool clearCoins = false);

    // The player's behaviours a finished level takes away, in that order.
    void takeControlsAway(brisane::Actor& player, bool keepAnimation);
    // Whether the player's x (rounded) is at least the other's plus `ahead`.
    static bool reached(int player, int other, double ahead = 0);

    // The room's attribute declarations, for the rooms' by-name tables.
    template <class C> static brisane::ScriptBuilder<C>& levelOver(brisane::ScriptBuilder<C>& b)
    {
        return b.attribute("Level Over", "_LevelOver", static_cast<bool C::*>(&C::_LevelOver));
    }
    template <class C> static brisane::ScriptBuilder<C>& playerUnlocked(brisane::ScriptBuilder<C>& b)
    {
        return b.attribute("Player Unlocked", "_PlayerUnlocked", static_cast<bool C::*>(&C::_PlayerUnlocked));
    }
    // The frame's two attributes, for the rooms that have no others.
    template <class C> static fw::ClassInfo frameInfo(const char* dottedName)
    {
        auto b = declare<C>(dottedName);
        levelOver(b);
        playerUnlocked(b);
        return b.build();
    }
};

} // namespace scripts
