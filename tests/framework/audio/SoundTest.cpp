/*
 * Drives Sound and SoundChannel through SDL_mixer, from encoded bytes or assets to the end of
 * playback. A play call hands back a SoundChannel tied to a mixer channel, or null when none can
 * be had. Completion events reach listeners only from a poll, so the tests either call
 * Audio::pollEvents or wait with waitFor, and can attach listeners after play returns. The first
 * fixture runs in real time and allows some slack; the second replaces time with a counter and
 * checks to the millisecond.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "AudioFixture.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundChannel.h"
#include "framework/audio/SoundTransform.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"

using namespace fw;
using fw::test::sineWav;

namespace {

class SoundTest : public fw::test::AudioTest {};

} // namespace

TEST_F(SoundTest, DecodesWholeFilesAndReportsBadOnes)
{
    // After a successful decode the length may differ from the request by a millisecond, since it
    // comes from a whole number of samples.
    auto sound = Sound::fromBytes(sineWav(200));
    ASSERT_NE(sound, nullptr) << Sound::lastError();
    EXPECT_TRUE(Audio::isOpen()); // opened on first use
    EXPECT_NEAR(sound->length(), 200, 1);

    const std::vector<uint8_t> junk(64, 0x5A);
    EXPECT_EQ(Sound::fromBytes(junk), nullptr);
    EXPECT_FALSE(Sound::lastError().empty());
    EXPECT_EQ(Sound::fromBytes({}), nullptr);
    EXPECT_EQ(Sound::lastError(), "the file is empty");

    sound->close();
    EXPECT_FALSE(sound->isLoaded());
    EXPECT_EQ(sound->length(), 0);
    EXPECT_EQ(sound->play(), nullptr);
}

TEST_F(SoundTest, DecodesTheSampleOggVorbisSounds)
{
    // The first element is spelled as std::pair because the loop deduces its list type from it;
    // the second, a bare brace list, is then converted to the same type.
    for (const auto& [file, ms] : {std::pair{"/assets/sfx/sound-3.ogg", 200}, {"/assets/music/sound-4.ogg", 2000}}) {
        SDL_RWops* rw = SDL_RWFromFile((std::string(YORVANE_SHOWCASE_DIR) + file).c_str(), "rb");
        ASSERT_NE(rw, nullptr) << file;
        std::vector<uint8_t> bytes(size_t(SDL_RWsize(rw)));
        SDL_RWread(rw, bytes.data(), 1, bytes.size());
        SDL_RWclose(rw);
        auto sound = Sound::fromBytes(bytes);
        ASSERT_NE(sound, nullptr) << file << ": " << Sound::lastError();
        EXPECT_NEAR(sound->length(), ms, 1) << file;
    }
}

namespace {
// Reads a whole file below the showcase folder. A file that cannot be opened gives an empty
// vector, so callers check for that before decoding.
std::vector<uint8_t> gameFile(const std::string& file)
{
    SDL_RWops* rw = SDL_RWFromFile((std::string(YORVANE_SHOWCASE_DIR) + file).c_str(), "rb");
    if (!rw) return {};
    std::vector<uint8_t> bytes(size_t(SDL_RWsize(rw)));
    SDL_RWread(rw, bytes.data(), 1, bytes.size());
    SDL_RWclose(rw);
    return bytes;
}
} // namespace

TEST_F(SoundTest, MusicIsStreamedFromItsEncodedFile)
{
    const std::vector<uint8_t> bytes = gameFile("/assets/music/sound-4.ogg");
    ASSERT_FALSE(bytes.empty());
    auto music = Sound::fromBytes(bytes, true);
    ASSERT_NE(music, nullptr) << Sound::lastError();
    EXPECT_TRUE(music->isStreamed());
    EXPECT_NEAR(music->length(), 2000, 1);
    // The same bytes without the streaming flag are decoded whole, so it is the flag and not the
    // format alone that selects streaming.
    EXPECT_FALSE(Sound::fromBytes(bytes)->isStreamed());
    // Other formats are decoded whole all the same; a damaged Ogg file is refused.
    EXPECT_FALSE(Sound::fromBytes(sineWav(50), true)->isStreamed());
    // Forty bytes end inside the first Ogg page: its header, segment table and Vorbis
    // identification packet take 27 + 1 + 30 = 58.
    std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + 40);
    EXPECT_EQ(Sound::fromBytes(damaged, true), nullptr);
    EXPECT_EQ(Sound::lastError(), "the file is not Ogg Vorbis");

    // Twice from 1850 ms: each play starts again there; it completes once, at the end.
    auto twice = music->play(1850, 2);
    ASSERT_NE(twice, nullptr);
    EXPECT_GE(twice->mixerChannel(), 0);
    int completions = 0;
    // Both start outside the possible range of 1850 to 2000, so the first sample replaces them.
    double lowest = 3000, highest = 0;
    twice->on(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completions; });
    const uint64_t begun = SDL_GetTicks64();
    ASSERT_TRUE(waitFor([&] {
        // Samples count only before completion. Afterwards the position reads 2000, which alone
        // would satisfy the check on the highest value.
        if (completions == 0) {
            lowest = std::min(lowest, twice->position());
            highest = std::max(highest, twice->position());
        }
        return completions > 0;
    }));
    // Two passes of 2000 - 1850 = 150 ms make 300 ms. The bound leaves 50 ms of slack, yet a
    // single pass would fall short of it.
    EXPECT_GE(SDL_GetTicks64() - begun, 250u);
    EXPECT_GE(lowest, 1850);
    EXPECT_GT(highest, 1850); // the mixer pulled samples from the stream
    EXPECT_NEAR(twice->position(), 2000, 1);
    Audio::pollEvents();
    EXPECT_EQ(completions, 1);

    // Stopping ends it without an event; closing the sound keeps a playing stream alive.
    auto stopped = music->play(0);
    auto playing = music->play(1900);
    // Both channels were started before the close, so the one left playing must keep what it reads
    // from without the Sound's help.
    music->close();
    EXPECT_FALSE(music->isLoaded());
    bool stoppedDone = false, playingDone = false;
    stopped->on(SoundChannel::SOUND_COMPLETE, [&](Event&) { stoppedDone = true; });
    playing->on(SoundChannel::SOUND_COMPLETE, [&](Event&) { playingDone = true; });
    stopped->stop();
    ASSERT_TRUE(waitFor([&] { return playingDone; }));
    EXPECT_FALSE(stoppedDone);
}

TEST_F(SoundTest, AssetsAreReadAfreshAndFaultsNameTheAsset)
{
    auto lib = std::make_shared<fw::test::MemoryAssets>();
    lib->files["assets/sfx/a.ogg"] = sineWav(50);
    lib->files["assets/sfx/bad.ogg"] = std::vector<uint8_t>(32, 1);
    Assets::registerLibrary("default", lib);
    TraceCapture traces;

    auto a = Sound::fromAsset("assets/sfx/a.ogg");
    auto b = Sound::fromAsset("assets/sfx/a.ogg");
    ASSERT_NE(a, nullptr);
    // Nothing is cached: each call reads the library again and builds its own Sound, hence two
    // reads for one asset.
    EXPECT_NE(a, b);
    EXPECT_EQ(lib->reads, 2);
    EXPECT_TRUE(traces.lines().empty());

    EXPECT_EQ(Sound::fromAsset("assets/sfx/none.ogg"), nullptr); // a missing asset gives nothing
    EXPECT_TRUE(traces.lines().empty());
    // Unlike a missing asset, one that is present but cannot be decoded leaves a trace naming both
    // the asset and the path it came from.
    EXPECT_EQ(Sound::fromAsset("assets/sfx/bad.ogg"), nullptr);
    EXPECT_TRUE(traces.contains("[Assets] Could not read SOUND asset \"assets/sfx/bad.ogg\" from \"mem/assets/sfx/bad.ogg\": "));
    Assets::reset();
}

TEST_F(SoundTest, PlaysToTheEndAndCompletesOnceOnThePollingThread)
{
    auto sound = Sound::fromBytes(sineWav(60));
    auto ch = sound->play();
    ASSERT_NE(ch, nullptr);
    int completions = 0;
    ch->on(SoundChannel::SOUND_COMPLETE, [&](Event& e) {
        EXPECT_EQ(e.type, "soundComplete");
        ++completions;
    });
    EXPECT_TRUE(ch->isPlaying());
    // Finishing alone reports nothing: the poll delivers.
    SDL_Delay(150);
    // The 60 ms sound has had 150 ms to run out, but no poll was made, so the listener has not
    // been called.
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(waitFor([&] { return completions > 0; }));
    Audio::pollEvents();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ch->isPlaying());
    // Completion gives the mixer channel back, shown as -1, while the position stays at the
    // sound's length.
    EXPECT_EQ(ch->mixerChannel(), -1);
    EXPECT_NEAR(ch->position(), 60, 1);
}

TEST_F(SoundTest, StopEndsForGoodWithoutAnEvent)
{
    auto sound = Sound::fromBytes(sineWav(1000));
    auto ch = sound->play();
    ASSERT_NE(ch, nullptr);
    bool completed = false;
    ch->on(SoundChannel::SOUND_COMPLETE, [&](Event&) { completed = true; });
    // Waits for audible progress, so that the position at the stop lies strictly between 0 and
    // 1000.
    ASSERT_TRUE(waitFor([&] { return ch->position() > 0; }));
    // Taken before the end because a finished channel reports -1, and Mix_Playing(-1) would count
    // all playing channels instead of testing this one.
    const int mixer = ch->mixerChannel();
    ch->stop();
    const double at = ch->position();
    EXPECT_GT(at, 0);
    EXPECT_LT(at, 1000);
    EXPECT_FALSE(ch->isPlaying());
    EXPECT_FALSE(Mix_Playing(mixer));
    SDL_Delay(350);
    Audio::pollEvents();
    EXPECT_FALSE(completed);
    EXPECT_EQ(ch->position(), at);
    ch->stop(); // again: nothing
}

TEST_F(SoundTest, StartPositionsAndRepetitions)
{
    auto sound = Sound::fromBytes(sineWav(200));
    auto late = sound->play(150);
    ASSERT_NE(late, nullptr);
    // Positions are measured from the start of the sound, not from the moment of the play call.
    EXPECT_GE(late->position(), 150);
    bool lateDone = false;
    late->on(SoundChannel::SOUND_COMPLETE, [&](Event&) { lateDone = true; });

    // At or past the end: nothing to play, complete at the next poll.
    auto past = sound->play(5000);
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->mixerChannel(), -1);
    bool pastDone = false;
    // The listener is attached after play has returned and still hears the event, because even an
    // empty play waits for a poll to complete.
    past->on(SoundChannel::SOUND_COMPLETE, [&](Event&) { pastDone = true; });
    Audio::pollEvents();
    EXPECT_TRUE(pastDone);
    // The reported position is held to the sound's length, not the 5000 asked for.
    EXPECT_NEAR(past->position(), 200, 1);

    ASSERT_TRUE(waitFor([&] { return lateDone; }));
    EXPECT_NEAR(late->position(), 200, 1);

    // Three times in all: every repetition starts again at the start position.
    auto thrice = sound->play(100, 3);
    bool done = false;
    double highest = 0;
    thrice->on(SoundChannel::SOUND_COMPLETE, [&](Event&) { done = true; });
    const uint64_t begun = SDL_GetTicks64();
    ASSERT_TRUE(waitFor([&] {
        // The final position is 200, which would break the check below, so sampling stops with
        // completion.
        if (!done) highest = std::max(highest, thrice->position());
        return done;
    }));
    // Three passes of 200 - 100 = 100 ms take 300 ms; two would stay under the bound.
    EXPECT_GE(SDL_GetTicks64() - begun, 250u);
    // The position falls back to 100 with each pass. Counted on without a break it would reach
    // 400.
    EXPECT_LT(highest, 200);
}

TEST_F(SoundTest, MixingChannelsAreSharedOutAndLimited)
{
    auto sound = Sound::fromBytes(sineWav(500));
    // The fourth argument asks for a particular mixer channel, which is granted when it is free.
    auto on5 = sound->play(0, 0, nullptr, 5);
    ASSERT_NE(on5, nullptr);
    EXPECT_EQ(on5->mixerChannel(), 5);
    auto wanted5 = sound->play(0, 0, nullptr, 5); // busy: another channel, 5 plays on
    ASSERT_NE(wanted5, nullptr);
    EXPECT_EQ(wanted5->mixerChannel(), 0);
    EXPECT_TRUE(on5->isPlaying());

    std::vector<std::shared_ptr<SoundChannel>> all{on5, wanted5};
    while (auto ch = sound->play(0, 1000)) all.push_back(ch);
    // The loop ends at the first null, so the two sounds above and those it added must fill the
    // mixer exactly. A thousand repetitions of 500 ms keep the added ones from running out
    // meanwhile.
    EXPECT_EQ(all.size(), size_t(Audio::CHANNELS));
    EXPECT_EQ(sound->play(), nullptr);

    const int freed = all[7]->mixerChannel();
    all[7]->stop();
    auto again = sound->play();
    ASSERT_NE(again, nullptr);
    // With the others taken, the stopped sound's channel is the one left, and it can be used again
    // without a poll in between.
    EXPECT_EQ(again->mixerChannel(), freed);
}

TEST_F(SoundTest, TransformSetsVolumeAndPan)
{
    auto sound = Sound::fromBytes(sineWav(500));
    auto ch = sound->play(0, 0, std::make_shared<SoundTransform>(0.5, -1));
    ASSERT_NE(ch, nullptr);
    const int c = ch->mixerChannel();
    // A volume argument of -1 only queries. Half of MIX_MAX_VOLUME, 128, is 64.
    EXPECT_EQ(Mix_Volume(c, -1), 64);
    EXPECT_EQ(ch->soundTransform()->pan, -1);

    auto t = ch->soundTransform();
    t->volume = 2; // beyond full: full
    ch->setSoundTransform(t);
    EXPECT_EQ(Mix_Volume(c, -1), MIX_MAX_VOLUME);
    t->volume = -1;
    ch->setSoundTransform(t);
    EXPECT_EQ(Mix_Volume(c, -1), 0);
    ch->setSoundTransform(nullptr); // ignored
    // Only the value given to the mixer is limited; the transform itself still reports the -1 it
    // was set to.
    EXPECT_EQ(ch->soundTransform()->volume, -1);

    // A new sound on the channel starts at full volume, whatever came before.
    ch->stop();
    // Asks for the same mixer channel, whose volume was just left at 0, so a value carried over
    // would show.
    auto next = sound->play(0, 0, nullptr, c);
    ASSERT_EQ(next->mixerChannel(), c);
    EXPECT_EQ(Mix_Volume(c, -1), MIX_MAX_VOLUME);
    // A stopped channel keeps its values and leaves the mixer alone.
    ch->setSoundTransform(std::make_shared<SoundTransform>(0.1, 0));
    // The old channel no longer owns this mixer channel; otherwise 0.1 would have turned the new
    // sound down to about 12.
    EXPECT_EQ(Mix_Volume(c, -1), MIX_MAX_VOLUME);
}

TEST_F(SoundTest, ClosingKeepsPlayingSoundsAlive)
{
    auto sound = Sound::fromBytes(sineWav(60));
    auto ch = sound->play(30); // a view into the samples
    sound->close();
    // Drops the last reference to the Sound in this test, so the remaining 30 ms must be kept
    // alive from the playing side.
    sound.reset();
    bool done = false;
    ch->on(SoundChannel::SOUND_COMPLETE, [&](Event&) { done = true; });
    EXPECT_TRUE(waitFor([&] { return done; }));
}

namespace {

// Sounds timed by a clock the test moves, as under the fixed-step hook.
class ClockTimedSoundTest : public fw::test::AudioTest {
protected:
    // Milliseconds, moved only by the tests. Only differences from the value at play matter, not
    // the starting value.
    int clock = 1000;
    void SetUp() override
    {
        Clock::setSource([this] { return clock; });
        Audio::setClockTimed(true);
    }
    // The clock source captures this fixture, so it must be replaced before the fixture is
    // destroyed. Clock timing is switched off first, then the source is dropped, then the base
    // class cleans up.
    void TearDown() override
    {
        Audio::setClockTimed(false);
        Clock::reset();
        AudioTest::TearDown();
    }
    // Counts the completions of `ch`.
    static std::shared_ptr<int> completions(const std::shared_ptr<SoundChannel>& ch)
    {
        // The listener holds its own share of the counter, so it stays valid however long the
        // channel keeps the listener.
        auto n = std::make_shared<int>(0);
        ch->on(SoundChannel::SOUND_COMPLETE, [n](Event&) { ++*n; });
        return n;
    }
};

} // namespace

TEST_F(ClockTimedSoundTest, ASoundEndsWhenTheClockHasRunItsLengthWhateverTheMixerDid)
{
    auto sound = Sound::fromBytes(sineWav(60));
    // Slower than the mixer: played out in real time, it keeps its channel until the clock says so.
    auto slow = sound->play(0, 0, nullptr, 3);
    ASSERT_NE(slow, nullptr);
    auto slowDone = completions(slow);
    // Real time runs far past the 60 ms while the test's clock stands still, so the mixer is done
    // long before the sound counts as over.
    SDL_Delay(250);
    clock += 30;
    Audio::pollEvents();
    EXPECT_EQ(*slowDone, 0);
    EXPECT_TRUE(slow->isPlaying());
    EXPECT_DOUBLE_EQ(slow->position(), 30);
    auto other = sound->play(0, 0, nullptr, 3);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->mixerChannel(), 3) << "the channel is still held";
    // Brings the clock to 30 + 29 = 59 ms, one short of the end; the next step makes it exactly
    // 60.
    clock += 29;
    Audio::pollEvents();
    EXPECT_EQ(*slowDone, 0);
    clock += 1;
    Audio::pollEvents();
    EXPECT_EQ(*slowDone, 1);
    EXPECT_EQ(slow->mixerChannel(), -1);
    EXPECT_DOUBLE_EQ(slow->position(), 60);
    Audio::pollEvents();
    EXPECT_EQ(*slowDone, 1) << "once";

    // Faster than the mixer: a second's sound is over, and silent, a second of the clock later.
    auto fast = Sound::fromBytes(sineWav(1000))->play();
    ASSERT_NE(fast, nullptr);
    auto fastDone = completions(fast);
    const int mixer = fast->mixerChannel();
    clock += 999;
    Audio::pollEvents();
    EXPECT_EQ(*fastDone, 0);
    clock += 1;
    Audio::pollEvents();
    EXPECT_EQ(*fastDone, 1);
    // Hardly any real time has passed, so the mixer was still in the middle of the sound and
    // completion had to silence it.
    EXPECT_FALSE(Mix_Playing(mixer));
}

TEST_F(ClockTimedSoundTest, RepetitionsStartPositionsAndStopsFollowTheClock)
{
    auto sound = Sound::fromBytes(sineWav(100));
    // Three times from 40 ms: 60 ms each, 180 ms in all.
    auto thrice = sound->play(40, 3);
    ASSERT_NE(thrice, nullptr);
    auto done = completions(thrice);
    clock += 70;
    // The first pass uses 60 of the 70 ms, leaving 10 in the second: 40 + 10 = 50.
    EXPECT_NEAR(thrice->position(), 50, 0.1);
    // Now 70 + 109 = 179 ms, one short of the full 180.
    clock += 109;
    Audio::pollEvents();
    EXPECT_EQ(*done, 0);
    clock += 1;
    Audio::pollEvents();
    EXPECT_EQ(*done, 1);
    EXPECT_NEAR(thrice->position(), 100, 0.1);

    // A stopped sound keeps the position it was stopped at, and reports nothing.
    auto stopped = sound->play();
    auto stoppedDone = completions(stopped);
    clock += 25;
    stopped->stop();
    // Far beyond the 100 ms length, so a sound that was merely paused or still timed would
    // complete or move on here.
    clock += 500;
    Audio::pollEvents();
    EXPECT_EQ(*stoppedDone, 0);
    EXPECT_DOUBLE_EQ(stopped->position(), 25);
}
