#pragma once
// A daily-task button that pulses and wiggles: in each four-second cycle it rests for a second,
// grows by up to a fifth along one curve, then rocks by up to 5 degrees along another.
#include "engine/scene/component.h"
#include "engine/ui/animation_curve.h"

class WiggleDailyTask : public engine::Component {
public:
    void on_frame() override;

    engine::AnimationCurveFn ac_scale, ac_rot;
    static constexpr float cycle = 4;
    static constexpr float pulse = 0.2f;
    static constexpr float rot = 5;  // degrees
    float t = 0;
};
