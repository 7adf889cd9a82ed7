#pragma once
// Draws the content's sprite sheets: flat shapes in the sprite's colour, one
// picture per animation and asset scale, "sprite-<sprite ID>-<animation
// ID>.png", laid out as the animation's <anim> gives (sheet width and
// height at 1x, frames across and down, frame count).
//
// A sprite gives its colour as colour="#RRGGBB" (grey when none) and may
// give shape="round" for a disc in place of a box (an oval filling a frame
// that is not square), shape="frame" for a box's rim alone (a cursor over
// what it marks) and feet="true" for a figure standing on two feet; panel="x,y,w,h" (on the sprite or one
// animation) draws the body in that part of the frame only, the rest left
// clear (a menu over the scene); an <anim> may give its own colour="#RRGGBB"
// (or "none" for empty frames, a thing that shows in some animations
// only). Each frame shows the body
// with a darker rim; an animation whose name ends in "Right" or "Left" has
// an eye on that side; names with "Duck" lower the body, "Up" lifts the eye
// to the top, "Jump" and "Fall" tuck the feet up or let them hang, "Push"
// adds an arm, and "Walk" and "Run" swing the feet from frame to frame;
// other animations of a figure mark their frame with a bar along its foot.
// A label="TEXT" on the sprite, or on one animation, is written across the
// middle of each frame in the default pixel font: menu items and signs;
// "|" starts a new line, pitch="N" game pixels below the last; labelx="N"
// and labely="N" put the label's lines from that left edge and its first
// line's top (game pixels of the frame) in place of centring them. A sprite
// of colour="none" draws its label alone (white) on a transparent frame, and
// so does shape="frame". A label line wider than its frame holds (inside a
// one-pixel rim, or from labelx on) is refused, naming the sprite and line,
// and so is one holding the texts' markup "#", "@", "&" or "_", which the
// plain pixel font would draw as it stands. figure="NAME" (on the sprite or
// one animation) draws a creature's or hazard's own silhouette in place of
// the flat body (FigureArt.h); a name the generator does not draw is
// refused, naming the sprite.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace assetgen {

class PixelFont;

class SpriteArt {
public:
    // Writes the sheets of every sprite at every scale folder ("1x", "2x",
    // "3x"...) under `work` and enters them in `files`.
    static bool write(const std::vector<pugi::xml_node>& sprites, const PixelFont& font,
                      const std::set<std::string>& scales, const std::filesystem::path& work,
                      std::map<std::string, std::filesystem::path>& files);
};

} // namespace assetgen
