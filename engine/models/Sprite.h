#pragma once
// The visual resource of an actor type: its numbered animations.

#include <map>
#include <memory>

#include "engine/models/Animation.h"
#include "engine/models/Resource.h"

namespace brisane {

class Sprite : public Resource {
    FW_CLASS_INFO
public:
    int width = 0, height = 0;
    int defaultAnimation = 0; // ID of the animation shown first
    std::map<int, std::shared_ptr<Animation>> animations;

    Sprite(int ID, int atlasID, std::string name, int width, int height, int defaultAnimation)
        : Resource(ID, std::move(name), atlasID), width(width), height(height), defaultAnimation(defaultAnimation)
    {
    }

    // Every animation's sheet.
    void loadGraphics() override;
    void unloadGraphics() override;
};

} // namespace brisane
