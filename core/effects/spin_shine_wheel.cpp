#include "core/effects/spin_shine_wheel.h"

#include "engine/platform/time.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

void SpinShineWheel::on_start() {
    shineImage_ = rectShine ? rectShine->get_component<engine::Image>() : nullptr;
    if (!shineImage_ || colors.size() < kSlots) return;
    for (engine::Color& c : colors) {
        c = {(c.r + 1) / 2, (c.g + 1) / 2, (c.b + 1) / 2, 0.75f};
    }
    start_routine(Shine());
    start_routine(Hop());
}

engine::Routine SpinShineWheel::Shine() {
    while (isActive) {
        t += static_cast<float>(engine::Time::delta());
        if (t > stepTime) {
            t = 0;
            if (++i > kSlots - 1) i = 0;
            rectShine->rect.local_rotation = -degreesPerStep * static_cast<float>(i);
            shineImage_->color = colors[static_cast<std::size_t>(i)];
        }
        co_await engine::next_frame();
    }
    rectShine->set_active(false);
}

engine::Routine SpinShineWheel::Hop() {
    engine::RectTransform& r = object().rect;
    const float h = r.size().y;
    while (isActive) {
        t2 += static_cast<float>(engine::Time::delta());
        if (t2 > 1) {
            if (t2 > 2) t2 = 0;  // rests for the second half of the cycle
        } else {
            const float a = engine::evaluate(squeeze, t2), b = engine::evaluate(jump, t2);
            r.anchored_position = {0, hopHeight * b - (1 - a) * h};
            r.local_scale = {1, a};
        }
        co_await engine::next_frame();
    }
    r.anchored_position = {0, 0};
    r.local_scale = {1, 1};
}
