#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
// Canvas units per unit of the content's anchored position.
float parent_scale_y(const Object& content) {
    const float local = content.rect.local_scale.y;
    const float s = local != 0 ? content.rect.world_scale().y / local : 0;
    return s;
}
}  // namespace

float ScrollView::max_offset() const {
    if (!content) return 0;
    const Rect v = object().rect.world_rect(), c = content->rect.world_rect();
    return std::max(0.0f, c.h - v.h);
}

float ScrollView::offset() const {
    if (!content) return 0;
    const Rect v = object().rect.world_rect(), c = content->rect.world_rect();
    return (c.y + c.h) - (v.y + v.h);
}

void ScrollView::scroll_by(float dy) {
    if (!content) return;
    const float s = parent_scale_y(*content);
    if (s == 0) return;
    content->rect.anchored_position.y += dy / s;
    clamp();
}

void ScrollView::clamp() {
    if (!content) return;
    const float s = parent_scale_y(*content);
    if (s == 0) return;
    // Below 0 the content's top sank under the view's top; past the largest offset its bottom rose above the view's.
    const float now = offset();
    const float want = std::clamp(now, 0.0f, max_offset());
    if (want != now) content->rect.anchored_position.y += (want - now) / s;
}

void ScrollView::on_destroy() { ui_events_forget(this); }

}  // namespace engine
