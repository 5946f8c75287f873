#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Object;

// A horizontal slider from min_value (left) to max_value (right). Pressing or
// dragging on it sets the value under the finger.
class Slider : public Component {
public:
    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    bool interactable = true;
    Object* fill_rect = nullptr;    // stretched from the left edge to the value
    Object* handle_rect = nullptr;  // placed at the value; its parent's rect is the track
    UiEvent<float> on_value_changed;

    float value() const { return value_; }
    // Clamps (and rounds with whole_numbers); listeners hear about a change.
    void set_value(float v);
    void set_value_without_notify(float v);
    float normalized_value() const;
    void set_normalized_value(float t);

    // The value under a canvas point (the event system's drag).
    void set_from_canvas_point(Vec2 point);

    void on_start() override { update_visuals(); }
    void on_destroy() override;

private:
    float value_ = 0;
    float clamp_value(float v) const;
    void update_visuals();
};

}  // namespace engine
