#include "assets/art/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace assets::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

float length(P a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// Enough segments that a curve's chord error stays well below a pixel.
int curve_steps(float control_length) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(control_length) * 1.6f)), 4, 96);
}

void flatten_quad(std::vector<P>& out, P p0, P c, P p1) {
    const int n = curve_steps(length(c - p0) + length(p1 - c));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n, u = 1 - t;
        out.push_back(p0 * (u * u) + c * (2 * u * t) + p1 * (t * t));
    }
}

void flatten_cubic(std::vector<P>& out, P p0, P c1, P c2, P p1) {
    const int n = curve_steps(length(c1 - p0) + length(c2 - c1) + length(p1 - c2));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n, u = 1 - t;
        out.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t));
    }
}

// How much a transform enlarges lengths, on average.
float scale_of(const Affine& t) { return std::sqrt(std::fabs(t.a * t.d - t.b * t.c)); }

// Points of an elliptic arc; `scale` is how much larger it will be drawn.
void ellipse_points(std::vector<P>& out, P c, float rx, float ry, float from, float to, bool include_first,
                    float scale = 1.0f) {
    const float sweep = std::fabs(to - from);
    const int n = std::clamp(static_cast<int>(std::ceil(sweep * std::max(rx, ry) * scale / 1.5f)), 8, 512);
    for (int i = include_first ? 0 : 1; i <= n; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / n;
        out.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
}

float signed_area(const std::vector<P>& pts) {
    double s = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const P a = pts[i], b = pts[(i + 1) % n];
        s += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(s * 0.5);
}

// Adds one edge piece lying within one band of x (no clipping needed) to the accumulation rows.
// acc[i] holds the change of signed coverage from cell i-1 to cell i; a running sum along a
// row gives each pixel's coverage.
void accumulate(std::vector<float>& acc, int stride, int rows, P p0, P p1) {
    if (p0.y == p1.y) return;
    float dir = 1;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1;
    }
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    const int y_first = std::max(0, static_cast<int>(std::floor(p0.y)));
    const int y_end = std::min(rows, static_cast<int>(std::ceil(p1.y)));
    for (int y = y_first; y < y_end; ++y) {
        const float ya = std::max(static_cast<float>(y), p0.y);
        const float yb = std::min(static_cast<float>(y + 1), p1.y);
        if (yb <= ya) continue;
        const float d = (yb - ya) * dir;
        float x0 = p0.x + (ya - p0.y) * dxdy;
        float x1 = p0.x + (yb - p0.y) * dxdy;
        if (x0 > x1) std::swap(x0, x1);
        float* row = acc.data() + static_cast<std::size_t>(y) * stride;
        // x0 and x1 are never negative here: truncation is floor.
        const int c0 = static_cast<int>(x0);
        if (x1 - x0 < 1e-4f || static_cast<int>(x1) == c0) {
            // Within one cell: the edge's mean x splits the cell.
            const float f = 0.5f * (x0 + x1) - c0;
            row[c0] += d * (1 - f);
            row[c0 + 1] += d * f;
            continue;
        }
        // Across cells: coverage of cell i is d/(x1-x0) * (R(i+1-x0) - R(i+1-x1)),
        // R the integral of the unit ramp.
        auto ramp_integral = [](float t) { return t <= 0 ? 0.0f : (t < 1 ? 0.5f * t * t : t - 0.5f); };
        const float s = d / (x1 - x0);
        const int c1 = static_cast<int>(x1);
        float prev = 0;
        for (int i = c0; i <= c1 + 1; ++i) {
            const float u = static_cast<float>(i + 1);
            const float cov = i == c1 + 1 ? d : s * (ramp_integral(u - x0) - ramp_integral(u - x1));
            row[i] += cov - prev;
            prev = cov;
        }
    }
}

// Splits an edge at the vertical lines x = 0 and x = right, and pushes the parts outside onto
// those lines: what lies left of the picture still counts for the pixels to its right.
void add_edge(std::vector<float>& acc, int stride, int rows, float right, P a, P b) {
    P pts[4] = {a, {}, {}, b};
    int n = 1;
    const float xs[2] = {0.0f, right};
    float ts[2];
    int nt = 0;
    for (float x : xs)
        if ((a.x < x && b.x > x) || (a.x > x && b.x < x)) ts[nt++] = (x - a.x) / (b.x - a.x);
    if (nt == 2 && ts[0] > ts[1]) std::swap(ts[0], ts[1]);
    for (int i = 0; i < nt; ++i) pts[n++] = a + (b - a) * ts[i];
    pts[n++] = b;
    for (int i = 0; i + 1 < n; ++i) {
        P p = pts[i], q = pts[i + 1];
        p.x = std::clamp(p.x, 0.0f, right);
        q.x = std::clamp(q.x, 0.0f, right);
        accumulate(acc, stride, rows, p, q);
    }
}

}  // namespace

Affine Affine::rotate(float r) {
    const float c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

Affine Affine::rotate_about(float r, P centre) {
    return translate(centre.x, centre.y) * rotate(r) * translate(-centre.x, -centre.y);
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

// ---- Path ----

Path& Path::move_to(P p) {
    if (!open_.empty()) close();
    open_.push_back(tf_.apply(p));
    return *this;
}
Path& Path::line_to(P p) {
    open_.push_back(tf_.apply(p));
    return *this;
}
Path& Path::quad_to(P c, P p) {
    flatten_quad(open_, open_.empty() ? P{} : open_.back(), tf_.apply(c), tf_.apply(p));
    return *this;
}
Path& Path::cubic_to(P c1, P c2, P p) {
    flatten_cubic(open_, open_.empty() ? P{} : open_.back(), tf_.apply(c1), tf_.apply(c2), tf_.apply(p));
    return *this;
}
Path& Path::close(bool hole) {
    if (open_.size() >= 3) {
        const float area = signed_area(open_);
        if ((area < 0) != hole) std::reverse(open_.begin(), open_.end());
        contours_.push_back(std::move(open_));
    }
    open_.clear();
    return *this;
}

Path& Path::polygon(const std::vector<P>& pts, bool hole) {
    if (!open_.empty()) close();
    for (P p : pts) open_.push_back(tf_.apply(p));
    return close(hole);
}

Path& Path::rect(float x, float y, float w, float h, bool hole) {
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, hole);
}

Path& Path::round_rect(float x, float y, float w, float h, float r, bool hole) {
    r = std::max(0.0f, std::min(r, std::min(w, h) * 0.5f));
    if (r <= 0) return rect(x, y, w, h, hole);
    if (!open_.empty()) close();
    const float k = scale_of(tf_);
    ellipse_points(open_, {x + w - r, y + r}, r, r, -kPi / 2, 0, true, k);
    ellipse_points(open_, {x + w - r, y + h - r}, r, r, 0, kPi / 2, true, k);
    ellipse_points(open_, {x + r, y + h - r}, r, r, kPi / 2, kPi, true, k);
    ellipse_points(open_, {x + r, y + r}, r, r, kPi, 1.5f * kPi, true, k);
    for (P& p : open_) p = tf_.apply(p);
    return close(hole);
}

Path& Path::ellipse(P c, float rx, float ry, bool hole) {
    if (!open_.empty()) close();
    ellipse_points(open_, c, rx, ry, 0, 2 * kPi, false, scale_of(tf_));
    for (P& p : open_) p = tf_.apply(p);
    return close(hole);
}

Path& Path::round_rect_outline(float x, float y, float w, float h, float r, float width) {
    round_rect(x, y, w, h, r);
    return round_rect(x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0f, r - width), true);
}

Path& Path::ellipse_outline(P c, float rx, float ry, float width) {
    ellipse(c, rx + width * 0.5f, ry + width * 0.5f);
    return ellipse(c, std::max(0.0f, rx - width * 0.5f), std::max(0.0f, ry - width * 0.5f), true);
}

Path& Path::append(const Path& other) {
    if (!open_.empty()) close();
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Path Path::transformed(const Affine& t) const {
    Path out;
    const bool flips = t.a * t.d - t.b * t.c < 0;
    for (const auto& c : contours_) {
        std::vector<P> pts;
        pts.reserve(c.size());
        for (P p : c) pts.push_back(t.apply(p));
        if (flips) std::reverse(pts.begin(), pts.end());  // keep the winding of holes and shapes
        out.contours_.push_back(std::move(pts));
    }
    return out;
}

// ---- Polyline and strokes ----

Polyline& Polyline::move_to(P p) {
    lines_.push_back({tf_.apply(p)});
    return *this;
}
Polyline& Polyline::line_to(P p) {
    if (lines_.empty()) lines_.emplace_back();
    lines_.back().push_back(tf_.apply(p));
    return *this;
}
Polyline& Polyline::quad_to(P c, P p) {
    if (lines_.empty()) lines_.push_back({tf_.apply(P{})});
    flatten_quad(lines_.back(), lines_.back().back(), tf_.apply(c), tf_.apply(p));
    return *this;
}
Polyline& Polyline::cubic_to(P c1, P c2, P p) {
    if (lines_.empty()) lines_.push_back({tf_.apply(P{})});
    flatten_cubic(lines_.back(), lines_.back().back(), tf_.apply(c1), tf_.apply(c2), tf_.apply(p));
    return *this;
}
Polyline& Polyline::arc(P c, float rx, float ry, float from, float to) {
    const P start = tf_.apply({c.x + rx * std::cos(from), c.y + ry * std::sin(from)});
    if (lines_.empty()) lines_.emplace_back();
    auto& l = lines_.back();
    std::vector<P> pts;
    ellipse_points(pts, c, rx, ry, from, to, true, scale_of(tf_));
    const bool joined = !l.empty() && length(l.back() - start) <= 0.01f;
    for (std::size_t i = joined ? 1 : 0; i < pts.size(); ++i) l.push_back(tf_.apply(pts[i]));
    return *this;
}
Path stroke(const Polyline& line, float width, Cap cap) {
    Path out;
    const float h = width * 0.5f;
    for (const auto& pts_in : line.lines()) {
        // Drop repeated points, which have no direction.
        std::vector<P> pts;
        for (P p : pts_in)
            if (pts.empty() || length(p - pts.back()) > 1e-3f) pts.push_back(p);
        if (pts.size() == 1) {
            if (cap == Cap::Round) out.circle(pts[0], h);
            continue;
        }
        const std::size_t n = pts.size();
        std::vector<P> normals(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const P d = pts[i + 1] - pts[i];
            const float len = length(d);
            normals[i] = P{-d.y / len, d.x / len} * h;
        }
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const P a = pts[i], b = pts[i + 1];
            const P nn = normals[i];
            out.polygon({a + nn, b + nn, b - nn, a - nn});
        }
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const P n1 = normals[i - 1], n2 = normals[i];
            const float cosang = (n1.x * n2.x + n1.y * n2.y) / (h * h);
            const P v = pts[i];
            if (cosang < 0.85f) {
                out.circle(v, h);
            } else {
                // Gentle bends: a wedge on each side closes the gap between the two quads.
                for (float side : {1.0f, -1.0f}) {
                    const std::vector<P> tri{v, v + n1 * side, v + n2 * side};
                    if (std::fabs(signed_area(tri)) > 1e-4f) out.polygon(tri);
                }
            }
        }
        if (cap == Cap::Round) {
            out.circle(pts.front(), h);
            out.circle(pts.back(), h);
        }
    }
    return out;
}

// ---- Paint ----

Rgba Paint::at(float x, float y) const {
    switch (kind) {
        case Kind::Solid:
            return c0;
        case Kind::Linear: {
            const P d = p1 - p0;
            const float len2 = d.x * d.x + d.y * d.y;
            const float t = len2 > 0 ? clamp01(((x - p0.x) * d.x + (y - p0.y) * d.y) / len2) : 0;
            return mix(c0, c1, t);
        }
        case Kind::Radial: {
            const float r = std::sqrt((x - p0.x) * (x - p0.x) + (y - p0.y) * (y - p0.y));
            return mix(c0, c1, p1.x > 0 ? clamp01(r / p1.x) : 1);
        }
    }
    return c0;
}

// ---- Canvas ----

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

void Canvas::clear(Rgba c) {
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = c.r * c.a;
        px_[i + 1] = c.g * c.a;
        px_[i + 2] = c.b * c.a;
        px_[i + 3] = c.a;
    }
}

Canvas::Coverage Canvas::coverage(const Path& path) const {
    Coverage cv;
    float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
    for (const auto& c : path.contours())
        for (P p : c) {
            minx = std::min(minx, p.x);
            miny = std::min(miny, p.y);
            maxx = std::max(maxx, p.x);
            maxy = std::max(maxy, p.y);
        }
    cv.bx = std::max(0, static_cast<int>(std::floor(minx)));
    cv.by = std::max(0, static_cast<int>(std::floor(miny)));
    const int ex = std::min(w_, static_cast<int>(std::ceil(maxx)));
    const int ey = std::min(h_, static_cast<int>(std::ceil(maxy)));
    if (ex <= cv.bx || ey <= cv.by) return cv;
    cv.bw = ex - cv.bx;
    cv.bh = ey - cv.by;
    const int stride = cv.bw + 2;
    std::vector<float> acc(static_cast<std::size_t>(stride) * cv.bh, 0.0f);
    const P off{static_cast<float>(cv.bx), static_cast<float>(cv.by)};
    for (const auto& c : path.contours())
        for (std::size_t i = 0, n = c.size(); i < n; ++i)
            add_edge(acc, stride, cv.bh, static_cast<float>(cv.bw), c[i] - off, c[(i + 1) % n] - off);
    cv.a.resize(static_cast<std::size_t>(cv.bw) * cv.bh);
    for (int y = 0; y < cv.bh; ++y) {
        float sum = 0;
        const float* row = acc.data() + static_cast<std::size_t>(y) * stride;
        float* out = cv.a.data() + static_cast<std::size_t>(y) * cv.bw;
        for (int x = 0; x < cv.bw; ++x) {
            sum += row[x];
            out[x] = std::min(1.0f, std::fabs(sum));
        }
    }
    return cv;
}

void Canvas::fill(const Path& path, const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        const Rgba c = paint.c0;
        fill_with(path, [c](float, float) { return c; });
    } else {
        fill_with(path, [&paint](float x, float y) { return paint.at(x, y); });
    }
}

void Canvas::mask(const Path& path) {
    const Coverage cv = coverage(path);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const int cx = x - cv.bx, cy = y - cv.by;
            const float a = (cx >= 0 && cy >= 0 && cx < cv.bw && cy < cv.bh) ? cv.a[cy * cv.bw + cx] : 0.0f;
            if (a >= 1.0f) continue;
            float* p = px_.data() + (static_cast<std::size_t>(y) * w_ + x) * 4;
            for (int k = 0; k < 4; ++k) p[k] *= a;
        }
}

void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
    for (int y = 0; y < src.h_; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= h_) continue;
        for (int x = 0; x < src.w_; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= w_) continue;
            const float* s = src.px_.data() + (static_cast<std::size_t>(y) * src.w_ + x) * 4;
            float* d = px_.data() + (static_cast<std::size_t>(ty) * w_ + tx) * 4;
            const float k = 1 - s[3] * opacity;
            for (int c = 0; c < 4; ++c) d[c] = s[c] * opacity + d[c] * k;
        }
    }
}

void Canvas::box_blur(int radius) {
    if (radius <= 0) return;
    std::vector<float> tmp(px_.size());
    const float norm = 1.0f / (2 * radius + 1);
    auto pass = [&](const std::vector<float>& in, std::vector<float>& out, bool horizontal) {
        const int lines = horizontal ? h_ : w_, len = horizontal ? w_ : h_;
        for (int l = 0; l < lines; ++l)
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int i) {
                    i = std::clamp(i, 0, len - 1);
                    const int x = horizontal ? i : l, y = horizontal ? l : i;
                    return in[(static_cast<std::size_t>(y) * w_ + x) * 4 + c];
                };
                float sum = 0;
                for (int i = -radius; i <= radius; ++i) sum += at(i);
                for (int i = 0; i < len; ++i) {
                    const int x = horizontal ? i : l, y = horizontal ? l : i;
                    out[(static_cast<std::size_t>(y) * w_ + x) * 4 + c] = sum * norm;
                    sum += at(i + radius + 1) - at(i - radius);
                }
            }
    };
    pass(px_, tmp, true);
    pass(tmp, px_, false);
}

Rgba Canvas::pixel(int x, int y) const {
    const float* p = px_.data() + (static_cast<std::size_t>(y) * w_ + x) * 4;
    if (p[3] <= 0) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

engine::SpriteRef Canvas::to_sprite(const std::string& name, float pixels_per_unit) const {
    auto s = blank_sprite(name, w_, h_, pixels_per_unit);
    // Premultiplied to straight: colour / alpha, rounded, never above 255.
    const float* p = px_.data();
    std::uint32_t* out = s->pixels.data();
    const std::size_t n = s->pixels.size();
#if defined(__SSE2__)
    // One pixel a step, all four channels at once; the packed bytes come out as R G B A.
    const __m128 one = _mm_set1_ps(1.0f), tiny = _mm_set1_ps(1e-12f), c255 = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    const __m128 alpha_lane = _mm_castsi128_ps(_mm_set_epi32(-1, 0, 0, 0));
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        const __m128 v = _mm_loadu_ps(p);
        const __m128 a = _mm_min_ps(_mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)), one);
        const __m128 rgb = _mm_min_ps(_mm_mul_ps(v, _mm_div_ps(c255, _mm_max_ps(a, tiny))), c255);
        const __m128 all = _mm_or_ps(_mm_and_ps(alpha_lane, _mm_mul_ps(a, c255)), _mm_andnot_ps(alpha_lane, rgb));
        __m128i q = _mm_cvttps_epi32(_mm_add_ps(all, half));
        q = _mm_packs_epi32(q, q);
        q = _mm_packus_epi16(q, q);
        out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(q));
    }
#else
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        const float a = std::min(p[3], 1.0f);
        const float k = 255.0f / std::max(a, 1e-12f);  // a clear pixel has no colour to scale
        const auto r = static_cast<std::uint32_t>(static_cast<int>(std::min(p[0] * k, 255.0f) + 0.5f));
        const auto g = static_cast<std::uint32_t>(static_cast<int>(std::min(p[1] * k, 255.0f) + 0.5f));
        const auto b = static_cast<std::uint32_t>(static_cast<int>(std::min(p[2] * k, 255.0f) + 0.5f));
        const auto al = static_cast<std::uint32_t>(static_cast<int>(a * 255.0f + 0.5f));
        out[i] = (al << 24) | (b << 16) | (g << 8) | r;
    }
#endif
    return s;
}

// ---- Noise ----

float hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

NoiseGrid::NoiseGrid(int width, int height, float cell_x, float cell_y, std::uint32_t seed)
    : ix_(1.0f / cell_x), iy_(1.0f / cell_y), nx_(static_cast<int>(width / cell_x) + 2), ny_(static_cast<int>(height / cell_y) + 2) {
    v_.resize(static_cast<std::size_t>(nx_) * ny_);
    for (int y = 0; y < ny_; ++y)
        for (int x = 0; x < nx_; ++x) v_[static_cast<std::size_t>(y) * nx_ + x] = hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed);
}

}  // namespace assets::art
