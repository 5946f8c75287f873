#pragma once
// The overlay's easing curves (scene data of CoreBoard): progress 0..1 to a factor, holding
// their end values outside.
#include "engine/ui/animation_curve.h"

namespace core_easing {

// Overshoots by a tenth and settles back: panels arriving, the tutorial box popping open.
inline engine::AnimationCurve MoveWithBounce() {
    return {{0, 0, 0, 3.2f}, {0.6f, 1.1f, 0, 0}, {1, 1, 0, 0}};
}

// Pulls back a little before leaving: panels going out.
inline engine::AnimationCurve LeaveWithBounce() {
    return {{0, 0, 0, 0}, {0.3f, -0.08f, 0, 0}, {1, 1, 2.5f, 0}};
}

// Fast rise with a small overshoot: the win stars' pulse, fade-in and aura.
inline engine::AnimationCurve StarWinSmash() {
    return {{0, 0, 0, 3}, {0.7f, 1.05f, 0, 0}, {1, 1, 0, 0}};
}

}  // namespace core_easing
