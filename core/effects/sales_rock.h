#pragma once
// A sale badge that rocks: from 5 degrees to -5 over three seconds along its curve, and back.
#include "engine/scene/component.h"
#include "engine/ui/animation_curve.h"

class SalesRock : public engine::Component {
public:
    void on_frame() override;

    engine::AnimationCurveFn ac;
    static constexpr float s = 3;    // half period, seconds
    static constexpr float rot = 5;  // amplitude, degrees
    float t = 0;
};
