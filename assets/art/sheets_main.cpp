// Writes contact sheets of the generated pictures into a folder (default "shots"):
//   art_sheets [folder]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/art/art.h"
#include "engine/render/sprite.h"

namespace {

struct Sheet {
    int w, h;
    std::vector<std::uint32_t> px;
    Sheet(int w_, int h_, std::uint32_t fill) : w(w_), h(h_), px(static_cast<std::size_t>(w_) * h_, fill) {}
};

struct Rgbaf {
    float r, g, b, a;
};
Rgbaf unpack(std::uint32_t p) {
    return {(p & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, ((p >> 16) & 255) / 255.0f, (p >> 24) / 255.0f};
}
std::uint32_t pack(Rgbaf c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return (b(c.a) << 24) | (b(c.b) << 16) | (b(c.g) << 8) | b(c.r);
}

// Draws a sprite scaled to width `tw` (area average), source-over.
void blit(Sheet& dst, const engine::Sprite& s, int x0, int y0, int tw) {
    const float k = static_cast<float>(s.width) / tw;
    const int th = static_cast<int>(std::lround(s.height / k));
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) {
            const int dx = x0 + tx, dy = y0 + ty;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            const int sx0 = static_cast<int>(tx * k), sx1 = std::max(sx0 + 1, static_cast<int>((tx + 1) * k));
            const int sy0 = static_cast<int>(ty * k), sy1 = std::max(sy0 + 1, static_cast<int>((ty + 1) * k));
            for (int sy = sy0; sy < std::min(sy1, s.height); ++sy)
                for (int sx = sx0; sx < std::min(sx1, s.width); ++sx) {
                    const Rgbaf c = unpack(s.pixels[static_cast<std::size_t>(sy) * s.width + sx]);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++n;
                }
            if (n == 0 || a <= 0) continue;
            const Rgbaf src{r / a, g / a, b / a, a / n};
            std::uint32_t& d = dst.px[static_cast<std::size_t>(dy) * dst.w + dx];
            const Rgbaf dc = unpack(d);
            const float oa = src.a + dc.a * (1 - src.a);
            auto ch = [&](float s_, float d_) { return oa > 0 ? (s_ * src.a + d_ * dc.a * (1 - src.a)) / oa : 0; };
            d = pack({ch(src.r, dc.r), ch(src.g, dc.g), ch(src.b, dc.b), oa});
        }
}

bool save(const Sheet& s, const std::string& path) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(s.px.data()), s.w, s.h, 32, s.w * 4,
                                                           SDL_PIXELFORMAT_ABGR8888);
    if (!surf) return false;
    const bool ok = IMG_SavePNG(surf, path.c_str()) == 0;
    SDL_FreeSurface(surf);
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
    return ok;
}

engine::SpriteRef get(const std::string& name) {
    auto s = engine::sprites().get(name);
    if (!s) std::fprintf(stderr, "missing picture %s\n", name.c_str());
    return s;
}

constexpr std::uint32_t kGrey = 0xFF505050;

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "shots";
    std::filesystem::create_directories(dir);
    const auto t0 = SDL_GetPerformanceCounter();
    assets::generate_all();
    const double ms = 1000.0 * (SDL_GetPerformanceCounter() - t0) / SDL_GetPerformanceFrequency();
    std::printf("generate_all: %.1f ms\n", ms);

    const int cw = assets::kCardWidth, ch = assets::kCardHeight, gap = 8;
    // Every face of each set, 13 x 4.
    for (int set = 0; set < assets::kFaceSets; ++set) {
        Sheet sh(13 * (cw + gap) + gap, 4 * (ch + gap) + gap, kGrey);
        for (int v = 0; v < 52; ++v)
            if (auto s = get(assets::face_name(set, v)))
                blit(sh, *s, gap + (v % 13) * (cw + gap), gap + (v / 13) * (ch + gap), cw);
        save(sh, dir + "/faces_set" + std::to_string(set) + ".png");
    }
    // One row a set: A, 10, J, Q, K of spades and of hearts; full size, then at phone size.
    const int picks[10] = {26, 35, 36, 37, 38, 39, 48, 49, 50, 51};
    for (int width : {cw, 120}) {
        const int hh = ch * width / cw, g = width < cw ? 6 : gap;
        Sheet sh(10 * (width + g) + g, assets::kFaceSets * (hh + g) + g, kGrey);
        for (int set = 0; set < assets::kFaceSets; ++set)
            for (int i = 0; i < 10; ++i)
                if (auto s = get(assets::face_name(set, picks[i]))) blit(sh, *s, g + i * (width + g), g + set * (hh + g), width);
        save(sh, dir + (width == cw ? "/faces_compare.png" : "/faces_compare_small.png"));
    }
    // Court cards of the classic set and the large-index set, twice the size, to check details.
    {
        const int ids[6] = {36, 37, 38, 49, 50, 51};
        Sheet sh(6 * (2 * cw + gap) + gap, 2 * (2 * ch + gap) + gap, kGrey);
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 6; ++i)
                if (auto s = get(assets::face_name(row, ids[i]))) blit(sh, *s, gap + i * (2 * cw + gap), gap + row * (2 * ch + gap), 2 * cw);
        save(sh, dir + "/courts_zoom.png");
    }
    // Backs, 8 x 3.
    {
        Sheet sh(8 * (cw + gap) + gap, 3 * (ch + gap) + gap, kGrey);
        for (int k = 0; k < assets::kCardBacks; ++k)
            if (auto s = get(assets::back_name(k))) blit(sh, *s, gap + (k % 8) * (cw + gap), gap + (k / 8) * (ch + gap), cw);
        save(sh, dir + "/backs.png");
    }
    // Backgrounds at half size.
    {
        const int bw = assets::kBackgroundWidth / 2, bh = assets::kBackgroundHeight / 2;
        Sheet sh(6 * (bw + gap) + gap, bh + 2 * gap, kGrey);
        for (int k = 0; k < assets::kBackgrounds; ++k)
            if (auto s = get(assets::background_name(k))) blit(sh, *s, gap + k * (bw + gap), gap, bw);
        save(sh, dir + "/backgrounds.png");
    }
    // The pile and place pictures and the shadow, full size on the felt.
    {
        const char* names[6] = {assets::kPileWithCards, assets::kPileEmpty, assets::kPileReallyEmpty,
                                assets::kPlaceFoundation, assets::kPlaceColumn, assets::kCardShadow};
        Sheet sh(6 * (cw + 3 * gap) + 3 * gap, ch + 6 * gap, 0xFF000000);
        if (auto felt = get(assets::background_name(0))) blit(sh, *felt, 0, 0, sh.w);
        for (int i = 0; i < 6; ++i)
            if (auto s = get(names[i])) blit(sh, *s, 3 * gap + i * (cw + 3 * gap), 3 * gap, cw);
        if (auto s = get(assets::face_name(0, 0))) blit(sh, *s, 3 * gap + 5 * (cw + 3 * gap) - 4, 3 * gap - 4, cw);
        save(sh, dir + "/piles.png");
    }
    // A table mock-up at phone size: places, pile, and fanned columns of each set.
    for (int bg = 0; bg < 2; ++bg) {
        auto back = get(assets::background_name(bg == 0 ? 0 : 3));
        const int w = 7 * 124 + 20, h = 1200;
        Sheet sh(w, h, 0xFF000000);
        if (back) blit(sh, *back, 0, 0, w);
        const char* top[7] = {assets::kPlaceFoundation, assets::kPlaceFoundation, assets::kPlaceFoundation,
                              assets::kPlaceFoundation, assets::kPileReallyEmpty, assets::kPileEmpty,
                              assets::kPileWithCards};
        for (int i = 0; i < 7; ++i)
            if (auto s = get(top[i])) blit(sh, *s, 10 + i * 124, 20, 120);
        for (int col = 0; col < 7; ++col) {
            const int set = col < assets::kFaceSets ? col : 0;
            int y = 220;
            if (auto shadow = get(assets::kCardShadow)) (void)shadow;
            for (int r = 0; r < 2; ++r, y += 16)
                if (auto s = get(assets::back_name(bg * 12 + col))) blit(sh, *s, 10 + col * 124, y, 120);
            // A descending run of alternate colours, as in play.
            for (int i = 0; i < 8; ++i, y += 54) {
                const int rank = 12 - i - (col % 3);
                const int suit = (i + col) % 2 == 0 ? (col % 2 == 0 ? 2 : 0) : (col % 2 == 0 ? 3 : 1);
                if (rank < 0) break;
                if (auto s = get(assets::face_name(set, suit * 13 + rank))) blit(sh, *s, 10 + col * 124, y, 120);
            }
            if (col == 6)
                if (auto s = get(assets::kPlaceColumn)) blit(sh, *s, 10 + col * 124, 900, 120);
        }
        save(sh, dir + "/table" + std::to_string(bg) + ".png");
    }
    std::printf("sheets written to %s\n", dir.c_str());
    return 0;
}
