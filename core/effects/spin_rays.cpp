#include "core/effects/spin_rays.h"

#include "engine/platform/time.h"
#include "engine/scene/object.h"

engine::Routine SpinRays::Spin() {
    isSpinning = true;
    float angle = 0;
    while (isSpinning) {
        angle += static_cast<float>(engine::Time::delta()) * degreesPerSecond;
        object().rect.local_rotation = angle;
        co_await engine::next_frame();
    }
}
