#include "core/effects/sales_rock.h"

#include "engine/platform/time.h"
#include "engine/scene/object.h"

void SalesRock::on_frame() {
    const float next = t + static_cast<float>(engine::Time::delta());
    t = next > 2 * s ? 0 : next;
    const float angle = t < s ? rot - engine::evaluate(ac, t / s) * 2 * rot : engine::evaluate(ac, (t - s) / s) * 2 * rot - rot;
    object().rect.local_rotation = angle;
}
