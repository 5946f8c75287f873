// The solver on 1000 random deals per draw mode, dealt with the game's shuffle
// (seed 1001 with one card drawn, 1003 with three), each with one second:
// winnable share, share decided within the second, median and 95th-percentile
// time and positions per deal, and memory. On a shared machine the times hang
// on its load; the positions do not.
//
// While tuning, SOLVER_BENCH_FIRST and SOLVER_BENCH_DEALS pick a slice of the
// 1000 (the same deals as in a full run), and SOLVER_BENCH_LOG names a file
// that gets one line per deal: draw mode, deal index, answer, seconds, nodes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/platform/random.h"
#include "klondike/deal.h"
#include "tools/solver/solver.h"

namespace {

constexpr int kDeals = 1000;

int env_int(const char* name, int fallback, int lo, int hi) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::clamp(std::atoi(text), lo, hi);
}

void SolveRandomDeals(benchmark::State& state) {
    const int drawn = static_cast<int>(state.range(0));
    const int first = env_int("SOLVER_BENCH_FIRST", 0, 0, kDeals - 1);
    const int count = env_int("SOLVER_BENCH_DEALS", kDeals, 1, kDeals - first);
    // Seeds apart from those the shipped lists were drawn with.
    engine::Random random(1000 + drawn);
    std::vector<std::array<int, solver::kCards>> deals(kDeals);
    for (auto& d : deals) d = solver::deal_cards(random);
    deals.erase(deals.begin(), deals.begin() + first);
    deals.resize(count);

    solver::SolverOptions options;
    options.cardsDrawn = drawn;
    options.maxSeconds = 1.0;
    options.maxNodes = 0;
    int winnable = 0, lost = 0, unknown = 0;
    std::vector<double> seconds;
    std::vector<double> nodes;
    std::size_t peakTable = 0;
    std::FILE* log = nullptr;
    if (const char* path = std::getenv("SOLVER_BENCH_LOG"); path && *path) log = std::fopen(path, "a");
    for (auto _ : state) {
        winnable = lost = unknown = 0;
        seconds.clear();
        nodes.clear();
        for (std::size_t i = 0; i < deals.size(); ++i) {
            const solver::SolveResult r = solver::solve(solver::position_from_deal(deals[i]), options);
            (r.answer == solver::Answer::Winnable ? winnable : r.answer == solver::Answer::NotWinnable ? lost : unknown)++;
            seconds.push_back(r.seconds);
            nodes.push_back(static_cast<double>(r.nodes));
            peakTable = std::max(peakTable, r.tableBytes);
            if (log)
                std::fprintf(log, "%d %zu %s %.4f %llu\n", drawn, first + i, solver::to_string(r.answer), r.seconds,
                             static_cast<unsigned long long>(r.nodes));
        }
    }
    if (log) std::fclose(log);
    std::sort(seconds.begin(), seconds.end());
    std::sort(nodes.begin(), nodes.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double n = static_cast<double>(deals.size());
    state.counters["winnable_pct"] = 100.0 * winnable / n;
    state.counters["not_winnable_pct"] = 100.0 * lost / n;
    state.counters["decided_in_1s_pct"] = 100.0 * (winnable + lost) / n;
    state.counters["median_ms"] = 1000.0 * seconds[seconds.size() / 2];
    state.counters["p95_ms"] = 1000.0 * seconds[seconds.size() * 95 / 100];
    state.counters["median_nodes"] = nodes[nodes.size() / 2];
    state.counters["p95_nodes"] = nodes[nodes.size() * 95 / 100];
    state.counters["peak_table_MB"] = peakTable / 1048576.0;
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}

}  // namespace

BENCHMARK(SolveRandomDeals)->ArgName("drawn")->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
