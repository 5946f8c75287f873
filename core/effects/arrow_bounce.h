#pragma once
// An arrow that bobs: it starts `jump` units above its rest place and comes down to it over the
// period along its curve, then jumps back up.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/animation_curve.h"

class ArrowBounce : public engine::Component {
public:
    void on_start() override;
    void on_frame() override;
    // Gives the rest place; a call before the first frame wins over the element's own place.
    void SetPosition(float pos_x, float pos_y);

    engine::AnimationCurveFn ac;
    float jump = 150;
    static constexpr float s = 1.2f;  // period, seconds
    engine::Vec2 initPos;
    bool isSet = false;
    float t = 0;
};
