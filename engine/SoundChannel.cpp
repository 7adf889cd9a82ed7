/*
 * Plays one clip at a time on a numbered engine channel and keeps what is needed to pause, resume,
 * loop and fade it. Both ways of playing go through start, which stops the current sound, starts
 * the clip, applies the volume and listens for its end. When the end is reported, stopped informs
 * the engine and frees the channel, while looped restarts the clip after a resumed loop. The
 * volume reaches the sound through one shared transform, which setVolume writes directly and a
 * fade changes step by step.
 */
#include "engine/SoundChannel.h"

#include "engine/Engine.h"
#include "engine/models/Sound.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundChannel.h"
#include "framework/audio/SoundTransform.h"
#include "framework/rt/Reflect.h"
#include "framework/tween/Actuate.h"

namespace brisane {

double SoundChannel::masterVolume = 1;
bool SoundChannel::muted = false;

void SoundChannel::resetStatics()
{
    masterVolume = 1;
    muted = false;
}

// The engine is held as a plain pointer and is not owned. The transform starts at full volume,
// centred, and is reused for each sound of this channel.
SoundChannel::SoundChannel(Engine* engine, int channelNum)
    : channelNum(channelNum), engine(engine), transform(std::make_shared<fw::SoundTransform>(1, 0))
{
    loopedListener_ = fw::fn([this](std::span<const fw::Dynamic> a) {
        // A call without arguments is passed on as an empty event, so the handler can be run
        // without one.
        looped(a.empty() ? fw::Dynamic() : a[0]);
        return fw::Dynamic();
    });
    stoppedListener_ = fw::fn([this](std::span<const fw::Dynamic> a) {
        stopped(a.empty() ? fw::Dynamic() : a[0]);
        return fw::Dynamic();
    });
}

SoundChannel::~SoundChannel()
{
    // The handlers point back here: the sound must not outlive the channel.
    fw::Actuate::unload(transform.get());
    // Either handler may be attached: stopped after a normal start, looped after a resumed loop.
    // Both are taken off before the sound is stopped.
    if (currentSound) {
        currentSound->removeEventListener(fw::SoundChannel::SOUND_COMPLETE, loopedListener_);
        currentSound->removeEventListener(fw::SoundChannel::SOUND_COMPLETE, stoppedListener_);
        currentSound->stop();
    }
}

std::shared_ptr<fw::SoundChannel> SoundChannel::start(const std::shared_ptr<Sound>& clip, bool loop)
{
    if (currentSound) currentSound->stop();
    if (!clip) {
        // Nothing to play: the stopped sound stays the current one (so the
        // channel stays taken until stopSound) and is returned.
        position = 0;
        looping = false;
        return currentSound;
    }
    // The clip gets its level before it starts, so the first samples do not depend on the
    // transform, which is applied only afterwards.
    clip->volume = volume * masterVolume;
    currentClip = clip;
    currentSound = loop ? clip->loop(channelNum) : clip->play(channelNum);
    // A failed start leaves the channel free, because currentSound is already null here.
    if (!currentSound) {
        currentClip = nullptr;
        return nullptr;
    }
    // Must follow the assignment of currentSound, since setVolume does not touch the transform
    // while there is no sound. It also replaces a level left in the transform by an earlier fade.
    setVolume(volume);
    currentSound->addEventListener(fw::SoundChannel::SOUND_COMPLETE, stoppedListener_);
    position = 0;
    currentSource = clip->src;
    looping = loop;
    return currentSound;
}

std::shared_ptr<fw::SoundChannel> SoundChannel::playSound(const std::shared_ptr<Sound>& clip)
{
    return start(clip, false);
}

std::shared_ptr<fw::SoundChannel> SoundChannel::loopSound(const std::shared_ptr<Sound>& clip)
{
    return start(clip, true);
}

void SoundChannel::setPause(bool pause)
{
    if (!currentSound) return;
    if (pause) {
        currentSound->removeEventListener(fw::SoundChannel::SOUND_COMPLETE, loopedListener_);
        // Read before the stop, while the sound is still at the place where playback has to
        // continue.
        position = currentSound->position();
        currentSound->stop();
        return;
    }
    if (!currentSource || !currentClip) return;
    // Resuming a channel that was not paused must not leave its sound playing unreachable.
    currentSound->stop();
    // Uses play even for a looping clip, because the saved position applies to the first pass
    // alone. With a loop paused at 3000 ms, the rest from 3000 ms plays once, then looped starts
    // the clip from 0.
    currentSound = currentClip->play(channelNum, position);
    if (!currentSound) return;
    // The new sound takes the transform as it stands, so a level reached by a fade survives the
    // pause.
    currentSound->setSoundTransform(transform);
    // The rest of a looping sound plays once, then it loops from the start;
    // the rest of any other sound ends like a sound started by playSound.
    currentSound->addEventListener(fw::SoundChannel::SOUND_COMPLETE, looping ? loopedListener_ : stoppedListener_);
}

void SoundChannel::looped(const fw::Dynamic&)
{
    if (currentSound) currentSound->removeEventListener(fw::SoundChannel::SOUND_COMPLETE, loopedListener_);
    // Goes through start again, which resets the position to 0 and attaches the stopped handler to
    // the new sound.
    loopSound(currentClip);
}

void SoundChannel::stopped(const fw::Dynamic&)
{
    // This copy keeps the finished sound alive during the engine call and lets the code below tell
    // whether currentSound was replaced meanwhile.
    auto finished = currentSound;
    if (finished) finished->removeEventListener(fw::SoundChannel::SOUND_COMPLETE, stoppedListener_);
    if (engine) engine->soundFinished(channelNum);
    // Free the channel, unless a sound listener has started another sound on it.
    if (currentSound == finished) currentSound = nullptr;
}

void SoundChannel::stopSound()
{
    // A second call does nothing. currentClip and looping keep their values, but setPause ignores
    // them while there is no sound.
    if (!currentSound) return;
    currentSound->stop();
    position = 0;
    currentSource = nullptr;
    currentSound = nullptr;
}

void SoundChannel::fadeTo(double level, double time)
{
    if (!currentSound) return;
    // The tween changes the transform and leaves `volume` alone. Reaching 0 does not stop the
    // sound, so the channel stays taken until the sound ends or stopSound is called.
    fw::Actuate::tween(transform, time, {{"volume", level}}).onUpdate(std::function<void()>([this] { onUpdate(); }));
}

void SoundChannel::fadeInSound(double time) { fadeTo(1, time); }
void SoundChannel::fadeOutSound(double time) { fadeTo(0, time); }

void SoundChannel::onUpdate()
{
    if (currentSound) currentSound->setSoundTransform(transform);
}

void SoundChannel::setVolume(double v)
{
    // The level stays in [0, 1]: one computed from a position may leave it; NaN is silence.
    v = v > 0 ? (v < 1 ? v : 1.0) : 0.0;
    // Stored even while the channel is free, so that the next start uses it.
    volume = v;
    if (!currentSound) return;
    // With a channel volume of 0.8 and a master volume of 0.5 the sound plays at 0.4. Changing
    // masterVolume alone does not alter a playing sound; it takes effect at the channel's next
    // setVolume or start.
    transform->volume = v * masterVolume;
    currentSound->setSoundTransform(transform);
}

const fw::ClassInfo& SoundChannel::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<SoundChannel>("com.brisane.models.SoundChannel", &fw::Object::staticClassInfo())
            .ctor<Engine*, int>()
            .field("currentSource", &SoundChannel::currentSource)
            .field("currentSound", &SoundChannel::currentSound)
            .field("currentClip", &SoundChannel::currentClip)
            .field("volume", &SoundChannel::volume)
            .field("channelNum", &SoundChannel::channelNum)
            .field("looping", &SoundChannel::looping)
            .field("position", &SoundChannel::position)
            .field("engine", &SoundChannel::engine)
            .field("transform", &SoundChannel::transform)
            .staticField("masterVolume", &SoundChannel::masterVolume)
            .staticField("muted", &SoundChannel::muted)
            .method("playSound", &SoundChannel::playSound)
            .method("loopSound", &SoundChannel::loopSound)
            .method("setPause", &SoundChannel::setPause)
            .method("looped", &SoundChannel::looped)
            .method("stopped", &SoundChannel::stopped)
            .method("stopSound", &SoundChannel::stopSound)
            .method("fadeInSound", &SoundChannel::fadeInSound)
            .method("fadeOutSound", &SoundChannel::fadeOutSound)
            .method("onUpdate", &SoundChannel::onUpdate)
            .method("setVolume", &SoundChannel::setVolume)
            .build();
    return info;
}

} // namespace brisane
