/*
 * Keeps one map square in step with the players' positions. One update listener handles players
 * inside the room and records the visit, the other handles players outside it. Both rely on the
 * level's list, keyed by the room's text form, so a square created again later in the level can
 * start as visited.
 */
#include "game/behaviours/progress/Design_1097_1097_MapSquareBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/Group.h"
#include "engine/models/Region.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
// The live actors of the players' group, in the group's order (a copy).
std::vector<std::shared_ptr<brisane::Actor>> players()
{
    // A copy, so the loops below do not walk the group's own list while they work. It is empty
    // when the group is missing.
    std::vector<std::shared_ptr<brisane::Actor>> out;
    auto group = brisane::Script::getActorGroup(PLAYER_GROUP);
    if (!group) return out;
    for (const auto& a : group->list)
        if (a && !a->dead && !a->recycled) out.push_back(a);
    return out;
}
} // namespace

// A square without a room gets an empty key instead of a null dereference.
std::string Design_1097_1097_MapSquareBehaviour::roomKey() const { return _Room ? _Room->toString() : ""; }

bool Design_1097_1097_MapSquareBehaviour::visited() const
{
    return progress::listHas(progress::LevelSpecificList, roomKey());
}

void Design_1097_1097_MapSquareBehaviour::init()
{
    actor->makeAlwaysSimulate();
    // Restores the look of a room whose key is already in the list when the square is created.
    if (visited()) actor->setAnimation("Solid");
    addWhenUpdatedListener(nullptr, [this] {
        for (const auto& player : players()) {
            if (!isInRegion(player, _Room)) continue;
            // A doorway is done here: it neither flashes nor adds its room to the list.
            if (!_NotDoorway) {
                actor->setAnimation("Solid");
                continue;
            }
            actor->setAnimation("Flashing");
            actor->moveToTop();
            // A player standing in the room comes through here at each update; the test keeps the
            // key from being added again and again.
            if (!visited()) progress::append(progress::LevelSpecificList, roomKey());
        }
    });
    // Turns the flashing off after the player leaves. The visited test leaves squares of
    // unrecorded rooms as they are.
    addWhenUpdatedListener(nullptr, [this] {
        for (const auto& player : players())
            if (!isInRegion(player, _Room) && visited()) actor->setAnimation("Solid");
    });
}

const fw::ClassInfo& Design_1097_1097_MapSquareBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1097_1097_MapSquareBehaviour")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Room", BR_MEMBER(_Room))
                                          .attribute("Not Doorway", BR_MEMBER(_NotDoorway))
                                          .build();
    return info;
}

} // namespace scripts
