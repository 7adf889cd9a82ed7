// The engine's sound channels and sound resources over the silent audio
// driver: playing, looping, pausing, stopping, volumes, fades and the end of
// a sound, with the short sounds made in memory.

#include <SDL_mixer.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/SoundChannel.h"
#include "engine/models/Sound.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundChannel.h"
#include "framework/audio/SoundTransform.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"
#include "framework/tween/Actuate.h"
#include "../framework/audio/AudioFixture.h"

using namespace brisane;

namespace {

class SoundChannelTest : public fw::test::AudioTest {
protected:
    std::shared_ptr<fw::test::MemoryAssets> assets = std::make_shared<fw::test::MemoryAssets>();
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::shared_ptr<Sound> beep, tone, theme;

    void SetUp() override
    {
        SoundChannel::resetStatics();
        assets->files["assets/sfx/sound-1.ogg"] = fw::test::sineWav(60);
        assets->files["assets/sfx/sound-2.ogg"] = fw::test::sineWav(600);
        assets->files["assets/music/sound-3.ogg"] = fw::test::sineWav(60);
        fw::Assets::registerLibrary("default", assets);
        Engine::engine = engine;
        for (int i = 0; i < 32; ++i) engine->channels.push_back(std::make_shared<SoundChannel>(engine.get(), i));
        beep = std::make_shared<Sound>(1, "Beep", false, false, 0, 1, "wav");
        tone = std::make_shared<Sound>(2, "Tone", false, false, 0, 1, "wav");
        theme = std::make_shared<Sound>(3, "Theme", true, true, 0, 1, "mp3");
    }
    void TearDown() override
    {
        engine->channels.clear();
        Engine::engine.reset();
        fw::Assets::reset();
        fw::Actuate::reset();
        fw::Clock::reset();
        SoundChannel::resetStatics();
        AudioTest::TearDown();
    }
    SoundChannel& channel(int i) { return *engine->channels[size_t(i)]; }
    static int mixerVolume(const SoundChannel& c) { return Mix_Volume(c.currentSound->mixerChannel(), -1); }
};

} // namespace

TEST_F(SoundChannelTest, SoundsLoadByIdFromTheirFolder)
{
    ASSERT_NE(beep->src, nullptr); // loaded when made
    EXPECT_EQ(beep->ext, "ogg");
    EXPECT_EQ(beep->assetPath(), "assets/sfx/sound-1.ogg");
    EXPECT_EQ(theme->assetPath(), "assets/music/sound-3.ogg");
    EXPECT_EQ(theme->src, nullptr); // streaming: read at every play

    const int reads = assets->reads;
    auto first = theme->play();
    auto firstSource = theme->src;
    auto second = theme->loop();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(theme->src, firstSource);
    EXPECT_EQ(assets->reads, reads + 2);

    beep->unloadGraphics();
    EXPECT_EQ(beep->src, nullptr);
    beep->loadGraphics();
    EXPECT_NE(beep->src, nullptr);
}

TEST_F(SoundChannelTest, PlayingSetsTheChannelAndTheEffectiveVolume)
{
    SoundChannel::masterVolume = 0.5;
    channel(4).volume = 0.8;
    auto playing = channel(4).playSound(tone);
    ASSERT_NE(playing, nullptr);
    SoundChannel& c = channel(4);
    EXPECT_EQ(c.currentSound, playing);
    EXPECT_EQ(c.currentClip, tone);
    EXPECT_EQ(c.currentSource, tone->src);
    EXPECT_FALSE(c.looping);
    EXPECT_EQ(c.position, 0);
    EXPECT_DOUBLE_EQ(tone->volume, 0.4);
    EXPECT_DOUBLE_EQ(c.transform->volume, 0.4);
    EXPECT_EQ(playing->mixerChannel(), 4);
    EXPECT_EQ(mixerVolume(c), 51); // 0.4 of 128

    // The master volume reaches a playing channel through setVolume.
    SoundChannel::masterVolume = 0.25;
    c.setVolume(c.volume);
    EXPECT_DOUBLE_EQ(c.transform->volume, 0.2);
    EXPECT_EQ(c.volume, 0.8);

    // Playing again stops what played.
    auto next = c.loopSound(beep);
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_TRUE(next->isPlaying());
    EXPECT_TRUE(c.looping);
    EXPECT_EQ(c.currentSource, beep->src);
}

TEST_F(SoundChannelTest, PlayingNothingStopsTheSoundAndKeepsIt)
{
    SoundChannel& c = channel(0);
    auto was = c.loopSound(tone);
    EXPECT_EQ(c.playSound(nullptr), was);
    EXPECT_FALSE(was->isPlaying());
    // The stopped sound stays current: the channel is not free.
    EXPECT_EQ(c.currentSound, was);
    EXPECT_EQ(c.currentSource, tone->src);
    EXPECT_EQ(c.currentClip, tone);
    EXPECT_FALSE(c.looping);
    EXPECT_EQ(c.position, 0);
    c.setPause(false); // resumes the clip from the start, once
    ASSERT_NE(c.currentSound, was);
    EXPECT_TRUE(c.currentSound->isPlaying());
    c.stopSound();
    EXPECT_EQ(c.currentSound, nullptr);
    // On a free channel nothing is returned.
    EXPECT_EQ(channel(1).playSound(nullptr), nullptr);
}

TEST_F(SoundChannelTest, AnUnloadedSoundIsTracedAndLeavesTheChannelFree)
{
    fw::TraceCapture traces;
    auto missing = std::make_shared<Sound>(9, "Gone", false, false, 0, 1, "ogg");
    EXPECT_TRUE(traces.lines().empty()); // reported when played
    SoundChannel& c = channel(2);
    c.playSound(beep);
    EXPECT_EQ(c.playSound(missing), nullptr);
    EXPECT_TRUE(traces.contains("Trying to play uninitialized sound: Gone - 9"));
    EXPECT_EQ(c.currentSound, nullptr);
    EXPECT_EQ(c.currentClip, nullptr);
    c.setPause(false); // no clip to resume: nothing
    EXPECT_EQ(c.currentSound, nullptr);
}

TEST_F(SoundChannelTest, NoFreeMixingChannelGivesNoSound)
{
    // Sounds started outside the engine's channels take every mixing channel.
    std::vector<std::shared_ptr<fw::SoundChannel>> others;
    while (auto s = tone->src->play(0, 1000)) others.push_back(s);
    EXPECT_EQ(others.size(), 32u);
    EXPECT_EQ(channel(0).playSound(beep), nullptr);
    EXPECT_EQ(channel(0).currentSound, nullptr);
    EXPECT_EQ(channel(0).currentClip, nullptr);
    others[0]->stop();
    EXPECT_NE(channel(0).playSound(beep), nullptr);
}

TEST_F(SoundChannelTest, AFinishedSoundFreesItsChannelAfterTheListeners)
{
    SoundChannel& c = channel(3);
    bool busyInListener = false;
    int calls = 0;
    engine->soundListeners = fw::newObjectMap();
    engine->soundListeners->set(Engine::soundKey(3), fw::newArray({fw::fn([&](std::span<const fw::Dynamic>) {
                                    busyInListener = c.currentSound != nullptr;
                                    ++calls;
                                    return fw::Dynamic();
                                })}));
    c.playSound(beep);
    ASSERT_TRUE(waitFor([&] { return c.currentSound == nullptr; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(busyInListener);
    EXPECT_EQ(c.currentClip, beep); // kept after the end
}

TEST_F(SoundChannelTest, PauseKeepsTheChannelAndResumeGoesOnFromThere)
{
    SoundChannel& c = channel(1);
    c.playSound(tone);
    ASSERT_TRUE(waitFor([&] { return c.currentSound->position() > 40; }));
    auto paused = c.currentSound;
    c.setPause(true);
    EXPECT_FALSE(paused->isPlaying());
    EXPECT_EQ(c.currentSound, paused); // still busy
    EXPECT_GT(c.position, 40);
    EXPECT_LT(c.position, 600);
    c.setPause(true); // again: the same position
    EXPECT_EQ(c.position, paused->position());

    c.transform->volume = 0.3;
    c.setPause(false);
    ASSERT_NE(c.currentSound, paused);
    EXPECT_TRUE(c.currentSound->isPlaying());
    EXPECT_GE(c.currentSound->position(), c.position);
    EXPECT_EQ(mixerVolume(c), 38);
    // Resuming what plays restarts it from the saved position without leaving the first one playing.
    auto resumed = c.currentSound;
    c.setPause(false);
    EXPECT_FALSE(resumed->isPlaying());

    // A resumed sound that does not loop frees the channel at its end.
    ASSERT_TRUE(waitFor([&] { return c.currentSound == nullptr; }));
}

TEST_F(SoundChannelTest, AResumedLoopPlaysItsRestThenLoopsFromTheStart)
{
    SoundChannel& c = channel(6);
    c.loopSound(tone);
    ASSERT_TRUE(waitFor([&] { return c.currentSound->position() > 200; }));
    c.setPause(true);
    c.setPause(false);
    auto rest = c.currentSound;
    ASSERT_TRUE(waitFor([&] { return c.currentSound != rest; }));
    ASSERT_NE(c.currentSound, nullptr);
    EXPECT_TRUE(c.currentSound->isPlaying());
    EXPECT_TRUE(c.looping);
    EXPECT_LT(c.currentSound->position(), 200);
    EXPECT_EQ(c.position, 0);
}

TEST_F(SoundChannelTest, StopAndStopInstances)
{
    channel(3).playSound(tone);
    channel(7).loopSound(tone);
    channel(5).playSound(beep);
    tone->stopInstances();
    for (int i : {3, 7}) {
        EXPECT_EQ(channel(i).currentSound, nullptr) << i;
        EXPECT_EQ(channel(i).currentSource, nullptr) << i;
        EXPECT_EQ(channel(i).currentClip, tone) << i;
    }
    EXPECT_TRUE(channel(5).currentSound->isPlaying());

    // Unloading a sound stops it everywhere.
    auto playing = channel(5).currentSound;
    beep->unloadGraphics();
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_EQ(channel(5).currentSound, nullptr);

    // Without a sound, channel operations do nothing; setVolume only stores.
    SoundChannel& idle = channel(9);
    idle.stopSound();
    idle.setPause(true);
    idle.fadeOutSound(1);
    idle.onUpdate();
    idle.setVolume(0.5);
    EXPECT_EQ(idle.volume, 0.5);
    EXPECT_EQ(idle.transform->volume, 1);
}

TEST_F(SoundChannelTest, AFadeOutEndsAt0AndAFadeInAt1)
{
    int ms = 0;
    fw::Clock::setSource([&] { return ms; });
    SoundChannel::masterVolume = 0.5;
    SoundChannel& c = channel(0);
    c.volume = 0.8;
    c.loopSound(tone);
    c.fadeOutSound(2);
    ms = 1000;
    fw::Actuate::update();
    EXPECT_NEAR(c.transform->volume, 0.2, 1e-9);
    EXPECT_EQ(mixerVolume(c), 26);
    c.fadeInSound(1); // overrides the fade out, from where it is
    ms = 1500;
    fw::Actuate::update();
    EXPECT_NEAR(c.transform->volume, 0.6, 1e-9);
    ms = 2500;
    fw::Actuate::update();
    // 1, not the channel's level of 0.4: a fade in ends at full volume.
    EXPECT_NEAR(c.transform->volume, 1.0, 1e-9);
    EXPECT_EQ(mixerVolume(c), 128);
    c.setVolume(0.8); // sets the level again
    EXPECT_NEAR(c.transform->volume, 0.4, 1e-9);
    EXPECT_TRUE(c.currentSound->isPlaying()); // a fade never frees the channel
}

// A level computed from a position may fall outside [0, 1]; the channel
// keeps it in range (NaN is silence), idle or playing.
TEST_F(SoundChannelTest, VolumeIsKeptBetweenSilenceAndFull)
{
    SoundChannel& c = channel(2);
    c.loopSound(tone);
    const struct {
        double given, kept;
    } cases[] = {{0.75, 0.75}, {4.0, 1.0}, {-0.5, 0.0}, {std::nan(""), 0.0}, {1.0, 1.0}, {0.0, 0.0}};
    for (const auto& k : cases) {
        c.setVolume(k.given);
        EXPECT_EQ(c.volume, k.kept) << k.given;
        EXPECT_EQ(c.transform->volume, k.kept) << k.given;
        channel(9).setVolume(k.given);
        EXPECT_EQ(channel(9).volume, k.kept) << k.given;
    }
}
