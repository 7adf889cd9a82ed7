// Town 03's fetch quests and the stuck townsperson (members of SceneEvents_72).
//
// A quest's talk is a timed monologue: each line is set at once or after its
// delay, and only while the speaker still says the line before it and the
// heroine still stands near, so walking away ends it and coming back starts
// it afresh. Which monologue runs is chosen on each approach from "Game
// List": asking (no item yet), thanking with a reward (item found, reward not
// yet taken), chatting (both).

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"
#include "game/scenes/towns/SceneEvents_72.h"
#include "game/scenes/towns/TownSpeech.h"

namespace scripts {

using brisane::Actor;

struct SceneEvents_72::Step {
    int after;         // ms after the step before it; the first is said at once
    const char* line;  // null: the reward hand-over, after which the talk goes on
    bool rewardBeside; // also hands the reward over 1000 ms after this line
    void (*before)(SceneEvents_72&) = nullptr; // done before the line is set
};

struct SceneEvents_72::Quest {
    int speaker;
    bool SceneEvents_72::*running;
    std::string SceneEvents_72::*text;
    const char* item;
    const char* reward;
    int rewardActor;
    double leftReach, rightReach; // the talk zone around the speaker's centre x
    bool centred;                 // the line centred on x; else its right end at x
    double x, y;
    bool waitsForTheStuck; // no talk while the stuck townsperson is stuck
    bool talkAnimation;    // the speaker shows "Talk" with every line he says
    std::vector<Step> ask, thank, chat;
};

namespace {

constexpr int kStuck = 216, kFarmer = 215, kHatOwner = 225;
constexpr double kRewardDelayMs = 1000;
constexpr double kRewardOutOfReachX = 4000; // a reward moved this far is no longer offered
constexpr double kCryReach = 80, kCryX = 200, kCryY = 100;
constexpr double kBounceDirection = 260, kBounceStrength = 20;
constexpr double kPopDelayMs = 500, kFreedY = 500;
constexpr double kHatPuffX = 4475, kHatPuffY = 200;

void puffAt(double x, double y)
{
    brisane::Script::createRecycledActor(brisane::Script::getActorType(SceneEvents_72::PUFF_TYPE), x, y,
                                         brisane::Script::FRONT);
}

void putOnHat(SceneEvents_72&)
{
    withActor(kHatOwner, [](Actor& owner) {
        if (owner.getAnimation() != "No Hat") return;
        puffAt(kHatPuffX, kHatPuffY);
        owner.setAnimation("Hat");
    });
}

using S = SceneEvents_72;
const char* const kNothingElse = "(i_have_nothing<else_to_say...)";

const S::Quest kQuests[] = {
    {kHatOwner, &S::_HatQuestStarted, &S::_HatText, "NPC Hat", "Neko25", 211, 60, 60, false, 350, 60, false, false,
     {{0, "(i_was_on_the_mountain<when...)", false},
      {4000, "(the_wind_robbed_me<of_my_hat!)", false},
      {4000, "(could_you_bring_it>back_to_me?)", false},
      {6000, "", false}},
     {{0, "(you_found_it!!<thank_you!!)", false},
      {3000, "(what_would_i_do_without<my_hat)", false, putOnHat},
      {4000, "(i_feel_absolutely_ridiculous>without_it!)", false},
      {5000, "(take_this_for_your<troubles!)", true},
      {4000, "", false}},
     {{0, "(it's_perfectly<fine...)", false},
      {4000, "(to_be_out_of<your_mind)", false},
      {4000, "(just_never<lose_it!)", false},
      {4000, "", false},
      {30000, kNothingElse, false},
      {4000, "", false}}},
    {kFarmer, &S::_FarmQuest, &S::_FarmText, "NPC Farm", "Neko23", 209, 70, 0, true, 200, 60, true, true,
     {{0, "(thank<you!)", false},
      {2000, "(if_i_could_ask_one<more_favour...)", false},
      {4000, "(i_left_my_farm_equipment<in_the_plains.)", false},
      {4000, "(could_you_fetch<it_for_me?)", false},
      {4000, "(i_left_it>under_the_7!)", false},
      {6000, "", false}},
     {{0, "(thank<you!)", false},
      {2000, "(oh!_and_you_found<my_pick)", false},
      {3000, "(here_take_this_for<your_troubles!)", true},
      {4000, "", false}},
     {{0, "(thank<you!)", false},
      {2000, "(i_should_check_the<fields_soon...)", false},
      {4000, "", false},
      {30000, kNothingElse, false},
      {4000, "", false}}},
    {214, &S::_ScaleQuest, &S::_ScaleText, "NPC Scale", "Neko24", 210, 80, 80, false, 320, 110, false, false,
     {{0, "(i_am_the_god_of>rivers)", false},
      {3000, "(but_you_may_call_me<mizuchi)", false},
      {4000, "(i_lost_a_scale_near_the<sea)", false},
      {4000, "(without_it_i'm_trapped_in_this>form)", false},
      {6000, "", false}},
     {{0, "(you_have_found_my>scale!)", false},
      {3000, "(now_to_return_to_my_true>form)", false},
      {3000, "", false},
      {2000, "(maybe_later...<)", false},
      {3000, "(you_may_take>this...)", false},
      {1000, nullptr, false},
      {4000, "", false}},
     {{0, "(time_to_return_to_my_true<form)", false},
      {3000, "", false},
      {2000, "(maybe_later...<)", false},
      {4000, "", false},
      {30000, "(i_have_nothing_else_to<say...)", false},
      {4000, "", false}}},
    {320, &S::_HandQuest, &S::_HandText, "NPC Hand", "Tape08", 185, 80, 80, false, 320, 80, false, false,
     {{0, "(i_need_to_fix_this_place>up!)", false},
      {4000, "(i_wish_someone_would_give_me_a>hand...)", false},
      {5000, "(hehe<)", false},
      {2000, "", false}},
     {{0, "(hey!_you've_got_a_spare>hand!)", false},
      {3000, "(i'll_give_you_this>for_it!)", false},
      {1000, nullptr, false},
      {4000, "", false}},
     {{0, "(thanks_for_the_hand...hehe<)", false},
      {4000, "", false},
      {30000, "(why_are_you_standing_there?...>heh)", false},
      {4000, "", false}}},
};

bool has(const char* flag) { return progress::listHas(progress::GameList, flag); }

bool stuck()
{
    const auto a = brisane::Script::getActor(kStuck);
    return a && a->getAnimation() == "Stuck";
}

// The line a step requires: the last line set before it in its branch.
std::string lineBefore(const std::vector<S::Step>& branch, size_t index)
{
    for (size_t i = index; i-- > 0;)
        if (branch[i].line) return branch[i].line;
    return {};
}

} // namespace

void SceneEvents_72::addQuest(QuestName name)
{
    const Quest& quest = kQuests[static_cast<int>(name)];
    addWhenDrawingListener(nullptr, [this, &quest](std::shared_ptr<brisane::G> g) { drawQuestTalk(*g, quest); });
    addPropertyChangeListener(declaredName(&(this->*quest.running)), {},
                              [this, &quest](fw::Dynamic value) { onQuestStarted(quest, value); });
}

void SceneEvents_72::drawQuestTalk(brisane::G& g, const Quest& quest)
{
    const auto her = heroine(), speaker = getActor(quest.speaker);
    if (theEngine().isPaused() || !her || !speaker) return;
    if (quest.waitsForTheStuck && stuck()) {
        const auto helpless = getActor(kStuck);
        const double dx = her->getXCenter() - helpless->getXCenter();
        if (dx > -kCryReach && dx < kCryReach) {
            town::sayAt(g, "(<help!!!_i'm_stuck)", kCryX, kCryY);
            return;
        }
    }
    bool& running = this->*quest.running;
    if (town::speakerNear(*her, *speaker, quest.leftReach, quest.rightReach) &&
        !(quest.waitsForTheStuck && stuck())) {
        if (!running) set(running, true);
        const std::string& text = this->*quest.text;
        if (quest.centred)
            town::sayCentredOn(g, text, quest.x, quest.y);
        else
            town::sayEndingAt(g, text, quest.x, quest.y);
    } else {
        set(running, false);
    }
}

void SceneEvents_72::onQuestStarted(const Quest& quest, const fw::Dynamic& value)
{
    if (!value.asBool()) return;
    const bool item = has(quest.item), reward = has(quest.reward);
    const std::vector<Step>* branch = nullptr;
    if (!item && !reward) {
        branch = &quest.ask;
    } else if (item && !reward) {
        const auto offered = getActor(quest.rewardActor);
        if (offered && offered->getX() < kRewardOutOfReachX) branch = &quest.thank;
    } else if (item && reward) {
        branch = &quest.chat;
    }
    if (branch) performStep(quest, *branch, 0);
}

void SceneEvents_72::performStep(const Quest& quest, const std::vector<Step>& branch, size_t index)
{
    const Step& step = branch[index];
    if (!step.line) {
        handOverReward(quest);
    } else {
        if (step.before) step.before(*this);
        set(this->*quest.text, std::string(step.line));
        if (quest.talkAnimation && *step.line)
            withActor(quest.speaker, [](Actor& speaker) { speaker.setAnimation("Talk"); });
        if (step.rewardBeside) runLater(kRewardDelayMs, [this, &quest] { handOverReward(quest); });
    }
    scheduleNextStep(quest, branch, index);
}

void SceneEvents_72::scheduleNextStep(const Quest& quest, const std::vector<Step>& branch, size_t index)
{
    const size_t next = index + 1;
    if (next >= branch.size()) return;
    runLater(branch[next].after, [this, &quest, &branch, next, required = lineBefore(branch, next)] {
        // The hand-over waits for nothing; a line needs the talk unbroken.
        if (branch[next].line && (this->*quest.text != required || !(this->*quest.running))) return;
        performStep(quest, branch, next);
    });
}

void SceneEvents_72::handOverReward(const Quest& quest)
{
    const auto her = heroine();
    if (!(this->*quest.running) || !her) return;
    puffAt(her->getX(), her->getY());
    withActor(quest.rewardActor, [&her](Actor& reward) {
        reward.setX(her->getX());
        reward.setY(her->getY());
    });
}

void SceneEvents_72::stompStuckTownsperson(const std::shared_ptr<brisane::Collision>& collision)
{
    const auto helpless = getActor(kStuck), her = heroine();
    if (!helpless || !her || collision->otherActor != helpless) return;
    if (!collision->thisFromBottom || !collision->otherFromTop) return;
    helpless->makeAlwaysSimulate();
    her->applyImpulseInDirection(kBounceDirection, kBounceStrength);
    helpless->setAnimation("Shock");
    runLater(kPopDelayMs, [this] { popStuckTownsperson(); });
    withActor(kFarmer, [](Actor& farmer) { farmer.setAnimation("Stand"); });
}

void SceneEvents_72::popStuckTownsperson()
{
    withActor(kStuck, [](Actor& freed) {
        puffAt(freed.getX(), freed.getY());
        freed.setY(kFreedY);
    });
}

} // namespace scripts
