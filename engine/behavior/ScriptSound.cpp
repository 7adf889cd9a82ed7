// The scripting interface: sounds on the engine's channels.

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/SoundChannel.h"
#include "engine/behavior/Script.h"
#include "engine/models/Sound.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundChannel.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

// Plays script sounds on a fixed bank of Script::CHANNELS channels that belong to the engine. A
// call that names a channel goes through channelAt, which traces a number outside the bank and
// returns null, so the operation is skipped. A call without a channel takes the first free one,
// and a channel counts as free while its currentSound is null. Calls for all sounds walk the whole
// bank, and the master volume is shared by every channel. declareSound ties the calls to their
// script names.
bool inRange(int channel) { return channel >= 0 && channel < Script::CHANNELS; }

// The channel of that number, or null (traced) for a number outside the bank.
SoundChannel* channelAt(int channel, const char* op)
{
    // A wrong number is treated as a script's mistake: it is traced with the operation's name, and
    // the game goes on.
    if (!inRange(channel)) {
        fw::trace(fw::Pos{"Script", __LINE__},
                  std::string(op) + ": no sound channel " + std::to_string(channel) + " (channels are 0 to " +
                      std::to_string(Script::CHANNELS - 1) + ")");
        return nullptr;
    }
    Engine& e = Script::theEngine();
    // A valid number whose channel does not exist is a different case and throws. So a non-null
    // result can be used at once, and null can only mean a number outside the bank.
    if (size_t(channel) >= e.channels.size() || !e.channels[size_t(channel)]) fw::throwNullObject();
    return e.channels[size_t(channel)].get();
}

// Every channel of the bank, 0 to 31.
template <class F> void eachChannel(F&& f)
{
    // The numbers are in range by construction, so channelAt returns a channel or throws. The
    // result can be dereferenced directly, and the empty operation name is not traced.
    for (int i = 0; i < Script::CHANNELS; ++i) f(*channelAt(i, ""));
}

// The first free channel, or null.
SoundChannel* freeChannel()
{
    // The search starts at 0, so low numbers fill first. A script that mixes playSound with fixed
    // channel numbers is less likely to collide if it picks high ones.
    for (int i = 0; i < Script::CHANNELS; ++i) {
        SoundChannel* c = channelAt(i, "");
        if (!c->currentSound) return c;
    }
    return nullptr;
}

} // namespace

// ---- looking sounds up --------------------------------------------------------------------

std::shared_ptr<Sound> Script::getSound(int ID) { return std::dynamic_pointer_cast<Sound>(Data::get()->getResource(ID)); }

// The first match wins if two sounds share a name. Sounds without a name are skipped, so an empty
// name finds nothing and gives null.
std::shared_ptr<Sound> Script::getSoundByName(const std::string& name)
{
    for (const auto& sound : Data::get()->getResourcesOfType<Sound>())
        if (sound && !sound->name.empty() && sound->name == name) return sound;
    return nullptr;
}

double Script::getSoundLength(const std::shared_ptr<Sound>& sound)
{
    // Gives 0 for a null sound and for one whose audio source is missing.
    return sound && sound->src ? sound->src->length() : 0;
}

// ---- playing ---------------------------------------------------------------------------------

void Script::playSound(const std::shared_ptr<Sound>& sound)
{
    if (!sound) return;
    // Only a free channel is used; with the whole bank busy the request is dropped and traced, and
    // no running sound is cut off to make room.
    if (SoundChannel* c = freeChannel()) {
        c->playSound(sound);
        return;
    }
    fw::trace(fw::Pos{"Script", __LINE__}, "No channels available to play sound");
}

void Script::loopSound(const std::shared_ptr<Sound>& sound)
{
    if (!sound) return;
    // The looping counterpart of playSound, with the same rule for a full bank.
    if (SoundChannel* c = freeChannel()) {
        c->loopSound(sound);
        return;
    }
    fw::trace(fw::Pos{"Script", __LINE__}, "No channels available to loop sound");
}

// Goes straight to the named channel without asking whether it is free, unlike playSound.
void Script::playSoundOnChannel(const std::shared_ptr<Sound>& sound, int channel)
{
    if (SoundChannel* c = channelAt(channel, "playSoundOnChannel")) c->playSound(sound);
}

void Script::loopSoundOnChannel(const std::shared_ptr<Sound>& sound, int channel)
{
    if (SoundChannel* c = channelAt(channel, "loopSoundOnChannel")) c->loopSound(sound);
}

void Script::stopSoundOnChannel(int channel)
{
    if (SoundChannel* c = channelAt(channel, "stopSoundOnChannel")) c->stopSound();
}

void Script::pauseSoundOnChannel(int channel)
{
    if (SoundChannel* c = channelAt(channel, "pauseSoundOnChannel")) c->setPause(true);
}

void Script::resumeSoundOnChannel(int channel)
{
    if (SoundChannel* c = channelAt(channel, "resumeSoundOnChannel")) c->setPause(false);
}

void Script::stopAllSounds()
{
    eachChannel([](SoundChannel& c) { c.stopSound(); });
}

void Script::mute() {}

void Script::unmute() {}

// ---- volumes and fades ---------------------------------------------------------------------

void Script::setVolumeForChannel(double volume, int channel)
{
    if (SoundChannel* c = channelAt(channel, "setVolumeForChannel")) c->setVolume(volume);
}

// Sets the shared level for the whole bank while handing each channel its own volume back.
void Script::setVolumeForAllSounds(double volume)
{
    theEngine();
    SoundChannel::masterVolume = volume;
    // The master volume has to be stored before this loop: passing each channel its own volume
    // again makes setVolume run with the new master level in place.
    eachChannel([](SoundChannel& c) { c.setVolume(c.volume); });
}

void Script::fadeInSoundOnChannel(int channel, double time)
{
    if (SoundChannel* c = channelAt(channel, "fadeInSoundOnChannel")) c->fadeInSound(time);
}

void Script::fadeOutSoundOnChannel(int channel, double time)
{
    if (SoundChannel* c = channelAt(channel, "fadeOutSoundOnChannel")) c->fadeOutSound(time);
}

// Starts the fade on every channel of the bank with the same time, whether or not the channel is
// playing.
void Script::fadeInForAllSounds(double time)
{
    eachChannel([time](SoundChannel& c) { c.fadeInSound(time); });
}

void Script::fadeOutForAllSounds(double time)
{
    eachChannel([time](SoundChannel& c) { c.fadeOutSound(time); });
}

// ---- positions --------------------------------------------------------------------------------

double Script::getPositionForChannel(int channel)
{
    // Checked here first so that a number outside the bank gives 0 without a trace. It also
    // guarantees that channelAt returns no null below.
    if (!inRange(channel)) return 0;
    SoundChannel* c = channelAt(channel, "getPositionForChannel");
    // An idle channel has no current sound and reports position 0, the same as a sound at its very
    // start.
    return c->currentSound ? c->currentSound->position() : 0;
}

double Script::getSoundLengthForChannel(int channel)
{
    if (!inRange(channel)) return 0;
    SoundChannel* c = channelAt(channel, "getSoundLengthForChannel");
    // The length is read from currentSource, whereas the position comes from currentSound; each
    // has its own null check.
    return c->currentSource ? c->currentSource->length() : 0;
}

// ---- by-name table ---------------------------------------------------------------------------

void Script::declareSound(Builder& b)
{
    // The strings are the names scripts use. A C++ method can be renamed freely as long as its
    // string stays the same.
    b.staticMethod("getSound", &Script::getSound)
        .staticMethod("getSoundByName", &Script::getSoundByName)
        .staticMethod("getSoundLength", &Script::getSoundLength)
        .staticMethod("playSound", &Script::playSound)
        .staticMethod("loopSound", &Script::loopSound)
        .staticMethod("playSoundOnChannel", &Script::playSoundOnChannel)
        .staticMethod("loopSoundOnChannel", &Script::loopSoundOnChannel)
        .staticMethod("stopSoundOnChannel", &Script::stopSoundOnChannel)
        .staticMethod("pauseSoundOnChannel", &Script::pauseSoundOnChannel)
        .staticMethod("resumeSoundOnChannel", &Script::resumeSoundOnChannel)
        .staticMethod("stopAllSounds", &Script::stopAllSounds)
        .staticMethod("mute", &Script::mute)
        .staticMethod("unmute", &Script::unmute)
        .staticMethod("setVolumeForChannel", &Script::setVolumeForChannel)
        .staticMethod("setVolumeForAllSounds", &Script::setVolumeForAllSounds)
        .staticMethod("fadeInSoundOnChannel", &Script::fadeInSoundOnChannel)
        .staticMethod("fadeOutSoundOnChannel", &Script::fadeOutSoundOnChannel)
        .staticMethod("fadeInForAllSounds", &Script::fadeInForAllSounds)
        .staticMethod("fadeOutForAllSounds", &Script::fadeOutForAllSounds)
        .staticMethod("getPositionForChannel", &Script::getPositionForChannel)
        .staticMethod("getSoundLengthForChannel", &Script::getSoundLengthForChannel);
}

} // namespace brisane
