#pragma once
// The drawing context handed to drawing listeners. Scripts draw lines,
// shapes, polygons, enlarged pixels, images and bitmap text in game units;
// the context scales them (scaleX, scaleY) and places them relative to its
// origin (x, y), which the engine puts at the screen's top-left or at the
// top-left of the actor being drawn. While drawing for an actor that is not
// on the HUD, every operation is shifted by the camera. Shapes, polygons,
// pixels and text go to `graphics`; images go to `canvas`'s graphics.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/BlendMode.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/Object.h"

namespace fw {
class BitmapData;
class Graphics;
class Sprite;
}

namespace brisane {

class Actor;
class Font;

class G : public fw::Object {
    FW_CLASS_INFO
public:
    G();

    std::shared_ptr<Font> defaultFont;       // the engine's default font
    fw::Graphics* graphics = nullptr;        // where shapes, polygons, pixels and text go; set by the engine
    fw::Sprite* canvas = nullptr;            // whose graphics images go to; set by the engine
    double x = 0, y = 0;                     // origin in screen pixels
    double scaleX = 1, scaleY = 1;           // game units to pixels (Engine.SCALE at creation)
    double alpha = 1;                        // opacity of lines, fills and text
    fw::BlendMode blendMode = fw::BlendMode::NORMAL; // kept for scripts; no operation applies it
    int32_t strokeSize = 0;                  // line thickness in pixels; 0: no outline
    int32_t fillColor = 0;                   // 0xRRGGBB
    int32_t strokeColor = 0;                 // 0xRRGGBB
    std::shared_ptr<Font> font;              // font of drawString; null: the default font
    fw::Rect rect;                           // scratch of drawImage: source rectangle
    fw::Point point;                         // scratch of drawImage: destination
    fw::Point point2;                        // scratch of drawImage: tile centre, always (0, 0)
    std::vector<double> data{0, 0, 0};      // scratch of drawImage: tile data
    bool drawPoly = false;                   // the open polygon is an outline (else filled)
    int32_t pointCounter = 0;                // points added to the open polygon
    double firstX = 0, firstY = 0;           // first point of the open polygon, scaled
    bool drawActor = false;                  // drawing for an actor
    Actor* actor = nullptr;                  // the actor drawn for, or null
    std::vector<double> drawData;            // glyph data of drawString
    fw::Dynamic fontData, mtx;               // unused; reachable by name
    fw::Rect rect2;                          // unused
    static fw::Dynamic fontCache;            // unused; reachable by name

    // Alpha 1, stroke size 0, fill and stroke colour 0, the default font.
    virtual void resetGraphicsSettings();
    virtual void setFont(const std::shared_ptr<Font>& f);
    // Camera shift onto the origin (for an actor not on the HUD) and the line style.
    virtual void startGraphics();
    virtual void endGraphics();
    virtual void translate(double dx, double dy);
    virtual void moveTo(double x, double y);
    virtual void translateToScreen();
    virtual void translateToActor(Actor* a);
    virtual void drawString(const std::string& text, double x, double y);
    virtual void drawLine(double x1, double y1, double x2, double y2);
    virtual void fillPixel(double x, double y);
    virtual void drawRect(double x, double y, double w, double h);
    virtual void fillRect(double x, double y, double w, double h);
    virtual void drawRoundRect(double x, double y, double w, double h, double r);
    virtual void fillRoundRect(double x, double y, double w, double h, double r);
    virtual void drawCircle(double x, double y, double r);
    virtual void fillCircle(double x, double y, double r);
    virtual void beginFillPolygon();
    virtual void endDrawingPolygon();
    virtual void beginDrawPolygon();
    virtual void addPointToPolygon(double x, double y);
    virtual void drawImage(const std::shared_ptr<fw::BitmapData>& img, double x, double y, double angle = 0);
    virtual int32_t toARGB(int32_t rgb, int32_t a);
    virtual void resetFont();

private:
    bool polygonShifted_ = false; // the open polygon added the camera shift to the origin

    bool shiftApplies() const;
    void strokeStyle();
    void beginPolygon(bool outline);
    // Runs one shape: `draw` gets the origin with the camera shift applied.
    template <class F> void shape(bool fill, F&& draw);
};

} // namespace brisane
