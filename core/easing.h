#pragma once
// The overlay's easing curves. Each maps progress 0..1 to a factor; outside 0..1 the
// curve keeps its end value.
#include <algorithm>
#include <cmath>

namespace core_easing {

// Overshoots the target by about 10% and settles back: panels arriving.
inline float MoveWithBounce(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    const float u = x - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

// Pulls back a little before leaving: panels going out.
inline float LeaveWithBounce(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    return c3 * x * x * x - c1 * x * x;
}

// Fast rise with a small overshoot: the win stars' pulse, fade-in and aura.
inline float StarWinSmash(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    constexpr float c1 = 1.2f, c3 = c1 + 1;
    const float u = x - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace core_easing
