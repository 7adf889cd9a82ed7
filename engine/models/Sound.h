#pragma once
// A sound effect or piece of music. Non-streaming sounds are read from
// "assets/sfx/sound-<ID>.ogg", streaming ones from "assets/music/".

#include "engine/models/Resource.h"

namespace brisane {

class Sound : public Resource {
    FW_CLASS_INFO
public:
    bool streaming = false;
    bool looping = false;
    double panning = 0;
    double volume = 0;
    std::string ext = "ogg";

    // The extension passed in is replaced by "ogg"; the atlas is -1 until
    // the reader sets it.
    Sound(int ID, std::string name, bool streaming, bool looping, double panning, double volume,
          const std::string& /*ext*/)
        : Resource(ID, std::move(name), -1), streaming(streaming), looping(looping), panning(panning), volume(volume)
    {
    }
};

} // namespace brisane
