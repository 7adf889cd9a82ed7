#pragma once
// The drawing context handed to drawing listeners: where they draw, the
// translation, scale and transparency to draw with, and the line, fill and
// font settings.

#include <cstdint>
#include <memory>

#include "framework/rt/Object.h"

namespace fw {
class Graphics;
}

namespace brisane {

class Actor;
class Font;

class G : public fw::Object {
    FW_CLASS_INFO
public:
    std::shared_ptr<Font> defaultFont;
    fw::Graphics* graphics = nullptr; // the vector surface drawn into
    fw::Graphics* canvas = nullptr;   // a second surface
    double x = 0, y = 0;              // translation
    double scaleX = 1, scaleY = 1;
    double alpha = 1;
    double strokeSize = 0;
    int32_t fillColor = 0;
    int32_t strokeColor = 0;
    std::shared_ptr<Font> font;
    bool drawActor = false;           // drawing for an actor (the camera offset applies)
    Actor* actor = nullptr;           // the actor being drawn for, or null

    // Alpha 1, stroke size 0, fill and stroke colour 0, the default font.
    virtual void resetGraphicsSettings();
};

} // namespace brisane
