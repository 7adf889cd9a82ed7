// Town 03's ambient lines and the fax clerk (members of SceneEvents_72).

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"
#include "game/scenes/towns/SceneEvents_72.h"
#include "game/scenes/towns/TownSpeech.h"

namespace scripts {

using brisane::Actor;
using town::sayOver;
using town::speakerNear;

namespace {
constexpr int kTempleAsker = 280, kNinjaSeeker = 220, kHost = 219, kCoinCritic = 321, kClerk = 223;
constexpr double kReach = 40;
constexpr double kClerkLeftReach = 100, kClerkRightReach = 60;
constexpr double kFaxTextRight = 320, kFaxTextY = 70;
constexpr double kCriticMovedX = 1356;
constexpr double kFewCoins = 100, kManyCoins = 500;
constexpr int kLastIdleFrame = 3; // the clerk turns only after this frame of his running animation

// Indexed by _FaxNumber - 1, so the number of lines here has to match the range drawn in
// onClerkTalking and the loop there.
const char* const kFaxLines[] = {
    "____why_didn't_you_fax_first?__>_",
    "_______no_fax?_no_pass!_____>_",
    "______back_off_my_stacks!____>_",
    "______got_any_toner,_lady?___>_",
};

// Draws `text` over the speaker while the heroine is near it.
void sayWhenNear(brisane::G& g, Actor& her, int speaker, bool heightTest, const char* text, double dy)
{
    withActor(speaker, [&](Actor& s) {
        // The zone is open at both ends: at exactly 40 pixels from the speaker's centre nothing is
        // drawn.
        if (speakerNear(her, s, kReach, kReach, heightTest)) sayOver(g, s, text, dy);
    });
}
} // namespace

// Keeps no state: each line is chosen and tested again on every draw, so it vanishes on the first
// draw after she leaves the zone. Only the host skips the height test and also speaks to a heroine
// far above him.
void SceneEvents_72::drawTownsfolkLines(brisane::G& g)
{
    const auto her = heroine();
    if (theEngine().isPaused() || !her) return;
    sayWhenNear(g, *her, kTempleAsker, true, "(have_you_been_to<kin-neko-ji_yet?)", -20);
    sayWhenNear(g, *her, kNinjaSeeker, true,
                progress::listHas(progress::GameList, "Temple 07 BEAT") ? "(gotta_tell_someone<about_the_ninja!)"
                                                                         : "(i'm_looking<for_ninjas!)",
                -30);
    sayWhenNear(g, *her, kHost, false, "(all_are_welcome<in_this_house)", -20);
}

void SceneEvents_72::drawCoinTalk(brisane::G& g)
{
    const auto her = heroine();
    if (theEngine().isPaused() || !her) return;
    // The coins gathered here plus all ever spent; nothing is said when
    // either is not a number.
    if (!isNumber(progress::Coin) || !isNumber(progress::CoinsSpent)) return;
    // Spending does not lower the sum while it moves coins from one count to the other: 30 held
    // and 80 spent make 110, which gets the second remark.
    const double sum = numberOf(progress::Coin) + numberOf(progress::CoinsSpent);
    if (sum < kFewCoins) sayWhenNear(g, *her, kCoinCritic, true, "(try_not_to_get<too_many_coins)", -20);
    if (sum >= kFewCoins && sum < kManyCoins)
        sayWhenNear(g, *her, kCoinCritic, true, "(why_did_you_collect<so_many_coins?)", -20);
    if (sum >= kManyCoins) {
        // Repeated on every draw from a sum of 500 on, wherever the heroine stands. It comes
        // before the near test, so she has to approach him at his new place to see the line.
        withActor(kCoinCritic, [](Actor& critic) { critic.setX(kCriticMovedX); });
        sayWhenNear(g, *her, kCoinCritic, true, "(...<)", 20);
    }
}

void SceneEvents_72::drawClerkTalk(brisane::G& g)
{
    const auto her = heroine(), clerk = getActor(kClerk);
    // Pausing leaves before the else branch, so it neither ends the talk nor picks a new line.
    if (theEngine().isPaused() || !her || !clerk) return;
    const auto turn = [&clerk](const char* from, const char* to) {
        // Until the frame is past 3 nothing changes and the next draw tries again. The name test
        // keeps an animation already turned from being set anew.
        if (clerk->getAnimation() == from && clerk->getCurrentFrame() > kLastIdleFrame) clerk->setAnimation(to);
    };
    if (speakerNear(*her, *clerk, kClerkLeftReach, kClerkRightReach)) {
        turn("Read", "Speak");
        // Raised only on the first draw of a visit. Setting it on each draw could choose a new fax
        // line while she is still reading.
        if (!_ClerkTalkin) set(_ClerkTalkin, true);
        town::sayEndingAt(g, _FaxText, kFaxTextRight, kFaxTextY);
    } else {
        turn("Speak", "Read");
        set(_ClerkTalkin, false);
    }
}

void SceneEvents_72::onClerkTalking(const fw::Dynamic& value)
{
    // Walking away sets the flag to false, which must not draw a number; the old text stays stored
    // until the next visit.
    if (!value.asBool()) return;
    set(_FaxNumber, double(randomInt(1, 4)));
    // A 3 picks kFaxLines[2]; a number outside 1 to 4 would leave the previous text in place.
    for (int n = 1; n <= 4; ++n)
        if (_FaxNumber == n) set(_FaxText, std::string(kFaxLines[n - 1]));
}

} // namespace scripts
