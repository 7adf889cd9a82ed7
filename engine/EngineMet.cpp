// Engine: what the player met, reported to the class log's observer. Only
// actors not yet reported are looked at, and nothing at all without an
// observer, so the step and the frame pay nothing in ordinary runs.

#include "engine/Engine.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/models/Actor.h"
#include "framework/display/Stage.h"

namespace brisane {

Engine::MetObserver Engine::metObserver = nullptr;

namespace {

constexpr uint8_t bit(Engine::Met how) { return uint8_t(how); }

// The player's group: the group of actor 0, the one the probe reports.
constexpr int32_t kPlayerGroup = 0;

// Whether the actor is drawn: shown with some opacity, and so are all its
// containers up to the stage.
bool shownOnStage(const Actor& a)
{
    if (!a.drawActor) return false;
    const fw::DisplayObject* o = &a;
    for (;;) {
        if (!o->visible || o->alpha <= 0) return false;
        const fw::DisplayObjectContainer* up = o->parent();
        if (!up) return const_cast<fw::DisplayObject*>(o)->asStage() != nullptr;
        o = up;
    }
}

} // namespace

void Engine::noteSeen()
{
    if (!scene || !stage) return;
    const fw::Rect view{0, 0, double(stage->stageWidth()), double(stage->stageHeight())};
    allActors.forEach([&](int, std::shared_ptr<Actor>& a) {
        if (!a || (a->metNoted & bit(Met::Seen)) || a->dead || a->recycled || !a->behaviors) return;
        if (!shownOnStage(*a) || a->getBounds(nullptr).intersection(view).isEmpty()) return;
        a->metNoted |= bit(Met::Seen);
        metObserver(*a->behaviors, Met::Seen);
    });
}

void Engine::noteContact(Actor* a, Actor* b)
{
    if (!metObserver || !a || !b) return;
    auto touch = [](Actor* x, const Actor* player) {
        if (player->groupID != kPlayerGroup || (x->metNoted & bit(Met::Touched)) || !x->behaviors) return;
        x->metNoted |= bit(Met::Touched);
        metObserver(*x->behaviors, Met::Touched);
    };
    touch(a, b);
    touch(b, a);
}

} // namespace brisane
