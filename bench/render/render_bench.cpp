// One frame of a busy board: 52 card sprites over a full-screen background and
// about 200 UI objects (panels, buttons, labels), stepped headless and drawn offscreen.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/offscreen/offscreen_renderer.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "tests/render/showcase_scene.h"

namespace {

void build_board() {
    auto& w = engine::world();
    engine::Object* cam = w.create("Main Camera");
    cam->transform.local_position = {3, 0, -10};
    auto* camera = cam->add_component<engine::Camera>();
    camera->orthographic_size = 4.3f;

    // A background picture as large as the screen, and the 52 cards in seven fanned columns.
    auto bg = std::make_shared<engine::Sprite>();
    bg->width = 540, bg->height = 960;
    bg->pixels.assign(static_cast<std::size_t>(bg->width * bg->height), showcase::rgba(30, 110, 60));
    bg->pixels_per_unit = 960 / 8.6f;
    engine::Object* back = w.create("Background");
    back->transform.local_position = {3, 0, 10};
    back->add_component<engine::SpriteRenderer>()->sprite = bg;
    auto face = showcase::card();
    for (int i = 0; i < 52; ++i) {
        engine::Object* c = w.create("Card" + std::to_string(i));
        const int col = i % 7, row = i / 7;
        c->transform.local_position = {col * 1.0f, 1.5f - row * 0.35f, -row * 0.01f};
        c->transform.local_scale = {0.8f, 0.8f, 1};
        c->add_component<engine::SpriteRenderer>()->sprite = face;
    }

    engine::Object* canvas = w.create_ui("Canvas", nullptr);
    canvas->add_component<engine::Canvas>();
    int made = 1;
    for (int p = 0; p < 20; ++p) {
        engine::Object* panel = w.create_ui("Panel" + std::to_string(p), canvas);
        panel->rect.anchor_min = panel->rect.anchor_max = {0.5f, 1};
        panel->rect.anchored_position = {static_cast<float>((p % 4) * 190 - 285), -100.0f - (p / 4) * 60.0f};
        panel->rect.size_delta = {180, 50};
        panel->add_component<engine::Image>()->color = engine::Color::rgb(20, 60, 30, 200);
        ++made;
        for (int k = 0; k < 9; ++k) {
            engine::Object* o = w.create_ui("Item", panel);
            o->rect.size_delta = {18, 18};
            o->rect.anchored_position = {k * 19.0f - 76, 0};
            if (k % 3 == 0) {
                auto* t = o->add_component<engine::Text>();
                t->text = std::to_string(p * 10 + k);
                t->font_size = 16;
            } else {
                auto* img = o->add_component<engine::Image>();
                img->color = engine::Color::rgb(200, 200, 80);
                if (k % 3 == 1) img->sprite = face;
            }
            ++made;
        }
    }
}

void BM_BoardFrame(benchmark::State& state) {
    engine::Screen::set(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    build_board();
    auto renderer = engine::make_offscreen_renderer();
    auto& runtime = engine::Runtime::instance();
    for (int i = 0; i < 3; ++i) {  // textures and texts made once
        runtime.step(engine::kFixedDelta);
        renderer->draw();
    }
    for (auto _ : state) {
        runtime.step(engine::kFixedDelta);
        renderer->draw();
    }
    engine::world().clear();
}
BENCHMARK(BM_BoardFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
