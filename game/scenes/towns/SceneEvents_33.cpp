/*
 * Starts the music, opens the gates and links each reveal region to its covers through a pair of
 * listeners: entering fades the group to alpha 0, leaving fades it back to 1. One table, kCovers,
 * feeds both loops, so a group added there gets both directions.
 */
#include "game/scenes/towns/SceneEvents_33.h"

#include <vector>

#include "engine/models/Actor.h"
#include "framework/tween/Easing.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr double kCoverFadeSeconds = 0.5;
constexpr double kBringForwardMs = 1000;
const std::vector<int> kOpenGates = {136, 137};
// Each reveal region with the covers over it, in the order they fade.
struct Covers {
    int region;
    std::vector<int> actors;
};
const std::vector<Covers> kCovers = {{1, {344, 345}}, {2, {408, 409, 410}}, {3, {451, 452, 453}}};
// Refers into kCovers (ids 408, 409 and 410), so it must stay below that table, and reordering the
// table changes which group is brought forward.
const std::vector<int>& kBroughtForward = kCovers[1].actors;

// The returned handler keeps a reference to the list, not a copy, so the list must outlive the
// listeners, as the namespace-level kCovers does.
RegionEvent fadeCovers(const std::vector<int>& covers, double alpha)
{
    return [&covers, alpha](std::shared_ptr<Actor>) {
        for (int id : covers)
            withActor(id, [alpha](Actor& cover) {
                cover.fadeTo(alpha, kCoverFadeSeconds,
                             fw::Dynamic(fw::Easing::get(fw::EaseCurve::Quad, fw::EaseMode::InOut)));
            });
    };
}
} // namespace

void SceneEvents_33::init()
{
    resetCoins();
    playLevelMusic(MUSIC);
    runLater(kBringForwardMs, [] {
        for (int id : kBroughtForward) withActor(id, [](Actor& cover) { cover.bringToFront(); });
    });
    for (int id : kOpenGates) withActor(id, [](Actor& gate) { gate.setAnimation("NonSolid"); });
    for (const Covers& c : kCovers) onPlayerEnters(*this, c.region, fadeCovers(c.actors, 0));
    for (const Covers& c : kCovers) onPlayerExits(*this, c.region, fadeCovers(c.actors, 1));
    addExitToMap(*this, 0);
}

const fw::ClassInfo& SceneEvents_33::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_33").build();
    return info;
}

} // namespace scripts
