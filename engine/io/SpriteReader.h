#pragma once
// Reads "sprite" entries of the resource list into sprites with their
// animations and collision shapes, and decodes the shape strings that every
// collision shape of the data files is written in.
//
// A shape string is a kind and a comma-separated list of pixel values:
//   circle      r, x, y                 radius and top-left of the bounding square
//   poly        n, x1, y1, ..., xn, yn  convex polygon, centred in the image
//   polyregion  n, x1, y1, ..., xn, yn  as poly, for scene regions and terrain
//   wireframe   n, x1, y1, ..., xn, yn  closed outline of edges
// Results are in physics units (pixels / Engine::physicsScale), y downwards.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <box2d/b2_edge_shape.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/io/AbstractReader.h"
#include "engine/physics/B2FixtureDef.h"

namespace brisane {

class Animation;
class Hitbox;
class Sprite;

// What a shape string decodes to: a circle or polygon shape, or the edges of
// a wireframe outline with its width and height (physics units). Empty for
// an unknown kind and for numbers the physics library cannot take.
struct DecodedShape {
    std::shared_ptr<b2Shape> shape;
    std::vector<b2EdgeShape> edges;
    double width = 0, height = 0;
    bool wireframe = false;
    explicit operator bool() const { return shape != nullptr || wireframe; }
};

class SpriteReader : public AbstractReader {
    FW_CLASS_INFO
public:
    bool accepts(const std::string& type) const override { return type == "sprite"; }
    std::shared_ptr<Resource> read(int ID, int atlasID, const std::string& type, const std::string& name,
                                   const XmlAccess& xml) override;
    virtual std::shared_ptr<Animation> readAnimation(const XmlAccess& xml, const Sprite& sprite);
    // Rectangular masks: only "poly" shapes of exactly four vertices.
    virtual std::map<int, std::shared_ptr<Hitbox>> readSimpleShapes(const XmlAccess& xml, double frameWidth,
                                                                   double frameHeight);
    virtual std::map<int, B2FixtureDef> readShapes(const XmlAccess& xml, double frameWidth, double frameHeight);

    // Offsets are in physics units, the image size in pixels (-1: none).
    static DecodedShape createShape(const std::string& kind, const std::vector<std::string>& params, double ox = 0,
                                    double oy = 0, double imgWidth = -1, double imgHeight = -1);
    // The "wireframe" shape of its numbers "n,x1,y1,..." (pixels), as
    // createShape makes it from their texts; `text`, the numbers as written,
    // names the shape in traces.
    static DecodedShape createWireframe(const std::vector<double>& numbers, std::string_view text);
    // Whether the vertices run the way the physics library needs
    // (counter-clockwise in its coordinates, clockwise on screen).
    static bool CheckVertexDirection(const std::vector<b2Vec2>& v);
    // True when the order is right; otherwise reverses it and gives false.
    static bool EnsureCorrectVertexDirection(std::vector<b2Vec2>& v);
    static void ReverseVertices(std::vector<b2Vec2>& v);
    static double getWidth(const std::vector<b2Vec2>& v);
    static double getHeight(const std::vector<b2Vec2>& v);

    // A polygon shape of the vertices, or null with the reason when the
    // physics library would reject them: not 3 to 8 vertices, a value that is
    // not finite or too large, or an outline without area.
    static std::shared_ptr<b2PolygonShape> makePolygon(const std::vector<b2Vec2>& v, std::string& why);

    // The most frames one animation may have.
    static constexpr int MAX_FRAMES = 65536;

private:
    // The number of frames to read: raises a DataFileError naming the
    // resource list, the sprite and the animation when its frames cannot be
    // cut from one picture (a sheet larger than a picture may be, a grid
    // finer than its pixels, more than MAX_FRAMES); a count past what the
    // grid holds is traced, naming the same, and the grid's frames are read.
    static int checkFrames(const XmlAccess& xml, const Sprite& sprite, int frameCount, int imgWidth, int imgHeight,
                           int across, int down);
};

} // namespace brisane
