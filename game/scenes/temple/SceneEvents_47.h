#pragma once
// Temple Hallway (scene 47), the temple's hub: one door for each challenge
// room and one for the garden. On entry it reloads the save, keeping the
// coin totals and the last door held in memory, puts the player before the
// door just come out of and hides the markers of the beaten rooms. While it
// runs, the door the player stands at lights its sign and shows its title
// and, until the room is opened, its price in cats; a waiting character
// talks about its friends; region 0 leads back to the entrance. Opening a
// door and entering its room is the doors' own behaviour.

#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class G;
}

namespace scripts {

class SceneEvents_47 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_47, brisane::SceneScript)
public:
    // One door of the hallway, by the IDs of the scene's data.
    struct Door {
        int number;     // its "Previous Temple Room Number": rooms 1 to 10, 20 the garden
        int actor;      // the door actor (the player is placed at its x)
        int region;     // where the player stands to use it
        int sign;       // its sign (type 702)
        int titleAnchor;
        const char* title;      // measured in parentheses, drawn without
        const char* openedFlag; // null for the garden
        const char* price;
        double priceY;
        const char* beatenFlag;
        int beatenMarker; // 0: none
    };
    static const Door DOORS[11];
    static constexpr int PLAYER = 1, COMPANION = 645, SIGN_TYPE = 702;
    static constexpr int MUSIC = 1698, TITLE_FONT = 2101;

    std::string _NekoNumber;
    double _CoinCarryOver = 0;
    double _CoinSpentRecord = 0;

    void init() override;

private:
    void finishHallwayLoad();
    void placePlayerAtPreviousDoor();
    // The door whose region holds the player, the first in the table's order.
    const Door* doorAtPlayer();
    void setSigns(const std::string& animation);
    void showDoorSigns();
    void drawDoorTitlesAndCosts(brisane::G& g);
    void switchLayerBetweenMarkers();
    void drawFriendsMessage(brisane::G& g);

    fw::Dynamic previousRoom_; // the last door used, as it stood before the reload
};

} // namespace scripts
