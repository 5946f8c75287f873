#pragma once
// A wheel with a running shine and a hop: the shine turns by -36 degrees every 0.2 s through ten
// colour slots, and during the first second of every two the wheel hops and squeezes along its
// curves. Without ten colours or a shine the wheel stays still.
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/animation_curve.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class SpinShineWheel : public engine::Component {
public:
    void on_start() override;

    std::vector<engine::Color> colors;  // scene: at least ten
    bool isActive = true;
    engine::Object* rectShine = nullptr;  // scene: the shine, with its image
    engine::AnimationCurveFn jump, squeeze;
    static constexpr int kSlots = 10;
    static constexpr float stepTime = 0.2f;
    static constexpr float degreesPerStep = 36;
    static constexpr float hopHeight = 40;
    float t = 0, t2 = 0;
    int i = 0;

private:
    engine::Routine Shine();
    engine::Routine Hop();
    engine::Image* shineImage_ = nullptr;
};
