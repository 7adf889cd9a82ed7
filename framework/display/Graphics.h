#pragma once
// Vector drawing of a Shape or Sprite: fills, lines and bitmap fills,
// recorded as commands and turned into triangles (in the owner's
// coordinates) the first time they are drawn or measured after a change.
// Shapes (rectangles, circles, ellipses) take the current fill and line
// style; moveTo/lineTo build outlines that are stroked at once and filled
// when the fill ends (endFill, the next begin*Fill, or the end of the
// commands). Textured quads (the tile sheet's tiles) are drawn in order with
// the rest. Colours are 0xRRGGBB, alphas in [0, 1].

#include <cstdint>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "framework/display/BlendMode.h"
#include "framework/display/Matrix.h"
#include "framework/display/Rect.h"
#include "framework/render/DrawList.h"

namespace fw {

class BitmapData;
struct RenderState;

class Graphics {
public:
    void clear();                                            // removes every command
    void beginFill(uint32_t color, double alpha = 1);        // fills what follows with a colour
    // Fills what follows with a picture; `matrix` maps picture pixels to local coordinates.
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();                                          // closes and fills the open outlines
    // Strokes what follows; thickness 0 is a hairline, NaN (the default) turns lines off.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0,
                   double alpha = 1);
    void moveTo(double x, double y);                         // moves the pen; starts a new outline
    void lineTo(double x, double y);                         // draws from the pen to (x, y)
    void drawRect(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);      // centre and radius
    void drawEllipse(double x, double y, double width, double height); // bounding box, as the framework's
    // A rectangle with corners rounded by an ellipse of ellipseWidth x ellipseHeight
    // (NaN height: the same as the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    // Textured quads: four vertices per quad (top-left, top-right, bottom-right,
    // bottom-left) in local coordinates, with texture coordinates and colour; drawn
    // with `blend` (NORMAL: the owner's mode). Lines and fills do not apply.
    void drawQuads(std::shared_ptr<BitmapData> texture, bool smooth, BlendMode blend, std::vector<Vertex> quads);

    bool empty() const { return commands_.empty(); }         // no command recorded
    Rect bounds() const;                                     // bounds of the drawn geometry (lines included)
    // Appends the geometry, mapped by state.matrix and faded by state.alpha.
    void render(DrawList& list, const RenderState& state) const;

    // Triangles in local coordinates, one batch per texture run (tests, renderer).
    struct Batch {
        std::shared_ptr<BitmapData> texture; // null for plain colour
        bool smooth = false, repeat = false;
        std::vector<Vertex> vertices;        // local positions; colour with the fill's alpha
        std::vector<uint32_t> indices;       // into `vertices`
        BlendMode blend = BlendMode::NORMAL; // NORMAL: the owner's mode
    };
    const std::vector<Batch>& batches() const;

private:
    struct Fill { uint32_t color; double alpha; };
    struct BitmapFill { std::shared_ptr<BitmapData> bitmap; Matrix matrix; bool repeat, smooth; };
    struct EndFill {};
    struct LineStyle { double thickness; uint32_t color; double alpha; };
    struct MoveTo { double x, y; };
    struct LineTo { double x, y; };
    struct DrawRect { double x, y, w, h; };
    struct DrawEllipse { double cx, cy, rx, ry; };
    struct DrawRoundRect { double x, y, w, h, rx, ry; };
    struct Quads { std::shared_ptr<BitmapData> texture; bool smooth; BlendMode blend; std::vector<Vertex> vertices; };
    using Command = std::variant<Fill, BitmapFill, EndFill, LineStyle, MoveTo, LineTo, DrawRect, DrawEllipse,
                                 DrawRoundRect, Quads>;

    std::vector<Command> commands_;
    mutable std::vector<Batch> batches_;
    mutable Rect bounds_;
    mutable bool dirty_ = false;

    void add(Command c);
    void tessellate() const;
    friend class GraphicsTessellator;
};

} // namespace fw
