#pragma once
// Town 03, the third town. It mirrors the player's progress (townsfolk moved
// or changed by the areas, bosses and temple rooms beaten), holds the camera
// in its ten rooms, and lets its people talk: four who chat, a fax clerk with
// a random complaint, and four who run fetch quests (asking for an item,
// thanking with a reward, then chatting), plus one stuck townsperson to free
// by jumping on him. Its exit records the town, saves and returns to the
// map; a strange figure (actor 271) saves and leads to the glitch screen.
//
// Sources: SceneEvents_72.cpp (start, placement, camera rooms, exits),
// Town03Chatter.cpp (ambient lines and the clerk), Town03Quests.cpp.

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class Actor;
class Collision;
class G;
} // namespace brisane

namespace scripts {

class SceneEvents_72 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_72, brisane::SceneScript)
public:
    static constexpr int HEROINE = 4;
    static constexpr int MUSIC = 379;
    static constexpr int EXIT_REGION = 25;
    static constexpr int GLITCH_ACTOR = 271, GLITCH_SCENE = 96;
    static constexpr int PASSERBY = 272;
    static constexpr int PUFF_TYPE = 2340;
    static constexpr const char* BEATEN = "Town 03 Beat";

    bool _HatQuestStarted = false;
    std::string _HatText = "(have_you_seen_a_hat_around?>)";
    double _NumberTrigger = 0;
    bool _FarmQuest = false;
    std::string _FarmText = "(thank_you!!<)";
    bool _ScaleQuest = false;
    std::string _ScaleText;
    bool _HandQuest = false;
    std::string _HandText;
    bool _ClerkTalkin = false;
    double _FaxNumber = 0;
    std::string _FaxText;

    void init() override;

    // The fetch quests, in the order their listeners are registered.
    enum class QuestName { Hat, Farm, Scale, Hand };
    struct Quest; // one quest: its people, flags, places and dialogue (Town03Quests.cpp)
    struct Step;  // one line of a dialogue

private:
    std::shared_ptr<brisane::Actor> heroine() const;

    // The frame.
    void placeByProgress();
    void updateCameraRooms();
    void wrapPasserby();
    void onTownExit();
    void onGlitchActorTouched(const std::shared_ptr<brisane::Collision>& collision);

    // Chatter and the clerk.
    void drawTownsfolkLines(brisane::G& g);
    void drawCoinTalk(brisane::G& g);
    void drawClerkTalk(brisane::G& g);
    void onClerkTalking(const fw::Dynamic& value);

    // The fetch quests.
    void addQuest(QuestName name);
    void drawQuestTalk(brisane::G& g, const Quest& quest);
    void onQuestStarted(const Quest& quest, const fw::Dynamic& value);
    void performStep(const Quest& quest, const std::vector<Step>& branch, size_t index);
    void scheduleNextStep(const Quest& quest, const std::vector<Step>& branch, size_t index);
    void handOverReward(const Quest& quest);
    void stompStuckTownsperson(const std::shared_ptr<brisane::Collision>& collision);
    void popStuckTownsperson();
};

} // namespace scripts
