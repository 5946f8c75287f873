#include "tools/solver/generator.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <tuple>

#include "engine/platform/random.h"
#include "klondike/deal.h"

namespace solver {

namespace {

unsigned thread_count(unsigned asked) { return asked ? asked : std::max(1u, std::thread::hardware_concurrency()); }

// solve() for every deal, shared out over threads; results in deal order.
std::vector<SolveResult> solve_all(const std::vector<DealEntry>& deals, const SolverOptions& solverOptions,
                                   unsigned threads) {
    std::vector<SolveResult> results(deals.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < deals.size();)
            results[i] = solve(position_from_deal(deals[i].cardRefValues), solverOptions);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return results;
}

SolverOptions solver_options(const GenerateOptions& options) {
    SolverOptions s;
    s.cardsDrawn = options.cardsDrawn;
    s.maxNodes = options.maxNodes;
    s.maxSeconds = 0;
    s.maxTableBytes = options.maxTableBytes;
    return s;
}

}  // namespace

std::vector<GeneratedDeal> generate_deals(const GenerateOptions& options, GenerateStats* stats,
                                          const std::function<void(std::size_t)>& progress) {
    engine::Random random(options.seed);
    const SolverOptions solverOptions = solver_options(options);
    const unsigned threads = thread_count(options.threads);

    GenerateStats counts;
    std::vector<GeneratedDeal> kept;
    std::int64_t nextId = 1;
    while (kept.size() < options.count) {
        // Deals are drawn in order on this thread; only the solving is shared out.
        std::vector<DealEntry> deals(threads * 16);
        for (DealEntry& d : deals) {
            d.id = nextId++;
            d.cardRefValues = deal_cards(random);
        }
        std::vector<SolveResult> results = solve_all(deals, solverOptions, threads);
        for (std::size_t i = 0; i < deals.size() && kept.size() < options.count; ++i) {
            ++counts.drawn;
            switch (results[i].answer) {
                case Answer::Winnable: {
                    ++counts.winnable;
                    GeneratedDeal g;
                    g.deal = deals[i];
                    g.moves = std::move(results[i].moves);
                    g.recycles = count_recycles(position_from_deal(g.deal.cardRefValues), g.moves, options.cardsDrawn);
                    g.nodes = results[i].nodes;
                    kept.push_back(std::move(g));
                    break;
                }
                case Answer::NotWinnable: ++counts.notWinnable; break;
                case Answer::Unknown: ++counts.unknown; break;
            }
        }
        if (progress) progress(kept.size());
    }
    if (stats) *stats = counts;
    return kept;
}

std::vector<RuleLoss> check_rules(const RuleCheckOptions& options, RuleCheckStats* stats) {
    engine::Random random(options.seed);
    std::vector<DealEntry> deals(options.count);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        deals[i].id = static_cast<std::int64_t>(i + 1);
        deals[i].cardRefValues = deal_cards(random);
    }
    SolverOptions all;
    all.cardsDrawn = options.cardsDrawn;
    all.maxNodes = options.maxNodes;
    const unsigned threads = thread_count(options.threads);
    const std::vector<SolveResult> first = solve_all(deals, all, threads);

    RuleCheckStats counts;
    counts.drawn = deals.size();
    std::vector<DealEntry> lost;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (first[i].answer == Answer::NotWinnable) lost.push_back(deals[i]);
        if (first[i].answer == Answer::Unknown) ++counts.unknown;
    }
    counts.notWinnable = lost.size();
    if (stats) *stats = counts;

    std::vector<RuleLoss> losses;
    for (std::uint32_t bit = 1; bit & kAllRules; bit <<= 1) {
        SolverOptions without = all;
        without.rules = kAllRules & ~bit;
        std::vector<SolveResult> again = solve_all(lost, without, threads);
        for (std::size_t i = 0; i < lost.size(); ++i)
            if (again[i].answer == Answer::Winnable)
                losses.push_back({lost[i], static_cast<Rule>(bit), std::move(again[i].moves)});
    }
    return losses;
}

void arrange_for_game(std::vector<GeneratedDeal>& deals, const GenerateOptions& options) {
    if (deals.size() <= kFirstGameElement) return;
    std::vector<DealEntry> entries;
    for (const GeneratedDeal& g : deals) entries.push_back(g.deal);
    SolverOptions onePass = solver_options(options);
    onePass.recycle = false;
    onePass.maxNodes = std::min<std::uint64_t>(options.maxNodes, 200'000);
    std::vector<SolveResult> results = solve_all(entries, onePass, thread_count(options.threads));

    std::size_t best = deals.size();
    auto rank = [&](std::size_t i) { return std::make_tuple(results[i].moves.size(), results[i].nodes); };
    for (std::size_t i = 0; i < deals.size(); ++i)
        if (results[i].answer == Answer::Winnable && (best == deals.size() || rank(i) < rank(best))) best = i;
    if (best < deals.size()) {
        deals[best].moves = std::move(results[best].moves);
        deals[best].recycles = 0;
        deals[best].nodes = results[best].nodes;
    } else {
        best = 0;
        auto fallback = [&](std::size_t i) { return std::make_tuple(deals[i].recycles, deals[i].moves.size()); };
        for (std::size_t i = 1; i < deals.size(); ++i)
            if (fallback(i) < fallback(best)) best = i;
    }
    std::swap(deals[best], deals[kFirstGameElement]);
}

}  // namespace solver
