/*
 * Runs a conversation as a small state machine on three flags: _Choice opens the menu, _LevelName
 * shows the first line and _LevelInfo the hint after it. Asking rolls against _Level and leads to
 * an attack, a secret or the closing line; timers then move the flags on. The stop mark ties it
 * together, since the heroine walks to it and the menu is placed from it. Each secret moves the
 * mark left, until she passes the point where updateLure() takes over. init() must build the list
 * before it derives the level from its size.
 */
#include "game/scenes/towns/SceneEvents_77.h"

#include <cmath>

#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Sound.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/towns/TownScenes.h"

namespace scripts {

namespace {
constexpr int kCaveMusic = 1642, kStoredMusic = 1643;
constexpr int kSoundSecret = 495, kSoundAttack = 114;
constexpr int kFont = 1650;
constexpr const char* kVisited = "Visited Onibaba";
constexpr double kMinLevel = 2;
constexpr double kDownWhileAtMost = 100, kUpWhileAtLeast = 90;
constexpr double kWalkLeftSpeed = -10, kRunRightSpeed = 35;
constexpr double kStepCloser = 40;
constexpr double kPanelOffset = 60, kCursorOffset = 40, kAwayOffset = 500;
constexpr double kLureX = 100, kLuredMarkX = -40, kOutOfSecretsMarkX = 0;
constexpr double kFleeReach = 50;
constexpr double kCloseInvitationX = 270;
constexpr double kLineMs = 3000, kAttackSaveMs = 1000, kPullMs = 1000;
constexpr double kLeaveFadeSeconds = 1.8, kPullFadeSeconds = 0.9;
constexpr double kMapOutSeconds = 2, kMapInSeconds = 1, kInsideSeconds = 1;

void returnToMap()
{
    switchWithCircles(MAP_SCENE, kMapOutSeconds, kMapInSeconds);
}
} // namespace

void SceneEvents_77::init()
{
    hideCursor();
    if (const auto heroine = getActor(HEROINE)) heroine->setAnimation("Walk Left");
    set(_Music, getSound(kStoredMusic));
    loopSoundOnChannel(getSound(kCaveMusic), MUSIC_CHANNEL);
    if (!progress::listHas(progress::GameList, kVisited)) progress::append(progress::GameList, kVisited);
    // The order is fixed: deriveLevel() reads the size of the list that buildSecrets() creates.
    buildSecrets();
    deriveLevel();

    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawFirstLine(*g);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawInvitation(*g);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawSecondLine(*g);
    });
    addWhenUpdatedListener(nullptr, [this] { updateHeroineWalk(); });
    addKeyStateListener("down", [this](bool pressed) { onDownKey(pressed); });
    addKeyStateListener("up", [this](bool pressed) { onUpKey(pressed); });
    addWhenUpdatedListener(nullptr, [this] { updateMenuPlacement(); });
    addKeyStateListener("action1", [this](bool pressed) { onAction1Key(pressed); });
    addWhenUpdatedListener(nullptr, [this] { updateFlee(); });
    addWhenUpdatedListener(nullptr, [this] { updateLure(); });
}

// Every place not finished yet adds its first line, in the table's order.
void SceneEvents_77::buildSecrets()
{
    // Entry 0 is the closing line, not a secret. That is why ask() takes a size of 1 to mean
    // nothing is left, and why tellSecret() draws from index 1.
    if (!_InfoList) _InfoList = fw::newArray({fw::Dynamic(onibaba::outOfSecrets().firstLine)});
    for (const onibaba::Secret& s : onibaba::secrets())
        if (!onibaba::done(s)) _InfoList->push_back(fw::Dynamic(s.firstLine));
}

// The more secrets she still has, the likelier she attacks: Level is the
// larger of 2 and half of (24 less the secrets on offer).
void SceneEvents_77::deriveLevel()
{
    set(_NumberofItemsinList, double(_InfoList->size()));
    set(_Level, _Level - _NumberofItemsinList);
    set(_Level, _Level * 0.5);
    set(_Level, std::floor(_Level));
    // Keeps at least two outcomes in the roll; at 1 every question would end in an attack.
    if (_Level < kMinLevel) set(_Level, kMinLevel);
}

void SceneEvents_77::drawFirstLine(brisane::G& g)
{
    if (const auto font = getFont(kFont)) g.setFont(font);
    if (_LevelName) g.drawString(_FirstLine, 50, 100);
}

void SceneEvents_77::drawInvitation(brisane::G& g)
{
    if (const auto font = getFont(kFont)) g.setFont(font);
    const auto heroine = getActor(HEROINE);
    if (!_Choice || !heroine) return;
    // The wording follows her position, not a count of secrets told: from 270 on she is invited to
    // a first secret, nearer than that to another.
    if (heroine->getX() < kCloseInvitationX)
        g.drawString("(come_closer<and_i'll_tell_you_another_secret.)", 50, 60);
    else
        g.drawString("(come<closer_and_i'll_tell_you_a_secret.)", 70, 60);
}

void SceneEvents_77::drawSecondLine(brisane::G& g)
{
    if (const auto font = getFont(kFont)) g.setFont(font);
    if (!_LevelInfo) return;
    // The hint is looked up by the text of the first line, so _FirstLine must stay unchanged until
    // the hint has been shown. A null result draws nothing.
    if (const char* hint = onibaba::hintAfter(_FirstLine)) g.drawString(hint, 60, 110);
}

void SceneEvents_77::updateHeroineWalk()
{
    const auto heroine = getActor(HEROINE);
    const auto mark = getActor(STOP_MARK);
    if (!heroine || !mark) return;
    // Speed follows from the animation, so other methods make her walk or run just by setting its
    // name.
    paceByAnimation(heroine, {{"Run Right", kRunRightSpeed}, {"Walk Left", kWalkLeftSpeed}});
    if (mark->getX() > heroine->getX()) {
        heroine->setXVelocity(0);
        // One unit to the right of the mark, so the test above fails on the next update and she
        // stays idle until the mark or her animation changes.
        heroine->setX(mark->getX() + 1);
        heroine->setAnimation("Idle Left");
    }
}

// Shared by the arrow and action keys: releases, presses during a scene change and presses while
// the menu is closed do nothing.
bool SceneEvents_77::menuActs(bool pressed)
{
    return pressed && !isTransitioning() && _Choice;
}

void SceneEvents_77::onDownKey(bool pressed)
{
    if (menuActs(pressed)) stepCursor(getActor(CURSOR), MENU_ROW, [](double y) { return y <= kDownWhileAtMost; });
}

void SceneEvents_77::onUpKey(bool pressed)
{
    if (menuActs(pressed)) stepCursor(getActor(CURSOR), -MENU_ROW, [](double y) { return y >= kUpWhileAtLeast; });
}

// Closing the menu does not hide the actors but shifts them far left. With the mark at 300 the
// panel stands at 240 and the cursor at 260; closed, both go to -200. Only x is written, so the
// cursor keeps its row.
void SceneEvents_77::updateMenuPlacement()
{
    const auto mark = getActor(STOP_MARK);
    if (!mark) return;
    const double m = mark->getX();
    if (const auto panel = getActor(PANEL)) panel->setX(m - (_Choice ? kPanelOffset : kAwayOffset));
    if (const auto cursor = getActor(CURSOR)) cursor->setX(m - (_Choice ? kCursorOffset : kAwayOffset));
}

void SceneEvents_77::onAction1Key(bool pressed)
{
    const auto cursor = getActor(CURSOR);
    if (!menuActs(pressed) || !cursor) return;
    // Neither call moves the cursor vertically, so one press cannot both ask and leave.
    if (cursor->getY() == ASK_Y) ask();
    if (cursor->getY() == LEAVE_Y) leave();
}

void SceneEvents_77::ask()
{
    // Only a 1 means attack: at _Level 7 that is one value in seven, at the minimum of 2 one in
    // two. The roll comes before the look at the list, so she can attack even when no secret is
    // left.
    const int roll = randomInt(1, std::floor(_Level));
    if (roll == 1)
        attack();
    else if (_InfoList->size() == 1)
        tellNothingMore();
    else
        tellSecret();
}

// Closing the menu first keeps further key presses from asking or leaving during the delay. The
// map follows from the save's callback, whatever its result.
void SceneEvents_77::attack()
{
    set(_Choice, false);
    if (const auto onibaba = getActor(ONIBABA)) onibaba->setAnimation("Attack Right");
    stopAllSounds();
    playSound(getSound(kSoundAttack));
    runLater(kAttackSaveMs, [] { saveGame(progress::SaveFile, [](bool) { returnToMap(); }); });
}

void SceneEvents_77::tellNothingMore()
{
    set(_Choice, false);
    set(_LevelName, true);
    playSound(getSound(kSoundSecret));
    // A mark at 0 lies beyond x 100, where updateLure() steps in, so she walks on into the lure
    // instead of stopping. The menu is not opened again on this path.
    if (const auto mark = getActor(STOP_MARK)) mark->setX(kOutOfSecretsMarkX);
    if (const auto heroine = getActor(HEROINE)) heroine->setAnimation("Walk Left");
    if (const auto onibaba = getActor(ONIBABA)) onibaba->setAnimation("Talk Right");
    set(_FirstLine, std::string(onibaba::outOfSecrets().firstLine));
    runLater(kLineMs, [this] {
        set(_LevelName, false);
        set(_LevelInfo, true);
        if (const auto onibaba = getActor(ONIBABA)) onibaba->setAnimation("Talk Right");
    });
}

// With 9 entries the index runs from 1 to 8. The chosen line stays in the list, so it can come up
// again. _Level drops by 1 for each secret told, down to 2, which makes the next question riskier:
// from one in seven to one in six, for example.
void SceneEvents_77::tellSecret()
{
    set(_InformationNumber, double(randomInt(1, std::floor(_NumberofItemsinList - 1))));
    set(_FirstLine, (*_InfoList)[std::size_t(_InformationNumber)].toString());
    set(_LevelName, true);
    set(_Level, _Level - 1);
    if (_Level < kMinLevel) set(_Level, kMinLevel);
    set(_Choice, false);
    playSound(getSound(kSoundSecret));
    // Moves the mark 40 to the left, which also carries the menu along and brings her nearer to x
    // 100.
    if (const auto mark = getActor(STOP_MARK)) mark->setX(mark->getX() - kStepCloser);
    if (const auto heroine = getActor(HEROINE)) heroine->setAnimation("Walk Left");
    if (const auto onibaba = getActor(ONIBABA)) onibaba->setAnimation("Talk Right");
    // Two timers in a row: the first line shows for 3 seconds, then the hint for 3 more, and only
    // then does the menu open again. The second is started inside the first so that the steps
    // cannot overlap.
    runLater(kLineMs, [this] {
        set(_LevelName, false);
        set(_LevelInfo, true);
        if (const auto onibaba = getActor(ONIBABA)) onibaba->setAnimation("Talk Right");
        runLater(kLineMs, [this] {
            set(_LevelInfo, false);
            set(_Choice, true);
            if (const auto onibaba = getActor(ONIBABA)) onibaba->setAnimation("Talk Right");
        });
    });
}

// The fade starts at once, while the switch to the map waits for the save to call back.
void SceneEvents_77::leave()
{
    set(_Choice, false);
    if (const auto heroine = getActor(HEROINE)) heroine->setAnimation("Run Right");
    fadeOutForAllSounds(kLeaveFadeSeconds);
    saveGame(progress::SaveFile, [](bool) { returnToMap(); });
}

void SceneEvents_77::updateFlee()
{
    const auto onibaba = getActor(ONIBABA);
    const auto heroine = getActor(HEROINE);
    if (!onibaba || !heroine) return;
    // She flees once the pursuer's x plus 50 passes her own: with her at 200, from just above 150.
    // The running speed then comes from updateHeroineWalk().
    if (onibaba->getAnimation() == "Run Right" && onibaba->getX() + kFleeReach > heroine->getX())
        heroine->setAnimation("Run Right");
}

// Takes over once she is left of 100, however she got there. It is registered after
// updateHeroineWalk(), so the animation and speed set here replace what that method chose in the
// same update.
void SceneEvents_77::updateLure()
{
    const auto heroine = getActor(HEROINE);
    if (!heroine || heroine->getX() >= kLureX) return;
    set(_Choice, false);
    heroine->setAnimation("Walk Left");
    heroine->setXVelocity(kWalkLeftSpeed);
    // At -40 the mark no longer stops her at its old place, so she keeps walking left while the
    // delay runs.
    if (const auto mark = getActor(STOP_MARK)) mark->setX(kLuredMarkX);
    runLater(kPullMs, [] {
        switchWithCircles(INSIDE_SCENE, kInsideSeconds, kInsideSeconds);
        fadeOutSoundOnChannel(MUSIC_CHANNEL, kPullFadeSeconds);
    });
}

const fw::ClassInfo& SceneEvents_77::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_77")
                                          .attribute("Level", BR_MEMBER(_Level))
                                          .attribute("Music", BR_MEMBER(_Music))
                                          .attribute("Choice?", BR_MEMBER(_Choice))
                                          .attribute("Level Name", BR_MEMBER(_LevelName))
                                          .attribute("Level Info", BR_MEMBER(_LevelInfo))
                                          .attribute("Information Number", BR_MEMBER(_InformationNumber))
                                          .attribute("Info List", BR_MEMBER(_InfoList))
                                          .attribute("First Line", BR_MEMBER(_FirstLine))
                                          .attribute("Second Line", BR_MEMBER(_SecondLine))
                                          .attribute("Number of Items in List", BR_MEMBER(_NumberofItemsinList))
                                          .build();
    return info;
}

} // namespace scripts
