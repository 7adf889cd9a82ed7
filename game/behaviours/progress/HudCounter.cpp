#include "game/behaviours/progress/HudCounter.h"

#include "engine/behavior/TimedTask.h"
#include "engine/behavior/SceneScript.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"

#include <array>
#include <memory>

namespace scripts {

using brisane::Script;

namespace {

constexpr int kMainFont = 815;
constexpr int kTotalsFont = 818;
constexpr double kMainY = 10;
constexpr double kTotalsY = 40;
constexpr int kPlayerType = 0;
constexpr double kIconDelayMs = 400;
constexpr double kDisplayMs = 2000;

struct Kind {
    int collectibleType;
    int iconType;
    const char* total;
    const char* flagName; // the field of the flag, under which its changes are announced
    bool* HudFlags::*flag;
};
constexpr Kind kKinds[] = {
    {133, 823, progress::TotalNeko, "_DisplayCollectedCats", &HudFlags::cats},
    {208, 819, progress::TotalTapes, "_DisplayCollectedTapes", &HudFlags::tapes},
    {753, 821, progress::TotalBones, "_DisplayCollectedBones", &HudFlags::bones},
};
constexpr int kCatIconType = 823;
constexpr int kKindCount = int(std::size(kKinds));

// When each kind's display last began (a running count; 0: not since the
// scene started). The totals line shares one place, so of the displays
// running at once only the one begun last is drawn there: its icon, made
// last, lies on top of the others.
struct DisplayOrder {
    std::array<unsigned, kKindCount> begun{};
    unsigned count = 0;
    void begin(int kind) { begun[size_t(kind)] = ++count; }
    // The kind to draw among those whose flag is up, or -1 for none; of
    // displays begun together (flags set from outside), the last in order.
    int shown(const HudFlags& flags) const
    {
        int best = -1;
        for (int k = 0; k < kKindCount; ++k)
            if (*(flags.*kKinds[k].flag) && (best < 0 || begun[size_t(k)] >= begun[size_t(best)])) best = k;
        return best;
    }
};

std::string mainText(const HudLayout& layout)
{
    const fw::Dynamic value = Script::getGameAttribute(layout.mainAttribute);
    if (layout.cap <= 0) return value.toString();
    if (value.isNumber() && value.asFloat() < layout.cap) return value.toString();
    return fw::Dynamic(layout.cap).toString();
}

} // namespace

void startHudCounter(brisane::SceneScript& hud, const HudLayout& layout, HudFlags flags)
{
    for (const auto& icon : layout.icons) {
        Script::createRecycledActor(Script::getActorType(icon.type), icon.x, icon.y, Script::FRONT);
        if (auto placed = Script::getLastCreatedActor()) placed->anchorToScreen();
    }
    auto mainFont = Script::getFont(kMainFont);
    hud.addWhenDrawingListener(nullptr, [layout, mainFont](std::shared_ptr<brisane::G> g) {
        g->setFont(mainFont);
        g->drawString(mainText(layout), layout.mainX, kMainY);
    });
    if (!layout.totals) return;

    auto totalsFont = Script::getFont(kTotalsFont);
    auto order = std::make_shared<DisplayOrder>();
    hud.addWhenDrawingListener(nullptr, [layout, flags, totalsFont, order](std::shared_ptr<brisane::G> g) {
        const int kind = order->shown(flags);
        if (kind < 0) return;
        g->setFont(totalsFont);
        g->drawString(Script::getGameAttribute(kKinds[kind].total).toString(), layout.totalsX, kTotalsY);
    });

    // The counter's tasks keep it alive while they wait; its listeners are
    // held by their registrations.
    brisane::SceneScript* self = &hud;
    auto held = [self] { return self->weak_from_this().lock(); };
    for (int k = 0; k < kKindCount; ++k) {
        const Kind& kind = kKinds[k];
        const bool gated = layout.onlyGoldCats && kind.iconType == kCatIconType;
        auto onTouch = [layout, flags, self, held, order, k, gated](std::shared_ptr<brisane::Collision> event) {
            if (gated && (!event->otherActor || event->otherActor->getAnimation() != "Gold")) return;
            Script::createRecycledActor(Script::getActorType(layout.popupType), layout.popupX, kTotalsY,
                                        Script::FRONT);
            Script::runLater(kIconDelayMs, [layout, flags, self, keep = held(), order, k] {
                const Kind& kind = kKinds[k];
                Script::createRecycledActor(Script::getActorType(kind.iconType), layout.iconX, kTotalsY,
                                            Script::FRONT);
                order->begin(k);
                self->set(*(flags.*kind.flag), true);
            });
        };
        hud.addSceneCollisionListener(kPlayerType, kind.collectibleType, onTouch);
    }
    for (const Kind& kind : kKinds) {
        const bool removeIcons = layout.removeCatIcons && kind.iconType == kCatIconType;
        auto onFlag = [flags, self, held, &kind, removeIcons](fw::Dynamic value) {
            if (!value.isBool() || !value.asBool()) return;
            Script::runLater(kDisplayMs, [flags, self, keep = held(), &kind, removeIcons] {
                self->set(*(flags.*kind.flag), false);
                if (removeIcons) recycleLiveActorsOfType(kind.iconType);
            });
        };
        hud.addPropertyChangeListener(kind.flagName, fw::Dynamic(), onFlag);
    }
}

} // namespace scripts
