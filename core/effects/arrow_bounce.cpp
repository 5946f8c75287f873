#include "core/effects/arrow_bounce.h"

#include "engine/platform/time.h"
#include "engine/scene/object.h"

void ArrowBounce::on_start() {
    if (!isSet) {
        initPos = object().rect.anchored_position;
        isSet = true;
    }
}

void ArrowBounce::SetPosition(float pos_x, float pos_y) {
    initPos = {pos_x, pos_y};
    isSet = true;
}

void ArrowBounce::on_frame() {
    const float next = t + static_cast<float>(engine::Time::delta());
    t = next > s ? 0 : next;
    object().rect.anchored_position = {initPos.x, initPos.y + jump - engine::evaluate(ac, t / s) * jump};
}
