#pragma once
// A small vector toolkit for the game's generated pictures: paths of lines and Bézier curves,
// strokes, and an antialiased filler that computes exact pixel coverage (no supersampling).
// Coordinates are pixels, x to the right, y down, (0, 0) the top-left corner of the picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace assets::art {

struct P {
    float x = 0, y = 0;
    friend P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
    friend P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
    friend P operator*(P a, float s) { return {a.x * s, a.y * s}; }
};

// Straight (not premultiplied) colour, components 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    static Rgba hex(std::uint32_t rrggbb, float alpha = 1.0f) {
        return {((rrggbb >> 16) & 255) / 255.0f, ((rrggbb >> 8) & 255) / 255.0f, (rrggbb & 255) / 255.0f, alpha};
    }
    Rgba with_alpha(float alpha) const { return {r, g, b, alpha}; }
};
inline Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Rgba lighten(Rgba c, float t) { return mix(c, {1, 1, 1, c.a}, t); }  // towards white
inline Rgba darken(Rgba c, float t) { return mix(c, {0, 0, 0, c.a}, t); }   // towards black

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    P apply(P p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(float radians);
    static Affine rotate_about(float radians, P centre);
    // this after other: (this * other)(p) = this(other(p)).
    Affine operator*(const Affine& o) const;
};

// Closed contours of points (curves are flattened when added). Every contour is stored with
// the same winding unless it is added as a hole, so overlapping shapes merge and holes cut.
class Path {
public:
    // Points given from now on are mapped by `t` (curves are flattened after mapping).
    Path& set_transform(const Affine& t) {
        tf_ = t;
        return *this;
    }
    Path& move_to(P p);
    Path& line_to(P p);
    Path& quad_to(P c, P p);
    Path& cubic_to(P c1, P c2, P p);
    Path& close(bool hole = false);

    Path& polygon(const std::vector<P>& pts, bool hole = false);
    Path& rect(float x, float y, float w, float h, bool hole = false);
    Path& round_rect(float x, float y, float w, float h, float r, bool hole = false);
    Path& ellipse(P c, float rx, float ry, bool hole = false);
    Path& circle(P c, float r, bool hole = false) { return ellipse(c, r, r, hole); }
    // A ring between two rounded rectangles: the outline of a rounded rectangle of width w.
    Path& round_rect_outline(float x, float y, float w, float h, float r, float width);
    Path& ellipse_outline(P c, float rx, float ry, float width);

    Path& append(const Path& other);
    Path transformed(const Affine& t) const;
    bool empty() const { return contours_.empty(); }

    const std::vector<std::vector<P>>& contours() const { return contours_; }

private:
    std::vector<std::vector<P>> contours_;
    std::vector<P> open_;
    Affine tf_;
};

enum class Cap { Butt, Round };

// An open centre line; a stroke turns it into filled area.
class Polyline {
public:
    Polyline& set_transform(const Affine& t) {
        tf_ = t;
        return *this;
    }
    Polyline& move_to(P p);
    Polyline& line_to(P p);
    Polyline& quad_to(P c, P p);
    Polyline& cubic_to(P c1, P c2, P p);
    Polyline& arc(P c, float rx, float ry, float from, float to);  // angles in radians, y down
    const std::vector<std::vector<P>>& lines() const { return lines_; }

private:
    std::vector<std::vector<P>> lines_;
    Affine tf_;
};

// Each segment as a quad, round joins at the vertices, caps at the two ends.
Path stroke(const Polyline& line, float width, Cap cap = Cap::Round);

// Where a fill takes its colour from: one colour, a linear or a radial gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Rgba c0, c1;
    P p0, p1;        // linear: from p0 (c0) to p1 (c1); radial: centre p0, radius p1.x
    static Paint solid(Rgba c) { return {Kind::Solid, c, c, {}, {}}; }
    static Paint linear(P from, Rgba c_from, P to, Rgba c_to) { return {Kind::Linear, c_from, c_to, from, to}; }
    static Paint radial(P centre, float radius, Rgba inner, Rgba outer) {
        return {Kind::Radial, inner, outer, centre, {radius, 0}};
    }
    Rgba at(float x, float y) const;
};

// A picture being drawn, premultiplied floats.
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    void clear(Rgba c = {0, 0, 0, 0});
    void fill(const Path& path, Rgba c) { fill(path, Paint::solid(c)); }
    void fill(const Path& path, const Paint& paint);
    // Per-pixel colour from a function of the pixel centre, inside a path.
    template <class F>
    void fill_with(const Path& path, F&& shader);
    // Multiplies the picture's alpha by a path's coverage (shapes the picture, e.g. card corners).
    void mask(const Path& path);
    // Source-over of another canvas at an integer offset.
    void draw(const Canvas& src, int dx, int dy, float opacity = 1.0f);
    void box_blur(int radius);

    Rgba pixel(int x, int y) const;  // straight
    engine::SpriteRef to_sprite(const std::string& name, float pixels_per_unit) const;

    // Coverage of a path over the canvas: one float a pixel in [bx, bx + bw) x [by, by + bh).
    struct Coverage {
        int bx = 0, by = 0, bw = 0, bh = 0;
        std::vector<float> a;
    };
    Coverage coverage(const Path& path) const;

private:
    void blend(int i, Rgba c, float cov) {
        const float sa = c.a * cov;
        float* p = px_.data() + static_cast<std::size_t>(i) * 4;
        const float k = 1 - sa;
        p[0] = c.r * sa + p[0] * k;
        p[1] = c.g * sa + p[1] * k;
        p[2] = c.b * sa + p[2] * k;
        p[3] = sa + p[3] * k;
    }
    int w_, h_;
    std::vector<float> px_;  // r g b a, premultiplied
};

template <class F>
void Canvas::fill_with(const Path& path, F&& shader) {
    const Coverage cv = coverage(path);
    for (int y = 0; y < cv.bh; ++y)
        for (int x = 0; x < cv.bw; ++x) {
            const float a = cv.a[y * cv.bw + x];
            if (a <= 0.0f) continue;
            const int px = cv.bx + x, py = cv.by + y;
            blend(py * w_ + px, shader(px + 0.5f, py + 0.5f), a);
        }
}

// A named picture of the given size, its pixels still to be filled.
inline std::shared_ptr<engine::Sprite> blank_sprite(const std::string& name, int width, int height, float pixels_per_unit) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->width = width;
    s->height = height;
    s->pixels_per_unit = pixels_per_unit;
    s->pixels.resize(static_cast<std::size_t>(width) * height);
    return s;
}

// An opaque picture straight from a function of each pixel centre, without a canvas (for big
// pictures such as backgrounds).
template <class F>
engine::SpriteRef shade_sprite(const std::string& name, int width, int height, float pixels_per_unit, F&& shader) {
    auto s = blank_sprite(name, width, height, pixels_per_unit);
    auto byte = [](float v) { return static_cast<std::uint32_t>(static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f)); };
    std::uint32_t* out = s->pixels.data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = shader(x + 0.5f, y + 0.5f);
            *out++ = 0xFF000000u | (byte(c.b) << 16) | (byte(c.g) << 8) | byte(c.r);
        }
    return s;
}

// floor() without a library call, for per-pixel pattern code (|x| well inside the int range).
inline float fast_floor(float x) {
    const int i = static_cast<int>(x);
    return static_cast<float>(i - (x < static_cast<float>(i)));
}

// Deterministic noise in [0, 1): the same numbers on every machine and run.
float hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

// Smooth noise over a picture: random values at the corners of cells, blended in between.
class NoiseGrid {
public:
    NoiseGrid(int width, int height, float cell_x, float cell_y, std::uint32_t seed);
    float at(float x, float y) const {  // x, y inside the picture
        const float fx = x * ix_, fy = y * iy_;
        const int ix = std::min(static_cast<int>(fx), nx_ - 2), iy = std::min(static_cast<int>(fy), ny_ - 2);
        float tx = fx - ix, ty = fy - iy;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        const float* r0 = v_.data() + static_cast<std::size_t>(iy) * nx_ + ix;
        const float* r1 = r0 + nx_;
        const float top = r0[0] + (r0[1] - r0[0]) * tx, bottom = r1[0] + (r1[1] - r1[0]) * tx;
        return top + (bottom - top) * ty;
    }

private:
    float ix_, iy_;
    int nx_, ny_;
    std::vector<float> v_;
};

// A five-pointed star around `c`, its points `outer` and its inner corners `inner` from the centre.
inline Path star_path(P c, float outer, float inner) {
    std::vector<P> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707964f + static_cast<float>(i) * 0.62831855f;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return Path().polygon(pts);
}

// Puts a finished picture into engine::sprites() under `name`, one world unit wide.
inline void add_picture(const Canvas& c, const std::string& name) {
    engine::sprites().add(c.to_sprite(name, static_cast<float>(c.width())));
}

}  // namespace assets::art
