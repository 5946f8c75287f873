#pragma once
// A scene with one of everything the drawing does: a sprite, a card, texts in every
// script the game shows, and a button. Used by the render tests and the showcase program.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace showcase {

inline std::uint32_t rgba(int r, int g, int b, int a = 255) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

// A soft-edged disc.
inline engine::SpriteRef disc(int size, std::uint32_t colour) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "disc";
    s->width = s->height = size;
    s->pixels.resize(static_cast<std::size_t>(size * size));
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float a = std::clamp(r - d, 0.0f, 1.0f);
            s->pixels[static_cast<std::size_t>(y * size + x)] =
                (colour & 0x00FFFFFFu) | static_cast<std::uint32_t>(a * 255) << 24;
        }
    return s;
}

// A card face: white, rounded corners, a thin grey border and a red corner mark.
inline engine::SpriteRef card(int w = 120, int h = 179) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "card";
    s->width = w;
    s->height = h;
    s->pixels.resize(static_cast<std::size_t>(w * h));
    const float rad = 10;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cx = std::clamp(x + 0.5f, rad, w - rad), cy = std::clamp(y + 0.5f, rad, h - rad);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float a = std::clamp(rad - d, 0.0f, 1.0f);
            std::uint32_t c = rad - d < 2 ? rgba(120, 120, 120) : rgba(250, 250, 250);
            if (x > 12 && x < 36 && y > 12 && y < 40) c = rgba(200, 20, 30);
            if (std::hypot(x - w / 2.0f, y - h / 2.0f) < 22) c = rgba(200, 20, 30);
            s->pixels[static_cast<std::size_t>(y * w + x)] = (c & 0x00FFFFFFu) | static_cast<std::uint32_t>(a * 255) << 24;
        }
    return s;
}

struct Sample {
    const char* language;
    const char* text;
};
inline const std::vector<Sample>& samples() {
    static const std::vector<Sample> list = {
        {"Vietnamese", "Tiếng Việt: Chơi lại"}, {"Russian", "Русский: Новая игра"},
        {"Greek", "Ελληνικά: Νέο παιχνίδι"},    {"Thai", "ภาษาไทย: เกมใหม่"},
        {"ChineseSimplified", "简体中文：新游戏"}, {"ChineseTraditional", "繁體中文：新遊戲"},
        {"Japanese", "日本語のテキスト：新しいゲーム"}, {"Korean", "한국어: 새 게임"},
    };
    return list;
}

inline engine::Text* label(engine::Object* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                           const std::string& text, int font_size) {
    engine::Object* o = engine::world().create_ui(name, parent);
    o->rect.anchor_min = o->rect.anchor_max = {0.5f, 1};
    o->rect.anchored_position = pos;
    o->rect.size_delta = size;
    auto* t = o->add_component<engine::Text>();
    t->text = text;
    t->font_size = font_size;
    t->color = engine::Color::rgb(255, 255, 255);
    return t;
}

// Builds the scene; returns the button.
inline engine::Button* build() {
    auto& w = engine::world();
    engine::Object* cam = w.create("Main Camera");
    cam->transform.local_position = {0, 0, -10};
    auto* camera = cam->add_component<engine::Camera>();
    camera->orthographic_size = 5;
    camera->background = engine::Color::rgb(20, 90, 50);

    engine::Object* ball = w.create("Ball");
    ball->transform.local_position = {-1.6f, 3.2f, 0};
    auto* br = ball->add_component<engine::SpriteRenderer>();
    br->sprite = disc(100, rgba(240, 190, 40));

    auto face = card();
    for (int i = 0; i < 3; ++i) {
        engine::Object* c = w.create("Card" + std::to_string(i));
        c->transform.local_position = {0.6f + i * 0.5f, 3.0f - i * 0.3f, -static_cast<float>(i)};
        c->transform.local_rotation = i == 2 ? -12.0f : 0.0f;
        auto* r = c->add_component<engine::SpriteRenderer>();
        r->sprite = face;
        if (i == 1) r->color = {1, 1, 1, 0.8f};
    }

    engine::Object* canvas = w.create_ui("Canvas", nullptr);
    canvas->add_component<engine::Canvas>();
    float y = -560;
    for (const auto& s : samples()) {
        label(canvas, s.language, {0, y}, {760, 56}, s.text, 34);
        y -= 62;
    }
    engine::Object* b = w.create_ui("Button", canvas);
    b->rect.anchor_min = b->rect.anchor_max = {0.5f, 0};
    b->rect.anchored_position = {0, 120};
    b->rect.size_delta = {360, 100};
    auto* bg = b->add_component<engine::Image>();
    bg->color = engine::Color::rgb(40, 110, 210);
    auto* button = b->add_component<engine::Button>();
    button->target_graphic = bg;
    engine::Text* caption = label(b, "Caption", {0, -50}, {340, 90}, "New game", 40);
    caption->style = engine::FontStyle::Bold;
    return button;
}

}  // namespace showcase
