#include "core/effects/shiny_star.h"

#include "engine/platform/time.h"
#include "engine/scene/object.h"

void ShinyStar::on_create() { band_ = object().child(0); }

void ShinyStar::on_start() { y_ = top; }

void ShinyStar::on_frame() {
    if (!band_) return;
    const float dt = static_cast<float>(engine::Time::delta());
    if (waited_ < delay) {
        waited_ += dt;
        return;
    }
    t_ += dt;
    if (y_ > -top) {
        y_ -= dt * speed;
        band_->rect.anchored_position = {0, y_};
    }
    if (t_ > step) {
        t_ = 0;
        y_ = top;
    }
}
