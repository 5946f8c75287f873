#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine {

namespace {

// Movement past this many canvas units turns a press into a drag.
constexpr float kDragThreshold = 10;

struct State {
    bool down = false;
    Vec2 start, last;  // canvas units
    Button* button = nullptr;
    Slider* slider = nullptr;
    ScrollView* scroll = nullptr;
    bool dragging = false;
    bool captured = false;
};
State g;
int g_generation = 0;

bool inside(const Object& o, Vec2 p) {
    const RectTransform& rt = o.rect;
    const Rect r = rt.world_rect();
    const float angle = rt.world_rotation();
    if (std::fmod(std::fabs(angle), 360.0f) > 1e-3f) {
        // Into the rect's own axes, about its pivot.
        const float cx = r.x + rt.pivot.x * r.w, cy = r.y + rt.pivot.y * r.h;
        const float a = -angle * 3.14159265358979f / 180.0f;
        const float dx = p.x - cx, dy = p.y - cy;
        p = {cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a)};
    }
    const float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
    const float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

// Children are visited last-first, the object itself after them: the reverse of drawing.
Graphic* hit(Object& o, Vec2 p) {
    if (!o.active_self() || o.destroyed()) return nullptr;
    auto* sv = o.get_component<ScrollView>();
    const bool clipped = sv && sv->enabled && sv->clip && !inside(o, p);
    if (!clipped)
        for (std::size_t i = o.child_count(); i-- > 0;)
            if (Graphic* g = hit(*o.child(i), p)) return g;
    const auto& comps = o.components();
    for (std::size_t i = comps.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(comps[i].get());
        if (g && g->enabled && g->raycast_target && o.has_rect && inside(o, p)) return g;
    }
    return nullptr;
}

template <class T>
T* live(T* c) {
    return c && c->is_active_and_enabled() ? c : nullptr;
}

// The control that takes a press: the nearest button, input field or slider at or above `o`.
Component* press_target(Object* o) {
    for (; o; o = o->parent()) {
        if (auto* b = live(o->get_component<Button>())) return b;
        if (auto* f = live(o->get_component<InputField>())) return f;
        if (auto* s = live(o->get_component<Slider>())) return s;
    }
    return nullptr;
}

Component* drag_target(Object* o) {
    for (; o; o = o->parent()) {
        if (auto* s = live(o->get_component<Slider>())) return s;
        if (auto* v = live(o->get_component<ScrollView>())) return v;
    }
    return nullptr;
}

void end_press() {
    if (g.button) g.button->pressed = false;
    g = {};
}

void on_press(Vec2 pixel) {
    end_press();
    const Vec2 p = screen_to_canvas(pixel);
    Graphic* top = ui_raycast(pixel);
    Object* o = top ? &top->object() : nullptr;
    g.down = true;
    g.start = g.last = p;
    g.captured = top != nullptr;
    Component* target = press_target(o);
    InputField* field = dynamic_cast<InputField*>(target);
    if (InputField* focused = InputField::focused_field(); focused && focused != field) focused->deactivate();
    if (auto* b = dynamic_cast<Button*>(target); b && b->interactable) {
        g.button = b;
        b->pressed = true;
    }
    if (field) field->activate();
    Component* drag = drag_target(o);
    g.slider = dynamic_cast<Slider*>(drag);
    g.scroll = dynamic_cast<ScrollView*>(drag);
    if (g.slider && target == g.slider) g.slider->set_from_canvas_point(p);
    else g.slider = nullptr;  // a slider under a button does not slide from it
}

void on_move(Vec2 pixel) {
    if (!g.down) return;
    const Vec2 p = screen_to_canvas(pixel);
    if (g.slider && live(g.slider)) g.slider->set_from_canvas_point(p);
    if (!g.dragging && std::hypot(p.x - g.start.x, p.y - g.start.y) > kDragThreshold && (g.slider || g.scroll)) {
        g.dragging = true;
        // A drag of the list under a button scrolls it instead of clicking.
        if (g.scroll && g.button) {
            g.button->pressed = false;
            g.button = nullptr;
        }
        g.last = g.start;  // the content follows the finger from where it went down
    }
    if (g.dragging && g.scroll && live(g.scroll)) g.scroll->scroll_by(p.y - g.last.y);
    g.last = p;
}

void on_release(Vec2 pixel) {
    Button* b = g.button;
    end_press();
    if (!b || !live(b) || !b->interactable) return;
    Graphic* top = ui_raycast(pixel);
    if (top && press_target(&top->object()) == b) b->click();
}

}  // namespace

Vec2 screen_to_canvas(Vec2 pixel) {
    const float unit = Screen::canvas_unit();
    return {pixel.x / unit, (static_cast<float>(Screen::height()) - pixel.y) / unit};
}

Graphic* ui_raycast(Vec2 pixel) {
    const Vec2 p = screen_to_canvas(pixel);
    const auto canvases = Canvas::in_draw_order();
    for (std::size_t i = canvases.size(); i-- > 0;)
        if (Graphic* g = hit(canvases[i]->object(), p)) return g;
    return nullptr;
}

bool ui_touch_captured() { return g.down && g.captured; }

void reset_ui_events() {
    end_press();
    InputField::clear_focus();
}

void ui_events_forget(const Component* c) {
    if (g.button == c) g.button = nullptr;
    if (g.slider == c) g.slider = nullptr;
    if (g.scroll == c) g.scroll = nullptr;
}

void process_ui_events() {
    Input& in = input();
    if (in.touch_count() > 0) {
        const Touch t = in.touch(0);
        switch (t.phase) {
            case TouchPhase::Began: on_press(t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: on_move(t.position); break;
            case TouchPhase::Ended: on_release(t.position); break;
            case TouchPhase::Cancelled: end_press(); break;
        }
    }
    InputField* field = InputField::focused_field();
    if (field && !field->is_active_and_enabled()) {
        field->deactivate();
        field = nullptr;
    }
    if (!field) return;
    if (!in.typed_text().empty()) field->append(in.typed_text());
    for (int key : in.keys()) {
        if (InputField::focused_field() != field) break;
        if (key == Input::Backspace) field->backspace();
        else if (key == Input::Enter) field->deactivate();
    }
}

void install_ui_events() {
    // Only the latest installed hook works, so installing twice never doubles a click.
    const int me = ++g_generation;
    reset_ui_events();
    Runtime::instance().add_early_hook([me] {
        if (me == g_generation) process_ui_events();
    });
}

}  // namespace engine
