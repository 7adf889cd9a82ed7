/*
 * Sets the town up once from the progress flags, then runs it through listeners. placeByProgress()
 * walks a table of conditions and moves; after that, updates choose the camera's target and wrap
 * the passerby, drawing listeners show the talk, and the quests add their own listeners through
 * addQuest(). Both ways out pause the game, save, and switch scene from the save's callback, so
 * the scene does not change before the save has reported back.
 */
#include "game/scenes/towns/SceneEvents_72.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {

// Marks a coordinate to be left alone. NaN serves because every real number, 0 included, is a
// usable position (actor 317 is moved to y 0). It never equals itself, so it has to be tested with
// std::isnan, not ==.
constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();
// The passerby is sent back only once past 2440: at 2441 it restarts at -10, at exactly 2440 it
// walks on.
constexpr double kPasserbyWrapAfter = 2440, kPasserbyRestart = -10;
constexpr double kSoundFadeSeconds = 2;
// Compared with >=, so a count of 60 is already enough. The row using it first checks that the
// attribute holds a number.
constexpr int kEnoughCats = 60;

bool has(const char* flag) { return progress::listHas(progress::GameList, flag); }
// True as soon as one flag is found; an empty list gives false.
bool hasAny(std::initializer_list<const char*> flags)
{
    for (const char* f : flags)
        if (has(f)) return true;
    return false;
}

// One townsperson moved (x first, then y) or changed by progress.
struct Move {
    // Only the actor is required; a field left at its default leaves that side of the actor
    // unchanged.
    int actor;
    double x = kKeep, y = kKeep;
    const char* animation = nullptr;
};
// The condition is a function, not a stored bool, because the table is built once and kept: it has
// to be asked again at each start of the town to see progress made since.
struct Placement {
    std::function<bool()> holds;
    std::vector<Move> moves;
};

Move toY(int actor, double y) { return {actor, kKeep, y}; }

// Applied row by row when the town starts. The flags of the second volcano
// and the second house are recorded as "... Beat"; their rows also accept
// that spelling so that the townsfolk do move once those places are beaten.
const std::vector<Placement>& placements()
{
    // Every row that holds is applied, so a later row wins where two change the same actor. The
    // three boss rows repeat actors 295 and 296 with equal values, so any one of those bosses is
    // enough and beating more changes nothing for them.
    static const std::vector<Placement> rows = {
        {[] { return has("Forest 01 Beat"); }, {{249, 3500, 260}}},
        {[] { return has("Forest 02 Beat"); }, {toY(288, 140), toY(286, 160)}},
        {[] { return has("Field 02 Beat"); }, {toY(278, 250)}},
        {[] { return has("Sea 01 Beat"); }, {toY(276, 400)}},
        {[] { return hasAny({"Cave 01 LEFT", "Cave 01 RIGHT", "Cave 01 SECRET"}); },
         {{277, kKeep, 305, "Check"}, toY(130, 600)}},
        {[] { return has("Forest 03 Beat"); }, {{282, 2000, 310}}},
        {[] { return hasAny({"Volcano 02 BEAT", "Volcano 02 Beat"}); }, {toY(290, 80)}},
        {[] { return hasAny({"Cave 02 Beat", "Cave 02 SECRET"}); }, {toY(291, 220)}},
        {[] { return has("Boss 01 Beat"); }, {toY(292, 180), toY(295, 500), {296, kKeep, kKeep, "Scared"}}},
        {[] { return has("Boss 02 Beat"); }, {toY(293, 200), toY(295, 500), {296, kKeep, kKeep, "Scared"}}},
        {[] { return has("Boss 03 Beat"); }, {toY(294, 180), toY(295, 500), {296, kKeep, kKeep, "Scared"}}},
        {[] { return has("Temple 01 BEAT"); }, {{281, kKeep, 280, "Idle Right"}}},
        {[] { return has("Temple 02 BEAT"); }, {toY(304, 355)}},
        {[] { return has("Temple 03 BEAT"); }, {toY(302, 255)}},
        {[] { return has("Temple 04 BEAT"); }, {toY(298, 355)}},
        {[] { return has("Temple 05 BEAT"); }, {toY(300, 270)}},
        {[] { return has("Temple 06 BEAT"); }, {toY(299, 230)}},
        {[] { return has("Temple 07 BEAT"); }, {toY(301, 222)}},
        {[] { return has("Temple 08 BEAT"); }, {toY(303, 215)}},
        {[] { return isNumber(progress::TotalNeko) && numberOf(progress::TotalNeko) >= kEnoughCats; },
         {toY(305, 335)}},
        {[] { return has("NPC Hat") && has("Neko25"); }, {{225, kKeep, kKeep, "Hat"}}},
        {[] { return has("NPC Hand") && has("Tape08"); },
         {toY(312, 120), toY(313, 120), toY(314, 110), toY(315, 220), toY(311, 280), toY(317, 0), toY(318, 300),
          toY(319, 300)}},
        {[] { return hasAny({"House 02 BEAT", "House 02 Beat"}); }, {toY(325, 200), toY(324, 200)}},
    };
    return rows;
}

// The camera rooms in the order they are tested, each with the actor the
// camera centres on while the heroine is inside.
struct Room {
    int region, anchor;
};
// Order matters if regions overlap: the first room containing the heroine wins and the rest are
// not tested.
constexpr Room kRooms[] = {{3, 159},  {11, 160}, {12, 161}, {13, 162}, {14, 163},
                           {15, 164}, {16, 165}, {17, 166}, {28, 230}, {27, 229}};

} // namespace

// Looked up on each call instead of being stored; the result can be null, which
// updateCameraRooms() checks.
std::shared_ptr<Actor> SceneEvents_72::heroine() const { return getActor(HEROINE); }

void SceneEvents_72::init()
{
    resetCoins();
    setGameAttribute(progress::Checkpoint, false);
    playLevelMusic(MUSIC);
    // The townsfolk are placed before any listener is registered, so the first update and the
    // first drawing already find them in position.
    placeByProgress();

    addCollisionListener(heroine(), [this](std::shared_ptr<brisane::Collision> c) { stompStuckTownsperson(c); });
    addWhenUpdatedListener(nullptr, [this] { updateCameraRooms(); });
    addWhenUpdatedListener(nullptr, [this] { wrapPasserby(); });
    onPlayerEnters(*this, EXIT_REGION, [this](std::shared_ptr<Actor>) { onTownExit(); });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) { drawTownsfolkLines(*g); });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) { drawCoinTalk(*g); });
    addQuest(QuestName::Hat);
    addQuest(QuestName::Farm);
    addQuest(QuestName::Scale);
    addQuest(QuestName::Hand);
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) { drawClerkTalk(*g); });
    // Registered under the member's name, "_ClerkTalkin", not under the label "ClerkTalkin?" that
    // staticClassInfo() gives the same member.
    addPropertyChangeListener("_ClerkTalkin", {}, [this](fw::Dynamic v) { onClerkTalking(v); });
    addCollisionListener(getActor(GLITCH_ACTOR),
                         [this](std::shared_ptr<brisane::Collision> c) { onGlitchActorTouched(c); });
}

void SceneEvents_72::placeByProgress()
{
    for (const Placement& row : placements()) {
        if (!row.holds()) continue;
        for (const Move& m : row.moves)
            withActor(m.actor, [&m](Actor& a) {
                if (!std::isnan(m.x)) a.setX(m.x);
                if (!std::isnan(m.y)) a.setY(m.y);
                if (m.animation) a.setAnimation(m.animation);
            });
    }
}

// Runs on every update, so behaviours are set again each time instead of on entering or leaving a
// room. Inside a room both following and running are off and the camera centres on the anchor;
// outside, following comes back.
void SceneEvents_72::updateCameraRooms()
{
    const auto her = heroine();
    if (!her) return;
    for (const Room& room : kRooms) {
        if (!isInRegion(her, fw::Dynamic(getRegion(room.region)))) continue;
        her->disableBehavior(behavior_name::CameraFollowPlayer);
        her->disableBehavior(behavior_name::Running);
        if (const auto anchor = getActor(room.anchor)) theEngine().cameraFollow(anchor);
        return;
    }
    her->enableBehavior(behavior_name::CameraFollowPlayer);
    // With "Autorun" set, Running is not switched back on here, although a room switches it off
    // either way.
    if (!progress::isTrue("Autorun")) her->enableBehavior(behavior_name::Running);
}

void SceneEvents_72::wrapPasserby()
{
    withActor(PASSERBY, [](Actor& a) {
        if (a.getX() > kPasserbyWrapAfter) a.setX(kPasserbyRestart);
    });
}

void SceneEvents_72::onTownExit()
{
    // Checked first so that repeated visits do not add the flag twice, and appended before
    // saveGame() so that the save includes it.
    if (!has(BEATEN)) progress::append(progress::GameList, BEATEN);
    pause();
    // The callback ignores the result it is given, so the switch to the map follows whether or not
    // the save succeeded.
    saveGame(progress::SaveFile, [](bool) {
        fadeOutForAllSounds(kSoundFadeSeconds);
        switchToMapScene();
    });
}

// Unlike the town exit, this path does not record the town as beaten; it only saves the progress
// as it stands. Contact with anything but the player is ignored.
void SceneEvents_72::onGlitchActorTouched(const std::shared_ptr<brisane::Collision>& collision)
{
    if (!isPlayer(collision->otherActor)) return;
    pause();
    stopAllSounds();
    saveGame(progress::SaveFile, [](bool) { switchScene(GLITCH_SCENE, nullptr, createCrossfadeTransition(0)); });
}

const fw::ClassInfo& SceneEvents_72::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_72")
                                          .attribute("HatQuestStarted?", BR_MEMBER(_HatQuestStarted))
                                          .attribute("Hat Text", BR_MEMBER(_HatText))
                                          .attribute("NumberTrigger", BR_MEMBER(_NumberTrigger))
                                          .attribute("FarmQuest", BR_MEMBER(_FarmQuest))
                                          .attribute("FarmText", BR_MEMBER(_FarmText))
                                          .attribute("ScaleQuest", BR_MEMBER(_ScaleQuest))
                                          .attribute("ScaleText", BR_MEMBER(_ScaleText))
                                          .attribute("HandQuest", BR_MEMBER(_HandQuest))
                                          .attribute("HandText", BR_MEMBER(_HandText))
                                          .attribute("ClerkTalkin?", BR_MEMBER(_ClerkTalkin))
                                          .attribute("Fax Number", BR_MEMBER(_FaxNumber))
                                          .attribute("Fax Text", BR_MEMBER(_FaxText))
                                          .build();
    return info;
}

} // namespace scripts
