// Card backs, table backgrounds, the draw-pile pictures and the empty places.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/art/art.h"
#include "assets/art/glyphs.h"
#include "assets/art/pictures.h"

namespace assets::art {

namespace {

constexpr float kW = kCardWidth;
constexpr float kH = kCardHeight;
constexpr float kPi = std::numbers::pi_v<float>;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Coverage of a shape at a pixel whose centre lies `d` pixels inside its edge.
float inside(float d) { return clamp01(d + 0.5f); }
// Uses floor, not truncation, so the result stays in 0 to period for negative v too: wrap(-3, 16)
// is 13. The patterns are measured from the centre, so half of their coordinates are negative.
float wrap(float v, float period) { return v - period * fast_floor(v / period); }
// Distance from the centre of the nearest band of a repeating pattern.
float band_distance(float u, float period) { return std::fabs(wrap(u, period) - period * 0.5f); }

// Each value has its own case in back_pattern; one added without a case there would draw as the
// plain ground colour.
enum class Pattern {
    Stripes, Checks, Argyle, Dots, Waves, Rings, Chevrons, Crosshatch, Scales, Plaid, Rays, Stars, Bricks,
    Lattice, Gradient,
};

struct BackStyle {
    Pattern pattern;
    Rgba a, b, c;   // ground, figure, detail
    bool emblem;    // a medallion in the middle
    float scale;    // pattern size
};

// The position in this table is the back's number, so reordering entries changes which back a
// number shows. A list shorter than kCardBacks would still compile, with zeros in the rest, and
// several patterns divide by the scale.
const std::array<BackStyle, kCardBacks>& back_styles() {
    static const std::array<BackStyle, kCardBacks> styles = {{
        {Pattern::Argyle, Rgba::hex(0x1D4E9E), Rgba::hex(0x2F6BD0), Rgba::hex(0xD9E6FA), false, 1.0f},
        {Pattern::Argyle, Rgba::hex(0xA3192B), Rgba::hex(0xD12E42), Rgba::hex(0xFBE3E6), false, 1.0f},
        {Pattern::Stripes, Rgba::hex(0x0E6B4F), Rgba::hex(0x16936D), Rgba::hex(0xE9F7F1), true, 1.0f},
        {Pattern::Checks, Rgba::hex(0x2A2A2A), Rgba::hex(0x4A4A4A), Rgba::hex(0xE0B03A), true, 1.0f},
        {Pattern::Dots, Rgba::hex(0x6A2C91), Rgba::hex(0xB98AD9), Rgba::hex(0xF3E9FA), false, 1.0f},
        {Pattern::Waves, Rgba::hex(0x0B5C8A), Rgba::hex(0x3AA6D9), Rgba::hex(0xE6F6FD), false, 1.0f},
        {Pattern::Rings, Rgba::hex(0xD9822B), Rgba::hex(0xF2B056), Rgba::hex(0xFFF2DC), true, 1.0f},
        {Pattern::Chevrons, Rgba::hex(0x263A5E), Rgba::hex(0xE25A5A), Rgba::hex(0xF7F7F7), false, 1.0f},
        {Pattern::Crosshatch, Rgba::hex(0x7B1E1E), Rgba::hex(0xC04848), Rgba::hex(0xF4D58D), true, 1.0f},
        {Pattern::Scales, Rgba::hex(0x0F6E6E), Rgba::hex(0x25A3A3), Rgba::hex(0xD8F3F3), false, 1.0f},
        {Pattern::Plaid, Rgba::hex(0x1E5631), Rgba::hex(0xA4161A), Rgba::hex(0xF2C14E), false, 1.0f},
        {Pattern::Rays, Rgba::hex(0xC0392B), Rgba::hex(0xE67E22), Rgba::hex(0xFFF5E0), true, 1.0f},
        {Pattern::Stars, Rgba::hex(0x141E3C), Rgba::hex(0xF5D76E), Rgba::hex(0x3B4F8C), false, 1.0f},
        {Pattern::Bricks, Rgba::hex(0x8E4A2B), Rgba::hex(0xB5653C), Rgba::hex(0xE9C9A8), false, 1.0f},
        {Pattern::Lattice, Rgba::hex(0x3C3C6E), Rgba::hex(0x8E8ED6), Rgba::hex(0xE4E4FA), true, 1.0f},
        {Pattern::Gradient, Rgba::hex(0xE84393), Rgba::hex(0x6C5CE7), Rgba::hex(0xFFFFFF), true, 1.0f},
        {Pattern::Stripes, Rgba::hex(0xF1C40F), Rgba::hex(0xE67E22), Rgba::hex(0x5D3A00), false, 1.6f},
        {Pattern::Checks, Rgba::hex(0xFFFFFF), Rgba::hex(0x2C3E8F), Rgba::hex(0x2C3E8F), false, 0.6f},
        {Pattern::Dots, Rgba::hex(0xE8F0E0), Rgba::hex(0x4D8B3A), Rgba::hex(0x2F5A22), true, 1.4f},
        {Pattern::Waves, Rgba::hex(0x3D1F54), Rgba::hex(0xE056A0), Rgba::hex(0xFFD1EA), false, 0.7f},
        {Pattern::Rings, Rgba::hex(0x10324A), Rgba::hex(0x1E6091), Rgba::hex(0x99D6EA), false, 0.7f},
        {Pattern::Scales, Rgba::hex(0xC9A227), Rgba::hex(0xF3D77A), Rgba::hex(0x5A4510), true, 1.3f},
        {Pattern::Gradient, Rgba::hex(0x00B894), Rgba::hex(0x0984E3), Rgba::hex(0xFFFFFF), false, 1.0f},
        {Pattern::Lattice, Rgba::hex(0x111111), Rgba::hex(0xC9A227), Rgba::hex(0x444444), false, 0.7f},
    }};
    return styles;
}

// The colour of a back's pattern at (x, y), measured from the pattern area's centre.
Rgba back_pattern(const BackStyle& s, float x, float y, float w, float h) {
    const float k = s.scale;
    switch (s.pattern) {
        // The factor 0.7071 makes u a true distance across the diagonal, so widths stay in pixels.
        // With k = 1 a stripe covers 10 of every 16 pixels, centred at u = 8, and the thin line at
        // u = 0 runs down the middle of the 6-pixel gap.
        case Pattern::Stripes: {
            const float u = (x + y) * 0.7071f;
            const float on = inside(5.0f * k - band_distance(u, 16.0f * k));
            const float thin = inside(0.9f - band_distance(u + 8.0f * k, 16.0f * k));
            return mix(mix(s.a, s.b, on), s.c, thin * 0.8f);
        }
        case Pattern::Checks: {
            const float p = 14.0f * k;
            const float dx = band_distance(x, 2 * p) - p * 0.5f, dy = band_distance(y, 2 * p) - p * 0.5f;
            // Product of the two square waves, softened at the edges.
            const float cx = clamp01(0.5f + dx), cy = clamp01(0.5f + dy);
            // t is 1 where both waves agree and 0 where they differ, which gives the checkerboard.
            // With p = 14 the waves flip at 7 and 21, so a check of colour b sits on the centre of
            // the card.
            const float t = cx * cy + (1 - cx) * (1 - cy);
            Rgba col = mix(s.a, s.b, t);
            // These lines cross the middles of the checks, not their edges: at x = 0 the shifted
            // value is 7, the middle of the 14-pixel period, and the distance is 0.
            const float line = inside(0.7f - std::min(band_distance(x + p * 0.5f, p), band_distance(y + p * 0.5f, p)));
            return mix(col, s.c, line * 0.35f);
        }
        case Pattern::Argyle: {
            const float p = 30.0f * k, q = 22.0f * k;
            // u and v run from 0 at a diamond's centre to 1 half a period away, so u + v = 1 is
            // its outline. With k = 1 the first centre right of and below the origin is (15, 22).
            const float u = band_distance(x, p) / (p * 0.5f), v = band_distance(y, 2 * q) / q;
            const float d = (u + v - 1.0f) * std::min(p * 0.5f, q) * 0.7f;  // inside the diamond when negative
            // The count changes at x = 15 and y = 22, which are the middle lines of a diamond, so
            // each diamond is quartered in two alternating colours.
            const float cell = fast_floor(x / p + 0.5f) + fast_floor(y / (2 * q) + 0.5f);
            Rgba fig = wrap(cell, 2) < 1 ? s.b : darken(s.a, 0.15f);
            Rgba col = mix(fig, s.a, inside(d));
            // Thin diagonals through the diamonds' corners.
            const float diag = std::min(band_distance(x / p + y / (2 * q), 1.0f), band_distance(x / p - y / (2 * q), 1.0f)) * p * 0.7f;
            return mix(col, s.c, inside(0.6f - diag) * 0.55f);
        }
        case Pattern::Dots: {
            const float p = 16.0f * k;
            const float row = fast_floor(y / p);
            // Odd rows move by half a period, so their dots sit between those of the rows above
            // and below. wrap(row, 2) gives 0 or 1 for negative rows as well.
            const float ox = wrap(row, 2) < 1 ? 0 : p * 0.5f;
            const float dx = wrap(x + ox, p) - p * 0.5f, dy = wrap(y, p) - p * 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            Rgba col = mix(s.a, s.b, inside(4.6f * k - r));
            return mix(col, s.c, inside(1.6f * k - r));
        }
        case Pattern::Waves: {
            const float p = 14.0f * k;
            // The sine shifts the 14-pixel bands up and down by at most 5 pixels, repeating about
            // every 63 pixels of x.
            const float u = y + std::sin(x / (10.0f * k)) * 5.0f * k;
            const float band = fast_floor(u / p);
            const float d = band_distance(u, p);
            Rgba col = wrap(band, 2) < 1 ? s.a : mix(s.a, s.b, 0.55f);
            // d is largest, p / 2, on the border between two bands, so the light line follows the
            // borders and not the middles.
            return mix(col, s.c, inside(1.1f - std::fabs(d - p * 0.5f)) * 0.6f);
        }
        case Pattern::Rings: {
            const float r = std::sqrt(x * x + y * y);
            const float p = 12.0f * k;
            // With k = 1 the rings are 7 pixels wide and centred at r = 6, 18, 30 and so on. The
            // next line darkens them outwards, reaching its full 0.4 at 0.6 of the height.
            const float t = inside(3.5f * k - band_distance(r, p));
            Rgba col = mix(s.a, s.b, t);
            return mix(col, darken(s.a, 0.2f), clamp01(r / (h * 0.6f)) * 0.4f);
        }
        case Pattern::Chevrons: {
            const float p = 18.0f * k;
            // The absolute value is a zigzag with slopes of 45 degrees, which bends the level
            // bands into chevrons.
            const float u = y + std::fabs(wrap(x, 2 * p) - p);
            const float band = fast_floor(u / p);
            // With p = 18 this is 1 up to about 7 pixels from a band's middle, leaving 2 on either
            // side of each border. Colour b fills that 4-pixel line between bands of a and c.
            const float t = inside(2.5f - std::fabs(wrap(u, p) - p * 0.5f) + p * 0.25f);
            Rgba c1 = wrap(band, 2) < 1 ? s.a : s.c;
            return mix(c1, s.b, 1 - t);
        }
        case Pattern::Crosshatch: {
            const float p = 10.0f * k;
            const float l1 = inside(1.1f - band_distance((x + y) * 0.7071f, p));
            const float l2 = inside(1.1f - band_distance((x - y) * 0.7071f, p));
            // The larger of the two, not their sum, so a crossing is no stronger than a single
            // line. The dots below are shifted by half a period and land in the middle of each
            // square between the lines.
            Rgba col = mix(s.a, s.b, std::max(l1, l2));
            const float dots = inside(1.6f - std::hypot(band_distance((x + y) * 0.7071f + p * 0.5f, p) , band_distance((x - y) * 0.7071f + p * 0.5f, p)));
            return mix(col, s.c, dots);
        }
        case Pattern::Scales: {
            const float p = 18.0f * k;
            // Rows of half circles, each row overlapping the one above.
            const float row = fast_floor(y / (p * 0.5f));
            const float ox = wrap(row, 2) < 1 ? 0 : p * 0.5f;
            // cx runs from -9 to 9 and cy from 0 to 9 when k = 1, so r is measured from the middle
            // of the row's upper edge, and the outline at r = 9 just reaches the lower edge.
            const float cx = wrap(x + ox, p) - p * 0.5f;
            const float cy = wrap(y, p * 0.5f);
            const float r = std::sqrt(cx * cx + cy * cy);
            Rgba col = mix(s.b, s.a, clamp01(r / (p * 0.55f)));
            return mix(col, s.c, inside(0.9f - std::fabs(r - p * 0.5f)) * 0.9f);
        }
        case Pattern::Plaid: {
            const float p = 36.0f * k;
            const float vx = inside(6.0f - band_distance(x, p)), vy = inside(6.0f - band_distance(y, p));
            const float tx = inside(1.0f - band_distance(x + p * 0.5f, p)), ty = inside(1.0f - band_distance(y + p * 0.5f, p));
            // One band alone mixes in 0.45 of colour b, and a crossing of two mixes in 0.9, which
            // gives the woven look. The thin lines lie halfway between the bands.
            Rgba col = mix(s.a, s.b, (vx + vy) * 0.45f);
            return mix(col, s.c, std::max(tx, ty) * 0.8f);
        }
        case Pattern::Rays: {
            const float ang = std::atan2(y, x);
            // Must be a whole number: atan2 jumps from pi to -pi on the left side, and the rays
            // meet there without a seam because 10 and -10 wrap to the same place.
            const float n = 20;
            const float u = wrap(ang / (2 * kPi) * n, 1.0f);
            const float r = std::sqrt(x * x + y * y);
            const float edge = std::fabs(u - 0.5f) * (2 * kPi / n) * r;  // pixels from the ray's edge
            // `edge` is 0 at the middle of a sector (u = 0.5), so the half with u from 0.25 to
            // 0.75 keeps the ground colour and the rest takes b. Multiplying the angle by r gives
            // pixels, so the border is equally soft at every radius.
            const float t = inside(edge - (2 * kPi / n) * r * 0.25f);
            return mix(mix(s.a, s.b, t), lighten(s.a, 0.2f), clamp01(1 - r / 40) * 0.6f);
        }
        case Pattern::Stars: {
            const float p = 24.0f * k;
            const float row = fast_floor(y / p);
            const float ox = wrap(row, 2) < 1 ? 0 : p * 0.5f;
            const float dx = std::fabs(wrap(x + ox, p) - p * 0.5f), dy = std::fabs(wrap(y, p) - p * 0.5f);
            // A four-pointed star: small where both offsets are large.
            const float star = std::sqrt(dx) + std::sqrt(dy);
            Rgba col = mix(s.a, s.c, clamp01(1 - std::sqrt(dx * dx + dy * dy) / (p * 0.7f)) * 0.5f);
            return mix(col, s.b, clamp01((3.2f - star) * 2.0f));
        }
        case Pattern::Bricks: {
            const float bh = 12.0f * k, bw = 26.0f * k;
            const float row = fast_floor(y / bh);
            const float ox = wrap(row, 2) < 1 ? 0 : bw * 0.5f;
            const float mx = band_distance(x + ox + bw * 0.5f, bw), my = band_distance(y + bh * 0.5f, bh);
            const float mortar = std::max(inside(1.2f - (bw * 0.5f - mx)), inside(1.2f - (bh * 0.5f - my)));
            // Cells left of or above the centre have negative numbers, and converting a negative
            // float to unsigned is undefined, so 1000 is added first. Hashing the cell's numbers
            // gives all its pixels the same shade.
            const float shade = hash01(static_cast<std::uint32_t>(fast_floor((x + ox) / bw) + 1000), static_cast<std::uint32_t>(row + 1000), 7);
            Rgba brick = mix(s.a, s.b, shade);
            return mix(brick, s.c, mortar);
        }
        case Pattern::Lattice: {
            const float p = 20.0f * k;
            const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
            const float l = std::min(band_distance(u, p), band_distance(v, p));
            Rgba col = mix(s.b, s.a, inside(l - 1.6f));
            const float du = band_distance(u + p * 0.5f, p), dv = band_distance(v + p * 0.5f, p);
            // Adding the two distances along the tilted axes gives a small upright square in the
            // middle of each lattice cell, as both terms are shifted half a period from the lines.
            return mix(col, s.c, inside(3.0f - (du + dv)) * 0.9f);
        }
        case Pattern::Gradient: {
            // Runs from 0 at the upper left corner of the w by h rectangle to 1 at the lower
            // right: there x = w / 2 and y = h / 2 make the fraction exactly 0.5.
            const float t = clamp01(0.5f + (x * 0.4f + y) / (w * 0.4f + h));
            const float glow = clamp01(1 - std::sqrt(x * x + y * y) / (h * 0.6f));
            const float lines = inside(0.8f - band_distance((x - y) * 0.7071f, 9.0f * k));
            return mix(mix(mix(s.a, s.b, t), s.c, glow * glow * 0.25f), s.c, lines * 0.12f);
        }
    }
    return s.a;
}

// A round medallion with the four suits, on the backs that have one.
void draw_emblem(Canvas& c, const BackStyle& s, P centre, float r) {
    // Later fills cover earlier ones: this disc is 3 pixels larger than the next, so what remains
    // of it is the rim.
    c.fill(Path().circle(centre, r + 3), s.c);
    c.fill(Path().circle(centre, r), Paint::radial(centre, r, lighten(s.a, 0.15f), darken(s.a, 0.1f)));
    c.fill(Path().ellipse_outline(centre, r - 5, r - 5, 1.2f), s.c);
    const float d = r * 0.45f, size = r * 0.4f;
    c.fill(suit_shape(kSpades, {centre.x, centre.y - d}, size), s.c);
    c.fill(suit_shape(kHearts, {centre.x + d, centre.y}, size), s.c);
    c.fill(suit_shape(kClubs, {centre.x, centre.y + d}, size), s.c);
    c.fill(suit_shape(kDiamonds, {centre.x - d, centre.y}, size), s.c);
}

// A back drawn into the rectangle (x, y, w, h) of a canvas.
void paint_back(Canvas& c, int k, float x, float y, float w, float h) {
    // A number outside the table takes the nearest back instead of reading past the array.
    const BackStyle& s = back_styles()[std::clamp(k, 0, kCardBacks - 1)];
    // Corner and margin follow the width, so the slightly smaller back on the draw pile keeps the
    // proportions of a full card.
    const float r = kCardCorner * w / kW;
    Path outline;
    outline.round_rect(x + 0.5f, y + 0.5f, w - 1, h - 1, r);
    c.fill(outline, Rgba::hex(0xFAFAF7));
    const float m = 8.0f * w / kW;
    Path inner;
    inner.round_rect(x + m, y + m, w - 2 * m, h - 2 * m, r - m * 0.6f);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Moves the origin to the middle of the rectangle, as back_pattern expects; Rings, Rays and
    // Gradient are built around that point.
    c.fill_with(inner, [&](float px, float py) { return back_pattern(s, px - cx, py - cy, w, h); });
    Path rim;
    rim.round_rect_outline(x + m, y + m, w - 2 * m, h - 2 * m, r - m * 0.6f, 1.5f);
    c.fill(rim, darken(s.a, 0.25f));
    if (s.emblem) draw_emblem(c, s, {cx, cy}, w * 0.2f);
    Path border;
    border.round_rect_outline(x + 0.5f, y + 0.5f, w - 1, h - 1, r, 1.4f);
    c.fill(border, Rgba::hex(0x9A9A9A));
}

// `centre` and `edge` are the two ends of the vignette. `wood` adds planks and lowers the share of
// the fine fibres.
struct Felt {
    Rgba centre, edge;
    float grain;  // strength of the texture
    bool wood;
};

const std::array<Felt, kBackgrounds>& felts() {
    static const std::array<Felt, kBackgrounds> f = {{
        {Rgba::hex(0x2E8B4E), Rgba::hex(0x114226), 0.07f, false},
        {Rgba::hex(0x2F6DB5), Rgba::hex(0x0F2A52), 0.07f, false},
        {Rgba::hex(0x9E2B3A), Rgba::hex(0x3E0A14), 0.07f, false},
        {Rgba::hex(0x6A3F95), Rgba::hex(0x24123A), 0.07f, false},
        {Rgba::hex(0x4A525C), Rgba::hex(0x17191D), 0.06f, false},
        {Rgba::hex(0x9C6438), Rgba::hex(0x4A2A14), 0.12f, true},
    }};
    return f;
}

// An outline of a card's place: a light rim on the table with a faint fill.
void place_outline(Canvas& c, float alpha) {
    Path fill;
    fill.round_rect(2, 2, kW - 4, kH - 4, kCardCorner);
    // The fill has a fifth of the rim's opacity: a rim of 0.55 gets a fill of 0.11.
    c.fill(fill, Rgba{1, 1, 1, 0.1f * alpha / 0.5f});
    Path rim;
    rim.round_rect_outline(2, 2, kW - 4, kH - 4, kCardCorner, 3.0f);
    c.fill(rim, Rgba{1, 1, 1, alpha});
}

}  // namespace

Canvas draw_back(int k) {
    Canvas c(kCardWidth, kCardHeight);
    paint_back(c, k, 0, 0, kW, kH);
    return c;
}

engine::SpriteRef draw_background(int k) {
    const Felt& f = felts()[std::clamp(k, 0, kBackgrounds - 1)];
    const int w = kBackgroundWidth, h = kBackgroundHeight;
    // The bright centre lies above the middle, so rmax reaches to the bottom corners, which are
    // the farthest.
    const float cx = w * 0.5f, cy = h * 0.42f, rmax = std::sqrt(cx * cx + (h - cy) * (h - cy));
    // Derived from k alone, so a background looks the same each time it is made. The grain takes
    // the next seed so that it does not follow the clouds.
    const auto seed = static_cast<std::uint32_t>(k * 7919 + 17);
    const NoiseGrid clouds(w, h, 40, 40, seed), grain(w, h, 90, 26, seed + 1);
    // Fine fibres: a tile of white noise, too small-grained for its repeats to show.
    constexpr int kTile = 128;
    std::vector<float> fibres(kTile * kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) fibres[y * kTile + x] = hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) - 0.5f;
    // The factor 1.3 lets the vignette reach the full edge colour at about 0.88 of rmax, before
    // the far corners.
    const float inv_r2 = 1.3f / (rmax * rmax);
    // The slow part (vignette, clouds, grain) on a grid every few pixels, blended in between;
    // only the fibres are per pixel.
    constexpr int kStep = 4;
    // The two extra columns and rows leave room for the blend below, which also reads the
    // neighbour at gx + 1 and gy + 1 for the last pixels.
    const int gw = w / kStep + 2, gh = h / kStep + 2;
    std::vector<Rgba> field(static_cast<std::size_t>(gw) * gh);
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx) {
            const float x = gx * kStep + 0.5f, y = gy * kStep + 0.5f;
            const float dx = x - cx, dy = y - cy;
            const float v = std::min(1.0f, (dx * dx + dy * dy) * inv_r2);
            const Rgba col = mix(f.centre, f.edge, v);
            float n = (clouds.at(x, y) - 0.5f) * 0.5f;
            if (f.wood) {
                // Planks 120 pixels high, each with its own grain and shade, dark seams between.
                const float plank = fast_floor(y / 120.0f);
                const float in_plank = y - plank * 120.0f;
                const float shade = hash01(static_cast<std::uint32_t>(plank), 3, seed) - 0.5f;
                // plank * 211 makes each plank sample the grain at a different place, and fmod
                // brings that back within the width the noise was made for. The shade depends on
                // the plank's number alone, so it is even along the plank.
                n = 0.22f * std::sin(grain.at(std::fmod(x + plank * 211.0f, static_cast<float>(w)), y) * 5.0f + y * (1.0f / 7)) + shade * 0.6f;
                if (in_plank < 3.0f || in_plank > 118.0f) n = -1.2f;
            }
            // The sign picks white or black and the size says how much. A seam's n of -1.2 with
            // the wood's grain of 0.12 gives -0.288, so about 29 percent black.
            const float t = n * f.grain * 2;
            field[static_cast<std::size_t>(gy) * gw + gx] = mix(col, t > 0 ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 1}, std::fabs(t));
        }
    const float fibre_amount = (f.wood ? 0.3f : 0.5f) * f.grain * 2;
    return shade_sprite(background_name(k), w, h, static_cast<float>(w), [&](float x, float y) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        const int gx = px / kStep, gy = py / kStep;
        // Steps of 0, 0.25, 0.5 and 0.75 between grid points. At 0 the pixel is the one the grid
        // value was computed for, so it is taken unchanged.
        const float tx = static_cast<float>(px % kStep) / kStep, ty = static_cast<float>(py % kStep) / kStep;
        const Rgba* r0 = field.data() + static_cast<std::size_t>(gy) * gw + gx;
        const Rgba* r1 = r0 + gw;
        const Rgba col = mix(mix(r0[0], r0[1], tx), mix(r1[0], r1[1], tx), ty);
        // The mask repeats the tile without a division, as pixel 130 reads column 2. It works only
        // while kTile is a power of two.
        const float t = fibres[(py & (kTile - 1)) * kTile + (px & (kTile - 1))] * fibre_amount;
        return mix(col, t > 0 ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 1}, std::fabs(t));
    });
}

Canvas draw_pile_with_cards() {
    // A stack: two card edges peeking out under the top back.
    Canvas c(kCardWidth, kCardHeight);
    const float step = 3.0f;
    // Drawn from the farthest card to the nearest, so each covers the one beneath. Every card is 6
    // pixels smaller than the canvas, which leaves room for the largest offset of 6.
    for (int i = 2; i >= 1; --i) {
        Path edge;
        const float o = step * i;
        edge.round_rect(o, o, kW - 2 * step - 0.5f, kH - 2 * step - 0.5f, kCardCorner - 1);
        c.fill(edge, Rgba::hex(i == 2 ? 0xBDBDB8 : 0xDADAD5));
        Path rim;
        rim.round_rect_outline(o, o, kW - 2 * step - 0.5f, kH - 2 * step - 0.5f, kCardCorner - 1, 1.0f);
        c.fill(rim, Rgba::hex(0x8A8A8A));
    }
    paint_back(c, 0, 0, 0, kW - 2 * step, kH - 2 * step);
    return c;
}

Canvas draw_pile_empty() {
    Canvas c(kCardWidth, kCardHeight);
    place_outline(c, 0.55f);
    // A circular arrow: tap to turn the pile over.
    const P centre{kW * 0.5f, kH * 0.5f};
    const float r = 38;
    // With y pointing down, angles grow clockwise: the arc runs from -63 to 225 degrees, leaving a
    // gap of 72 degrees at the upper left for the arrow head.
    const float from = -kPi * 0.35f, to = kPi * 1.25f;
    const Rgba ink{1, 1, 1, 0.75f};
    c.fill(stroke(Polyline().arc(centre, r, r, from, to), 11.0f, Cap::Butt), ink);
    // Arrow head at the start of the arc, pointing along it backwards (anticlockwise).
    const P tip{centre.x + r * std::cos(from), centre.y + r * std::sin(from)};
    const P tangent{std::sin(from), -std::cos(from)};   // direction of decreasing angle
    const P normal{std::cos(from), std::sin(from)};
    // The base is 30 pixels wide, centred on the end of the 11-pixel stroke, and the point lies 20
    // pixels further into the gap.
    c.fill(Path().polygon({tip + tangent * 20.0f, tip + normal * 15.0f, tip - normal * 15.0f}), ink);
    return c;
}

Canvas draw_pile_really_empty() {
    Canvas c(kCardWidth, kCardHeight);
    place_outline(c, 0.35f);
    return c;
}

namespace {
// Ranks count from 0, so the callers' 0 and 12 are the first and last of a suit's 13. Half the
// measured width is taken off because glyph widths differ and the letter must sit in the middle.
Canvas place_with_letter(int rank) {
    Canvas c(kCardWidth, kCardHeight);
    place_outline(c, 0.45f);
    const float h = 84;
    const RankFont font{0.13f, Cap::Round, 0};
    c.fill(rank_glyph(rank, {kW * 0.5f - rank_width(rank, h) * 0.5f, kH * 0.5f - h * 0.5f}, h, font), Rgba{1, 1, 1, 0.3f});
    return c;
}
}  // namespace

Canvas draw_place_foundation() { return place_with_letter(0); }
Canvas draw_place_column() { return place_with_letter(12); }

Canvas draw_card_shadow() {
    Canvas c(kCardWidth, kCardHeight);
    Path p;
    // Inset by 6 pixels at the sides, 7 above and 5 below, so the shadow sits one pixel low and
    // the blur has space to spread. Blurring twice gives a smoother fade than a single box blur.
    p.round_rect(6, 7, kW - 12, kH - 12, kCardCorner);
    c.fill(p, Rgba{0, 0, 0, 0.45f});
    c.box_blur(3);
    c.box_blur(3);
    return c;
}

}  // namespace assets::art
