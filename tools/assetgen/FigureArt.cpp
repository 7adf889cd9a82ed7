#include "tools/assetgen/FigureArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <utility>


namespace assetgen {

namespace {

bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
bool endsWith(const std::string& name, const char* tail)
{
    const std::string t = tail;
    return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
}

// `argb` mixed towards black (f < 0) or white (f > 0) by |f|, opaque.
uint32_t tint(uint32_t argb, double f)
{
    uint32_t out = 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        const double v = double((argb >> shift) & 0xFF);
        const double mixed = f < 0 ? v * (1 + f) : v + (255 - v) * f;
        out |= uint32_t(std::clamp(int(std::lround(mixed)), 0, 255)) << shift;
    }
    return out;
}

constexpr uint32_t kInk = 0xFF181818u, kWhite = 0xFFFFFFFFu;

// What the animation's name asks of the figure.
struct Pose {
    bool left = false;   // faces left (drawn mirrored)
    double swing = 0;    // -1..1: how far the front leg is forward
    bool air = false;    // legs tucked
    bool duck = false;   // lowered
    bool reach = false;  // an arm out ahead
    bool hurt = false;   // eyes as crosses
    bool up = false;     // looking up
    int index = 0;
};

Pose poseOf(const std::string& anim, int index)
{
    Pose p;
    p.left = endsWith(anim, "Left") || has(anim, " Left ");
    if (has(anim, "Walk") || has(anim, "Run") || has(anim, "Move") || has(anim, "Flee"))
        p.swing = index % 2 == 0 ? 1 : -1;
    p.air = has(anim, "Jump") || has(anim, "Fall") || has(anim, "Rise");
    p.duck = has(anim, "Duck");
    p.reach = has(anim, "Punch") || has(anim, "Push") || has(anim, "Attack");
    p.hurt = has(anim, "Hit") || has(anim, "Death") || has(anim, "Dead") || has(anim, "Hurt");
    p.up = endsWith(anim, "Up");
    p.index = index;
    return p;
}

// Draws in game pixels of one frame, facing right; a left-facing pose is
// mirrored. Everything is clipped to the frame.
struct Pen {
    fw::BitmapData& b;
    double s, ox, oy;
    int w, h;
    bool flip;
    void rect(double x, double y, double rw, double rh, uint32_t c) const
    {
        const double x0 = std::max(0.0, x), y0 = std::max(0.0, y);
        const double x1 = std::min(double(w), x + rw), y1 = std::min(double(h), y + rh);
        if (x1 <= x0 || y1 <= y0) return;
        // Edges to whole pixels of the frame (a hair's breadth kept for rows
        // that meet exactly); a mirrored figure mirrors those pixels, so that
        // its left and right poses are the same picture.
        const auto px = [this](double v) { return std::floor(v * s + 1e-6); };
        double l = px(x0), r = px(x1);
        if (flip) {
            const double frame = px(w);
            std::tie(l, r) = std::pair{frame - r, frame - l};
        }
        const double left = px(ox) + l, top = px(oy + y0), bottom = px(oy + y1);
        if (r > l && bottom > top) b.fillRect(fw::Rect{left, top, r - l, bottom - top}, c);
    }
    void oval(double cx, double cy, double rx, double ry, uint32_t c) const
    {
        if (rx <= 0 || ry <= 0) return;
        const double step = 1 / s;
        for (double py = std::floor((oy + cy - ry) * s); py < (oy + cy + ry) * s; ++py) {
            const double y = py / s - oy, m = y + step / 2 - cy;
            if (std::abs(m) >= ry) continue;
            const double half = rx * std::sqrt(std::max(0.0, 1 - (m / ry) * (m / ry)));
            rect(cx - half, y, 2 * half, step, c);
        }
    }
    // A filled triangle.
    void tri(double x0, double y0, double x1, double y1, double x2, double y2, uint32_t c) const
    {
        const double top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
        const double step = 1 / s;
        const double xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
        for (double py = std::floor((oy + top) * s); py < (oy + bottom) * s; ++py) {
            const double y = py / s - oy, m = y + step / 2;
            double lo = 1e9, hi = -1e9;
            for (int i = 0; i < 3; ++i) {
                const int j = (i + 1) % 3;
                const double ya = ys[i], yb = ys[j];
                if ((m < std::min(ya, yb)) || (m > std::max(ya, yb)) || ya == yb) continue;
                const double x = xs[i] + (xs[j] - xs[i]) * (m - ya) / (yb - ya);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
            if (hi > lo) rect(lo, y, hi - lo, step, c);
        }
    }
    // An eye of radius r looking ahead (or up); crosses when hurt.
    void eye(double cx, double cy, double r, const Pose& p, uint32_t white = kWhite) const
    {
        if (p.hurt) {
            const double t = std::max(1.0, r / 2);
            for (double d = -r; d < r; d += 1 / s) {
                rect(cx + d - t / 2, cy + d - t / 2, t, t, kInk);
                rect(cx + d - t / 2, cy - d - t / 2, t, t, kInk);
            }
            return;
        }
        oval(cx, cy, r, r, white);
        const double pr = std::max(0.75, r / 2);
        oval(cx + (p.up ? 0 : r - pr), cy - (p.up ? r - pr : 0), pr, pr, kInk);
    }
    // Two legs from y `top` to the frame's bottom (shorter in the air),
    // swinging with the pose, centred at x `a` and `b`.
    void legs(double a, double bx, double top, double lw, const Pose& p, uint32_t c) const
    {
        const double len = h - top;
        const double shift = p.swing * lw * 0.6;
        const double l = p.air ? len * 0.6 : len;
        rect(a - lw / 2 - shift, top, lw, l, c);
        rect(bx - lw / 2 + shift, top, lw, l, c);
        rect(bx - lw / 2 + shift, top + l - std::max(1.0, lw / 2), lw * 1.4, std::max(1.0, lw / 2), c); // the toes
        rect(a - lw / 2 - shift, top + l - std::max(1.0, lw / 2), lw * 1.4, std::max(1.0, lw / 2), c);
    }
};

using Drawer = std::function<void(const Pen&, const Pose&, uint32_t)>;

// A green river creature: a water dish on its head, a beak, a shell on its back.
void kappa(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t dark = tint(c, -0.35), shell = 0xFF7A5A2Au;
    q.legs(w * 0.4, w * 0.65, h * 0.78, std::max(2.0, w * 0.16), p, dark);
    q.oval(w * 0.52, h * 0.58, w * 0.3, h * 0.24, c);       // the body
    q.oval(w * 0.62, h * 0.6, w * 0.14, h * 0.16, tint(c, 0.45)); // the belly
    q.oval(w * 0.24, h * 0.56, w * 0.22, h * 0.22, shell);    // the shell
    q.rect(w * 0.1, h * 0.5, w * 0.26, std::max(1.0, h / 32), tint(shell, -0.3));
    q.oval(w * 0.58, h * 0.26, w * 0.3, h * 0.19, c);                    // the head
    q.rect(w * 0.3, h * 0.1, w * 0.56, h * 0.06, tint(c, -0.5));         // the fringe round the dish
    q.oval(w * 0.58, h * 0.09, w * 0.2, h * 0.06, 0xFFD8ECF0u);          // the dish
    q.tri(w * 0.8, h * 0.26, w, h * 0.31, w * 0.8, h * 0.37, 0xFFF0C030u); // the beak
    q.eye(w * 0.7, h * 0.23, std::max(1.5, w * 0.09), p);
    if (p.reach) q.rect(w * 0.7, h * 0.52, w * 0.3, h * 0.08, dark);
}

// A round brown raccoon dog: dark mask, round ears, a ringed tail behind.
void tanuki(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t dark = tint(c, -0.5), light = tint(c, 0.55);
    q.oval(w * 0.16, h * 0.58, w * 0.16, h * 0.2, c); // the tail
    q.rect(w * 0.04, h * 0.52, w * 0.24, h * 0.06, dark);
    q.rect(w * 0.04, h * 0.66, w * 0.24, h * 0.06, dark);
    q.legs(w * 0.42, w * 0.68, h * 0.82, std::max(2.0, w * 0.14), p, dark);
    q.oval(w * 0.55, h * 0.6, w * 0.3, h * 0.26, c);         // the body
    q.oval(w * 0.6, h * 0.64, w * 0.17, h * 0.17, light);    // the belly
    q.oval(w * 0.42, h * 0.1, w * 0.08, h * 0.08, dark);     // the ears
    q.oval(w * 0.76, h * 0.1, w * 0.08, h * 0.08, dark);
    q.oval(w * 0.6, h * 0.28, w * 0.26, h * 0.2, c);         // the head
    q.rect(w * 0.46, h * 0.22, w * 0.44, h * 0.12, dark);    // the mask
    q.oval(w * 0.88, h * 0.36, w * 0.1, h * 0.07, light);    // the muzzle
    q.rect(w * 0.94, h * 0.32, w * 0.06, h * 0.05, kInk);    // the nose
    q.eye(w * 0.74, h * 0.28, std::max(1.5, w * 0.07), p);
    if (p.reach) q.rect(w * 0.78, h * 0.55, w * 0.22, h * 0.08, dark);
}

// A horned ogre: two horns, fangs, a striped loincloth, fists.
void oni(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t dark = tint(c, -0.4), horn = 0xFFF0E8C8u;
    q.legs(w * 0.36, w * 0.64, h * 0.8, std::max(2.0, w * 0.18), p, dark);
    q.rect(w * 0.18, h * 0.36, w * 0.64, h * 0.34, c);        // the chest
    q.rect(w * 0.22, h * 0.64, w * 0.56, h * 0.16, 0xFFF0C030u); // the loincloth
    for (int i = 0; i < 3; ++i) q.rect(w * (0.28 + i * 0.18), h * 0.64, w * 0.06, h * 0.16, kInk);
    q.rect(w * 0.06, h * 0.38, w * 0.14, h * 0.28, dark);     // the back arm
    const double armX = p.reach ? w * 0.72 : w * 0.8;
    q.rect(armX, h * 0.4, p.reach ? w * 0.28 : w * 0.14, h * (p.reach ? 0.12 : 0.26), dark); // the front arm
    q.oval(p.reach ? w * 0.92 : w * 0.87, p.reach ? h * 0.46 : h * 0.66, w * 0.09, w * 0.09, dark); // the fist
    q.oval(w * 0.52, h * 0.22, w * 0.3, h * 0.16, c);         // the head
    q.rect(w * 0.22, h * 0.08, w * 0.6, h * 0.08, kInk);      // the hair
    q.tri(w * 0.26, h * 0.1, w * 0.36, h * 0.1, w * 0.24, 0, horn);
    q.tri(w * 0.66, h * 0.1, w * 0.76, h * 0.1, w * 0.78, 0, horn);
    q.eye(w * 0.66, h * 0.2, std::max(1.5, w * 0.08), p);
    q.rect(w * 0.56, h * 0.31, w * 0.28, h * 0.04, kInk);     // the mouth
    q.tri(w * 0.6, h * 0.31, w * 0.66, h * 0.31, w * 0.63, h * 0.26, kWhite); // a fang
}

// A bald child with one great eye in the middle of its face, in a robe.
void oneEye(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t skin = 0xFFF0D0B0u;
    q.legs(w * 0.38, w * 0.62, h * 0.84, std::max(2.0, w * 0.14), p, skin);
    q.tri(w * 0.5, h * 0.36, w * 0.08, h * 0.86, w * 0.92, h * 0.86, c); // the robe
    q.rect(w * 0.3, h * 0.4, w * 0.4, h * 0.46, c);
    q.rect(w * 0.46, h * 0.4, w * 0.08, h * 0.46, tint(c, -0.3)); // its fold
    if (p.reach) q.rect(w * 0.6, h * 0.5, w * 0.4, h * 0.08, skin);
    q.oval(w * 0.52, h * 0.2, w * 0.34, h * 0.2, skin);       // the head
    q.eye(w * 0.58, h * 0.18, std::max(2.0, w * 0.16), p);
    q.rect(w * 0.5, h * 0.32, w * 0.2, h * 0.04, 0xFFC04040u); // the tongue
}

// A pale spirit: a round head over a body that tapers into a wisp, no feet.
void ghost(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const double sway = std::sin(p.index * 1.5) * w * 0.06;
    q.tri(w * 0.12, h * 0.4, w * 0.88, h * 0.4, w * 0.3 + sway, h, c);   // the tail
    q.oval(w * 0.5, h * 0.4, w * 0.38, h * 0.3, c);                     // the body
    q.oval(w * 0.5, h * 0.26, w * 0.34, h * 0.22, c);                   // the head
    q.tri(w * 0.36, h * 0.08, w * 0.64, h * 0.08, w * 0.5, h * 0.16, kWhite); // the headband
    q.rect(w * 0.74, h * 0.46, w * 0.2, h * 0.08, tint(c, -0.2));       // the drooping hands
    q.rect(w * 0.86, h * 0.46, w * 0.08, h * 0.14, tint(c, -0.2));
    q.eye(w * 0.62, h * 0.26, std::max(1.0, w * 0.07), p, 0xFF202040u);
    q.rect(w * 0.56, h * 0.38, w * 0.14, std::max(1.0, h * 0.03), 0xFF404060u);
}

// A sea monk: a great dark dome rising from the waves, two round eyes.
void umibozu(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    q.oval(w * 0.5, h * 0.6, w * 0.48, h * 0.58, c);
    q.oval(w * 0.4, h * 0.3, w * 0.14, h * 0.1, tint(c, 0.25)); // a sheen
    q.eye(w * 0.6, h * 0.4, std::max(2.0, w * 0.08), p);
    q.eye(w * 0.82, h * 0.4, std::max(2.0, w * 0.07), p);
    q.rect(w * 0.56, h * 0.62, w * 0.3, h * 0.04, tint(c, -0.5)); // the mouth
    const uint32_t foam = 0xFFE0F0FFu;
    for (int i = 0; i < 5; ++i) q.oval(w * (0.1 + i * 0.2), h * 0.95, w * 0.1, h * 0.06, foam);
}

// A mountain goblin: a red face with a long nose, a small black cap, wings.
void tengu(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t robe = 0xFF3A5A8Au, wing = 0xFF303030u;
    q.tri(w * 0.3, h * 0.36, 0, h * 0.3, w * 0.1, h * 0.72, wing); // the wing
    q.legs(w * 0.38, w * 0.62, h * 0.8, std::max(2.0, w * 0.14), p, 0xFF5A3A20u);
    q.rect(w * 0.2, h * 0.4, w * 0.6, h * 0.42, robe);
    q.rect(w * 0.2, h * 0.58, w * 0.6, h * 0.05, 0xFFF0E0A0u); // the sash
    if (p.reach) q.rect(w * 0.7, h * 0.46, w * 0.3, h * 0.08, c);
    q.oval(w * 0.5, h * 0.24, w * 0.28, h * 0.18, c);     // the face
    q.rect(w * 0.7, h * 0.24, w * 0.3, h * 0.07, tint(c, -0.2)); // the long nose
    q.rect(w * 0.38, 0, w * 0.2, h * 0.1, kInk);         // the cap
    q.rect(w * 0.5, h * 0.14, w * 0.2, std::max(1.0, h * 0.03), kWhite); // the brows
    q.eye(w * 0.6, h * 0.2, std::max(1.5, w * 0.07), p);
}

// A figure of mud rising out of the ground, one eye, arms held up, dripping.
void mud(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t dark = tint(c, -0.35);
    q.oval(w * 0.5, h, w * 0.5, h * 0.2, dark);                      // the pool it rises from
    q.tri(w * 0.18, h, w * 0.82, h, w * 0.5, h * 0.2, c);
    q.oval(w * 0.5, h * 0.34, w * 0.26, h * 0.2, c);                 // the head
    const double lift = p.reach || p.index % 2 ? 0.04 : 0.12;
    q.rect(w * 0.04, h * lift, w * 0.12, h * 0.5, c);                // the arms
    q.rect(w * 0.84, h * lift, w * 0.12, h * 0.5, c);
    q.rect(w * 0.3, h * 0.62, w * 0.06, h * 0.16, dark);             // drips
    q.rect(w * 0.66, h * 0.7, w * 0.06, h * 0.14, dark);
    q.eye(w * 0.52, h * 0.32, std::max(1.5, w * 0.1), p);
}

// A walking wall of plaster with a face and stubby legs.
void wall(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t line = tint(c, -0.25);
    q.legs(w * 0.3, w * 0.7, h * 0.86, std::max(2.0, w * 0.16), p, tint(c, -0.4));
    q.rect(0, 0, w, h * 0.86, c);
    for (int r = 1; r < 4; ++r) q.rect(0, h * 0.86 * r / 4, w, std::max(1.0, h / 48), line);
    for (int r = 0; r < 4; ++r) q.rect(w * (r % 2 ? 0.3 : 0.66), h * 0.86 * r / 4, std::max(1.0, w / 32), h * 0.86 / 4, line);
    q.eye(w * 0.36, h * 0.3, std::max(1.5, w * 0.08), p);
    q.eye(w * 0.7, h * 0.3, std::max(1.5, w * 0.08), p);
    q.rect(w * 0.4, h * 0.5, w * 0.3, std::max(1.0, h * 0.04), kInk);
}

// A tree whose fruit are human faces: a leafy bough hung with heads.
void treeFace(const Pen& q, const Pose&, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t bark = 0xFF5A3A20u, skin = 0xFFF0D0A8u;
    q.rect(0, h * 0.1, w, h * 0.14, bark);
    for (int i = 0; i < 4; ++i) q.oval(w * (0.12 + i * 0.26), h * 0.16, w * 0.14, h * 0.16, c);
    const int faces = std::max(2, q.w / 20);
    for (int i = 0; i < faces; ++i) {
        const double cx = w * (i + 0.5) / faces, cy = h * 0.66 + (i % 2) * h * 0.06;
        q.rect(cx - 0.5, h * 0.24, 1, cy - h * 0.24, bark);
        q.oval(cx, cy, std::min(w / faces * 0.36, h * 0.3), h * 0.26, skin);
        q.rect(cx - h * 0.14, cy - h * 0.08, std::max(1.0, h * 0.08), std::max(1.0, h * 0.08), kInk);
        q.rect(cx + h * 0.06, cy - h * 0.08, std::max(1.0, h * 0.08), std::max(1.0, h * 0.08), kInk);
        q.rect(cx - h * 0.08, cy + h * 0.08, h * 0.16, std::max(1.0, h * 0.05), 0xFFC04040u); // a grin
    }
}

// The parts of the great skeleton: its skull, ribs, jaw and arm bones.
void skull(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t hole = 0xFF2A2020u;
    q.oval(w * 0.5, h * 0.44, w * 0.48, h * 0.42, c);
    q.rect(w * 0.22, h * 0.66, w * 0.56, h * 0.34, c);
    const double r = std::min(w, h) * 0.13;
    if (p.hurt) {
        q.eye(w * 0.32, h * 0.44, r, p);
        q.eye(w * 0.68, h * 0.44, r, p);
    } else {
        q.oval(w * 0.32, h * 0.44, r, r * 1.1, hole);
        q.oval(w * 0.68, h * 0.44, r, r * 1.1, hole);
        q.oval(w * (0.32 + 0.04), h * 0.44, r * 0.3, r * 0.3, 0xFFF06040u); // the glow in its sockets
        q.oval(w * (0.68 + 0.04), h * 0.44, r * 0.3, r * 0.3, 0xFFF06040u);
    }
    q.tri(w * 0.46, h * 0.7, w * 0.54, h * 0.7, w * 0.5, h * 0.58, hole); // the nose
    for (int i = 0; i < 5; ++i) q.rect(w * (0.28 + i * 0.1), h * 0.86, std::max(1.0, w / 64), h * 0.14, hole);
    q.rect(w * 0.62, h * 0.1, std::max(1.0, w / 40), h * 0.16, tint(c, -0.2)); // a crack
}

void ribs(const Pen& q, const Pose&, uint32_t c)
{
    const double w = q.w, h = q.h;
    const double bar = std::max(2.0, h * 0.06);
    q.rect(w * 0.46, 0, w * 0.08, h, c); // the spine
    for (int i = 0; i < 5; ++i) {
        const double y = h * (0.08 + i * 0.16), reach = w * (0.46 - i * 0.04);
        q.rect(w * 0.5 - reach, y, reach * 2, bar, c);
        q.rect(w * 0.5 - reach, y, bar, h * 0.1, c);
        q.rect(w * 0.5 + reach - bar, y, bar, h * 0.1, c);
    }
    q.oval(w * 0.5, h * 0.94, w * 0.3, h * 0.08, c); // the pelvis
}

void jaw(const Pen& q, const Pose&, uint32_t c)
{
    const double w = q.w, h = q.h;
    q.rect(0, h * 0.3, w, h * 0.7, c);
    q.rect(0, h * 0.3, w, h * 0.12, tint(c, -0.25));
    for (int i = 0; i < 7; ++i) q.rect(w * (0.04 + i * 0.14), 0, w * 0.08, h * 0.34, 0xFFFFFFF4u); // the teeth
}

void boneArm(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t shade = tint(c, -0.25);
    q.rect(0, h * 0.4, w * 0.62, h * 0.2, c);              // the forearm bones
    q.rect(0, h * 0.42, w * 0.62, std::max(1.0, h * 0.04), shade);
    q.oval(w * 0.06, h * 0.5, w * 0.08, h * 0.18, c);      // the elbow
    const double open = p.reach ? 0.3 : 0.16;
    for (int i = 0; i < 4; ++i) {                          // the fingers
        const double y = h * (0.5 - open + i * open * 2 / 3);
        q.rect(w * 0.62, y - h * 0.06, w * 0.36, h * 0.12, c);
        q.rect(w * 0.78, y - h * 0.06, std::max(1.0, w / 48), h * 0.12, shade);
    }
}

// A round thief: a masked face under a knotted cloth, a sack on its back.
void thief(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    q.oval(w * 0.22, h * 0.4, w * 0.2, h * 0.24, 0xFFD8C8A0u); // the sack
    q.oval(w * 0.56, h * 0.56, w * 0.42, h * 0.42, c);
    q.rect(w * 0.14, h * 0.14, w * 0.84, h * 0.2, 0xFF3A6A3Au); // the cloth round its head
    q.rect(w * 0.34, h * 0.42, w * 0.64, h * 0.16, kInk);      // the mask
    q.eye(w * 0.76, h * 0.5, std::max(1.0, w * 0.08), p);
}

// A cat: pointed ears, whiskers, a raised tail.
void cat(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t dark = tint(c, -0.35);
    q.rect(w * 0.06, h * 0.22, w * 0.1, h * 0.46, dark); // the tail
    q.legs(w * 0.32, w * 0.7, h * 0.84, std::max(1.5, w * 0.12), p, dark);
    q.oval(w * 0.5, h * 0.66, w * 0.36, h * 0.22, c);       // the body
    q.oval(w * 0.64, h * 0.34, w * 0.3, h * 0.24, c);       // the head
    q.tri(w * 0.38, h * 0.22, w * 0.5, h * 0.14, w * 0.4, 0, c);
    q.tri(w * 0.78, h * 0.14, w * 0.9, h * 0.22, w * 0.9, 0, c);
    q.eye(w * 0.74, h * 0.32, std::max(1.0, w * 0.07), p);
    q.rect(w * 0.8, h * 0.44, w * 0.2, std::max(0.5, h / 40), dark); // whiskers
    q.rect(w * 0.8, h * 0.5, w * 0.2, std::max(0.5, h / 40), dark);
}

// A hunched old woman: wild white hair, a bent back, a walking stick.
void hag(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t skin = 0xFFD8B898u, hair = 0xFFECECEEu;
    q.legs(w * 0.4, w * 0.6, h * 0.86, std::max(2.0, w * 0.12), p, skin);
    q.tri(w * 0.14, h * 0.3, w * 0.86, h * 0.88, w * 0.06, h * 0.88, c); // the robe over her bent back
    q.rect(w * 0.3, h * 0.5, w * 0.5, h * 0.38, c);
    q.rect(w * 0.88, h * 0.4, std::max(1.5, w * 0.06), h * 0.6, 0xFF6A4A2Au); // the stick
    q.rect(w * 0.7, h * 0.44, w * 0.22, h * 0.06, skin);    // her hand on it
    q.oval(w * 0.56, h * 0.28, w * 0.24, h * 0.16, skin);   // the face
    q.oval(w * 0.36, h * 0.22, w * 0.26, h * 0.2, hair);    // the hair
    q.rect(w * 0.12, h * 0.2, w * 0.1, h * 0.3, hair);
    q.eye(w * 0.66, h * 0.26, std::max(1.5, w * 0.07), p);
    q.rect(w * 0.6, h * 0.36, w * 0.16, std::max(1.0, h * 0.03), 0xFF802020u);
}

// A bath-house imp: a shaggy red body and a long tongue lolling out.
void licker(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t dark = tint(c, -0.35);
    q.legs(w * 0.36, w * 0.64, h * 0.82, std::max(2.0, w * 0.14), p, dark);
    q.oval(w * 0.48, h * 0.5, w * 0.4, h * 0.36, c);
    for (int i = 0; i < 5; ++i) q.tri(w * (0.1 + i * 0.16), h * 0.2, w * (0.26 + i * 0.16), h * 0.2, w * (0.18 + i * 0.16), 0, c);
    q.eye(w * 0.66, h * 0.36, std::max(1.5, w * 0.08), p);
    const double lick = p.index % 2 ? 0.1 : 0;
    q.rect(w * 0.6, h * 0.56, w * 0.4, h * 0.08, 0xFFF07090u); // the tongue
    q.rect(w * 0.86, h * (0.56 + lick), w * 0.14, h * 0.18, 0xFFF07090u);
}

// An umbrella spirit: a paper parasol with one eye, hopping on one leg.
void umbrella(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const double hop = p.index % 2 ? h * 0.06 : 0;
    q.tri(0, h * 0.62 - hop, w, h * 0.62 - hop, w * 0.5, 0, c);
    for (int i = 1; i < 4; ++i) q.tri(w * 0.5, 0, w * (i * 0.25) - 0.5, h * 0.62 - hop, w * (i * 0.25) + 0.5, h * 0.62 - hop, tint(c, -0.3));
    q.eye(w * 0.56, h * 0.36 - hop, std::max(1.5, w * 0.1), p);
    q.rect(w * 0.4, h * 0.48 - hop, w * 0.3, h * 0.05, 0xFFC02020u); // the tongue
    q.rect(w * 0.47, h * 0.62 - hop, w * 0.06, h * 0.3, 0xFF6A4A2Au); // the handle, its leg
    q.rect(w * 0.4, h * 0.92 - hop, w * 0.2, h * 0.08, 0xFF6A4A2Au);
}

// A burning wheel with a face at its hub.
void wheel(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h, r = std::min(w, h) / 2;
    for (int i = 0; i < 6; ++i) { // flames round the rim
        const double a = i * 1.047 + p.index * 0.5;
        q.oval(w / 2 + std::cos(a) * r * 0.8, h / 2 + std::sin(a) * r * 0.8, r * 0.26, r * 0.26, 0xFFF08020u);
    }
    q.oval(w / 2, h / 2, r * 0.84, r * 0.84, 0xFF5A3A20u);
    q.oval(w / 2, h / 2, r * 0.66, r * 0.66, c);
    q.oval(w / 2, h / 2, r * 0.42, r * 0.42, 0xFFE8C8A0u); // the face
    q.eye(w / 2 + r * 0.16, h / 2 - r * 0.08, std::max(1.0, r * 0.12), p);
    q.rect(w / 2 - r * 0.1, h / 2 + r * 0.18, r * 0.3, std::max(1.0, r * 0.06), kInk);
}

// A villager: dark hair, a face, clothes in the sprite's colour.
void person(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t skin = 0xFFF0D0B0u;
    q.legs(w * 0.36, w * 0.64, h * 0.78, std::max(2.0, w * 0.16), p, 0xFF3A3040u);
    q.rect(w * 0.2, h * 0.36, w * 0.6, h * 0.44, c);
    q.rect(w * 0.2, h * 0.56, w * 0.6, h * 0.04, tint(c, -0.35)); // the belt
    if (p.reach) q.rect(w * 0.7, h * 0.42, w * 0.3, h * 0.08, skin);
    q.oval(w * 0.52, h * 0.2, w * 0.26, h * 0.17, skin);
    q.rect(w * 0.26, h * 0.02, w * 0.48, h * 0.08, 0xFF302418u); // the hair
    q.rect(w * 0.26, h * 0.02, w * 0.12, h * 0.2, 0xFF302418u);
    q.eye(w * 0.64, h * 0.2, std::max(1.0, w * 0.07), p);
}

// A row of steel spikes on a plate.
void spikes(const Pen& q, const Pose&, uint32_t c)
{
    const double w = q.w, h = q.h;
    const int n = std::max(2, int(std::lround(w / 8)));
    const double pitch = w / n;
    q.rect(0, h * 0.75, w, h * 0.25, tint(c, -0.45));
    for (int i = 0; i < n; ++i) {
        q.tri(i * pitch, h * 0.8, (i + 1) * pitch, h * 0.8, (i + 0.5) * pitch, 0, 0xFFB8BCC4u);
        q.tri(i * pitch, h * 0.8, (i + 0.5) * pitch, h * 0.8, (i + 0.5) * pitch, 0, 0xFFE8ECF0u); // the lit side
    }
    q.rect(0, h * 0.75, w, std::max(1.0, h * 0.08), c);
}

// A bramble: a twisted stem along the ground bristling with hooked thorns.
void thorns(const Pen& q, const Pose&, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t stem = tint(c, -0.3), point = tint(c, 0.35);
    for (int i = 0; i < 2 * q.w; ++i) { // the stems, waving
        const double x = i / 2.0;
        q.rect(x, h * (0.62 + 0.18 * std::sin(x * 0.45)), 0.5, h * 0.16, stem);
        q.rect(x, h * (0.72 + 0.14 * std::sin(x * 0.3 + 2)), 0.5, h * 0.14, c);
    }
    for (int i = 0; i < std::max(3, q.w / 5); ++i) {
        const double x = (i + 0.5) * w / std::max(3, q.w / 5);
        const double lean = (i % 2 ? 1 : -1) * w * 0.05;
        q.tri(x - w * 0.04, h * 0.7, x + w * 0.04, h * 0.7, x + lean, h * (i % 3 == 0 ? 0 : 0.2), point);
    }
    for (int i = 0; i < 3; ++i) q.oval(w * (0.2 + i * 0.3), h * 0.58, w * 0.05, h * 0.14, 0xFF3A7A2Au); // leaves
}

// A block of lacquered wood: closed ("Up") a solid door of boards with a
// goblin's mask on it; open (any other animation) only its dashed outline.
void gate(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    if (!p.up) {
        const uint32_t faint = (tint(c, 0.3) & 0x00FFFFFFu) | 0x70000000u;
        for (double y = 0; y < h; y += 8) {
            q.rect(0, y, 2, 4, faint);
            q.rect(w - 2, y, 2, 4, faint);
        }
        q.rect(0, h - 3, w, 3, tint(c, -0.4)); // the slot it sank into
        return;
    }
    q.rect(0, 0, w, h, tint(c, -0.4));
    q.rect(2, 2, w - 4, h - 4, c);
    for (double x = w / 3; x < w - 1; x += w / 3) q.rect(x - 0.5, 2, 1, h - 4, tint(c, -0.3)); // the boards
    for (double y : {h * 0.12, h * 0.88 - 3}) q.rect(0, y, w, 3, 0xFF303030u);                 // iron bands
    q.oval(w / 2, h * 0.45, w * 0.3, w * 0.32, 0xFFB02020u); // the mask
    q.rect(w / 2, h * 0.45 - w * 0.05, w * 0.34, w * 0.12, 0xFFB02020u);
    q.rect(w * 0.32, h * 0.42, w * 0.14, w * 0.08, kInk);
}

// A giant bare foot, toes ahead, stamping down.
void foot(const Pen& q, const Pose&, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t dark = tint(c, -0.25);
    q.rect(w * 0.14, 0, w * 0.5, h * 0.7, c);                 // the shin
    q.oval(w * 0.5, h * 0.8, w * 0.48, h * 0.2, c);           // the sole
    for (int i = 0; i < 4; ++i) q.oval(w * (0.68 + i * 0.08), h * (0.7 + i * 0.02), w * 0.07, h * 0.07, dark);
    q.rect(w * 0.14, h * 0.3, w * 0.5, std::max(1.0, h * 0.03), dark);
    q.rect(w * 0.2, h * 0.94, w * 0.76, h * 0.06, dark);
}

// A jet of bath water thrown up out of a bucket: a narrow column in the
// middle with drops flying off it (the splash's shapes are that column).
void splash(const Pen& q, const Pose&, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t foam = tint(c, 0.5);
    q.rect(w * 0.375, 0, w * 0.25, h, c);
    q.rect(w * 0.45, 0, w * 0.1, h, foam);
    for (int i = 0; i < 3; ++i) {
        q.oval(w * (0.2 - i * 0.05), h * (0.2 + i * 0.25), w * 0.06, w * 0.06, c);
        q.oval(w * (0.8 + i * 0.05), h * (0.3 + i * 0.25), w * 0.06, w * 0.06, c);
    }
    q.rect(0, h - 3, w, 3, tint(c, -0.3)); // the puddle at its foot
}

// A paper lantern come alive: ribbed, split into a grinning mouth, one eye.
void lantern(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    q.rect(w * 0.3, 0, w * 0.4, h * 0.08, kInk);
    q.rect(w * 0.3, h * 0.92, w * 0.4, h * 0.08, kInk);
    q.oval(w * 0.5, h * 0.5, w * 0.46, h * 0.43, c);
    for (int i = 1; i < 5; ++i) q.rect(w * 0.08, h * (0.1 + i * 0.16), w * 0.84, std::max(1.0, h / 36), tint(c, -0.3));
    q.eye(w * 0.6, h * 0.36, std::max(1.5, w * 0.12), p);
    q.rect(w * 0.2, h * 0.6, w * 0.62, h * 0.1, 0xFF801818u); // the mouth
    q.rect(w * 0.5, h * 0.7, w * 0.16, h * 0.12, 0xFFE05070u); // the tongue
}

// A woman whose neck stretches up, her head high above her kimono.
void longNeck(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t skin = 0xFFF4E0D0u, hair = 0xFF201818u;
    q.legs(w * 0.4, w * 0.6, h * 0.9, std::max(2.0, w * 0.12), p, skin);
    q.tri(w * 0.5, h * 0.5, w * 0.12, h * 0.92, w * 0.88, h * 0.92, c);
    q.rect(w * 0.3, h * 0.5, w * 0.4, h * 0.42, c);
    q.rect(w * 0.3, h * 0.66, w * 0.4, h * 0.05, tint(c, 0.4)); // the obi
    for (int i = 0; i < 5; ++i) q.rect(w * (0.44 + 0.03 * std::sin(i)), h * (0.16 + i * 0.07), w * 0.1, h * 0.08, skin); // the neck
    q.oval(w * 0.56, h * 0.12, w * 0.2, h * 0.1, skin);
    q.rect(w * 0.34, 0, w * 0.4, h * 0.08, hair);
    q.eye(w * 0.64, h * 0.11, std::max(1.0, w * 0.06), p);
}

// A figure in a robe whose face is smooth and blank.
void faceless(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t skin = 0xFFF0DCC8u;
    q.legs(w * 0.36, w * 0.64, h * 0.8, std::max(2.0, w * 0.16), p, 0xFF2A2A30u);
    q.rect(w * 0.18, h * 0.36, w * 0.64, h * 0.46, c);
    q.tri(w * 0.36, h * 0.36, w * 0.64, h * 0.36, w * 0.5, h * 0.56, skin); // the collar
    q.oval(w * 0.5, h * 0.2, w * 0.28, h * 0.18, skin);
    q.rect(w * 0.26, h * 0.02, w * 0.48, h * 0.08, 0xFF302418u);
    q.rect(w * 0.42, h * 0.22, w * 0.2, std::max(1.0, h * 0.02), tint(skin, -0.08)); // where a face would be
}

// A rice ball with a band of seaweed and a cheerful face.
void riceBall(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    q.legs(w * 0.36, w * 0.64, h * 0.84, std::max(2.0, w * 0.12), p, 0xFF303030u);
    q.tri(w * 0.5, 0, 0, h * 0.86, w, h * 0.86, c);
    q.oval(w * 0.5, h * 0.62, w * 0.46, h * 0.24, c);
    q.rect(w * 0.24, h * 0.62, w * 0.52, h * 0.26, 0xFF1E3A24u); // the seaweed
    q.eye(w * 0.4, h * 0.44, std::max(1.0, w * 0.07), p);
    q.eye(w * 0.62, h * 0.44, std::max(1.0, w * 0.07), p);
    q.rect(w * 0.44, h * 0.54, w * 0.14, std::max(1.0, h * 0.03), 0xFFC04040u);
}

// A rat standing up: big round ears, a pointed snout, a long bare tail.
void rat(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t pink = 0xFFE8A0A8u;
    q.rect(0, h * 0.86, w * 0.4, std::max(1.0, h * 0.04), pink); // the tail
    q.rect(0, h * 0.6, std::max(1.0, w * 0.05), h * 0.3, pink);
    q.legs(w * 0.4, w * 0.62, h * 0.84, std::max(2.0, w * 0.12), p, pink);
    q.oval(w * 0.5, h * 0.62, w * 0.28, h * 0.26, c);
    q.oval(w * 0.36, h * 0.14, w * 0.14, h * 0.12, c);
    q.oval(w * 0.36, h * 0.14, w * 0.08, h * 0.07, pink);
    q.oval(w * 0.56, h * 0.3, w * 0.24, h * 0.16, c);
    q.tri(w * 0.7, h * 0.22, w, h * 0.32, w * 0.7, h * 0.4, c); // the snout
    q.rect(w * 0.94, h * 0.3, w * 0.06, h * 0.04, kInk);
    q.eye(w * 0.68, h * 0.26, std::max(1.0, w * 0.06), p);
}

// The heroine: a ponytail and a red scarf over clothes in the sprite's colour.
void heroine(const Pen& q, const Pose& p, uint32_t c)
{
    const double w = q.w, h = q.h;
    const uint32_t skin = 0xFFF4D2B4u, hair = 0xFF4A2A1Au, scarf = 0xFFE03A3Au;
    q.rect(w * 0.04, h * 0.1, w * 0.2, h * 0.1, hair); // the ponytail, flying behind
    q.rect(w * 0.02, h * 0.16, w * 0.12, h * 0.14, hair);
    q.legs(w * 0.36, w * 0.64, h * 0.76, std::max(2.0, w * 0.16), p, 0xFF2A2A3Au);
    q.rect(w * 0.2, h * 0.36, w * 0.6, h * 0.42, c);
    q.rect(w * 0.2, h * 0.6, w * 0.6, h * 0.04, tint(c, -0.4)); // the belt
    const bool cheer = p.up || p.reach;
    if (cheer) q.rect(w * 0.72, h * (p.up ? 0.16 : 0.44), w * 0.28, h * 0.08, skin); // an arm up or out
    else q.rect(w * 0.62 + p.swing * w * 0.06, h * 0.42, w * 0.14, h * 0.24, tint(c, -0.2));
    q.oval(w * 0.52, h * 0.2, w * 0.28, h * 0.18, skin);
    q.rect(w * 0.22, h * 0.02, w * 0.58, h * 0.1, hair);
    q.rect(w * 0.22, h * 0.02, w * 0.16, h * 0.22, hair);
    q.rect(w * 0.18, h * 0.34, w * 0.64, h * 0.06, scarf);
    q.rect(w * 0.1, h * 0.36, w * 0.12, h * 0.12, scarf); // its end, behind
    q.eye(w * 0.66, h * 0.2, std::max(1.2, w * 0.08), p);
}

void lavaHeat(const Pen&, const Pose&, uint32_t) {}

const std::map<std::string, Drawer>& figures()
{
    static const std::map<std::string, Drawer> all = {
        {"kappa", kappa},     {"tanuki", tanuki},     {"oni", oni},         {"one-eye", oneEye},
        {"ghost", ghost},     {"umibozu", umibozu},   {"tengu", tengu},     {"mud", mud},
        {"wall", wall},       {"tree-face", treeFace}, {"skull", skull},    {"ribs", ribs},
        {"jaw", jaw},         {"bone-arm", boneArm},  {"thief", thief},     {"cat", cat},
        {"hag", hag},         {"licker", licker},     {"umbrella", umbrella}, {"wheel", wheel},
        {"person", person},   {"spikes", spikes},     {"thorns", thorns},   {"gate", gate},
        {"foot", foot},       {"lantern", lantern},   {"long-neck", longNeck}, {"faceless", faceless},
        {"rice-ball", riceBall}, {"rat", rat},        {"heroine", heroine},        {"lava-heat", lavaHeat},
        {"splash", splash},
    };
    return all;
}

} // namespace

bool FigureArt::known(const std::string& name) { return figures().count(name) != 0; }

void FigureArt::draw(fw::BitmapData& b, double s, double ox, double oy, int w, int h, const std::string& name,
                     const std::string& anim, int index, uint32_t colour)
{
    auto f = figures().find(name);
    if (f == figures().end()) return;
    const Pose pose = poseOf(anim, index);
    // Ducking, any figure sinks into the lower part of its frame.
    const double sunk = pose.duck ? std::floor(h * 0.4) : 0;
    f->second(Pen{b, s, ox, oy + sunk, w, int(h - sunk), pose.left}, pose, colour);
}

} // namespace assetgen
