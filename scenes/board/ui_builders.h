#pragma once
// Small builders for the board's UI objects: a placed rect, an image, a text, a button.
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::ui {

// A UI object anchored at `anchor` of its parent (0..1 each way), pivot at its centre.
inline engine::Object* Rect(engine::World& w, engine::Object* parent, std::string name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size) {
    engine::Object* o = w.create_ui(std::move(name), parent);
    o->rect.anchor_min = o->rect.anchor_max = anchor;
    o->rect.anchored_position = position;
    o->rect.size_delta = size;
    return o;
}

// A rect stretched over its parent's whole width, `height` tall, at the top (1) or bottom (0).
inline engine::Object* Band(engine::World& w, engine::Object* parent, std::string name, float edge, float height) {
    engine::Object* o = w.create_ui(std::move(name), parent);
    o->rect.anchor_min = {0, edge};
    o->rect.anchor_max = {1, edge};
    o->rect.pivot = {0.5f, edge};
    o->rect.size_delta = {0, height};
    return o;
}

inline engine::Image* Fill(engine::Object* o, engine::Color color, bool raycast = false) {
    auto* img = o->add_component<engine::Image>();
    img->color = color;
    img->raycast_target = raycast;
    return img;
}

inline engine::Text* Label(engine::World& w, engine::Object* parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, std::string text, int fontSize,
                           engine::FontStyle style = engine::FontStyle::Normal) {
    engine::Object* o = Rect(w, parent, std::move(name), anchor, position, size);
    auto* t = o->add_component<engine::Text>();
    t->text = std::move(text);
    t->font_size = fontSize;
    t->style = style;
    t->color = {1, 1, 1, 1};
    t->raycast_target = false;
    t->wrap = false;
    return t;
}

}  // namespace game::ui
