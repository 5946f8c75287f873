#pragma once
// A gift that shakes: while shaking, it moves off its rest place by (5, 3) units times its curve,
// ten times a second. The scene starts Shake() and clears isShaking to stop it.
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/animation_curve.h"

class ShakeGift : public engine::Component {
public:
    void on_create() override;
    // Start it on this component; it ends in the first frame that finds isShaking cleared, the
    // gift left where that frame found it.
    engine::Routine Shake();

    engine::AnimationCurveFn ac_scale;
    static constexpr float s = 0.1f;  // period, seconds
    engine::Vec2 initPos;
    bool isShaking = false;
};
