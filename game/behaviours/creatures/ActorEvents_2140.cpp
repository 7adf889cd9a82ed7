/*
 * Answers a player's touch in one of two ways. The first warning is fixed; later touches roll for
 * the way to open and otherwise pick a warning at random. Each warning pushes her back, holds her
 * for three seconds and then releases her by timer, while the drawing listener shows the text
 * chosen by _Speech as long as _TheCatSpeaks is set.
 */
#include "game/behaviours/creatures/ActorEvents_2140.h"

#include <array>

#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {

constexpr int kSpeechFont = 1650, kWatcherType = 2214;
constexpr double kHoldMs = 3000, kPushBack = 2;
constexpr double kWarningX = -160, kWarningY = 100;
constexpr std::array<const char*, 5> kWarnings = {
    "(>please_don't_go_in_there.)", "(>i'm_warning_you._better_to_stay_out!)",
    "(>last_chance!_don't_go_in_there!)", "(>this_really_is_your_last_warning!)",
    "(>going_in_there_is_a_big_mistake!)"};
// Her behaviours taken away during a warning, in the order they go and come back.
constexpr std::array<const char*, 5> kControls = {behavior_name::Walking, behavior_name::Jumping,
                                                  behavior_name::Ducking, behavior_name::AnimationManager,
                                                  behavior_name::Dust};

void showWatchers(const char* animation)
{
    const auto listed = brisane::Script::getActorsOfType(brisane::Script::getActorType(kWatcherType));
    if (!listed) return;
    // A copy of the list, so the loop does not depend on the type's own list staying unchanged.
    const auto watchers = *listed;
    for (const auto& w : watchers)
        if (w && !w->dead && !w->recycled) w->setAnimation(animation);
}

bool attributeIs(const char* name, int value)
{
    return brisane::Script::sameAs(brisane::Script::getGameAttribute(name), fw::Dynamic(value));
}

// The totals that, with the rare roll, open the way.
bool openingTotals()
{
    // One match is enough, and the totals must be equal: 445 coins do not count as 444.
    return attributeIs("Total Coin", 444) || attributeIs("Total Neko", 4) || attributeIs("Total Neko", 44) ||
           attributeIs("Total Bones", 4);
}

} // namespace

void ActorEvents_2140::init()
{
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedGroup(*c, PLAYERS_GROUP)) return;
        // Taken out of the event so that the timers below can still reach her after this callback
        // has returned.
        const auto heroine = c->otherActor;
        if (_FirstTime) {
            set(_Speech, 1.0);
            // She is moved left, away from the way the cat guards, before her controls go.
            heroine->setX(heroine->getX() - kPushBack);
            set(_Warning, _Warning + 1);
            hold(*heroine);
            set(_TheCatSpeaks, true);
            // _FirstTime is cleared only when the hold ends, so a touch during these three seconds
            // is still answered with the first warning.
            runLater(
                kHoldMs,
                [this, heroine] {
                    set(_TheCatSpeaks, false);
                    set(_FirstTime, false);
                    release(*heroine);
                },
                actor);
            return;
        }
        set(_Warning, double(randomInt(1, 100)));
        // _Warning now holds a roll from 1 to 100 instead of a count. The way opens only on a 1
        // together with a matching total; a roll of 1 without one leads to a warning like the
        // rest.
        if (_Warning == 1 && openingTotals()) {
            actor->setAnimation("Open");
            return;
        }
        set(_Speech, double(randomInt(1, 5)));
        heroine->setX(heroine->getX() - kPushBack);
        hold(*heroine);
        set(_TheCatSpeaks, true);
        // The same hold as for the first warning, but _FirstTime is already false here and needs
        // no change.
        runLater(
            kHoldMs,
            [this, heroine] {
                set(_TheCatSpeaks, false);
                release(*heroine);
            },
            actor);
    });
    addWhenDrawingListener(nullptr, [this](const std::shared_ptr<brisane::G>& g) {
        g->setFont(getFont(kSpeechFont));
        if (!_TheCatSpeaks) return;
        // _Speech counts from 1 and the array from 0, so a speech of 3 draws kWarnings[2]; the
        // initial 0 matches no text.
        for (size_t i = 0; i < kWarnings.size(); ++i)
            if (_Speech == double(i + 1)) g->drawString(kWarnings[i], kWarningX, kWarningY);
    });
}

void ActorEvents_2140::hold(brisane::Actor& heroine)
{
    // release() walks the same list, so a behaviour added to kControls is both taken away and
    // given back.
    for (const char* name : kControls) heroine.disableBehavior(name);
    // Her walking and animation behaviours are off by now, so facing and pose are set by hand to
    // match the push to the left.
    heroine.setActorValue(actor_value::FacingRight, false);
    heroine.setAnimation("Idle Left");
    showWatchers("Anger");
}

void ActorEvents_2140::release(brisane::Actor& heroine)
{
    showWatchers("Idle");
    for (const char* name : kControls) heroine.enableBehavior(name);
}

const fw::ClassInfo& ActorEvents_2140::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2140")
                                          .attribute("Warning", BR_MEMBER(_Warning))
                                          .attribute("The Cat Speaks", BR_MEMBER(_TheCatSpeaks))
                                          .attribute("Speech", BR_MEMBER(_Speech))
                                          .attribute("First Time?", BR_MEMBER(_FirstTime))
                                          .build();
    return info;
}

} // namespace scripts
