#include "core/ui_copy.h"

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// What every drawn component carries, whatever its kind.
void copy_graphic(const engine::Graphic& from, engine::Graphic& to) {
    to.color = from.color;
    to.raycast_target = from.raycast_target;
    to.enabled = from.enabled;
}

engine::Object* copy_into(const engine::Object& src, engine::Object* parent) {
    // The copy may go under the source itself: take its children before it grows.
    std::vector<const engine::Object*> children;
    for (const auto& ch : src.children()) children.push_back(ch.get());
    engine::Object* o = src.world().create_ui(src.name, parent);
    o->tag = src.tag;
    o->rect = src.rect;
    if (auto* img = src.get_component<engine::Image>()) {
        auto* c = o->add_component<engine::Image>();
        copy_graphic(*img, *c);
        c->sprite = img->sprite;
        c->preserve_aspect = img->preserve_aspect;
        c->filled = img->filled;
        c->fill_amount = img->fill_amount;
    }
    if (auto* txt = src.get_component<engine::Text>()) {
        auto* c = o->add_component<engine::Text>();
        copy_graphic(*txt, *c);
        c->text = txt->text;
        c->font = txt->font;
        c->font_size = txt->font_size;
        c->style = txt->style;
        c->alignment = txt->alignment;
        c->wrap = txt->wrap;
        c->line_spacing = txt->line_spacing;
        c->shrink_to_fit = txt->shrink_to_fit;
        c->min_font_size = txt->min_font_size;
        // The label index stays unset: a copy is not one of the screens' fixed texts, and a
        // language change must not write the same label twice.
    }
    for (const engine::Object* ch : children) copy_into(*ch, o);
    o->set_active(src.active_self());
    return o;
}

}  // namespace

engine::Object* CopyUiObject(const engine::Object& source, engine::Object* parent) {
    engine::World::BuildScope scope(source.world());
    return copy_into(source, parent);
}
