#pragma once
// The creatures' and hazards' own pictures: a sprite that gives
// figure="NAME" is drawn as that silhouette in place of the flat box, in the
// sprite's (or animation's) colour, filling its frame, so that its picture
// size and its shapes stay what the sprite gives. Poses follow the
// animation's name as for the flat figures: the side it ends in ("Right",
// "Left") is the way the figure faces, "Walk" and "Run" swing its legs,
// "Jump" and "Fall" tuck them, "Duck" sinks it into the lower part of its
// frame, "Punch" and "Push" put an arm out, "Hit" and "Death" close its
// eyes as crosses.
//
// Figures: kappa, tanuki, oni, one-eye, ghost, umibozu, tengu, mud, wall,
// tree-face, skull, ribs, jaw, bone-arm, thief, cat, hag, licker, umbrella,
// wheel, person, heroine, foot, lantern, long-neck, faceless, rice-ball, rat,
// spikes, thorns, gate (closed in "Up", a faint outline in
// "Down"), lava-heat (drawn as nothing: a hazard that the lava under it
// shows).

#include <cstdint>
#include <string>

#include "framework/display/BitmapData.h"

namespace assetgen {

class FigureArt {
public:
    // True when `name` is one of the figures above.
    static bool known(const std::string& name);
    // Draws figure `name` in the frame whose top-left is (ox, oy) game pixels
    // of `b` at scale s, `w` x `h` game pixels, for frame `index` of
    // animation `anim`.
    static void draw(fw::BitmapData& b, double s, double ox, double oy, int w, int h, const std::string& name,
                     const std::string& anim, int index, uint32_t colour);
};

} // namespace assetgen
