// The real board scene drawn the way the window draws it: SceneDrawer::draw_if_changed into an
// SdlTarget with a game area. Two renderers: SDL's software renderer on a surface (what the window
// uses on a machine without a GPU, this one included) and SDL's OpenGL renderer through the
// offscreen video driver (Mesa's llvmpipe here; skipped where there is none). Per frame:
//   Whole      a frame drawn whole (the first, or after the window lost its pixels)
//   Drag       a card dragged a little: only what changed is drawn again
//   Unchanged  nothing changed: the check that finds there is nothing to draw
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/fresh_board.h"
#include "engine/platform/random.h"
#include "engine/render/draw_target.h"
#include "engine/render/scene_drawer.h"
#include "engine/scene/runtime.h"
#include "scenes/scenes.h"
#include "table/game_manager_script.h"

namespace {

enum class Renderer { Software, OpenGL };
enum class Frame { Whole, Drag, Unchanged };

// A dealt, settled board on a w x h screen.
GameManagerScript& Board(int w, int h) {
    FreshBoardEngine(w, h);
    engine::random().seed(1);
    game::register_scenes(engine::world());
    engine::world().load_scene_now("board");
    engine::Runtime::instance().run(240, engine::kFixedDelta);
    return *engine::world().find("GameManager")->get_component<GameManagerScript>();
}

struct Output {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Output() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
    // Waits for the GPU: a pixel read back needs every command before it done.
    void finish() const {
        if (!window) return;
        SDL_RenderPresent(renderer);
        Uint32 px = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    }
};

std::unique_ptr<Output> Open(Renderer kind, int w, int h) {
    auto out = std::make_unique<Output>();
    if (kind == Renderer::Software) {
        out->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (out->surface) out->renderer = SDL_CreateSoftwareRenderer(out->surface);
    } else {
        out->window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (out->window) out->renderer = SDL_CreateRenderer(out->window, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info{};
        if (out->renderer && (SDL_GetRendererInfo(out->renderer, &info) != 0 || std::string(info.name) == "software")) {
            SDL_DestroyRenderer(out->renderer);
            out->renderer = nullptr;
        }
    }
    if (!out->renderer) return nullptr;
    return out;
}

void DrawBoard(benchmark::State& state, Renderer kind, Frame frame, int w, int h) {
    GameManagerScript& hub = Board(w, h);
    auto out = Open(kind, w, h);
    if (!out) {
        state.SkipWithError("no such renderer here");
        engine::world().clear();
        return;
    }
    auto target = engine::make_sdl_target(out->renderer);
    target->set_area(0, 0, w, h);
    engine::SceneDrawer drawer(*target);
    drawer.draw_if_changed();
    out->finish();
    // The card on top of the first column, lifted in front as a drag lifts it.
    engine::Object* card = hub.cardRef[0];
    engine::Vec3 at = card->transform.position();
    at.z = -62;
    int drawn = 0;
    for (auto _ : state) {
        switch (frame) {
            case Frame::Whole: drawer.forget_last_frame(); break;
            case Frame::Drag:
                at.x += (drawn % 40 < 20 ? 0.03f : -0.03f);
                at.y -= (drawn % 40 < 20 ? 0.02f : -0.02f);
                card->transform.set_position(at);
                break;
            case Frame::Unchanged: break;
        }
        drawn += drawer.draw_if_changed();
        out->finish();
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    state.counters["quads"] = static_cast<double>(drawer.drawn_quads());
    engine::world().clear();
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed: the OpenGL renderer runs on the offscreen driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    for (auto [kind, kind_name] : {std::pair{Renderer::Software, "Software"}, {Renderer::OpenGL, "OpenGL"}})
        for (auto [frame, frame_name] : {std::pair{Frame::Whole, "Whole"}, {Frame::Drag, "Drag"}, {Frame::Unchanged, "Unchanged"}})
            for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}, {1536, 2048}}) {
                const std::string name = std::string("BoardDrawnLikeTheWindow/") + kind_name + "/" + frame_name + "/" +
                                         std::to_string(w) + "x" + std::to_string(h);
                benchmark::RegisterBenchmark(name.c_str(), DrawBoard, kind, frame, w, h)->Unit(benchmark::kMillisecond);
            }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
