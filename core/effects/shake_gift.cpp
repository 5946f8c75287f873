#include "core/effects/shake_gift.h"

#include "engine/platform/time.h"
#include "engine/scene/object.h"

void ShakeGift::on_create() { initPos = object().rect.anchored_position; }

engine::Routine ShakeGift::Shake() {
    isShaking = true;
    float t = 0;
    while (isShaking) {
        t += static_cast<float>(engine::Time::delta());
        if (t > s) t = 0;
        const float c = engine::evaluate(ac_scale, t / s);
        object().rect.anchored_position = {initPos.x + 5 * c, initPos.y + 3 * c};
        co_await engine::next_frame();
    }
}
