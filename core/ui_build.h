#pragma once
// Small builders for the shared panels' UI objects.
#include <string>
#include <type_traits>

#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/board/ui_builders.h"

namespace core_ui {

using game::ui::Rect;

// Stretched over the whole parent.
inline engine::Object* Stretch(engine::World& w, engine::Object* parent, std::string name) {
    engine::Object* o = w.create_ui(std::move(name), parent);
    o->rect.anchor_min = {0, 0};
    o->rect.anchor_max = {1, 1};
    o->rect.size_delta = {0, 0};
    return o;
}

// A picture by name; a missing one draws a plain rectangle of `color`.
inline engine::Image* Picture(engine::Object* o, const std::string& sprite, engine::Color color = {},
                              bool raycast = false) {
    auto* img = o->add_component<engine::Image>();
    img->sprite = engine::sprites().get(sprite);
    img->color = color;
    img->raycast_target = raycast;
    return img;
}

// A label as the board builds them, but wrapping and in the given colour and alignment.
inline engine::Text* Label(engine::World& w, engine::Object* parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, std::string text, int fontSize,
                           engine::Color color = {}, engine::FontStyle style = engine::FontStyle::Normal,
                           engine::TextAlign align = engine::TextAlign::MiddleCenter) {
    engine::Text* t = game::ui::Label(w, parent, std::move(name), anchor, position, size, std::move(text), fontSize, style);
    t->color = color;
    t->alignment = align;
    t->wrap = true;
    return t;
}

// A button with a picture; `fn` empty leaves it unbound.
template <class Fn>
engine::Button* PictureButton(engine::Object* o, const std::string& sprite, Fn fn) {
    auto* img = Picture(o, sprite, {}, true);
    auto* b = o->add_component<engine::Button>();
    b->target_graphic = img;
    if constexpr (!std::is_same_v<Fn, std::nullptr_t>) b->add_listener(std::move(fn));
    return b;
}

}  // namespace core_ui
