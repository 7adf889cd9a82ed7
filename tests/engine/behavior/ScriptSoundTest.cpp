// The scripting interface on sound: looking sounds up, the first free
// channel, the channel calls, volumes, fades and positions, over the silent
// audio driver with short sounds made in memory.

#include <SDL.h>

#include "../../framework/audio/AudioFixture.h"
#include "../io/GameDataFixture.h"
#include "engine/SoundChannel.h"
#include "engine/behavior/Script.h"
#include "engine/models/ActorType.h"
#include "engine/models/Sound.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundChannel.h"
#include "framework/audio/SoundTransform.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"
#include "framework/tween/Actuate.h"

using namespace brisane;

namespace {

const char* const kScript = "com.brisane.behavior.Script";

fw::Dynamic byName(const char* name, std::initializer_list<fw::Dynamic> args = {})
{
    std::vector<fw::Dynamic> a(args);
    return fw::Registry::get().callStatic(kScript, name, a);
}

// The data files of the game data test, plus sound files.
class SoundAssets : public test::InlineAssets {
public:
    std::map<std::string, std::vector<uint8_t>> bytes;
    bool exists(const std::string& id, std::optional<fw::AssetType> t) const override
    {
        // A sound held in memory exists whatever asset type is asked for; other IDs are left to
        // the base library.
        return bytes.count(id) != 0 || InlineAssets::exists(id, t);
    }
    std::optional<std::vector<uint8_t>> getBytes(const std::string& id) const override
    {
        auto it = bytes.find(id);
        return it == bytes.end() ? std::nullopt : std::optional(it->second);
    }
};

class ScriptSound : public test::GameDataTest {
protected:
    std::shared_ptr<SoundAssets> sounds = std::make_shared<SoundAssets>();
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::shared_ptr<Sound> beep, tone;
    fw::TraceCapture traces;

    static void SetUpTestSuite()
    {
        // SDL reads the driver name when audio is initialised, so audio left open by an earlier
        // suite is shut down first. The dummy driver then needs no sound hardware.
        fw::Audio::shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void SetUp() override
    {
        GameDataTest::SetUp();
        // This library is registered as the default below, so it has to carry the base fixture's
        // data files as well as the sounds.
        sounds->files = assets->files;
        // The lengths are in milliseconds. The 60 ms sound ends soon enough to wait for, and the
        // 400 ms one lasts long enough to be paused partway. The number in each file name is the
        // sound's resource ID.
        sounds->bytes["assets/sfx/sound-1.ogg"] = fw::test::sineWav(60);
        sounds->bytes["assets/sfx/sound-2.ogg"] = fw::test::sineWav(400);
        fw::Assets::registerLibrary("default", sounds);
        SoundChannel::resetStatics();
        // Tweens read the time from the now field, so fades move only when advance is called,
        // while sounds play on in real time. The source captures this fixture and must be reset in
        // TearDown.
        fw::Clock::setSource([this] { return now; });
        Engine::engine = engine;
        Script::engine = engine.get();
        // Each channel is given its own index, so its number equals its position in the bank.
        for (int i = 0; i < Script::CHANNELS; ++i)
            engine->channels.push_back(std::make_shared<SoundChannel>(engine.get(), i));
        beep = std::make_shared<Sound>(1, "Beep", false, false, 0, 1, "ogg");
        tone = std::make_shared<Sound>(2, "Tone", false, false, 0, 1, "ogg");
        Data::get()->resources[1] = beep;
        Data::get()->resources[2] = tone;
        // This actor type shares the name Tone with sound 2, so a lookup by name or ID has to
        // check the kind of resource as well.
        Data::get()->resources[3] = std::make_shared<ActorType>(3, 0, "Tone", 3, -1, nullptr, B2BodyDef{}, 1, false,
                                                                false, false);
    }
    void TearDown() override
    {
        // The channels hold a bare pointer to the engine and may still be playing, so they are
        // dropped before the statics are reset and audio is shut down.
        engine->channels.clear();
        Script::resetStatics();
        Engine::resetStatics();
        fw::Actuate::reset();
        fw::Clock::reset();
        SoundChannel::resetStatics();
        fw::Audio::shutdown();
        GameDataTest::TearDown();
    }
    SoundChannel& channel(int i) { return *engine->channels[size_t(i)]; }
    int now = 0; // the clock tweens read, ms
    // Delivers finished sounds until `done` holds; false after two seconds.
    static bool waitFor(const std::function<bool()>& done)
    {
        // The deadline uses SDL's real clock, not the now field, which stands still while this
        // loop waits.
        const uint64_t end = SDL_GetTicks64() + 2000;
        while (!done()) {
            if (SDL_GetTicks64() > end) return false;
            SDL_Delay(2);
            // The end of a sound is delivered here. Without polling, a channel would keep its
            // finished sound and a wait for it to become free would time out.
            fw::Audio::pollEvents();
        }
        return true;
    }
    // The clock moves first so that the update sees the new time.
    void advance(int ms)
    {
        now += ms;
        fw::Actuate::update();
    }
};

} // namespace

TEST_F(ScriptSound, SoundsAreFoundByIDAndName)
{
    EXPECT_EQ(Script::getSound(1), beep);
    EXPECT_EQ(Script::getSound(3), nullptr); // an actor type
    EXPECT_EQ(Script::getSound(99), nullptr);
    EXPECT_EQ(Script::getSoundByName("Tone"), tone);
    // The lookup by name is case-sensitive.
    EXPECT_EQ(Script::getSoundByName("tone"), nullptr);
    EXPECT_EQ(byName("getSoundByName", {"Beep"}).as<Sound>(), beep);
    EXPECT_NEAR(Script::getSoundLength(beep), 60, 1);
    EXPECT_EQ(Script::getSoundLength(nullptr), 0);
    // Once unloaded, a sound reports length 0, just as a null sound does.
    beep->unloadGraphics();
    EXPECT_EQ(Script::getSoundLength(beep), 0);
}

TEST_F(ScriptSound, PlaySoundTakesTheFirstFreeChannel)
{
    // A looping sound does not end by itself, so channel 0 stays taken and the effects below must
    // land on channel 1.
    Script::loopSoundOnChannel(tone, 0); // the music
    Script::playSound(beep);
    EXPECT_EQ(channel(1).currentClip, beep);
    ASSERT_NE(channel(1).currentSound, nullptr);
    EXPECT_FALSE(channel(1).looping);
    // Once the effect has finished, channel 1 is free again.
    ASSERT_TRUE(waitFor([&] { return channel(1).currentSound == nullptr; }));
    Script::loopSound(beep);
    EXPECT_NE(channel(1).currentSound, nullptr);
    EXPECT_TRUE(channel(1).looping);
    EXPECT_TRUE(channel(0).currentSound->isPlaying());

    // A paused channel stays busy: playSound passes it by.
    Script::stopAllSounds();
    Script::playSoundOnChannel(tone, 0);
    // Waiting until the position has passed 40 of 400 ms makes sure the pause falls in the middle
    // of the sound, with a position worth keeping.
    ASSERT_TRUE(waitFor([&] { return Script::getPositionForChannel(0) > 40; }));
    Script::pauseSoundOnChannel(0);
    const double at = channel(0).position;
    byName("playSound", {fw::Conv<std::shared_ptr<Sound>>::to(beep)});
    EXPECT_EQ(channel(1).currentClip, beep);
    Script::resumeSoundOnChannel(0);
    // The sound resumes from the saved position, so it can only be at or beyond it; a restart from
    // the beginning would read lower.
    EXPECT_GE(Script::getPositionForChannel(0), at);
    EXPECT_TRUE(channel(0).currentSound->isPlaying());

    // A null sound is ignored without a trace.
    traces.clear();
    Script::playSound(nullptr);
    Script::loopSound(nullptr);
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(ScriptSound, WithEveryChannelBusyNothingChanges)
{
    // Looping the tone on all channels keeps them busy for the whole test, since none can finish
    // and free its place.
    for (int i = 0; i < Script::CHANNELS; ++i) Script::loopSoundOnChannel(tone, i);
    std::vector<std::shared_ptr<fw::SoundChannel>> before;
    // Holding the shared pointers keeps the old sounds alive, so an equal pointer later proves
    // that the very same playback is still there.
    for (int i = 0; i < Script::CHANNELS; ++i) before.push_back(channel(i).currentSound);
    Script::playSound(beep);
    Script::loopSound(beep);
    EXPECT_TRUE(traces.contains("No channels available to play sound"));
    EXPECT_TRUE(traces.contains("No channels available to loop sound"));
    for (int i = 0; i < Script::CHANNELS; ++i) {
        EXPECT_EQ(channel(i).currentSound, before[size_t(i)]);
        EXPECT_EQ(channel(i).currentClip, tone);
    }
    Script::stopAllSounds();
    for (int i = 0; i < Script::CHANNELS; ++i) EXPECT_EQ(channel(i).currentSound, nullptr);
}

TEST_F(ScriptSound, VolumesFadesAndLengths)
{
    Script::mute(); // no effect
    // The volume is set while the channel is idle and must be applied to the sound started
    // afterwards.
    Script::setVolumeForChannel(0.8, 5);
    Script::playSoundOnChannel(tone, 5);
    EXPECT_DOUBLE_EQ(channel(5).transform->volume, 0.8);
    Script::setVolumeForAllSounds(0.5);
    EXPECT_DOUBLE_EQ(SoundChannel::masterVolume, 0.5);
    // The volume heard is the channel's times the master's, 0.8 * 0.5 = 0.4. The channel's own
    // volume stays at 0.8, so a later change of the master starts from the right value.
    EXPECT_DOUBLE_EQ(channel(5).transform->volume, 0.4);
    EXPECT_DOUBLE_EQ(channel(5).volume, 0.8);
    EXPECT_NEAR(Script::getSoundLengthForChannel(5), 400, 1);

    // A fade out leaves the channel busy and the sound going.
    Script::fadeOutSoundOnChannel(5, 0.01);
    // The fade lasts 0.01 s, or 10 ms, so a step of 50 ms carries it past its end.
    advance(50);
    EXPECT_DOUBLE_EQ(channel(5).transform->volume, 0);
    const double was = Script::getPositionForChannel(5);
    // A position that still grows shows that the fade silenced the sound without stopping it. A
    // caller who wants the channel back has to stop it as well.
    ASSERT_TRUE(waitFor([&] { return Script::getPositionForChannel(5) > was; }));
    EXPECT_NE(channel(5).currentSound, nullptr);
    Script::fadeInForAllSounds(0.01);
    advance(100);
    EXPECT_DOUBLE_EQ(channel(5).transform->volume, 1); // a fade in ends at full volume
}

TEST_F(ScriptSound, ChannelsOutsideTheBankAreRefused)
{
    // These are the nearest numbers on either side of the valid range 0 to 31.
    for (int bad : {-1, 32}) {
        SCOPED_TRACE(bad);
        traces.clear();
        // The two getters answer 0 without a trace. The eight calls after them each trace one
        // line, which gives the count of 8 below.
        EXPECT_EQ(Script::getPositionForChannel(bad), 0);
        EXPECT_EQ(Script::getSoundLengthForChannel(bad), 0);
        Script::playSoundOnChannel(beep, bad);
        Script::loopSoundOnChannel(beep, bad);
        Script::stopSoundOnChannel(bad);
        Script::pauseSoundOnChannel(bad);
        Script::resumeSoundOnChannel(bad);
        Script::setVolumeForChannel(0.1, bad);
        Script::fadeInSoundOnChannel(bad, 1);
        byName("fadeOutSoundOnChannel", {bad, 1});
        EXPECT_EQ(traces.lines().size(), 8u);
        EXPECT_TRUE(traces.contains("playSoundOnChannel: no sound channel " + std::to_string(bad) +
                                    " (channels are 0 to 31)"));
    }
    for (int i = 0; i < Script::CHANNELS; ++i) EXPECT_EQ(channel(i).currentSound, nullptr);
    EXPECT_EQ(byName("getPositionForChannel", {{}}).asFloat(), 0); // null is channel 0, silent

    // Without its channels the bank is a missing object.
    engine->channels.clear();
    // A null sound is dropped before the bank is looked at, so it raises no error even with no
    // channels. A real sound gets as far as the missing channel and fails.
    EXPECT_EQ(errorOf([] { Script::playSound(std::shared_ptr<Sound>()); }), "");
    EXPECT_EQ(errorOf([&] { Script::playSound(beep); }), "Null Object Reference");
}
