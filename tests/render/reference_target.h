#pragma once
// The memory target as it was before it drew in parallel and skipped work: one quad at a
// time, every pixel through the same blend. Tests compare the fast target against it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/draw_target.h"

namespace reference {

class Target : public engine::DrawTarget {
public:
    Target(int w, int h) : w_(w), h_(h), clip_{0, 0, w, h}, px_(static_cast<std::size_t>(w * h), 0xFF000000u) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    Texture create_texture(const std::uint32_t* argb, int w, int h) override {
        return new Tex{w, h, std::vector<std::uint32_t>(argb, argb + static_cast<std::size_t>(w * h))};
    }
    void destroy_texture(Texture t) override { delete static_cast<Tex*>(t); }
    void clear(engine::Color c) override {
        std::fill(px_.begin(), px_.end(), 0xFF000000u | to255(c.r) << 16 | to255(c.g) << 8 | to255(c.b));
    }
    void set_clip(const int* r) override {
        if (!r) {
            clip_[0] = clip_[1] = 0, clip_[2] = w_, clip_[3] = h_;
            return;
        }
        clip_[0] = std::clamp(r[0], 0, w_), clip_[1] = std::clamp(r[1], 0, h_);
        clip_[2] = std::clamp(r[0] + std::max(0, r[2]), 0, w_), clip_[3] = std::clamp(r[1] + std::max(0, r[3]), 0, h_);
    }
    void draw(const Quad& q) override {
        const float w = q.dst[2], h = q.dst[3];
        if (q.color.a <= 0 || w <= 0 || h <= 0) return;
        static const Tex white{1, 1, {0xFFFFFFFFu}};
        const Tex* t = q.texture ? static_cast<const Tex*>(q.texture) : &white;
        const int k[4] = {to256(q.color.r), to256(q.color.g), to256(q.color.b), to256(q.color.a)};
        const bool plain = k[0] == 256 && k[1] == 256 && k[2] == 256 && k[3] == 256;
        auto tx = [&](float lx) {
            if (q.flip_x) lx = w - lx;
            return std::clamp(static_cast<int>(q.src[0] + lx * q.src[2] / w), 0, t->w - 1);
        };
        auto ty = [&](float ly) {
            if (q.flip_y) ly = h - ly;
            return std::clamp(static_cast<int>(q.src[1] + ly * q.src[3] / h), 0, t->h - 1);
        };
        auto put = [&](std::uint32_t& d, std::uint32_t s) {
            std::uint32_t a = s >> 24, r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
            if (t == &white) {
                r = std::min(255, k[0] * 255 / 256), g = std::min(255, k[1] * 255 / 256);
                b = std::min(255, k[2] * 255 / 256), a = std::min(255, k[3] * 255 / 256);
            } else if (!plain) {
                a = (a * static_cast<std::uint32_t>(k[3])) >> 8;
                r = (r * static_cast<std::uint32_t>(k[0])) >> 8, g = (g * static_cast<std::uint32_t>(k[1])) >> 8;
                b = (b * static_cast<std::uint32_t>(k[2])) >> 8;
            }
            if (a == 255) d = 0xFF000000u | r << 16 | g << 8 | b;
            else if (a) d = over(d, r, g, b, a);
        };
        const float rad = q.angle * 3.14159265358979f / 180.0f;
        if (std::fmod(std::fabs(q.angle), 360.0f) <= 1e-3f) {
            const int x0 = std::max(clip_[0], static_cast<int>(std::ceil(q.dst[0] - 0.5f)));
            const int x1 = std::min(clip_[2], static_cast<int>(std::ceil(q.dst[0] + w - 0.5f)));
            const int y0 = std::max(clip_[1], static_cast<int>(std::ceil(q.dst[1] - 0.5f)));
            const int y1 = std::min(clip_[3], static_cast<int>(std::ceil(q.dst[1] + h - 0.5f)));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    put(px_[static_cast<std::size_t>(y * w_ + x)],
                        t->px[static_cast<std::size_t>(ty(y + 0.5f - q.dst[1]) * t->w + tx(x + 0.5f - q.dst[0]))]);
            return;
        }
        const float c = std::cos(rad), s = std::sin(rad);
        const float px = q.dst[0] + q.pivot_x, py = q.dst[1] + q.pivot_y;
        float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
        for (int i = 0; i < 4; ++i) {
            const float lx = q.dst[0] + (i & 1 ? w : 0) - px, ly = q.dst[1] + (i & 2 ? h : 0) - py;
            const float X = px + lx * c - ly * s, Y = py + lx * s + ly * c;
            bx0 = std::min(bx0, X), bx1 = std::max(bx1, X), by0 = std::min(by0, Y), by1 = std::max(by1, Y);
        }
        const int x0 = std::max(clip_[0], static_cast<int>(std::floor(bx0)));
        const int x1 = std::min(clip_[2], static_cast<int>(std::ceil(bx1)));
        const int y0 = std::max(clip_[1], static_cast<int>(std::floor(by0)));
        const int y1 = std::min(clip_[3], static_cast<int>(std::ceil(by1)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float dx = x + 0.5f - px, dy = y + 0.5f - py;
                const float lx = px + dx * c + dy * s - q.dst[0], ly = py - dx * s + dy * c - q.dst[1];
                if (lx < 0 || ly < 0 || lx >= w || ly >= h) continue;
                put(px_[static_cast<std::size_t>(y * w_ + x)], t->px[static_cast<std::size_t>(ty(ly) * t->w + tx(lx))]);
            }
    }
    std::uint32_t pixel(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }

private:
    struct Tex {
        int w, h;
        std::vector<std::uint32_t> px;
    };
    static std::uint32_t to255(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
    static int to256(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }
    static std::uint32_t over(std::uint32_t d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
        auto mix = [&](std::uint32_t s, std::uint32_t dd) {
            const std::uint32_t x = s * a + dd * (255 - a) + 128;
            return (x + (x >> 8)) >> 8;
        };
        return 0xFF000000u | mix(r, (d >> 16) & 0xFF) << 16 | mix(g, (d >> 8) & 0xFF) << 8 | mix(b, d & 0xFF);
    }
    int w_, h_;
    int clip_[4];
    std::vector<std::uint32_t> px_;
};

}  // namespace reference
