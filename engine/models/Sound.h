#pragma once
// A sound effect or piece of music. Non-streaming sounds are read from
// "assets/sfx/sound-<ID>.ogg" once, when they are created; streaming ones
// from "assets/music/" afresh at every play.

#include <memory>

#include "engine/models/Resource.h"

namespace fw {
class Sound;
class SoundChannel;
} // namespace fw

namespace brisane {

class Sound : public Resource {
    FW_CLASS_INFO
public:
    bool streaming = false;
    bool looping = false;
    double panning = 0;
    double volume = 0;
    std::string ext = "ogg";
    std::shared_ptr<fw::Sound> src; // the decoded sound, or null

    // The extension passed in is replaced by "ogg"; the atlas is -1 until
    // the reader sets it. A non-streaming sound is loaded here.
    Sound(int ID, std::string name, bool streaming, bool looping, double panning, double volume,
          const std::string& ext);

    void loadGraphics() override;
    void unloadGraphics() override;
    // Start the sound `position` milliseconds in, once or looping for good;
    // null (and a trace) when it is not loaded. The engine channel's number
    // picks the mixing channel of the same number when that is free.
    virtual std::shared_ptr<fw::SoundChannel> play(int channelNum = 0, double position = 0);
    virtual std::shared_ptr<fw::SoundChannel> loop(int channelNum = 0, double position = 0);
    // Stops every engine channel whose current source is this sound's.
    virtual void stopInstances();

    // The asset ID of the sound's file.
    std::string assetPath() const;

private:
    std::shared_ptr<fw::SoundChannel> start(int channelNum, double position, int loops, int line);
};

} // namespace brisane
