#pragma once
// The game test harness: the game's real content (the runnable folder the
// content tool makes, build/game/) played headless in this process, in fixed
// 10 ms steps, with controls pressed and released by name at given steps, a
// fixed random seed and saves in a temporary folder; a sound played once
// ends when it has played its length in game time. It records what a
// player would see and hear, for tests to assert on:
//   sounds       every sound started, looped, stopped or faded, per channel
//   strings      every string drawn, with its font and position
//   switches     every scene switch asked for, with its transitions
//   loads        every scene loaded
//   pauses       every pause and unpause of the engine
//   attributes   every change of a game attribute (by its text form)
//   saves        every save file written
//
// A test derives from GameFixture (or uses it as is):
//
//   TEST_F(GameFixture, WalksRight)
//   {
//       start(46);                       // the movement scene, fade-in done
//       press("right");
//       step(50);
//       EXPECT_GT(player()->getXVelocity(), 0);
//       EXPECT_EQ(player()->getAnimation(), "Walk Right");
//   }
//
// Steps are counted from the engine's start; `now()` is the count. A press
// or release takes effect in the next step, as a key typed between frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Dynamic.h"
#include "framework/rt/Trace.h"

namespace brisane {
class Actor;
class Engine;
} // namespace brisane

namespace game_test {

struct SoundEvent {
    int step;
    int channel;
    std::string what; // "play", "loop", "stop", "pause", "resume", "fade in", "fade out", "volume"
    int soundID;      // -1: none
    std::string soundName;
    bool looping;
    double volume; // the channel's own volume after the event
};

struct DrawnString {
    int step;
    std::string text;
    int fontID; // -1: the default font
    double x, y;
};

struct SceneSwitch {
    int step;
    int sceneID;
    std::string leave, enter; // transition class names, "" for none
    double leaveSeconds, enterSeconds;
    bool accepted; // false: refused, a transition was running
};

struct SceneLoad {
    int step;
    int sceneID;
};

struct PauseEvent {
    int step;
    bool paused;
};

struct AttributeChange {
    int step;
    std::string name;
    std::string text; // the new value's text form
};

struct SaveWrite {
    int step;
    std::string file; // the save's file name in the save folder
};

class GameFixture : public ::testing::Test {
public:
    static constexpr int STEP_MS = 10;
    static constexpr uint32_t SEED = 20240611;
    static constexpr int PLAYER_TYPE = 0;

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the engine on `sceneID` and runs until its entrance fade is
    // over. Game attributes in `attributes` are set before the scene loads.
    void start(int sceneID, const std::map<std::string, fw::Dynamic>& attributes = {});
    // Starts the engine on `sceneID` and runs no step.
    void begin(int sceneID, const std::map<std::string, fw::Dynamic>& attributes = {});

    // Runs `n` steps of 10 ms, applying the presses and releases due.
    void step(int n = 1);
    // Runs steps until `done` answers true (checked after each step) or
    // `limit` steps have run; whether it came true.
    bool stepUntil(const std::function<bool()>& done, int limit = 500);
    int now() const { return steps_; }

    // Controls by name ("left", "action1"...): down or up from the next step on.
    void press(const std::string& control);
    void release(const std::string& control);
    void pressAt(int step, const std::string& control) { schedule_.push_back({step, control, true}); }
    void releaseAt(int step, const std::string& control) { schedule_.push_back({step, control, false}); }

    brisane::Engine& engine();
    // The actor placed in the scene under `id`.
    std::shared_ptr<brisane::Actor> actor(int id);
    // The first live actor of the player's type (0).
    std::shared_ptr<brisane::Actor> player();
    // An actor value, and an attribute of one of its behaviours.
    fw::Dynamic value(const std::shared_ptr<brisane::Actor>& a, const std::string& name);
    fw::Dynamic attribute(const std::shared_ptr<brisane::Actor>& a, const std::string& behavior,
                          const std::string& name);
    static bool isTrue(const fw::Dynamic& v); // the boolean true or the text "true"

    // Recorders.
    std::vector<SoundEvent> sounds;
    std::vector<DrawnString> strings;
    std::vector<SceneSwitch> switches;
    std::vector<SceneLoad> loads;
    std::vector<PauseEvent> pauses;
    std::vector<AttributeChange> attributes;
    std::vector<SaveWrite> saves;
    fw::TraceCapture traces;

    // The sound events of one channel; the sounds started (played or looped);
    // the strings drawn in one step.
    std::vector<SoundEvent> soundsOn(int channel) const;
    std::vector<SoundEvent> started() const;
    std::vector<DrawnString> stringsAt(int step) const;
    std::filesystem::path saveFolder() const { return saveDir_; }

private:
    friend class RecordingEngine;
    struct Scheduled {
        int step;
        std::string control;
        bool down;
    };
    void key(const std::string& control, bool down);
    void recordAfterStep();

    std::shared_ptr<brisane::Engine> engine_;
    std::filesystem::path saveDir_, previousDir_;
    double clock_ = 1000;
    int steps_ = 0;
    std::vector<Scheduled> schedule_;
    std::map<std::string, std::string> attributeTexts_;
    std::map<std::string, std::filesystem::file_time_type> saveTimes_;
};

} // namespace game_test
