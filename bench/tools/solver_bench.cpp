// The solver on 1000 random deals per draw mode, dealt with the game's shuffle,
// each with one second: winnable share, share decided within the second,
// median and 95th-percentile time per deal, and memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "tools/solver/deal.h"
#include "tools/solver/solver.h"

namespace {

constexpr int kDeals = 1000;

void SolveRandomDeals(benchmark::State& state) {
    const int drawn = static_cast<int>(state.range(0));
    // Seeds apart from those the shipped lists were drawn with.
    engine::Random random(1000 + drawn);
    std::vector<std::array<int, solver::kCards>> deals(kDeals);
    for (auto& d : deals) d = solver::deal_cards(random);

    solver::SolverOptions options;
    options.cardsDrawn = drawn;
    options.maxSeconds = 1.0;
    options.maxNodes = 0;
    int winnable = 0, lost = 0, unknown = 0;
    std::vector<double> seconds;
    std::size_t peakTable = 0;
    for (auto _ : state) {
        winnable = lost = unknown = 0;
        seconds.clear();
        for (const auto& d : deals) {
            const solver::SolveResult r = solver::solve(solver::position_from_deal(d), options);
            (r.answer == solver::Answer::Winnable ? winnable : r.answer == solver::Answer::NotWinnable ? lost : unknown)++;
            seconds.push_back(r.seconds);
            peakTable = std::max(peakTable, r.tableBytes);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["winnable_pct"] = 100.0 * winnable / kDeals;
    state.counters["not_winnable_pct"] = 100.0 * lost / kDeals;
    state.counters["decided_in_1s_pct"] = 100.0 * (winnable + lost) / kDeals;
    state.counters["median_ms"] = 1000.0 * seconds[seconds.size() / 2];
    state.counters["p95_ms"] = 1000.0 * seconds[seconds.size() * 95 / 100];
    state.counters["peak_table_MB"] = peakTable / 1048576.0;
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}

}  // namespace

BENCHMARK(SolveRandomDeals)->ArgName("drawn")->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
