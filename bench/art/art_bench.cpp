// Start-up cost of the generated art: everything at once, and the pieces the board needs first.
#include <benchmark/benchmark.h>

#include "assets/art/art.h"
#include "assets/art/pictures.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

namespace {

// The first call in a process makes the sounds; later calls only refill the libraries.
void BM_GenerateAllFirstCall(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::sprites().clear();
        state.ResumeTiming();
        assets::generate_all();
        benchmark::DoNotOptimize(engine::sprites().size());
    }
}
BENCHMARK(BM_GenerateAllFirstCall)->Iterations(1)->Unit(benchmark::kMillisecond);

// What a board with the default looks asks for at start-up, made on first use.
void BM_DefaultLooksFirstUse(benchmark::State& state) {
    assets::generate_all();
    for (auto _ : state) {
        state.PauseTiming();
        assets::forget_pictures();
        engine::sprites().clear();
        state.ResumeTiming();
        for (const char* name : {"background0", "face0_0", "back0", "place_foundation", "place_column", "pile_with_cards",
                                 "pile_empty", "pile_really_empty"})
            benchmark::DoNotOptimize(engine::sprites().get(name));
    }
}
BENCHMARK(BM_DefaultLooksFirstUse)->Unit(benchmark::kMillisecond);

void BM_GenerateAllAgain(benchmark::State& state) {
    assets::generate_all();
    for (auto _ : state) {
        assets::generate_all();
        benchmark::DoNotOptimize(engine::sprites().size());
    }
}
BENCHMARK(BM_GenerateAllAgain)->Unit(benchmark::kMicrosecond);

void BM_FaceSet(benchmark::State& state) {
    const int set = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const assets::art::Canvas base = assets::art::face_base(set);
        for (int v = 0; v < 52; ++v) benchmark::DoNotOptimize(assets::art::draw_face(set, v, base).to_sprite("f", 180));
    }
}
BENCHMARK(BM_FaceSet)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_Backs(benchmark::State& state) {
    for (auto _ : state)
        for (int k = 0; k < assets::kCardBacks; ++k) benchmark::DoNotOptimize(assets::art::draw_back(k).to_sprite("b", 180));
}
BENCHMARK(BM_Backs)->Unit(benchmark::kMillisecond);

void BM_Backgrounds(benchmark::State& state) {
    for (auto _ : state)
        for (int k = 0; k < assets::kBackgrounds; ++k) benchmark::DoNotOptimize(assets::art::draw_background(k));
}
BENCHMARK(BM_Backgrounds)->Unit(benchmark::kMillisecond);

void BM_Sounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(assets::art::make_sounds());
}
BENCHMARK(BM_Sounds)->Unit(benchmark::kMillisecond);

// One music loop of about half a minute; each loop is made the first time it plays.
void BM_BoardMusic(benchmark::State& state) {
    const auto jobs = assets::art::music_jobs();
    const auto& job = jobs.at(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(job());
}
BENCHMARK(BM_BoardMusic)->DenseRange(0, assets::kBoardMusics - 1)->Unit(benchmark::kMillisecond);

}  // namespace
