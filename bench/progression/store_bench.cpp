// The store's first opening in a board scene (price tags, marks, pictures and wiring), a look put
// on all 52 cards, and the magic hand's exchange of the hidden values, headless.
#include <benchmark/benchmark.h>

#include "bench/fresh_board.h"
#include "core/store_keys.h"
#include "engine/scene/runtime.h"
#include "scenes/scenes.h"
#include "table/game_manager_script.h"

namespace {

GameManagerScript& FreshBoard() {
    FreshBoardEngine(1080, 1920);
    engine::prefs().set_int(keys::kCoinsCount, 100000);
    engine::world().load_scene_now("board");
    engine::Runtime::instance().run(2, engine::kFixedDelta);
    return *engine::world().find("GameManager")->get_component<GameManagerScript>();
}

void BM_FirstStoreOpening(benchmark::State& state) {
    game::register_scenes(engine::world());
    for (auto _ : state) {
        state.PauseTiming();
        GameManagerScript& hub = FreshBoard();
        state.ResumeTiming();
        hub.BuildStore();
    }
    engine::world().clear();
}
BENCHMARK(BM_FirstStoreOpening)->Unit(benchmark::kMicrosecond);

void BM_FaceSetOnEveryCard(benchmark::State& state) {
    game::register_scenes(engine::world());
    GameManagerScript& hub = FreshBoard();
    int set = 0;
    for (auto _ : state) hub.GiveFaceCorrectSprite(set = (set + 1) % 6);
    engine::world().clear();
}
BENCHMARK(BM_FaceSetOnEveryCard)->Unit(benchmark::kMicrosecond);

// The paid press through the last flight and the closing pile tap.
void BM_MagicHand(benchmark::State& state) {
    game::register_scenes(engine::world());
    for (auto _ : state) {
        state.PauseTiming();
        GameManagerScript& hub = FreshBoard();
        engine::Runtime::instance().run(240, engine::kFixedDelta);
        state.ResumeTiming();
        hub.ClickOnMagicHandButton();
        while (hub.magicHandState.running) engine::Runtime::instance().step(engine::kFixedDelta);
    }
    engine::world().clear();
}
BENCHMARK(BM_MagicHand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
