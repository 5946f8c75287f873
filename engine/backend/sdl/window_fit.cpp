#include "engine/backend/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect game_area(int w, int h) {
    w = std::max(1, w), h = std::max(1, h);
    int gw = w, gh = h;
    const float shape = static_cast<float>(w) / static_cast<float>(h);
    if (shape > kWidestGame) gw = static_cast<int>(std::lround(h * kWidestGame));
    else if (shape < kNarrowestGame) gh = static_cast<int>(std::lround(w / kNarrowestGame));
    gw = std::clamp(gw, 1, w), gh = std::clamp(gh, 1, h);
    return {(w - gw) / 2, (h - gh) / 2, gw, gh};
}

PixelRect first_window(int want_w, int want_h, bool fill, const PixelRect& usable, const Borders& frame) {
    want_w = std::max(1, want_w), want_h = std::max(1, want_h);
    const int room_w = std::max(1, usable.w - frame.left - frame.right);
    const int room_h = std::max(1, usable.h - frame.top - frame.bottom);
    double scale = std::min(static_cast<double>(room_w) / want_w, static_cast<double>(room_h) / want_h);
    if (!fill) scale = std::min(1.0, scale);
    // Rounded down, so the window never reaches past the room it was measured for.
    const int w = std::clamp(static_cast<int>(std::floor(want_w * scale + 1e-9)), 1, room_w);
    const int h = std::clamp(static_cast<int>(std::floor(want_h * scale + 1e-9)), 1, room_h);
    return {usable.x + frame.left + (room_w - w) / 2, usable.y + frame.top + (room_h - h) / 2, w, h};
}

std::optional<Vec2> to_game(const PixelRect& area, Vec2 p) {
    const Vec2 q{p.x - static_cast<float>(area.x), p.y - static_cast<float>(area.y)};
    if (q.x < 0 || q.y < 0 || q.x >= static_cast<float>(area.w) || q.y >= static_cast<float>(area.h)) return std::nullopt;
    return q;
}

Vec2 to_game_clamped(const PixelRect& area, Vec2 p) {
    return {std::clamp(p.x - static_cast<float>(area.x), 0.0f, static_cast<float>(std::max(0, area.w - 1))),
            std::clamp(p.y - static_cast<float>(area.y), 0.0f, static_cast<float>(std::max(0, area.h - 1)))};
}

}  // namespace engine
