#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Object;

// A vertical scrolling container: dragging moves `content` (a child taller than
// this object's rect) up and down, never past its top or bottom edge. Children
// are drawn and touched only inside this object's rect.
class ScrollView : public Component {
public:
    Object* content = nullptr;
    bool clip = true;

    // Moves the content up by dy canvas units (down when negative), then clamps.
    void scroll_by(float dy);
    // Puts the content back inside its limits (after it grew or shrank).
    void clamp();
    // How far the content has moved up from its top position, in canvas units.
    float offset() const;
    // The largest offset: how much taller the content is than the view.
    float max_offset() const;

    void on_start() override { clamp(); }
    void on_destroy() override;
};

}  // namespace engine
