#include "game/scenes/levels/SceneEvents_36.h"

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 750;
constexpr int kResetType = 121, kResetGroup = 8;
constexpr int kWalkers[] = {92, 93, 94, 95, 96, 97, 98};

// A reset region: an actor of its kind entering it is put back at (x, y).
struct Reset {
    int region;
    bool byType; // the kind is an actor type, else a group
    int kind;
    double x, y;
};
constexpr Reset kResets[] = {
    {0, true, kResetType, 980, 1840},    {1, false, kResetGroup, 1720, 1540}, {2, false, kResetGroup, 4300, 980},
    {3, false, kResetGroup, 5000, 540},  {4, false, kResetGroup, 5380, 600},
};

bool isOfKind(const std::shared_ptr<Actor>& a, const Reset& r)
{
    if (!a) return false;
    // A type is never a group and the reverse, so each kind is tested once.
    return r.byType ? a->getType() && a->getType() == brisane::Script::getActorType(r.kind) : isInGroup(a, r.kind);
}
} // namespace

void SceneEvents_36::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);
    makeAlwaysSimulated({7, 4, 3, 2, 8, 68, 65, 67, 66, 55, 56, 84, 83, 80, 81, 82, 92, 93, 94, 95, 96, 97, 98});
    for (int id : kWalkers) withActor(id, [](Actor& a) { a.setAnimation("Walk Right"); });
    for (const Reset& r : kResets)
        addActorEntersRegionListener(getRegion(r.region), [r](std::shared_ptr<Actor> entering) {
            if (!isOfKind(entering, r)) return;
            entering->setX(r.x);
            entering->setY(r.y);
        });
    addWhenUpdatedListener(nullptr, [] {
        for (int id : kWalkers)
            withActor(id, [](Actor& a) {
                if (a.getAnimation() == "Walk Left") a.setAnimation("Walk Right");
            });
    });
    addExitToMap(*this, 5);
}

const fw::ClassInfo& SceneEvents_36::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_36").build();
    return info;
}

} // namespace scripts
