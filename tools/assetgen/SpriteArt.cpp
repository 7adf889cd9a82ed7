#include "tools/assetgen/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tools/assetgen/FigureArt.h"
#include "tools/assetgen/PixelFont.h"
#include "framework/display/BitmapData.h"
#include "tools/assetgen/GenFiles.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

uint32_t colourOf(pugi::xml_node sprite) { return colourAttribute(sprite, 0xFF808080u); }

// Dark text on a light body, white text on a dark one.
uint32_t textColourOn(uint32_t argb)
{
    const int luma = (((argb >> 16) & 0xFF) * 3 + ((argb >> 8) & 0xFF) * 6 + (argb & 0xFF)) / 10;
    return luma > 140 ? 0xFF202020u : 0xFFFFFFFFu;
}

uint32_t darker(uint32_t argb) { return 0xFF000000u | ((argb >> 1) & 0x7F7F7Fu); }

bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
bool endsWith(const std::string& name, const char* tail)
{
    const std::string t = tail;
    return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
}

// A rectangle given in game pixels of the frame, at scale s (fractions of a
// scaled pixel are dropped).
struct Painter {
    fw::BitmapData& b;
    double s;
    int ox, oy; // the frame's top-left, game pixels
    void rect(double x, double y, double w, double h, uint32_t argb) const
    {
        if (w <= 0 || h <= 0) return;
        b.fillRect({std::floor((ox + x) * s), std::floor((oy + y) * s), std::ceil(w * s), std::ceil(h * s)}, argb);
    }
    // An ellipse of half-width rx and half-height ry (a disc when equal).
    void oval(double cx, double cy, double rx, double ry, uint32_t argb) const
    {
        if (rx <= 0 || ry <= 0) return;
        for (double y = -ry; y < ry; y += 1 / s) {
            const double half = rx * std::sqrt(std::max(0.0, 1 - (y / ry) * (y / ry)));
            rect(cx - half, cy + y, 2 * half, 1 / s, argb);
        }
    }
};

enum class Shape { Box, Round, Frame };

void frame(const Painter& p, int w, int h, const std::string& name, int index, uint32_t colour, Shape shape, bool feet)
{
    const bool round = shape == Shape::Round;
    const double rim = std::max(1.0, std::min(w, h) / 16.0);
    const double foot = feet ? std::max(2.0, h / 8.0) : 0;
    const bool airborne = has(name, "Jump") || has(name, "Fall");
    const double top = has(name, "Duck") ? h * 0.4 : 0;
    const double bottom = h - (airborne ? foot * 1.5 : foot);
    // The body.
    if (round) { // fills the frame: a disc in a square one, an oval in any other
        p.oval(w / 2.0, h / 2.0, w / 2.0, h / 2.0, darker(colour));
        p.oval(w / 2.0, h / 2.0, w / 2.0 - rim, h / 2.0 - rim, colour);
    } else if (shape == Shape::Frame) { // a rim round a clear middle: a cursor that leaves what it marks readable
        const double edge = rim * 2;
        p.rect(0, top, w, edge, colour);
        p.rect(0, bottom - edge, w, edge, colour);
        p.rect(0, top, edge, bottom - top, colour);
        p.rect(w - edge, top, edge, bottom - top, colour);
    } else {
        p.rect(0, top, w, bottom - top, darker(colour));
        p.rect(rim, top + rim, w - 2 * rim, bottom - top - 2 * rim, colour);
    }
    // Feet: swinging while walking or running, hanging when falling, tucked when jumping.
    const uint32_t dark = 0xFF202020u;
    const double fw = std::max(2.0, w / 5.0);
    if (!round && feet) {
        double swing = 0;
        if (has(name, "Walk") || has(name, "Run")) swing = (index % 2 == 0 ? 1 : -1) * fw / 2;
        p.rect(w * 0.25 - fw / 2 + swing, bottom, fw, h - bottom, dark);
        p.rect(w * 0.75 - fw / 2 - swing, bottom, fw, h - bottom, dark);
        if (!has(name, "Walk") && !has(name, "Run") && index > 0)
            p.rect(std::fmod(index * fw, std::max(1.0, w - fw)), h - rim, fw, rim, 0xFFFFFFFFu);
    }
    // The eye on the facing side; at the top when looking up.
    const bool right = endsWith(name, "Right"), left = endsWith(name, "Left");
    if (right || left || has(name, "Up")) {
        const double eye = std::max(2.0, w / 4.0);
        const double ex = right ? w - rim - eye * 1.25 : left ? rim + eye * 0.25 : (w - eye) / 2;
        const double ey = has(name, "Up") ? top + rim : top + (bottom - top) * 0.2;
        p.rect(ex, ey, eye, eye, 0xFFFFFFFFu);
        p.rect(right ? ex + eye / 2 : ex, has(name, "Up") ? ey : ey + eye / 4, eye / 2, eye / 2, 0xFF000000u);
    }
    // An arm pushing ahead.
    if (has(name, "Push")) p.rect(right ? w - rim * 3 : 0, top + (bottom - top) * 0.5, rim * 3, rim * 2, dark);
}

// Where a label stands in its frame: its block's left and top, game pixels
// (-1: centred across or down the frame).
struct LabelPlace {
    int x = -1, y = -1;
};

// A label's lines, "|" between them.
std::vector<std::string> labelLines(const std::string& label)
{
    std::vector<std::string> lines(1);
    for (char c : label) {
        if (c == '|') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// The label's lines, `pitch` game pixels apart, each centred across the
// frame (or from its left at place.x), the block centred down it (or from
// place.y).
void writeLabel(const PixelFont& font, fw::BitmapData& b, double s, int ox, int oy, int w, int h,
                const std::string& label, int pitch, LabelPlace place, uint32_t argb)
{
    if (label.empty()) return;
    const std::vector<std::string> lines = labelLines(label);
    const double block = double(lines.size() - 1) * pitch + font.height();
    double y = oy + (place.y >= 0 ? place.y : std::floor((h - block) / 2));
    for (const std::string& line : lines) {
        font.draw(b, s, ox + (place.x >= 0 ? place.x : std::floor((w - font.width(line)) / 2.0)), y, line, argb);
        y += pitch;
    }
}

// The room across a frame `w` wide for a label's line: inside the body's
// one-pixel rim, or from place.x to the frame's edge when it is set.
int labelRoom(LabelPlace place, int w)
{
    return place.x >= 0 ? w - place.x : w - 2;
}

// The first of the label's lines that does not fit across a frame `w` wide,
// or "" when all fit.
std::string widestLine(const PixelFont& font, const std::string& label, LabelPlace place, int w)
{
    const int room = labelRoom(place, w);
    for (const std::string& line : labelLines(label))
        if (font.width(line) > room) return line;
    return "";
}

// The animation's own attribute, or else the sprite's.
pugi::xml_attribute either(pugi::xml_node anim, pugi::xml_node sprite, const char* name)
{
    return anim.attribute(name) ? anim.attribute(name) : sprite.attribute(name);
}

// The body's rectangle in the frame: panel="x,y,w,h", or the whole frame.
bool panelOf(pugi::xml_attribute a, int w, int h, int r[4])
{
    r[0] = 0, r[1] = 0, r[2] = w, r[3] = h;
    if (!a) return true;
    return std::sscanf(a.value(), "%d,%d,%d,%d", &r[0], &r[1], &r[2], &r[3]) == 4 && r[2] > 0 && r[3] > 0 &&
           r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= w && r[1] + r[3] <= h;
}

} // namespace

bool SpriteArt::write(const std::vector<pugi::xml_node>& sprites, const PixelFont& font,
                      const std::set<std::string>& scales, const fs::path& work,
                      std::map<std::string, fs::path>& files)
{
    for (pugi::xml_node sprite : sprites) {
        const std::string id = sprite.attribute("id").value();
        const uint32_t colour = colourOf(sprite);
        const bool hidden = std::string(sprite.attribute("colour").value()) == "none";
        const std::string shapeName = sprite.attribute("shape").value();
        const Shape shape = shapeName == "round" ? Shape::Round : shapeName == "frame" ? Shape::Frame : Shape::Box;
        const bool feet = sprite.attribute("feet").as_bool();
        for (pugi::xml_node anim : sprite.children("anim")) {
            // An animation may give its own colour; "none" leaves its frames empty.
            const bool ownColour = anim.attribute("colour");
            const uint32_t animColour = ownColour ? colourAttribute(anim, colour) : colour;
            const bool animHidden = ownColour ? std::string(anim.attribute("colour").value()) == "none" : hidden;
            const int across = std::max(1, anim.attribute("across").as_int(1));
            const int down = std::max(1, anim.attribute("down").as_int(1));
            const int frames = std::max(1, anim.attribute("numframes").as_int(1));
            const int blankFrom = anim.attribute("blank").as_int(frames); // frames from here on stay clear
            const int sheetW = anim.attribute("width").as_int(), sheetH = anim.attribute("height").as_int();
            const int w = sheetW / across, h = sheetH / down;
            if (w <= 0 || h <= 0 || frames > across * down) {
                std::fprintf(stderr, "sprite %s, animation %s: the sheet %d x %d cannot hold %d frames %d across, %d down\n",
                             id.c_str(), anim.attribute("name").value(), sheetW, sheetH, frames, across, down);
                return false;
            }
            const std::string label = either(anim, sprite, "label").value();
            const int pitch = either(anim, sprite, "pitch").as_int(font.height() + 3);
            const LabelPlace place{either(anim, sprite, "labelx").as_int(-1), either(anim, sprite, "labely").as_int(-1)};
            if (label.find_first_of("#@&_") != std::string::npos) {
                std::fprintf(stderr, "sprite %s, animation %s: the label \"%s\" holds speech markup (\"#\", \"@\", \"&\", \"_\"), which a label's plain font draws as it stands\n",
                             id.c_str(), anim.attribute("name").value(), label.c_str());
                return false;
            }
            if (const std::string wide = widestLine(font, label, place, w); !wide.empty()) {
                std::fprintf(stderr, "sprite %s, animation %s: the label line \"%s\" is %d pixels wide, more than the %d-pixel frame holds\n",
                             id.c_str(), anim.attribute("name").value(), wide.c_str(), font.width(wide), labelRoom(place, w));
                return false;
            }
            const std::string figure = either(anim, sprite, "figure").value();
            if (!figure.empty() && !FigureArt::known(figure)) {
                std::fprintf(stderr, "sprite %s, animation %s: figure=\"%s\" is not a figure the generator draws\n",
                             id.c_str(), anim.attribute("name").value(), figure.c_str());
                return false;
            }
            int body[4];
            if (!panelOf(either(anim, sprite, "panel"), w, h, body)) {
                std::fprintf(stderr, "sprite %s, animation %s: panel=\"%s\" is not x,y,w,h inside the %d x %d frame\n",
                             id.c_str(), anim.attribute("name").value(), either(anim, sprite, "panel").value(), w, h);
                return false;
            }
            for (const std::string& scale : scales) {
                const double s = std::stod(scale);
                fw::BitmapData b(std::max(1, int(sheetW * s)), std::max(1, int(sheetH * s)), true, 0);
                for (int i = 0; i < frames; ++i) {
                    const int ox = w * (i % across), oy = h * (i / across);
                    if (!animHidden && i < blankFrom && !figure.empty())
                        FigureArt::draw(b, s, ox + body[0], oy + body[1], body[2], body[3], figure,
                                        anim.attribute("name").value(), i, animColour);
                    else if (!animHidden && i < blankFrom)
                        frame(Painter{b, s, ox + body[0], oy + body[1]}, body[2], body[3], anim.attribute("name").value(),
                              i, animColour, shape, feet);
                    writeLabel(font, b, s, ox, oy, w, h, label, pitch, place,
                               animHidden || shape == Shape::Frame ? 0xFFFFFFFFu : textColourOn(animColour));
                }
                const std::string rel = "assets/graphics/" + scale + "/sprite-" + id + "-" +
                                        anim.attribute("id").value() + ".png";
                if (!save(b, work, rel, files)) return false;
            }
        }
    }
    return true;
}

} // namespace assetgen
