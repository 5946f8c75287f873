// The board's start-up (scene build and deal) and one frame of a dealt board, headless.
#include <benchmark/benchmark.h>

#include "core/store_keys.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "scenes/scenes.h"
#include "bench/fresh_board.h"
#include "table/core_static_data.h"

namespace {

void Fresh() { FreshBoardEngine(1080, 1920); }

// Scene build plus the first frame, in which the start-up deals.
void BM_SetUpGameWithSceneBuild(benchmark::State& state) {
    game::register_scenes(engine::world());  // pictures are generated once, outside the timing
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        engine::random().seed(seed++);
        state.ResumeTiming();
        engine::world().load_scene_now("board");
        engine::Runtime::instance().step(engine::kFixedDelta);
    }
    engine::world().clear();
}
BENCHMARK(BM_SetUpGameWithSceneBuild)->Unit(benchmark::kMillisecond);

void BM_FrameOfADealtBoard(benchmark::State& state) {
    game::register_scenes(engine::world());
    Fresh();
    engine::world().load_scene_now("board");
    engine::Runtime::instance().run(240, engine::kFixedDelta);
    for (auto _ : state) engine::Runtime::instance().step(engine::kFixedDelta);
    engine::world().clear();
}
BENCHMARK(BM_FrameOfADealtBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
