#include "game/behaviours/progress/HudCounter.h"

#include "engine/behavior/TimedTask.h"
#include "engine/behavior/SceneScript.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"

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
    hud.addWhenDrawingListener(nullptr, [layout, flags, totalsFont](std::shared_ptr<brisane::G> g) {
        for (const Kind& kind : kKinds) {
            if (!*(flags.*kind.flag)) continue;
            g->setFont(totalsFont);
            g->drawString(Script::getGameAttribute(kind.total).toString(), layout.totalsX, kTotalsY);
        }
    });

    // The counter's tasks keep it alive while they wait; its listeners are
    // held by their registrations.
    brisane::SceneScript* self = &hud;
    auto held = [self] { return self->weak_from_this().lock(); };
    for (const Kind& kind : kKinds) {
        const bool gated = layout.onlyGoldCats && kind.iconType == kCatIconType;
        auto onTouch = [layout, flags, self, held, &kind, gated](std::shared_ptr<brisane::Collision> event) {
            if (gated && (!event->otherActor || event->otherActor->getAnimation() != "Gold")) return;
            Script::createRecycledActor(Script::getActorType(layout.popupType), layout.popupX, kTotalsY,
                                        Script::FRONT);
            Script::runLater(kIconDelayMs, [layout, flags, self, keep = held(), &kind] {
                Script::createRecycledActor(Script::getActorType(kind.iconType), layout.iconX, kTotalsY,
                                            Script::FRONT);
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
