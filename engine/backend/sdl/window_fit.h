#pragma once
#include <optional>

#include "engine/scene/math.h"

namespace engine {

// Where the window goes and where the game lies in it; pure, so it is tested without a display.

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The window manager's frame around the window's client area.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The shapes (width / height) the table is laid out for: from a tall phone to a tablet.
inline constexpr float kNarrowestGame = 9.0f / 21.0f;
inline constexpr float kWidestGame = 3.0f / 4.0f;

// The game's area in a drawing of w x h pixels: all of it while its shape is one the table is
// laid out for, otherwise the largest area of the nearest such shape, centred.
PixelRect game_area(int w, int h);

// The first window's client area, in screen coordinates: with `fill`, the largest window of
// want_w x want_h's shape that fits the usable area with its frame; without, want_w x want_h
// itself when it fits and that shape scaled down when it does not. Centred in the usable area.
PixelRect first_window(int want_w, int want_h, bool fill, const PixelRect& usable, const Borders& frame);

// A point of the drawing in the game's pixels; nothing when it lies outside the game's area.
std::optional<Vec2> to_game(const PixelRect& area, Vec2 p);
// The same, held at the area's edge: a drag that leaves the area goes on along its border.
Vec2 to_game_clamped(const PixelRect& area, Vec2 p);

}  // namespace engine
