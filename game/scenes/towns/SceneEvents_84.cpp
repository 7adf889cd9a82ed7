/*
 * Runs the parade from listeners registered once in init: update listeners move the walker and
 * pose the performers, drawing listeners paint the labels and start the tree's shake, and a timer
 * adds effects. The listeners share no flags. Each looks its actors up by id every time and reads
 * progress from their positions, mainly screen x, so the walker's movement under the camera is
 * what sets off the acts. Entering the exit region starts the fade and the delayed scene change.
 */
#include "game/scenes/towns/SceneEvents_84.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "game/scenes/towns/TownScenes.h"

namespace scripts {

namespace {
constexpr int kTune = 1883;
constexpr int kDrawFont = 1650, kMeasureFont = 1659;
constexpr const char* kEffectLayer = "8";
constexpr double kEffectEveryMs = 1000, kEffectSpread = 150;
constexpr int kEffectTop = 5, kEffectBottom = 60;
constexpr double kWalkSpeed = 5;
constexpr double kTuneFadeSeconds = 4, kCreditsDelayMs = 3000, kFadeOutSeconds = 3, kFadeInSeconds = 5;

// The performers.
constexpr int kPunchingKozo = 3, kKappa = 4, kTanuki = 5, kDorotabo = 7, kNobiagari = 8, kJinmenju = 13,
              kStander = 18, kAshiaraiYashiki = 21, kWanyudo = 25, kRider = 70, kTenguSwitch = 112,
              kSecondSwitch = 113;
constexpr double kDropFrom = 200, kDropTo = 300, kDropSpeed = 50;
constexpr double kShakeIntensity = 0.01, kShakeSeconds = 1;
constexpr double kJinmenjuShakeX = 180, kJinmenjuSinkMs = 1000, kJinmenjuSinkSpeed = 20;
constexpr int kPunchLoopFrame = 10;
constexpr double kRiderDx = -10, kRiderDy = -35;
constexpr double kCentre = -1;

// Gives the width in unscaled units by dividing the font's measure by the engine scale. Without a
// loaded font it returns 0, and a label then starts at its anchor instead of being centred on it.
// The measure comes from kMeasureFont, so changing kDrawFont alone leaves the centring as it was.
double textWidth(const std::string& text)
{
    const auto font = brisane::Script::getFont(kMeasureFont);
    if (!font || !font->font) return 0;
    return font->font->getTextWidth(text) / brisane::Engine::SCALE;
}
} // namespace

// Built on the first call and shared afterwards, since drawing walks it every frame. An entry with
// kCentre is centred on its actor's width; the two with positive offsets, 85 and 60, are centred
// that far right of the actor's screen x instead.
const std::vector<SceneEvents_84::Label>& SceneEvents_84::labels()
{
    static const std::vector<Label> table = {
        {1, "(hitotsume_kozo)", kCentre}, {3, "(punching_kozo)", kCentre}, {4, "(kappa)", kCentre},
        {5, "(tanuki)", kCentre}, {6, "(kara_kasa)", kCentre}, {7, "(dorotabo)", kCentre},
        {8, "(nobiagari)", kCentre}, {65, "(nurikabe)", kCentre}, {112, "(tengu_switch)", 85},
        {9, "(doda_doda)", kCentre}, {13, "(jinmenju)", kCentre}, {10, "(obariyon)", kCentre},
        {12, "(umi_bozu)", kCentre}, {11, "(funa_yurei)", kCentre}, {21, "(ashiarai_yashiki)", kCentre},
        {25, "(wanyudo)", kCentre}, {24, "(tearai_oni)", kCentre}, {26, "(odokuro)", kCentre},
        {15, "(onibaba)", kCentre}, {14, "(bakeneko-chan)", kCentre}, {16, "(mr._tesso)", kCentre},
        {141, "(haradashi)", kCentre}, {142, "(tenomekozo)", kCentre}, {64, "(zashiki_warashi)", kCentre},
        {128, "(seto_taisho)", kCentre}, {125, "(kawa_akago)", kCentre}, {129, "(tofu_kozo)", kCentre},
        {124, "(azuki_arai)", kCentre}, {123, "(tanuki_tsuki)", kCentre}, {127, "(nekomata-kun)", kCentre},
        {126, "(ippondata)", kCentre}, {130, "(inugami)", kCentre}, {131, "(futakuchi_onna)", kCentre},
        {17, "(onigiri_man)", kCentre}, {20, "(chochin_obake)", kCentre}, {19, "(rokurokubi)", kCentre},
        {132, "(bathing_kozo)", kCentre}, {18, "(aka_oni)", kCentre}, {62, "(akaname)", kCentre},
        {63, "(kotengu)", 60}, {133, "(obake-bunny)", kCentre}, {134, "(yuki_onna)", kCentre},
        {149, "(hone_onna)", kCentre}, {148, "(nopperabo)", kCentre},
    };
    return table;
}

void SceneEvents_84::init()
{
    // Reached from a boss that leaves the game paused: the walk, its timers
    // and the way to the credits need it running.
    unpause();
    hideCursor();
    playSoundOnChannel(getSound(kTune), MUSIC_CHANNEL);

    addActorEntersRegionListener(getRegion(EXIT_REGION),
                                 [this](std::shared_ptr<brisane::Actor> entering) { leaveAtExit(entering); });
    // The enabled check is made at every tick, so disabling the script stops new effects without
    // cancelling the timer.
    runPeriodically(kEffectEveryMs, [this] {
        if (wrapperEnabled()) spawnFestivalEffect();
    });
    addWhenUpdatedListener(nullptr, [this] { walkAndFollow(); });
    addWhenUpdatedListener(nullptr, [this] { dropAshiaraiYashiki(); });
    addWhenDrawingListener(nullptr, [this] { shakeJinmenju(); });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawNameLabels(*g);
    });
    addWhenUpdatedListener(nullptr, [this] { animateParade(); });
}

// The empty body means that a message forwarded to this scene has no effect.
void SceneEvents_84::forwardMessage(const std::string&) {}

// The identity check lets the walker alone end the scene, whatever other actors cross the region.
// The switch starts 3 seconds after entry while the tune takes 4 to fade, so the sound's last
// second overlaps the picture's fade-out.
void SceneEvents_84::leaveAtExit(const std::shared_ptr<brisane::Actor>& entering)
{
    if (!entering || entering != getActor(WALKER)) return;
    fadeOutSoundOnChannel(MUSIC_CHANNEL, kTuneFadeSeconds);
    runLater(kCreditsDelayMs, [] {
        switchScene(CREDITS_SCENE, createFadeOut(kFadeOutSeconds, 0), createFadeIn(kFadeInSeconds, 0));
    });
}

void SceneEvents_84::spawnFestivalEffect()
{
    const auto walker = getActor(WALKER);
    if (!walker) return;
    const double centre = walker->getXCenter();
    // Both ends are floored to whole numbers: a centre of 400.6 gives a range from 250 to 550. The
    // range moves with the walker, which keeps the effects near the part of the street in view.
    const int x = randomInt(std::floor(centre - kEffectSpread), std::floor(centre + kEffectSpread));
    const int y = randomInt(kEffectTop, kEffectBottom);
    createRecycledActorOnLayer(getActorType(EFFECT_TYPE), x, y, 0, kEffectLayer);
}

// Speed and camera target are set again on every update, so the walk resumes by itself if
// something else changes either of them.
void SceneEvents_84::walkAndFollow()
{
    const auto walker = getActor(WALKER);
    if (!walker) return;
    theEngine().cameraFollow(walker);
    walker->setXVelocity(kWalkSpeed);
}

// The house's y serves as the state: below 0 it waits or falls, above 0 it has just landed, and at
// exactly 0 it rests.
void SceneEvents_84::dropAshiaraiYashiki()
{
    const auto house = getActor(kAshiaraiYashiki);
    if (!house) return;
    const double screenX = house->getScreenX();
    // Both limits are exclusive, so the fall starts at screen x 299 but not at 300. Once started
    // it goes on even if the house leaves this band, because the speed is cleared only on landing.
    if (house->getY() < 0 && screenX > kDropFrom && screenX < kDropTo) {
        house->setYVelocity(kDropSpeed);
    } else if (house->getY() > 0) {
        // Snapping to 0 makes both tests false on the next update. A house that reaches y 3 is put
        // back to 0 and shakes the screen once, not on every later frame.
        house->setY(0);
        house->setYVelocity(0);
        startShakingScreen(kShakeIntensity, kShakeSeconds);
    }
}

void SceneEvents_84::shakeJinmenju()
{
    const auto tree = getActor(kJinmenju);
    if (!tree || tree->getScreenX() >= kJinmenjuShakeX) return;
    tree->setAnimation("Shake");
    runLater(kJinmenjuSinkMs, [] {
        // The tree is looked up again when the timer fires, so one that has gone by then is
        // skipped.
        if (const auto t = getActor(kJinmenju)) t->setYVelocity(kJinmenjuSinkSpeed);
    });
}

void SceneEvents_84::drawNameLabels(brisane::G& g)
{
    if (const auto font = getFont(kDrawFont)) g.setFont(font);
    for (const Label& label : labels()) {
        const auto a = getActor(label.actor);
        if (!a) continue;
        // Finds the point the text is centred on, then steps back half the text's width. An actor
        // at screen x 100 and 40 wide has its anchor at 120, so a text 60 wide starts at 90; with
        // an offset of 85 the anchor is 185 and the start 155.
        const double anchor = a->getScreenX() + (label.offset < 0 ? a->getWidth() * 0.5 : label.offset);
        g.drawString(label.text, anchor - textWidth(label.text) * 0.5, LABEL_Y);
    }
}

void SceneEvents_84::animateParade()
{
    if (const auto kozo = getActor(kPunchingKozo)) {
        kozo->setAnimation("Punch Left");
        // Frame 10 is sent back to 0, which repeats the punch without playing any frames after it.
        if (kozo->getCurrentFrame() == kPunchLoopFrame) kozo->setCurrentFrame(0);
    }
    if (const auto kappa = getActor(kKappa)) kappa->setAnimation("Idle Left");
    if (const auto tanuki = getActor(kTanuki)) tanuki->setAnimation("Coin Idle Right");
    if (const auto dorotabo = getActor(kDorotabo)) {
        const double x = dorotabo->getScreenX();
        // Between 200 and 300 it rises and below 200 it moves on. At exactly 200 neither test
        // holds and the current animation stays.
        if (x > kDropFrom && x < kDropTo) dorotabo->setAnimation("Rise Left");
        if (dorotabo->getScreenX() < kDropFrom) dorotabo->setAnimation("Move Left");
    }
    for (int id : {kTenguSwitch, kSecondSwitch})
        if (const auto sw = getActor(id); sw && sw->getScreenX() < kDropTo) sw->setAnimation("Up");
    if (const auto rider = getActor(kRider))
        if (const auto wheel = getActor(kWanyudo)) {
            // The rider has no movement of its own here; its place is copied from the wheel at
            // every update. A wheel at (500, 120) puts it at (490, 85).
            rider->setX(wheel->getX() + kRiderDx);
            rider->setY(wheel->getY() + kRiderDy);
        }
    if (const auto nobiagari = getActor(kNobiagari)) nobiagari->setAnimation("Idle Right");
    if (const auto stander = getActor(kStander)) stander->setAnimation("Stand");
}

const fw::ClassInfo& SceneEvents_84::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_84").attribute("Name", BR_MEMBER(_Name)).build();
    return info;
}

} // namespace scripts
