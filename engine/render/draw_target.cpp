#include "engine/render/draw_target.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int to256(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }
Uint8 to255(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
bool is_rotated(float angle) { return std::fmod(std::fabs(angle), 360.0f) > 1e-3f; }

// ---- through SDL's renderer ----

class SdlTarget : public DrawTarget {
public:
    explicit SdlTarget(SDL_Renderer* r) : r_(r) {
        white_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (white_) {
            const Uint32 px = 0xFFFFFFFFu;
            SDL_UpdateTexture(white_, nullptr, &px, 4);
        }
    }
    ~SdlTarget() override {
        if (white_) SDL_DestroyTexture(white_);
    }
    int width() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r_, &w, &h);
        return w;
    }
    int height() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r_, &w, &h);
        return h;
    }
    Texture create_texture(const std::uint32_t* argb, int w, int h) override {
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, argb, w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    void destroy_texture(Texture t) override {
        if (t) SDL_DestroyTexture(static_cast<SDL_Texture*>(t));
    }
    void clear(Color c) override {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, to255(c.r), to255(c.g), to255(c.b), 255);
        SDL_RenderClear(r_);
    }
    void set_clip(const int* xywh) override {
        if (!xywh) {
            SDL_RenderSetClipRect(r_, nullptr);
            return;
        }
        const SDL_Rect rc{xywh[0], xywh[1], xywh[2], xywh[3]};
        SDL_RenderSetClipRect(r_, &rc);
    }
    void draw(const Quad& q) override {
        if (q.color.a <= 0 || q.dst[2] <= 0 || q.dst[3] <= 0) return;
        const bool rotated = is_rotated(q.angle);
        const SDL_FRect d{q.dst[0], q.dst[1], q.dst[2], q.dst[3]};
        if (!q.texture && !rotated) {
            SDL_SetRenderDrawBlendMode(r_, q.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, to255(q.color.r), to255(q.color.g), to255(q.color.b), to255(q.color.a));
            SDL_RenderFillRectF(r_, &d);
            return;
        }
        auto* tex = static_cast<SDL_Texture*>(q.texture ? q.texture : white_);
        if (!tex) return;
        SDL_SetTextureColorMod(tex, to255(q.color.r), to255(q.color.g), to255(q.color.b));
        SDL_SetTextureAlphaMod(tex, to255(q.color.a));
        const SDL_Rect s{static_cast<int>(std::lround(q.src[0])), static_cast<int>(std::lround(q.src[1])),
                         std::max(1, static_cast<int>(std::lround(q.src[2]))),
                         std::max(1, static_cast<int>(std::lround(q.src[3])))};
        const SDL_FPoint c{q.pivot_x, q.pivot_y};
        const int flip = (q.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (q.flip_y ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(r_, tex, &s, &d, rotated ? q.angle : 0.0, &c, static_cast<SDL_RendererFlip>(flip));
    }

private:
    SDL_Renderer* r_;
    SDL_Texture* white_ = nullptr;
};

// ---- in memory ----

// Straight-alpha source over an opaque destination; a in 0..255.
[[gnu::always_inline]] inline std::uint32_t over(std::uint32_t d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint32_t na = 255 - a;
    std::uint32_t x = r * a + ((d >> 16) & 0xFF) * na + 128;
    const std::uint32_t rr = (x + (x >> 8)) >> 8;
    x = g * a + ((d >> 8) & 0xFF) * na + 128;
    const std::uint32_t gg = (x + (x >> 8)) >> 8;
    x = b * a + (d & 0xFF) * na + 128;
    const std::uint32_t bb = (x + (x >> 8)) >> 8;
    return 0xFF000000u | rr << 16 | gg << 8 | bb;
}

struct Tint {
    int r, g, b, a;  // 0..256
    bool plain() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

// One texel (or the plain colour) onto a destination pixel.
[[gnu::always_inline]] inline void put(std::uint32_t& d, std::uint32_t t, const Tint& k, bool plain) {
    std::uint32_t a = t >> 24;
    if (plain) {
        if (a == 255) d = t;
        else if (a) d = over(d, (t >> 16) & 0xFF, (t >> 8) & 0xFF, t & 0xFF, a);
        return;
    }
    a = (a * static_cast<std::uint32_t>(k.a)) >> 8;
    if (!a) return;
    const std::uint32_t r = (((t >> 16) & 0xFF) * static_cast<std::uint32_t>(k.r)) >> 8;
    const std::uint32_t g = (((t >> 8) & 0xFF) * static_cast<std::uint32_t>(k.g)) >> 8;
    const std::uint32_t b = ((t & 0xFF) * static_cast<std::uint32_t>(k.b)) >> 8;
    d = a == 255 ? (0xFF000000u | r << 16 | g << 8 | b) : over(d, r, g, b, a);
}

}  // namespace

std::unique_ptr<DrawTarget> make_sdl_target(SDL_Renderer* renderer) { return std::make_unique<SdlTarget>(renderer); }

MemoryTarget::MemoryTarget(int w, int h)
    : w_(std::max(1, w)), h_(std::max(1, h)), clip_{0, 0, w_, h_},
      pixels_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0xFF000000u) {}

MemoryTarget::~MemoryTarget() = default;

DrawTarget::Texture MemoryTarget::create_texture(const std::uint32_t* argb, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    auto* t = new Tex{w, h, std::vector<std::uint32_t>(argb, argb + static_cast<std::size_t>(w) * h)};
    return t;
}

void MemoryTarget::destroy_texture(Texture t) { delete static_cast<Tex*>(t); }

void MemoryTarget::clear(Color c) {
    const std::uint32_t px = 0xFF000000u | static_cast<std::uint32_t>(to255(c.r)) << 16 |
                             static_cast<std::uint32_t>(to255(c.g)) << 8 | to255(c.b);
    std::fill(pixels_.begin(), pixels_.end(), px);
}

void MemoryTarget::set_clip(const int* r) {
    if (!r) {
        clip_[0] = clip_[1] = 0, clip_[2] = w_, clip_[3] = h_;
        return;
    }
    clip_[0] = std::clamp(r[0], 0, w_);
    clip_[1] = std::clamp(r[1], 0, h_);
    clip_[2] = std::clamp(r[0] + std::max(0, r[2]), 0, w_);
    clip_[3] = std::clamp(r[1] + std::max(0, r[3]), 0, h_);
}

void MemoryTarget::draw(const Quad& q) {
    const float w = q.dst[2], h = q.dst[3];
    if (q.color.a <= 0 || w <= 0 || h <= 0) return;
    const Tex* t = static_cast<const Tex*>(q.texture);
    static const Tex white{1, 1, {0xFFFFFFFFu}};
    if (!t) t = &white;
    const Tint k{to256(q.color.r), to256(q.color.g), to256(q.color.b), to256(q.color.a)};
    const bool plain = k.plain();
    // Texel range, clamped to the texture.
    const float su = q.src[0], sv = q.src[1], sw = q.src[2], sh = q.src[3];
    // lx, ly: pixels from the quad's corner. Multiplying before dividing keeps a 1:1 (or 1:2)
    // mapping exact; dividing first let columns at whole-texel centres round down and repeat.
    auto texel_x = [&](float lx) {
        if (q.flip_x) lx = w - lx;
        return std::clamp(static_cast<int>(su + lx * sw / w), 0, t->w - 1);
    };
    auto texel_y = [&](float ly) {
        if (q.flip_y) ly = h - ly;
        return std::clamp(static_cast<int>(sv + ly * sh / h), 0, t->h - 1);
    };

    if (!is_rotated(q.angle)) {
        const int x0 = std::max(clip_[0], static_cast<int>(std::ceil(q.dst[0] - 0.5f)));
        const int x1 = std::min(clip_[2], static_cast<int>(std::ceil(q.dst[0] + w - 0.5f)));
        const int y0 = std::max(clip_[1], static_cast<int>(std::ceil(q.dst[1] - 0.5f)));
        const int y1 = std::min(clip_[3], static_cast<int>(std::ceil(q.dst[1] + h - 0.5f)));
        if (x0 >= x1 || y0 >= y1) return;
        if (t == &white) {
            // A plain rectangle.
            const std::uint32_t r = static_cast<std::uint32_t>(std::min(255, k.r * 255 / 256));
            const std::uint32_t g = static_cast<std::uint32_t>(std::min(255, k.g * 255 / 256));
            const std::uint32_t b = static_cast<std::uint32_t>(std::min(255, k.b * 255 / 256));
            const std::uint32_t a = static_cast<std::uint32_t>(std::min(255, k.a * 255 / 256));
            const std::uint32_t solid = 0xFF000000u | r << 16 | g << 8 | b;
            for (int y = y0; y < y1; ++y) {
                std::uint32_t* row = &pixels_[static_cast<std::size_t>(y * w_)];
                if (a == 255) std::fill(row + x0, row + x1, solid);
                else
                    for (int x = x0; x < x1; ++x) row[x] = over(row[x], r, g, b, a);
            }
            return;
        }
        thread_local std::vector<int> columns;
        columns.resize(static_cast<std::size_t>(x1 - x0));
        for (int x = x0; x < x1; ++x) columns[static_cast<std::size_t>(x - x0)] = texel_x(x + 0.5f - q.dst[0]);
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t* src = &t->px[static_cast<std::size_t>(texel_y(y + 0.5f - q.dst[1]) * t->w)];
            std::uint32_t* row = &pixels_[static_cast<std::size_t>(y * w_)];
            const int* col = columns.data() - x0;
            if (plain && q.opaque) {
                for (int x = x0; x < x1; ++x) row[x] = src[col[x]];
            } else {
                for (int x = x0; x < x1; ++x) put(row[x], src[col[x]], k, plain);
            }
        }
        return;
    }

    // Rotated: every pixel centre of the turned quad's bounds, mapped back into the quad.
    const float rad = q.angle * 3.14159265358979f / 180.0f;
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
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = &pixels_[static_cast<std::size_t>(y * w_)];
        for (int x = x0; x < x1; ++x) {
            const float dx = x + 0.5f - px, dy = y + 0.5f - py;
            // The inverse turn, into the quad's own axes.
            const float lx = px + dx * c + dy * s - q.dst[0], ly = py - dx * s + dy * c - q.dst[1];
            if (lx < 0 || ly < 0 || lx >= w || ly >= h) continue;
            const std::uint32_t texel = t->px[static_cast<std::size_t>(texel_y(ly) * t->w + texel_x(lx))];
            put(row[x], texel, k, plain);
        }
    }
}

}  // namespace engine
