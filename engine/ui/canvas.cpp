#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Canvas::on_create() {
    Object& o = object();
    if (o.parent() && o.parent()->has_rect) return;
    o.has_rect = true;
    o.rect.anchor_min = {0, 0};
    o.rect.anchor_max = {1, 1};
    o.rect.size_delta = {0, 0};
    o.rect.anchored_position = {0, 0};
}

Vec2 Canvas::size() { return {Screen::canvas_width, Screen::canvas_height()}; }

std::vector<Canvas*> Canvas::in_draw_order() {
    std::vector<Canvas*> out;
    world().visit_active([&](Object& o) {  // an inactive canvas is not drawn: no need to look inside
        Canvas* c = o.get_component<Canvas>();
        if (!c || !c->is_active_and_enabled()) return;
        for (const Object* p = o.parent(); p; p = p->parent())
            if (Canvas* outer = p->get_component<Canvas>(); outer && outer->enabled) return;
        out.push_back(c);
    });
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sort_order < b->sort_order; });
    return out;
}

}  // namespace engine
