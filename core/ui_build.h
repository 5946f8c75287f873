#pragma once
// The builders of the game's UI objects, shared by the board's bars, the overlay, the options
// panel and the pop-ups: placed rects, pictures and plain fills, texts in a style, buttons.
#include <string>
#include <type_traits>

#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ui {

// For a text that no label covers: one written at run time.
inline constexpr int kNoLabel = engine::Text::kNoLabel;

// How a text looks.
struct TextStyle {
    int size = 30;
    engine::Color color = {};  // white
    engine::FontStyle weight = engine::FontStyle::Normal;
    engine::TextAlign align = engine::TextAlign::MiddleCenter;
    bool wrap = true;
    bool shrink = false;  // a text whose translations may be longer than its place: drawn smaller to fit
};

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

// Stretched over the whole parent.
inline engine::Object* Stretch(engine::World& w, engine::Object* parent, std::string name) {
    engine::Object* o = w.create_ui(std::move(name), parent);
    o->rect.anchor_min = {0, 0};
    o->rect.anchor_max = {1, 1};
    o->rect.size_delta = {0, 0};
    return o;
}

// Places a rect stretched over its parent by the offsets of its lower-left and upper-right
// corners from the parent's.
inline void SetOffsets(engine::RectTransform& r, engine::Vec2 lowerLeft, engine::Vec2 upperRight) {
    r.size_delta = {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
    r.anchored_position = {lowerLeft.x + r.pivot.x * r.size_delta.x, lowerLeft.y + r.pivot.y * r.size_delta.y};
}

// Stretched over the parent less the given corner offsets.
inline engine::Object* Inset(engine::World& w, engine::Object* parent, std::string name, engine::Vec2 lowerLeft,
                             engine::Vec2 upperRight) {
    engine::Object* o = Stretch(w, parent, std::move(name));
    SetOffsets(o->rect, lowerLeft, upperRight);
    return o;
}

// A plain rectangle of `color`; `raycast` lets it take the touches behind it.
inline engine::Image* Fill(engine::Object* o, engine::Color color, bool raycast = false) {
    auto* img = o->add_component<engine::Image>();
    img->color = color;
    img->raycast_target = raycast;
    return img;
}

// A picture by name; a missing one draws a plain white rectangle.
inline engine::Image* Picture(engine::Object* o, const std::string& sprite, bool raycast = false) {
    engine::Image* img = Fill(o, {}, raycast);
    img->sprite = engine::sprites().get(sprite);
    return img;
}

// A text on an existing object, with its row of the label table (kNoLabel for none); it takes
// no touches.
inline engine::Text* TextOn(engine::Object* o, std::string text, int label, const TextStyle& style) {
    auto* t = o->add_component<engine::Text>();
    t->text = std::move(text);
    t->label_index = label;
    t->font_size = style.size;
    t->style = style.weight;
    t->color = style.color;
    t->alignment = style.align;
    t->wrap = style.wrap;
    t->shrink_to_fit = style.shrink;
    t->raycast_target = false;
    return t;
}

// A placed rect with a text.
inline engine::Text* Label(engine::World& w, engine::Object* parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, std::string text, int label,
                           const TextStyle& style) {
    return TextOn(Rect(w, parent, std::move(name), anchor, position, size), std::move(text), label, style);
}

// A button on `o`, tinting `face` while pressed; `fn` nullptr leaves it unbound.
template <class Fn>
engine::Button* ButtonOn(engine::Object* o, engine::Graphic* face, Fn fn) {
    auto* b = o->add_component<engine::Button>();
    b->target_graphic = face;
    if constexpr (!std::is_same_v<Fn, std::nullptr_t>) b->add_listener(std::move(fn));
    return b;
}

template <class Fn>
engine::Button* PictureButton(engine::Object* o, const std::string& sprite, Fn fn) {
    return ButtonOn(o, Picture(o, sprite, true), std::move(fn));
}

template <class Fn>
engine::Button* FillButton(engine::Object* o, engine::Color color, Fn fn) {
    return ButtonOn(o, Fill(o, color, true), std::move(fn));
}

}  // namespace ui
