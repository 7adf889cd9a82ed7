#include "game/behaviours/progress/HudCounter.h"

#include "engine/behavior/TimedTask.h"
#include "engine/behavior/SceneScript.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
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
    const char* flagName;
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
    hud.addWhenDrawingListener(nullptr, hud.guard([layout, mainFont](std::shared_ptr<brisane::G> g, double, double,
                                                                   fw::ArrayPtr) {
        g->setFont(mainFont);
        g->drawString(mainText(layout), layout.mainX, kMainY);
    }));
    if (!layout.totals) return;

    auto totalsFont = Script::getFont(kTotalsFont);
    hud.addWhenDrawingListener(nullptr, hud.guard([layout, flags, totalsFont](std::shared_ptr<brisane::G> g, double,
                                                                            double, fw::ArrayPtr) {
        for (const Kind& kind : kKinds) {
            if (!*(flags.*kind.flag)) continue;
            g->setFont(totalsFont);
            g->drawString(Script::getGameAttribute(kind.total).toString(), layout.totalsX, kTotalsY);
        }
    }));

    // Tasks keep the counter alive while they wait; its listeners are held
    // by their registrations.
    brisane::SceneScript* self = &hud;
    for (const Kind& kind : kKinds) {
        const bool gated = layout.onlyGoldCats && kind.collectibleType == 133;
        hud.addSceneCollisionListener(
            kPlayerType, kind.collectibleType,
            hud.guard([layout, flags, self, &kind, gated](std::shared_ptr<brisane::Collision> event,
                                                                fw::ArrayPtr) {
                if (gated && (!event->otherActor || event->otherActor->getAnimation() != "Gold")) return;
                Script::createRecycledActor(Script::getActorType(layout.popupType), layout.popupX, kTotalsY,
                                            Script::FRONT);
                Script::runLater(kIconDelayMs, [layout, flags, self, held = self->weak_from_this().lock(), &kind](std::shared_ptr<brisane::TimedTask>) {
                    Script::createRecycledActor(Script::getActorType(kind.iconType), layout.iconX, kTotalsY,
                                                Script::FRONT);
                    *(flags.*kind.flag) = true;
                    self->propertyChanged(kind.flagName, true);
                });
            }));
    }
    for (const Kind& kind : kKinds) {
        const bool removeIcons = layout.removeCatIcons && kind.iconType == kCatIconType;
        hud.addPropertyChangeListener(
            kind.flagName, fw::Dynamic(),
            hud.guard([flags, self, &kind, removeIcons](fw::Dynamic value, fw::ArrayPtr) {
                if (!value.isBool() || !value.asBool()) return;
                Script::runLater(kDisplayMs, [flags, self, held = self->weak_from_this().lock(), &kind, removeIcons](std::shared_ptr<brisane::TimedTask>) {
                    *(flags.*kind.flag) = false;
                    self->propertyChanged(kind.flagName, false);
                    if (!removeIcons) return;
                    for (const auto& icon : Script::getActorsOfType(Script::getActorType(kind.iconType)))
                        if (icon && !icon->dead && !icon->recycled) Script::recycleActor(icon);
                });
            }));
    }
}

} // namespace scripts
