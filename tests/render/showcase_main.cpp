// Draws the showcase scene headless and writes it as a PNG: render_showcase FILE.png [WxH]
#include <cstdio>
#include <string>

#include "engine/backend/offscreen/offscreen_renderer.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "tests/render/showcase_scene.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_showcase FILE.png [WxH]\n");
        return 2;
    }
    int w = 540, h = 960;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) return 2;
    engine::Screen::set(w, h);
    showcase::build();
    engine::Runtime::instance().step(engine::kFixedDelta);
    auto renderer = engine::make_offscreen_renderer();
    renderer->draw();
    std::string error;
    if (!renderer->save_png(argv[1], &error)) {
        std::fprintf(stderr, "render_showcase: %s\n", error.c_str());
        return 1;
    }
    engine::world().clear();
    return 0;
}
