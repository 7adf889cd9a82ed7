#pragma once
// The on-screen counters of the collectibles, shared by the three counter
// scene behaviours. At scene start the counter's icons are placed and
// anchored to the screen; every frame the main line (font 815) and, while
// a collection is being shown, the totals line (font 818) are drawn. A
// touched cat, tape or bone shows a popup at once and, 400 ms later, its
// icon and total for 2 seconds; while two kinds are shown at once, the
// totals line shows the one begun last, whose icon lies on top, so that
// two numbers are never drawn over each other. The counter only reads game
// attributes.

#include <string>

namespace brisane {
class SceneScript;
}

namespace scripts {

struct HudLayout {
    struct Icon {
        int type;
        double x, y;
    };
    Icon icons[2];              // placed and anchored at scene start
    const char* mainAttribute;  // the number on the main line
    double cap;                 // drawn as the cap when not a number below it; 0: no cap
    double mainX;               // main line at (mainX, 10)
    bool totals;                // the totals line and the collection listeners
    double totalsX;             // totals line at (totalsX, 40)
    int popupType;              // created at (popupX, 40) on a collection
    double popupX;
    double iconX;               // the collection's icon at (iconX, 40), 400 ms later
    bool onlyGoldCats;          // a cat counts only while it shows "Gold"
    bool removeCatIcons;        // the end of a cat display recycles the live cat icons
};

// The three flags of a counter behaviour: while one is true its total is drawn.
struct HudFlags {
    bool* cats;
    bool* tapes;
    bool* bones;
};

// Places the icons and registers the drawing, collision and property-change
// listeners on the counter behaviour `hud`, whose fields `flags` are.
void startHudCounter(brisane::SceneScript& hud, const HudLayout& layout, HudFlags flags);

} // namespace scripts
