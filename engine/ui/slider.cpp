#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/event_system.h"

namespace engine {

float Slider::clamp_value(float v) const {
    const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    v = std::clamp(v, lo, hi);
    if (whole_numbers) v = std::round(v);
    return v;
}

void Slider::set_value_without_notify(float v) {
    value_ = clamp_value(v);
    update_visuals();
}

void Slider::set_value(float v) {
    const float before = value_;
    set_value_without_notify(v);
    if (value_ != before) on_value_changed.invoke(value_);
}

float Slider::normalized_value() const {
    if (max_value == min_value) return 0;
    return std::clamp((value_ - min_value) / (max_value - min_value), 0.0f, 1.0f);
}

void Slider::set_normalized_value(float t) { set_value(lerp(min_value, max_value, std::clamp(t, 0.0f, 1.0f))); }

void Slider::set_from_canvas_point(Vec2 p) {
    if (!interactable) return;
    const Object* track = handle_rect && handle_rect->parent() && handle_rect->parent()->has_rect
                              ? handle_rect->parent()
                              : &object();
    const Rect r = track->rect.world_rect();
    if (r.w == 0) return;
    set_normalized_value((p.x - r.x) / r.w);
}

void Slider::update_visuals() {
    const float t = normalized_value();
    if (fill_rect) {
        fill_rect->rect.anchor_min.x = 0;
        fill_rect->rect.anchor_max.x = t;
    }
    if (handle_rect) handle_rect->rect.anchor_min.x = handle_rect->rect.anchor_max.x = t;
}

void Slider::on_destroy() { ui_events_forget(this); }

}  // namespace engine
