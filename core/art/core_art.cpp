/*
 * Draws the shared pictures pixel by pixel and registers them as sprites. A shape is a signed
 * distance in pixels, negative inside; cover turns it into antialiased coverage, with_alpha
 * applies that to a colour, and over stacks the layers. The helper add runs a shading function at
 * each pixel centre, with y growing downwards, and packs the straight-alpha result. The entry
 * point, generate, looks for the first panel's name in the sprite registry to tell whether the
 * work is already done.
 */
#include "core/art/core_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/sprite.h"

namespace {

struct Rgba {
    float r, g, b, a;
};

std::uint32_t pack(Rgba c) {
    // Adding 0.5 rounds to nearest instead of cutting off: 0.5 becomes 127.5 and is stored as 128.
    // The clamp keeps a channel from spilling into its neighbour's bits.
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return ch(c.r) | (ch(c.g) << 8) | (ch(c.b) << 16) | (ch(c.a) << 24);
}

// Over-compositing of straight-alpha colours.
Rgba over(Rgba top, Rgba under) {
    const float a = top.a + under.a * (1 - top.a);
    // Two fully transparent layers have no colour to weigh, and the division below would be by
    // zero.
    if (a <= 0) return {0, 0, 0, 0};
    // Half-opaque over half-opaque gives a = 0.75, of which the top colour contributes 0.5 / 0.75,
    // two thirds.
    auto mixc = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mixc(top.r, under.r), mixc(top.g, under.g), mixc(top.b, under.b), a};
}

Rgba rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
Rgba with_alpha(Rgba c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// Coverage 0..1 from a signed distance (negative inside), one pixel of antialiasing.
float len(float x, float y) { return std::sqrt(x * x + y * y); }

// A pixel centre on the outline gets 0.5; coverage is full from half a pixel inside and zero from
// half a pixel outside.
float cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Folds the point into one quadrant and measures it against the rectangle shrunk by r. For 100 by
// 40 with r = 10, the point (100, 20) gives qx = 10 and qy = -10, so the result is 0, on the edge;
// the centre gives -20, its depth. The radius must not exceed half the shorter side.
float round_rect_sd(float x, float y, float w, float h, float r) {
    const float qx = std::abs(x - w / 2) - (w / 2 - r), qy = std::abs(y - h / 2) - (h / 2 - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float circle_sd(float x, float y, float cx, float cy, float r) { return len(x - cx, y - cy) - r; }

// A five-pointed star: distance to its outline (negative inside), by polygon edges.
using Star = std::array<std::array<float, 2>, 10>;

Star star_points(float cx, float cy, float outer, float inner) {
    Star v{};
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and turns 36 degrees a step; even points are the tips, odd ones the
        // notches.
        const float ang = static_cast<float>(-M_PI / 2 + i * M_PI / 5);
        const float r = i % 2 == 0 ? outer : inner;
        v[static_cast<std::size_t>(i)] = {cx + r * std::cos(ang), cy + r * std::sin(ang)};
    }
    return v;
}

float star_sd(float x, float y, const Star& v) {
    float d = 1e9f;
    bool inside = false;
    // j trails i by one and starts at 9, so the first edge joins the last point to the first and
    // closes the outline.
    for (std::size_t i = 0, j = 9; i < 10; j = i++) {
        const float ax = v[j][0], ay = v[j][1], bx = v[i][0], by = v[i][1];
        const float ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
        // Clamping the foot of the perpendicular to the edge makes a point past either end measure
        // to the corner.
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        d = std::min(d, len(wx - ex * t, wy - ey * t));
        // Even-odd test with a ray to the right: each edge crossed flips inside. The uneven
        // comparison counts a shared corner once, and a horizontal edge fails the first half, so
        // ey is not zero when it divides.
        if (((ay > y) != (by > y)) && (x < ax + (y - ay) * ex / ey)) inside = !inside;
    }
    return inside ? -d : d;
}

void add(const char* name, int w, int h, const std::function<Rgba(float, float)>& shade) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->width = w;
    s->height = h;
    s->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    s->pixels_per_unit = static_cast<float>(w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                pack(shade(x + 0.5f, y + 0.5f));
    engine::sprites().add(std::move(s));
}

// A rounded panel with a lighter rim and a faint top highlight.
void panel(const char* name, int w, int h, float r, Rgba fill, Rgba rim) {
    add(name, w, h, [=](float x, float y) {
        const float d = round_rect_sd(x, y, static_cast<float>(w), static_cast<float>(h), r);
        Rgba body = fill;
        const float shade = 1 + 0.08f * (1 - y / static_cast<float>(h));
        body = {std::min(body.r * shade, 1.0f), std::min(body.g * shade, 1.0f), std::min(body.b * shade, 1.0f), 1};
        // The band is centred 3 pixels inside the outline and reaches 3 each way, so the rim
        // covers the outermost 6 pixels.
        const float rimCover = cover(std::abs(d + 3) - 3);
        Rgba c = over(with_alpha(rim, rimCover), body);
        // The outline is cut last, so rim and body fade out along the same antialiased edge.
        return with_alpha(c, cover(d));
    });
}

void switch_picture(const char* name, bool on) {
    const int w = 120, h = 64;
    const Rgba track = on ? rgb(72, 190, 110) : rgb(120, 128, 124);
    add(name, w, h, [=](float x, float y) {
        const float dTrack = round_rect_sd(x, y, w, h, h / 2.0f);
        Rgba c = with_alpha(track, cover(dTrack));
        // The knob's centre is at x = 88 when on and 32 when off; its radius of 26 leaves 6 pixels
        // of track around it.
        const float kx = on ? w - h / 2.0f : h / 2.0f;
        const float dKnob = circle_sd(x, y, kx, h / 2.0f, h / 2.0f - 6);
        return over(with_alpha(rgb(250, 250, 246), cover(dKnob)), c);
    });
}

}  // namespace

void core_art::generate() {
    if (engine::sprites().has(kPanel)) return;
    const Rgba kIcon = rgb(60, 40, 12);  // icons sit on the gold round button
    panel(kPanel, 350, 480, 22, rgb(18, 70, 44), rgb(226, 190, 92));
    panel(kPopUp, 310, 260, 20, rgb(18, 70, 44), rgb(226, 190, 92));
    panel(kTutorialBox, 360, 80, 15, rgb(250, 246, 232), rgb(226, 190, 92));
    panel(kPlate, 200, 48, 24, rgb(10, 34, 20), rgb(226, 190, 92));
    panel(kButton, 150, 46, 23, rgb(226, 176, 60), rgb(255, 226, 140));
    switch_picture(kSwitchOn, true);
    switch_picture(kSwitchOff, false);
    add(kClose, 64, 64, [](float x, float y) {
        Rgba c = with_alpha(rgb(196, 58, 48), cover(circle_sd(x, y, 32, 32, 30)));
        const float u = x - 32, v = y - 32;
        // Distance to the nearer diagonal, less half the arm's width of 3.5. The larger of this
        // and inBox keeps only what lies in both, which cuts the cross to a 28-pixel square.
        const float dx = std::min(std::abs(u - v), std::abs(u + v)) / std::sqrt(2.0f) - 3.5f;
        const float inBox = std::max(std::abs(u), std::abs(v)) - 14;
        return over(with_alpha(rgb(255, 255, 255), cover(std::max(dx, inBox))), c);
    });
    add(kDot, 32, 32, [](float x, float y) {
        const float d = len(x - 16, y - 16) / 16;
        const float a = std::clamp(1 - d, 0.0f, 1.0f);
        // Smoothstep has no slope at either end, so the dot fades without a visible rim; halfway
        // out, the alpha is 0.5.
        return Rgba{1, 1, 1, a * a * (3 - 2 * a)};
    });
    const Star big = star_points(64, 68, 60, 25), shiny = star_points(64, 68, 56, 23);
    // Capturing the star by reference works because add shades every pixel before it returns and
    // does not keep the function.
    add(kStar, 128, 128, [&big](float x, float y) {
        const float d = star_sd(x, y, big);
        const Rgba gold = rgb(255, 196, 48);
        const Rgba light = rgb(255, 236, 150);
        const float t = std::clamp((y - 8) / 120, 0.0f, 1.0f);
        Rgba c{light.r + (gold.r - light.r) * t, light.g + (gold.g - light.g) * t, light.b + (gold.b - light.b) * t, 1};
        const float rim = cover(std::abs(d + 2) - 2);
        c = over(with_alpha(rgb(190, 120, 20), rim), c);
        return with_alpha(c, cover(d));
    });
    add(kShinyStar, 128, 128, [&shiny](float x, float y) {
        const float d = star_sd(x, y, shiny);
        // The glow falls off exponentially from 0.6 at the outline; 6 pixels out it is about 0.22.
        const float glow = std::exp(-std::max(d, 0.0f) / 6) * 0.6f;
        const Rgba core = with_alpha(rgb(255, 250, 220), cover(d));
        return over(core, Rgba{1, 0.95f, 0.7f, d > 0 ? glow : 0});
    });
    // The round button: the button's gold with its lighter rim.
    add(kRoundButton, 96, 96, [](float x, float y) {
        const float d = circle_sd(x, y, 48, 48, 46);
        const Rgba c = over(with_alpha(rgb(255, 226, 140), cover(std::abs(d + 3) - 3)), rgb(226, 176, 60));
        return with_alpha(c, cover(d));
    });
    add(kRetry, 96, 96, [kIcon](float x, float y) {
        // A round arrow: a ring open at the upper right, its head pointing down at the gap.
        const float u = x - 48, v = y - 48;
        const float ang = std::atan2(v, u);  // 0 to the right, negative upwards
        const bool inGap = ang > -1.3f && ang < -0.2f;
        // Within the gap the huge distance leaves the minimum below to the head alone. Elsewhere
        // the ring spans radii 21 to 33.
        const float ring = inGap ? 1e9f : std::abs(len(u, v) - 27) - 6;
        // The head: a triangle with its base across the ring's end at the top, pointing right.
        const float hx = x - 48, hy = y - 21;
        // The head is centred on the ring's middle line at y = 21: its base at x = 48 reaches
        // about 18 pixels up and down, and its tip is at x = 68.
        const float head = std::max(-hx, std::abs(hy) * 1.1f + hx - 20);
        return with_alpha(kIcon, cover(std::min(ring, head)));
    });
}
