#pragma once
// Pushes a picture of the old scene off the screen while the live new scene
// slides in behind it from the opposite edge. The two pictures stay exactly
// one screen apart, so together they always cover the screen.

#include <memory>
#include <string>

#include "engine/graphics/transitions/Transition.h"
#include "framework/display/Matrix.h"

namespace fw {
class BitmapData;
class Shape;
class Sprite;
} // namespace fw

namespace brisane {

class SlideTransition : public Transition {
    FW_CLASS_INFO
public:
    static inline const std::string SLIDE_UP = "up";       // the new scene enters from the top edge
    static inline const std::string SLIDE_DOWN = "down";   // from the bottom edge
    static inline const std::string SLIDE_LEFT = "left";   // from the left edge
    static inline const std::string SLIDE_RIGHT = "right"; // from the right edge

    // Any other direction (compared exactly) is traced and gives a complete
    // transition that does not move.
    SlideTransition(std::shared_ptr<fw::Sprite> sceneSpr, std::shared_ptr<fw::Shape> sceneCol, double duration,
                    const std::string& direction);
    ~SlideTransition() override;

    std::shared_ptr<fw::Sprite> sceneSpr;       // the scene sprite, drawn over sceneCol
    std::shared_ptr<fw::Shape> sceneCol;        // the background colour layer
    std::shared_ptr<fw::BitmapData> oldBitmap;  // the old scene, taken in start
    std::shared_ptr<fw::BitmapData> newBitmap;  // the new scene, redrawn every frame
    std::shared_ptr<fw::BitmapData> drawBitmap; // both together, shown on screen
    fw::Matrix oldSceneMatrix;                  // where the old picture is
    fw::Matrix newSceneMatrix;                  // where the new picture is
    double tx = 0, ty = 0;                      // where the old picture ends, device pixels
    std::shared_ptr<fw::Shape> rect;            // the display object

    void start() override;
    void draw(G* g) override;
    void cleanup() override;
};

} // namespace brisane
