// The shared panels' costs: drawing their pictures, building CoreCanvas, and a frame
// with the options panel sliding.
#include <benchmark/benchmark.h>

#include "core/art/core_art.h"
#include "core/core_board.h"
#include "engine/platform/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

namespace {

void reset() {
    engine::world().clear();
    engine::Runtime::instance().clear_hooks();
    engine::Time::reset();
}

// Every picture of the panels, from nothing (once per process in the game).
void BM_CoreArt(benchmark::State& state) {
    for (auto _ : state) {
        engine::sprites().clear();
        core_art::generate();
        benchmark::DoNotOptimize(engine::sprites().size());
    }
}
BENCHMARK(BM_CoreArt)->Unit(benchmark::kMillisecond);


// Building the overlay canvas (options panel, pop-ups, tutorial box), pictures already drawn.
void BM_BuildCoreCanvas(benchmark::State& state) {
    core_art::generate();
    for (auto _ : state) {
        reset();
        engine::Object* gm = engine::world().create("GameManager");
        auto* hub = gm->add_component<GameManagerScript>();
        build_core_canvas(engine::world(), *hub);
        benchmark::DoNotOptimize(hub->coreBoardScript);
    }
    reset();
}
BENCHMARK(BM_BuildCoreCanvas)->Unit(benchmark::kMicrosecond);

// One frame while the options panel opens and closes (tweens and slides running).
void BM_FrameWithSlidingPanel(benchmark::State& state) {
    core_art::generate();
    reset();
    engine::Object* canvas = engine::world().create_ui("CoreCanvas", nullptr);
    auto* board = canvas->add_component<CoreBoard>();
    board->pauseContainer = engine::world().create_ui("C", canvas);
    board->pauseBG = engine::world().create_ui("BG", board->pauseContainer);
    board->pauseBG->add_component<engine::Image>();
    board->pauseBody = engine::world().create_ui("Body", board->pauseContainer);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 120 == 0) board->PauseGame();
        if (frame % 120 == 60) board->ClosePauseMenu(false);
        engine::Runtime::instance().step(engine::kFixedDelta);
        ++frame;
    }
    reset();
}
BENCHMARK(BM_FrameWithSlidingPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
