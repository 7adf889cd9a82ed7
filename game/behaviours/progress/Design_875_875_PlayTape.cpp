/*
 * Runs one tape as a small state machine whose state is the actor's current animation. init picks
 * the starting state from the saved lists, press() changes it when "action1" comes with the cursor
 * at the tape, and the update and drawing listeners derive place and label from it. Tapes of the
 * same type affect each other: starting one puts any playing one back to "Unlocked".
 */
#include "game/behaviours/progress/Design_875_875_PlayTape.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Sound.h"
#include "game/behaviours/progress/DoorPassage.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kTapeType = 1636, kCursorType = 526;
constexpr int kLockedSound = 854, kOpeningSound = 495, kMusicChannel = 1;
constexpr int kNameFont = 1659, kPlayingFont = 1650;
constexpr double kOpeningMs = 2000;
constexpr double kPlayerX = 180, kPlayerY = 110, kRowY = 60;

// Draws the label centred 20 pixels right of the tape's left edge.
void drawLabel(brisane::G& g, int fontID, const std::string& text, double y)
{
    const auto font = brisane::Script::getFont(fontID);
    g.setFont(font);
    // Half the scaled width is taken from 20: a text 80 wide at scale 2 starts at 20 - 20 = 0.
    // Without a loaded font the width is 0 and the text starts at 20.
    const double width = font && font->font ? font->font->getTextWidth(text) : 0;
    g.drawString(text, 20 - width / brisane::Engine::SCALE * 0.5, y);
}
} // namespace

std::string Design_875_875_PlayTape::entry() const
{
    return _Track ? _Track->toString() : std::string();
}

// The match is exact: a tape at x 100 needs the cursor at x 90. Without a cursor the answer is
// false.
bool Design_875_875_PlayTape::cursorAtTape() { return _Cursor && _Cursor->getX() == actor->getX() - 10; }

void Design_875_875_PlayTape::press()
{
    if (actor->getAnimation() == _Unlocked) {
        // Runs before this tape becomes "Playing", so the loop resets the earlier one and not this
        // one.
        for (const auto& tape : liveActorsOfType(kTapeType))
            if (tape->getAnimation() == "Playing") tape->setAnimation("Unlocked");
        actor->setAnimation("Playing");
        loopSoundOnChannel(_Track, kMusicChannel);
    }
    if (actor->getAnimation() == "Locked") playSound(getSound(kLockedSound));
    if (actor->getAnimation() == "Open") {
        theEngine().pause();
        playSound(getSound(kOpeningSound));
        actor->setAnimation("Opening");
        runResumeTask(
            kOpeningMs,
            [this] {
                // The entry is added before the save starts, and the game stays paused until the
                // save calls back. Its bool is ignored, so play resumes on either value.
                progress::append(progress::TapesPlayed, entry());
                saveGame(progress::SaveFile, [this](bool) {
                    actor->setAnimation(_Unlocked);
                    theEngine().unpause();
                });
            },
            actor);
    }
}

void Design_875_875_PlayTape::init()
{
    set(_StartingX, actor->getX());
    const bool collected = progress::listHas(progress::GameList, _TapeNumber);
    const bool played = progress::listHas(progress::TapesPlayed, entry());
    // A tape that is not in the game list keeps the animation it already has.
    if (collected && !played) actor->setAnimation("Open");
    if (collected && played) actor->setAnimation(_Unlocked);
    for (const auto& cursor : liveActorsOfType(kCursorType)) set(_Cursor, cursor);
    addKeyStateListener("action1", [this](bool pressed) {
        if (pressed && cursorAtTape()) press();
    });
    addWhenUpdatedListener(nullptr, [this] {
        // Place follows animation on each update, so press() never moves a tape itself: a replaced
        // one returns to _StartingX, which init stored before this listener could move it.
        if (actor->getAnimation() == "Playing") {
            actor->setY(kPlayerY);
            actor->setX(kPlayerX);
            actor->anchorToScreen();
        } else {
            actor->setY(kRowY);
            actor->setX(_StartingX);
            actor->unanchorFromScreen();
        }
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (cursorAtTape()) {
            const std::string shown = actor->getAnimation();
            if (shown == "Unlocked" || shown == "Opening") drawLabel(*g, kNameFont, "(_" + _TrackName + "_)", -35);
            else if (shown == "Locked" || shown == "Open") drawLabel(*g, kNameFont, "(__???__)", -35);
        }
        if (actor->getY() == kPlayerY) drawLabel(*g, kPlayingFont, "(_now_playing:_" + _TrackName + "_)", 70);
    });
}

const fw::ClassInfo& Design_875_875_PlayTape::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_875_875_PlayTape")
                                          .attribute("Unlocked", BR_MEMBER(_Unlocked))
                                          .attribute("Tape Number", BR_MEMBER(_TapeNumber))
                                          .attribute("Cursor", BR_MEMBER(_Cursor))
                                          .attribute("Track", BR_MEMBER(_Track))
                                          .attribute("tTrack Name", BR_MEMBER(_TrackName))
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Playing", BR_MEMBER(_Playing))
                                          .build();
    return info;
}

} // namespace scripts
