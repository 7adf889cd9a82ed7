/*
 * Lets a leader actor walk left and uses its x position as the clock of the scene. One update
 * listener starts the follower at x 440 and, a second after x 300, sets `_Cutscene`; the other
 * keeps the leader walking and moves the anchor once that flag is set. Drawing hangs the heading
 * and names on the anchor's screen position, and the key listener waits for the same flag.
 */
#include "game/scenes/frontend/SceneEvents_100.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/frontend/StoryScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr const char* kEndTitle = "(#_the_end_#)";
constexpr const char* kHeading = "(original_backers)";
constexpr double kWalkSpeed = -10, kLineSpeed = -3;
constexpr double kFollowFromX = 440, kEndFromX = 300;
} // namespace

const std::string& SceneEvents_100::backerNames()
{
    // Thirty names apart by four or five blanks.
    static const std::string names = [] {
        std::string line;
        for (int n = 1; n <= 30; ++n) {
            // No blanks precede the first name; names 4, 8 and so on up to 28 get five blanks
            // before them, the others four.
            if (n > 1) line += n % 4 == 0 ? "     " : "    ";
            line += (n < 10 ? "kind backer 0" : "kind backer ") + std::to_string(n);
        }
        return line;
    }();
    return names;
}

void SceneEvents_100::init()
{
    if (const auto target = getActor(CAMERA_TARGET)) theEngine().cameraFollow(target);
    theEngine().unpause();
    loopMusic(story::OPENING_MUSIC, MUSIC_CHANNEL);
    // Both keep moving while off screen; the text is placed by the anchor, so it would stand still
    // if the anchor did.
    makeAlwaysSimulated({LEADER, LINE_ANCHOR});

    addWhenUpdatedListener(nullptr, [this] {
        const auto leader = getActor(LEADER);
        if (!leader || !leader->isAlive()) return;
        if (leader->getX() <= kFollowFromX && !_ReadytoPlay) {
            set(_ReadytoPlay, true);
            withActor(FOLLOWER, [](Actor& a) {
                a.setAnimation("Walk Left");
                a.setXVelocity(kWalkSpeed);
            });
        }
        if (leader->getX() <= kEndFromX) {
            withActor(FOLLOWER, [](Actor& a) { a.setXVelocity(kWalkSpeed); });
            // This branch repeats on each update while the leader is at or left of 300; the extra
            // timers set the flag to the value it already has.
            runLater(1000, [this] { set(_Cutscene, true); });
        }
    });
    addAnyKeyPressedListener([this] {
        if (isTransitioning() || !_Cutscene) return;
        // The load result is ignored, so the title follows whenever the load calls back.
        progress::loadProgress([](bool) { story::fadeToScene(story::TITLE_SCENE, 1, 1); });
    });
    addWhenUpdatedListener(nullptr, [this] {
        withActor(LEADER, [](Actor& a) {
            a.setXVelocity(kWalkSpeed);
            a.setAnimation("Walk Left");
        });
        if (_Cutscene) withActor(LINE_ANCHOR, [](Actor& a) { a.setXVelocity(kLineSpeed); });
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawCredits(*g);
    });
}

void SceneEvents_100::drawCredits(brisane::G& g)
{
    if (_Cutscene)
        story::drawIn(g, TITLE_FONT, kEndTitle, getScreenWidth() / 2.0 - story::textWidth(TITLE_FONT, kEndTitle) / 2, 60);
    const auto anchor = getActor(LINE_ANCHOR);
    if (!anchor) return;
    const double sx = anchor->getScreenX(), sy = anchor->getScreenY();
    const double h = story::textWidth(TITLE_FONT, kHeading);
    story::drawIn(g, HEADING_FONT, kHeading, sx, sy);
    // The shadow goes first, one pixel right of and below the names, so that they cover it.
    story::drawIn(g, NAMES_SHADOW_FONT, backerNames(), sx + h + 1, sy + 6);
    story::drawIn(g, NAMES_FONT, backerNames(), sx + h, sy + 5);
}

const fw::ClassInfo& SceneEvents_100::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_100")
                                          .attribute("Cutscene", BR_MEMBER(_Cutscene))
                                          .attribute("Ready to Play", BR_MEMBER(_ReadytoPlay))
                                          .build();
    return info;
}

} // namespace scripts
