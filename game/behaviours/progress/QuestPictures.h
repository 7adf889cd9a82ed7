#pragma once
// The quest items the pause menus show: each held item ("NPC ..." in "Game
// List") as a picture of type 1664, grey once its quest is done (the second
// flag in "Game List").

#include <memory>

namespace brisane {
class Actor;
}

namespace scripts {

struct QuestItem {
    const char* flag;
    const char* animation;
    const char* doneFlag;
};

// In the order the menus test them: farm, scale, hat, hand.
inline constexpr QuestItem QUEST_ITEMS[] = {
    {"NPC Farm", "Farm", "Neko23"},
    {"NPC Scale", "Scale", "Neko24"},
    {"NPC Hat", "Hat", "Neko25"},
    {"NPC Hand", "Hand", "Tape08"},
};

// Greys the picture when "Game List" holds the item's second flag.
void greyIfDone(const QuestItem& item, const std::shared_ptr<brisane::Actor>& picture);

} // namespace scripts
