/*
 * Runs the engine inside the test process one fixed step at a time and records what it does, so
 * that tests can compare events by step number. SetUp() fixes the random seed, the clock source
 * and a save folder of its own; begin() then installs an engine whose overrides write sounds,
 * strings, scene loads, switches and pauses into the running fixture through a file-level pointer.
 * step() sends due keys, moves the clock, runs one engine step and then looks for changed
 * attributes and save files. TearDown() undoes the folder and audio settings, and clears that
 * pointer last.
 */
#include "GameFixture.h"

#include <unistd.h>

#include <algorithm>
#include <random>

#include "HeadlessRun.h"

#include "engine/Config.h"
#include "engine/Data.h"
#include "engine/DefaultAssetLibrary.h"
#include "engine/Engine.h"
#include "engine/SoundChannel.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/input/Input.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/models/Sound.h"
#include "engine/utils/Utils.h"
#include "framework/audio/Audio.h"
#include "framework/audio/SoundChannel.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/system/Assets.h"
#include "framework/system/Clock.h"
#include "framework/system/SharedObject.h"
#include "framework/tween/Actuate.h"
#include "game/assets/MyAssets.h"

namespace fs = std::filesystem;
using namespace brisane;

namespace game_test {

namespace {

GameFixture* current = nullptr; // the running test's fixture
// Set before the frame runs, so an event raised inside step 7 carries 7. Events raised by begin()
// keep the number of the step before it, which is 0 at the start of a test.
int eventStep = 0;              // the step events are recorded under

std::string className(const std::shared_ptr<Transition>& t)
{
    return t ? std::string(t->classInfo().name()) : std::string();
}

// A sound channel that reports what is asked of it.
class RecordingChannel : public SoundChannel {
public:
    // Refers to the fixture's own vector, so the channel must not outlive the fixture.
    std::vector<SoundEvent>& out;
    RecordingChannel(Engine* e, int n, std::vector<SoundEvent>& out) : SoundChannel(e, n), out(out) {}

    void note(const char* what, const std::shared_ptr<brisane::Sound>& clip)
    {
        // Looping and volume are read at the moment of the call, so the overrides run the base
        // method first and the entry shows the state it left. A null clip is entered as ID -1 with
        // an empty name.
        out.push_back({eventStep, channelNum, what, clip ? clip->ID : -1, clip ? clip->name : std::string(), looping,
                       volume});
    }
    std::shared_ptr<fw::SoundChannel> playSound(const std::shared_ptr<brisane::Sound>& clip) override
    {
        auto r = SoundChannel::playSound(clip);
        note(clip ? "play" : "stop", clip);
        return r;
    }
    std::shared_ptr<fw::SoundChannel> loopSound(const std::shared_ptr<brisane::Sound>& clip) override
    {
        auto r = SoundChannel::loopSound(clip);
        note(clip ? "loop" : "stop", clip);
        return r;
    }
    void stopSound() override
    {
        // Both are taken before the base call, which may clear them. A stop on a channel with
        // nothing playing leaves no entry.
        const bool playing = currentSound != nullptr;
        auto clip = currentClip;
        SoundChannel::stopSound();
        if (playing) note("stop", clip);
    }
    void setPause(bool pause) override
    {
        SoundChannel::setPause(pause);
        note(pause ? "pause" : "resume", currentClip);
    }
    void fadeInSound(double time) override
    {
        SoundChannel::fadeInSound(time);
        note("fade in", currentClip);
    }
    void fadeOutSound(double time) override
    {
        SoundChannel::fadeOutSound(time);
        note("fade out", currentClip);
    }
    void setVolume(double v) override
    {
        SoundChannel::setVolume(v);
        note("volume", currentClip);
    }
};

// A drawing context that reports the strings drawn.
class RecordingG : public G {
public:
    std::vector<DrawnString>& out;
    explicit RecordingG(std::vector<DrawnString>& out) : out(out) {}
    void drawString(const std::string& text, double x, double y) override
    {
        out.push_back({eventStep, text, font ? font->ID : -1, x, y});
        G::drawString(text, x, y);
    }
};

} // namespace

// The engine with its scene switches, scene loads and pauses reported; its
// channels and drawing context are replaced by recording ones before the
// first scene loads.
class RecordingEngine : public Engine {
public:
    void loadScene(int sceneID) override
    {
        // Done once per engine, ahead of the base load, so that sounds and strings of the first
        // scene are already recorded. Each replacement keeps its index as channel number.
        if (!installed_) {
            installed_ = true;
            for (size_t i = 0; i < channels.size(); ++i)
                channels[i] = std::make_shared<RecordingChannel>(this, int(i), current->sounds);
            g = std::make_shared<RecordingG>(current->strings);
        }
        current->loads.push_back({eventStep, sceneID});
        Engine::loadScene(sceneID);
    }
    void switchScene(int sceneID, std::shared_ptr<Transition> leaving, std::shared_ptr<Transition> entering) override
    {
        // Read before the base call, because an accepted switch itself starts a transition. A
        // request made during another transition is still entered, with accepted false. The names
        // and durations must also be read before the pointers are moved away below.
        const bool accepted = !isTransitioning();
        current->switches.push_back({eventStep, sceneID, className(leaving), className(entering),
                                     leaving ? leaving->duration : 0, entering ? entering->duration : 0, accepted});
        Engine::switchScene(sceneID, std::move(leaving), std::move(entering));
    }
    void pause() override
    {
        // The base call comes first so that the entry holds the resulting paused state, not merely
        // the request.
        Engine::pause();
        current->pauses.push_back({eventStep, paused});
    }
    void unpause() override
    {
        Engine::unpause();
        current->pauses.push_back({eventStep, paused});
    }

private:
    bool installed_ = false;
};

void GameFixture::SetUp()
{
    current = this;
    eventStep = 0;
    // One folder per test; a parameterised test's name ("Case/Param") is kept in one path part.
    std::string testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A slash would make a nested folder: "Case/3" becomes "Case-3".
    std::replace(testName.begin(), testName.end(), '/', '-');
    // The process id keeps tests running in parallel processes out of each other's saves.
    saveDir_ = fs::temp_directory_path() / ("yorvane-game-" + std::to_string(::getpid()) + "-" + testName);
    fs::remove_all(saveDir_);
    fs::create_directories(saveDir_);
    fw::SharedObject::setStorageFolder(saveDir_.string());
    auto rng = std::make_shared<std::mt19937>(SEED);
    // The lambda shares ownership of the generator, so it lives on after SetUp() and copies of the
    // function draw from one sequence.
    Engine::random = [rng] { return std::uniform_real_distribution<double>(0, 1)(*rng); };
    fw::Clock::setSource([this] { return int(clock_); });
    fw::Audio::setClockTimed(true); // sounds end by the clock, as under the fixed-step hook
    // The runnable folder is the working directory, as for the game itself.
    previousDir_ = fs::current_path();
    fs::current_path(YORVANE_GAME_DIR);
    fw::Assets::registerLibrary("default", std::make_shared<DefaultAssetLibrary>());
}

void GameFixture::TearDown()
{
    // Comes first, while the save folder, the working directory and the current fixture are still
    // in place: the recording overrides use that pointer without a check.
    resetAfterRun(engine_);
    fw::Audio::setClockTimed(false);
    fs::current_path(previousDir_);
    fs::remove_all(saveDir_);
    current = nullptr;
}

void GameFixture::begin(int sceneID, const std::map<std::string, fw::Dynamic>& attributes)
{
    // A test that starts again lets the engine before it go as the program's
    // end does: its scene's actors hold each other and would outlive it.
    if (engine_) Engine::shutdown();
    engine_ = installEngine<RecordingEngine>(attributes);
    engine_->begin(sceneID);
    // Takes the starting values. With no step run yet they are stored but not reported as changes;
    // after a restart later in a test, differences are reported.
    recordAfterStep();
}

void GameFixture::start(int sceneID, const std::map<std::string, fw::Dynamic>& attributes)
{
    begin(sceneID, attributes);
    stepUntil([this] { return !engine_->isTransitioning(); }, 200);
}

void GameFixture::key(const std::string& control, bool down)
{
    // A missing control map gives an empty value, which fails the check below just as an unknown
    // control does. Where several keys are bound, the first is used.
    fw::Dynamic keys = Input::getControlMap() ? Input::getControlMap()->get(control) : fw::Dynamic();
    ASSERT_TRUE(keys.isArray() && !keys.asArray()->empty()) << "no key for the control \"" << control << "\"";
    const int code = (*keys.asArray())[0].asInt();
    fw::KeyboardEvent e(down ? fw::KeyboardEvent::KEY_DOWN : fw::KeyboardEvent::KEY_UP, code, code);
    if (down)
        Input::onKeyDown(e);
    else
        Input::onKeyUp(e);
}

void GameFixture::press(const std::string& control) { key(control, true); }
void GameFixture::release(const std::string& control) { key(control, false); }

void GameFixture::step(int n)
{
    ASSERT_TRUE(engine_) << "start() the game first";
    for (int i = 0; i < n; ++i) {
        const int next = steps_ + 1;
        // Keys go in before the frame, so a key scheduled for step 1 is seen by the first step
        // run.
        for (const Scheduled& s : schedule_)
            if (s.step == next) key(s.control, s.down);
        eventStep = next;
        const int64_t before = engine_->stepCount;
        // The frame loop runs whole steps only once more than one is due.
        // As the program's frame under a fixed step: the clock moves on, the
        // sounds that have played their length by it end, then the frame.
        for (int tries = 0; tries < 3 && engine_->stepCount == before; ++tries) {
            clock_ += STEP_MS;
            fw::Audio::pollEvents();
            engine_->onUpdate(nullptr);
        }
        // Catches both no step after three tries and two steps in one update: from 5 the count
        // must be exactly 6. On failure the step is neither counted nor recorded.
        ASSERT_EQ(engine_->stepCount, before + 1) << "the frame loop ran no single step";
        steps_ = next;
        recordAfterStep();
    }
}

bool GameFixture::stepUntil(const std::function<bool()>& done, int limit)
{
    // The condition is asked after each step, never before the first, so at least one step runs
    // unless the limit is zero.
    for (int i = 0; i < limit; ++i) {
        step();
        if (done()) return true;
    }
    return false;
}

void GameFixture::recordAfterStep()
{
    if (engine_->gameAttributes)
        for (const auto& [name, v] : engine_->gameAttributes->entries()) {
            std::string text = v.toString();
            auto it = attributeTexts_.find(name);
            // Values are compared as text. One going from "0" to "5" in step 12 gives one entry,
            // and none in step 13 if it stays. A name first seen after step 0 counts as a change.
            if (it == attributeTexts_.end() || it->second != text) {
                if (it != attributeTexts_.end() || steps_ > 0) attributes.push_back({steps_, name, text});
                attributeTexts_[name] = std::move(text);
            }
        }
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives no entries instead of throwing. A
    // save is noticed by its write time, so several writes within one step make one entry.
    for (const auto& e : fs::directory_iterator(saveDir_, ec)) {
        const auto time = e.last_write_time(ec);
        const std::string name = e.path().filename().string();
        auto it = saveTimes_.find(name);
        if (it == saveTimes_.end() || it->second != time) {
            saves.push_back({steps_, name});
            saveTimes_[name] = time;
        }
    }
}

Engine& GameFixture::engine()
{
    // Throws because the fatal test assertions can only be used in functions returning void.
    if (!engine_) throw std::logic_error("start() the game first");
    return *engine_;
}

std::shared_ptr<Actor> GameFixture::actor(int id) { return engine().getActor(id); }

std::shared_ptr<Actor> GameFixture::player()
{
    // Gives the first living actor of the player's type, or null when there is none; value() and
    // attribute() accept that null and return an empty value.
    for (const auto& a : engine().allActors.values())
        if (a && a->typeID == PLAYER_TYPE && a->isAlive()) return a;
    return nullptr;
}

fw::Dynamic GameFixture::value(const std::shared_ptr<Actor>& a, const std::string& name)
{
    return a ? a->getActorValue(name) : fw::Dynamic();
}

fw::Dynamic GameFixture::attribute(const std::shared_ptr<Actor>& a, const std::string& behavior,
                                   const std::string& name)
{
    return a ? a->getValue(behavior, name) : fw::Dynamic();
}

bool GameFixture::isTrue(const fw::Dynamic& v) { return Script::asBoolean(v); }

std::vector<SoundEvent> GameFixture::soundsOn(int channel) const
{
    std::vector<SoundEvent> out;
    for (const SoundEvent& e : sounds)
        if (e.channel == channel) out.push_back(e);
    return out;
}

std::vector<SoundEvent> GameFixture::started() const
{
    std::vector<SoundEvent> out;
    // A play or loop call with a null clip was entered as "stop", so it is left out here.
    for (const SoundEvent& e : sounds)
        if (e.what == "play" || e.what == "loop") out.push_back(e);
    return out;
}

std::vector<DrawnString> GameFixture::stringsAt(int at) const
{
    std::vector<DrawnString> out;
    for (const DrawnString& s : strings)
        if (s.step == at) out.push_back(s);
    return out;
}

} // namespace game_test
