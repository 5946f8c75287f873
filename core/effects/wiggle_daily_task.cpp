#include "core/effects/wiggle_daily_task.h"

#include "engine/platform/time.h"
#include "engine/scene/object.h"

void WiggleDailyTask::on_frame() {
    const float next = t + static_cast<float>(engine::Time::delta());
    t = next > cycle ? 0 : next;
    engine::RectTransform& r = object().rect;
    if (t > 1 && t < 2) {
        const float k = 1 + engine::evaluate(ac_scale, t - 1) * pulse;
        r.local_scale = {k, k};
    } else if (t > 2 && t < 4) {
        r.local_rotation = engine::evaluate(ac_rot, (t - 2) * 0.5f) * rot;
    }
}
