#include "engine/render/draw_target.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

namespace {

int to256(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }
Uint8 to255(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
bool is_rotated(float angle) { return std::fmod(std::fabs(angle), 360.0f) > 1e-3f; }

// ---- through SDL's renderer ----

struct SdlTexture {
    SDL_Texture* texture;
    int w, h;
    // Copies at the sizes it is drawn at, for SDL's software renderer (see scaled()).
    struct Copy {
        int w, h;
        SDL_Texture* texture;
    };
    std::vector<Copy> copies;
};

class SdlTargetImpl : public SdlTarget {
public:
    explicit SdlTargetImpl(SDL_Renderer* r) : r_(r) {
        // SDL's software renderer takes geometry apart again into copies, and loses flips doing so.
        SDL_RendererInfo info{};
        batch_ = SDL_GetRendererInfo(r_, &info) == 0 && std::strcmp(info.name ? info.name : "", "software") != 0;
        const std::uint32_t px = 0xFFFFFFFFu;
        white_ = static_cast<SdlTexture*>(create_texture(&px, 1, 1));
    }
    ~SdlTargetImpl() override {
        destroy_texture(white_);
        if (canvas_) SDL_DestroyTexture(canvas_);
    }
    int width() const override {
        if (area_) return area_->w;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r_, &w, &h);
        return w;
    }
    int height() const override {
        if (area_) return area_->h;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r_, &w, &h);
        return h;
    }
    void set_area(int x, int y, int w, int h) override {
        flush();
        const SDL_Rect a{x, y, std::max(1, w), std::max(1, h)};
        if (canvas_ && area_ && (area_->w != a.w || area_->h != a.h)) {
            SDL_DestroyTexture(canvas_);
            canvas_ = nullptr;
        }
        area_ = a;
        if (!canvas_) {
            // Without render targets, frames are drawn straight into the area, whole every time.
            canvas_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, a.w, a.h);
            if (canvas_) SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        }
        if (!canvas_) SDL_RenderSetViewport(r_, &a);
    }
    bool keeps_pixels() const override { return canvas_ != nullptr; }

    Texture create_texture(const std::uint32_t* argb, int w, int h) override {
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, argb, w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return new SdlTexture{t, w, h, {}};
    }
    void destroy_texture(Texture t) override {
        if (!t) return;
        auto* tex = static_cast<SdlTexture*>(t);
        if (tex == batch_texture_) flush();
        for (const auto& c : tex->copies) SDL_DestroyTexture(c.texture);
        SDL_DestroyTexture(tex->texture);
        delete tex;
    }
    void clear(Color c) override {
        begin();
        flush();
        background_ = c;
        SDL_SetRenderDrawColor(r_, to255(c.r), to255(c.g), to255(c.b), 255);
        if (clip_on_) {
            // SDL's clear ignores the clip.
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(r_, &clip_);
        } else {
            SDL_RenderClear(r_);
        }
    }
    void set_clip(const int* xywh) override {
        begin();
        flush();
        clip_on_ = xywh != nullptr;
        if (xywh) clip_ = {xywh[0], xywh[1], xywh[2], xywh[3]};
        SDL_RenderSetClipRect(r_, clip_on_ ? &clip_ : nullptr);
    }
    void draw(const Quad& q) override {
        if (q.color.a <= 0 || q.dst[2] <= 0 || q.dst[3] <= 0) return;
        begin();
        SdlTexture* tex = q.texture ? static_cast<SdlTexture*>(q.texture) : white_;
        if (!tex) return;
        // What covers its pixels whole needs no blending, which is cheaper to fill.
        const SDL_BlendMode blend = (q.opaque || !q.texture) && q.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        const bool rotated = is_rotated(q.angle);
        if (!batch_ && !q.texture && !rotated) {
            SDL_SetRenderDrawBlendMode(r_, blend);
            SDL_SetRenderDrawColor(r_, to255(q.color.r), to255(q.color.g), to255(q.color.b), to255(q.color.a));
            const SDL_FRect d{q.dst[0], q.dst[1], q.dst[2], q.dst[3]};
            SDL_RenderFillRectF(r_, &d);
            return;
        }
        if (!batch_) {
            SDL_Texture* t = tex->texture;
            SDL_Rect s{static_cast<int>(std::lround(q.src[0])), static_cast<int>(std::lround(q.src[1])),
                       std::max(1, static_cast<int>(std::lround(q.src[2]))),
                       std::max(1, static_cast<int>(std::lround(q.src[3])))};
            SDL_FRect d{q.dst[0], q.dst[1], q.dst[2], q.dst[3]};
            // A whole picture drawn at another size comes from a copy at that size: a plain copy
            // of pixels is cheaper than scaling every frame, and a cut through it leaves the
            // pixels where a whole frame puts them (a cut scaled copy may shift them by one).
            const int dw = static_cast<int>(d.w), dh = static_cast<int>(d.h);
            if (!rotated && s.x == 0 && s.y == 0 && s.w == tex->w && s.h == tex->h && dw > 0 && dh > 0 &&
                (dw != tex->w || dh != tex->h))
                if (SDL_Texture* copy = scaled(*tex, dw, dh)) {
                    t = copy;
                    s = {0, 0, dw, dh};
                    d.w = static_cast<float>(dw), d.h = static_cast<float>(dh);
                }
            SDL_SetTextureBlendMode(t, blend);
            SDL_SetTextureColorMod(t, to255(q.color.r), to255(q.color.g), to255(q.color.b));
            SDL_SetTextureAlphaMod(t, to255(q.color.a));
            const SDL_FPoint c{q.pivot_x, q.pivot_y};
            const int flip = (q.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (q.flip_y ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(r_, t, &s, &d, rotated ? q.angle : 0.0, &c, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        if (tex != batch_texture_ || blend != batch_blend_) flush();
        batch_texture_ = tex;
        batch_blend_ = blend;
        // Quads in a row with the same texture go to the GPU in one call.
        float u0 = q.src[0] / tex->w, u1 = (q.src[0] + q.src[2]) / tex->w;
        float v0 = q.src[1] / tex->h, v1 = (q.src[1] + q.src[3]) / tex->h;
        if (q.flip_x) std::swap(u0, u1);
        if (q.flip_y) std::swap(v0, v1);
        const SDL_Color c{to255(q.color.r), to255(q.color.g), to255(q.color.b), to255(q.color.a)};
        const float px = q.dst[0] + q.pivot_x, py = q.dst[1] + q.pivot_y;
        const float rad = q.angle * 3.14159265358979f / 180.0f;
        const float cs = rotated ? std::cos(rad) : 1, sn = rotated ? std::sin(rad) : 0;
        auto corner = [&](float x, float y, float u, float v) {
            const float dx = x - px, dy = y - py;
            vertices_.push_back({{px + dx * cs - dy * sn, py + dx * sn + dy * cs}, c, {u, v}});
        };
        const int first = static_cast<int>(vertices_.size());
        corner(q.dst[0], q.dst[1], u0, v0);
        corner(q.dst[0] + q.dst[2], q.dst[1], u1, v0);
        corner(q.dst[0] + q.dst[2], q.dst[1] + q.dst[3], u1, v1);
        corner(q.dst[0], q.dst[1] + q.dst[3], u0, v1);
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
    }
    void finish() override {
        flush();
        if (!canvas_ || !drawing_) return;
        // The frame into the window: the background colour around the game's area.
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderTarget(r_, nullptr);
        SDL_SetRenderDrawColor(r_, to255(background_.r), to255(background_.g), to255(background_.b), 255);
        SDL_RenderClear(r_);
        SDL_RenderCopy(r_, canvas_, nullptr, &*area_);
        drawing_ = false;
    }

private:
    // The picture at w x h, scaled once with the renderer's own filtering; null if that fails.
    SDL_Texture* scaled(SdlTexture& tex, int w, int h) {
        for (const auto& c : tex.copies)
            if (c.w == w && c.h == h) return c.texture;
        SDL_Texture* copy = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!copy) return nullptr;
        SDL_Texture* previous = SDL_GetRenderTarget(r_);
        SDL_SetRenderTarget(r_, copy);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
        SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex.texture, 255);
        SDL_RenderCopy(r_, tex.texture, nullptr, nullptr);
        SDL_SetRenderTarget(r_, previous);
        SDL_RenderSetClipRect(r_, clip_on_ ? &clip_ : nullptr);
        // A picture drawn at a size it no longer has (the window was resized) lets its copy go.
        constexpr std::size_t kSizes = 2;
        if (tex.copies.size() >= kSizes) {
            SDL_DestroyTexture(tex.copies.front().texture);
            tex.copies.erase(tex.copies.begin());
        }
        tex.copies.push_back({w, h, copy});
        return copy;
    }
    // Drawing goes into the canvas from the first command of a frame until finish().
    void begin() {
        if (drawing_ || !canvas_) return;
        drawing_ = true;
        SDL_SetRenderTarget(r_, canvas_);
        SDL_RenderSetClipRect(r_, clip_on_ ? &clip_ : nullptr);
    }
    void flush() {
        if (indices_.empty()) return;
        SDL_SetTextureBlendMode(batch_texture_->texture, batch_blend_);
        SDL_RenderGeometry(r_, batch_texture_->texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        vertices_.clear();
        indices_.clear();
    }

    SDL_Renderer* r_;
    bool batch_ = true;
    SdlTexture* white_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    std::optional<SDL_Rect> area_;
    bool drawing_ = false;
    bool clip_on_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    Color background_{0, 0, 0, 1};
    SdlTexture* batch_texture_ = nullptr;
    SDL_BlendMode batch_blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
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

Tint tint_of(Color c) { return {to256(c.r), to256(c.g), to256(c.b), to256(c.a)}; }

// A quad's turn, as the cosine and sine of its angle.
struct Turn {
    float c, s;
};
Turn turn_of(const DrawTarget::Quad& q) {
    const float rad = q.angle * 3.14159265358979f / 180.0f;
    return {std::cos(rad), std::sin(rad)};
}

// One texel (or the plain colour) onto a destination pixel.
template <bool plain>
[[gnu::always_inline]] inline void put(std::uint32_t& d, std::uint32_t t, const Tint& k) {
    std::uint32_t a = t >> 24;
    if constexpr (plain) {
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

std::unique_ptr<SdlTarget> make_sdl_target(SDL_Renderer* renderer) { return std::make_unique<SdlTargetImpl>(renderer); }

namespace {

const MemoryTarget::Tex kWhite{1, 1, {0xFFFFFFFFu}};

// A few threads that share out bands of rows. The caller works too, and run() returns
// when every band is done, so nothing of a job outlives it.
class Bands {
public:
    static Bands& get() {
        static Bands b;
        return b;
    }
    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    void run(int n, const std::function<void(int)>& fn) {
        if (workers_.empty() || n <= 1) {
            for (int i = 0; i < n; ++i) fn(i);
            return;
        }
        {
            std::lock_guard<std::mutex> l(m_);
            fn_ = &fn;
            n_ = n;
            next_.store(0);
            open_ = true;
            ++job_;
        }
        wake_.notify_all();
        work();
        std::unique_lock<std::mutex> l(m_);
        idle_.wait(l, [&] { return active_ == 0; });
        open_ = false;
        fn_ = nullptr;
    }

private:
    Bands() {
        const unsigned hw = std::thread::hardware_concurrency();
        const int extra = std::clamp(static_cast<int>(hw) - 1, 0, 7);
        for (int i = 0; i < extra; ++i) workers_.emplace_back([this] { loop(); });
    }
    ~Bands() {
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : workers_) t.join();
    }
    void loop() {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> l(m_);
        while (true) {
            wake_.wait(l, [&] { return stop_ || (open_ && job_ != seen); });
            if (stop_) return;
            seen = job_;
            ++active_;
            l.unlock();
            work();
            l.lock();
            if (--active_ == 0) idle_.notify_all();
        }
    }
    void work() {
        for (int i = next_.fetch_add(1); i < n_; i = next_.fetch_add(1)) (*fn_)(i);
    }

    std::vector<std::thread> workers_;
    std::mutex m_;
    std::condition_variable wake_, idle_;
    const std::function<void(int)>* fn_ = nullptr;
    int n_ = 0;
    std::atomic<int> next_{0};
    bool open_ = false, stop_ = false;
    int active_ = 0;
    std::uint64_t job_ = 0;
};

constexpr int kBandRows = 32;
// Below this many pixels a frame is drawn on the calling thread alone.
constexpr long kParallelPixels = 1 << 16;

// The rows and columns a quad touches, clipped; empty when x0 >= x1 or y0 >= y1.
struct Bounds {
    int x0, x1, y0, y1;
};

Bounds bounds_of(const DrawTarget::Quad& q, const int* clip) {
    const float w = q.dst[2], h = q.dst[3];
    if (!is_rotated(q.angle)) {
        return {std::max(clip[0], static_cast<int>(std::ceil(q.dst[0] - 0.5f))),
                std::min(clip[2], static_cast<int>(std::ceil(q.dst[0] + w - 0.5f))),
                std::max(clip[1], static_cast<int>(std::ceil(q.dst[1] - 0.5f))),
                std::min(clip[3], static_cast<int>(std::ceil(q.dst[1] + h - 0.5f)))};
    }
    const auto [c, s] = turn_of(q);
    const float px = q.dst[0] + q.pivot_x, py = q.dst[1] + q.pivot_y;
    float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const float lx = q.dst[0] + (i & 1 ? w : 0) - px, ly = q.dst[1] + (i & 2 ? h : 0) - py;
        const float X = px + lx * c - ly * s, Y = py + lx * s + ly * c;
        bx0 = std::min(bx0, X), bx1 = std::max(bx1, X), by0 = std::min(by0, Y), by1 = std::max(by1, Y);
    }
    return {std::max(clip[0], static_cast<int>(std::floor(bx0))), std::min(clip[2], static_cast<int>(std::ceil(bx1))),
            std::max(clip[1], static_cast<int>(std::floor(by0))), std::min(clip[3], static_cast<int>(std::ceil(by1)))};
}

}  // namespace

MemoryTarget::MemoryTarget(int w, int h)
    : w_(std::max(1, w)), h_(std::max(1, h)), clip_{0, 0, w_, h_},
      pixels_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0xFF000000u) {}

MemoryTarget::~MemoryTarget() = default;

DrawTarget::Texture MemoryTarget::create_texture(const std::uint32_t* argb, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    auto* t = new Tex{w, h, std::vector<std::uint32_t>(argb, argb + static_cast<std::size_t>(w) * h)};
    return t;
}

void MemoryTarget::destroy_texture(Texture t) {
    if (!queue_.empty()) flush();  // queued quads may still read it
    delete static_cast<Tex*>(t);
}

void MemoryTarget::clear(Color c) {
    const std::uint32_t px = 0xFF000000u | static_cast<std::uint32_t>(to255(c.r)) << 16 |
                             static_cast<std::uint32_t>(to255(c.g)) << 8 | to255(c.b);
    Command cmd;
    cmd.clear = true;
    cmd.solid = px;
    std::copy(clip_, clip_ + 4, cmd.clip);
    if (clip_[0] == 0 && clip_[1] == 0 && clip_[2] == w_ && clip_[3] == h_) queue_.clear();  // all of it is covered
    else if (clip_[0] >= clip_[2] || clip_[1] >= clip_[3]) return;
    queue_.push_back(cmd);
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
    if (q.color.a <= 0 || q.dst[2] <= 0 || q.dst[3] <= 0) return;
    Command cmd;
    cmd.quad = q;
    cmd.tex = q.texture ? static_cast<const Tex*>(q.texture) : &kWhite;
    const Bounds b = bounds_of(q, clip_);
    if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
    cmd.clip[0] = b.x0, cmd.clip[1] = b.y0, cmd.clip[2] = b.x1, cmd.clip[3] = b.y1;
    // An opaque, untinted, unturned quad over the whole target hides everything before it
    // (the board's background does, right after the clear).
    const Tint k = tint_of(q.color);
    if (!is_rotated(q.angle) && k.plain() && (q.opaque || !q.texture) && b.x0 == 0 && b.y0 == 0 && b.x1 == w_ &&
        b.y1 == h_)
        queue_.clear();
    queue_.push_back(cmd);
}

void MemoryTarget::finish() {
    if (!queue_.empty()) flush();
}

void MemoryTarget::flush() const {
    const int bands = static_cast<long>(w_) * h_ < kParallelPixels ? 1 : (h_ + kBandRows - 1) / kBandRows;
    const int rows = bands == 1 ? h_ : kBandRows;
    const std::function<void(int)> band = [&](int i) {
        const int r0 = i * rows, r1 = std::min(h_, r0 + rows);
        for (const Command& c : queue_)
            if (c.clip[1] < r1 && c.clip[3] > r0) run(c, r0, r1);
    };
    Bands::get().run(bands, band);
    queue_.clear();
}

// One queued command on rows row0..row1.
void MemoryTarget::run(const Command& cmd, int row0, int row1) const {
    if (cmd.clear) {
        for (int y = std::max(row0, cmd.clip[1]); y < std::min(row1, cmd.clip[3]); ++y) {
            std::uint32_t* row = &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_)];
            std::fill(row + cmd.clip[0], row + cmd.clip[2], cmd.solid);
        }
        return;
    }
    const Quad& q = cmd.quad;
    const Tex* t = cmd.tex;
    const float w = q.dst[2], h = q.dst[3];
    const Tint k = tint_of(q.color);
    const bool plain = k.plain();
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
    const int x0 = cmd.clip[0], x1 = cmd.clip[2];
    const int y0 = std::max(cmd.clip[1], row0), y1 = std::min(cmd.clip[3], row1);
    if (y0 >= y1) return;
    auto row_at = [&](int y) { return &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_)]; };

    if (!is_rotated(q.angle)) {
        if (t == &kWhite) {
            // A plain rectangle.
            const std::uint32_t r = static_cast<std::uint32_t>(std::min(255, k.r * 255 / 256));
            const std::uint32_t g = static_cast<std::uint32_t>(std::min(255, k.g * 255 / 256));
            const std::uint32_t b = static_cast<std::uint32_t>(std::min(255, k.b * 255 / 256));
            const std::uint32_t a = static_cast<std::uint32_t>(std::min(255, k.a * 255 / 256));
            const std::uint32_t solid = 0xFF000000u | r << 16 | g << 8 | b;
            for (int y = y0; y < y1; ++y) {
                std::uint32_t* row = row_at(y);
                if (a == 255) std::fill(row + x0, row + x1, solid);
                else
                    for (int x = x0; x < x1; ++x) row[x] = over(row[x], r, g, b, a);
            }
            return;
        }
        thread_local std::vector<int> columns;
        columns.resize(static_cast<std::size_t>(x1 - x0));
        for (int x = x0; x < x1; ++x) columns[static_cast<std::size_t>(x - x0)] = texel_x(x + 0.5f - q.dst[0]);
        const int* col = columns.data() - x0;
        const bool copy = plain && q.opaque;
        int last = -1;  // the texel row of the row above
        for (int y = y0; y < y1; ++y) {
            const int ty = texel_y(y + 0.5f - q.dst[1]);
            std::uint32_t* row = row_at(y);
            if (copy && ty == last) {
                // The same texels as the row just copied: copy that row.
                std::memcpy(row + x0, row_at(y - 1) + x0, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
                continue;
            }
            last = ty;
            const std::uint32_t* src = &t->px[static_cast<std::size_t>(ty) * static_cast<std::size_t>(t->w)];
            if (copy) {
                for (int x = x0; x < x1; ++x) row[x] = src[col[x]];
            } else if (plain) {
                for (int x = x0; x < x1; ++x) put<true>(row[x], src[col[x]], k);
            } else {
                for (int x = x0; x < x1; ++x) put<false>(row[x], src[col[x]], k);
            }
        }
        return;
    }

    // Rotated: every pixel centre of the turned quad's bounds, mapped back into the quad.
    const auto [c, s] = turn_of(q);
    const float px = q.dst[0] + q.pivot_x, py = q.dst[1] + q.pivot_y;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = row_at(y);
        for (int x = x0; x < x1; ++x) {
            const float dx = x + 0.5f - px, dy = y + 0.5f - py;
            // The inverse turn, into the quad's own axes.
            const float lx = px + dx * c + dy * s - q.dst[0], ly = py - dx * s + dy * c - q.dst[1];
            if (lx < 0 || ly < 0 || lx >= w || ly >= h) continue;
            const std::uint32_t texel = t->px[static_cast<std::size_t>(texel_y(ly) * t->w + texel_x(lx))];
            if (plain) put<true>(row[x], texel, k);
            else put<false>(row[x], texel, k);
        }
    }
}

}  // namespace engine
