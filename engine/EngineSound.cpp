// Finished sounds reach the listeners of their channel and of the sound.

#include "engine/Engine.h"
#include "engine/SoundChannel.h"
#include "engine/models/Sound.h"

namespace brisane {

void Engine::soundFinished(int channelNum)
{
    if (channelNum < 0 || size_t(channelNum) >= channels.size()) return;
    auto channel = channels[size_t(channelNum)];
    if (!soundListeners) return;
    // Both lists are looked up before any listener runs.
    fw::Dynamic byChannel = soundListeners->get(soundKey(channelNum));
    fw::Dynamic bySound;
    if (channel && channel->currentClip) bySound = soundListeners->get(soundKey(channel->currentClip.get()));
    if (byChannel.isArray()) invokeListeners(byChannel.asArray());
    if (bySound.isArray()) invokeListeners(bySound.asArray());
}

} // namespace brisane

namespace brisane {

void Engine::createChannels()
{
    channels.clear();
    for (int i = 0; i < 32; ++i) channels.push_back(std::make_shared<SoundChannel>(this, i));
}

} // namespace brisane
