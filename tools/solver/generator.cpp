#include "tools/solver/generator.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <tuple>

#include "tools/solver/deal.h"

namespace solver {

std::vector<GeneratedDeal> generate_deals(const GenerateOptions& options, GenerateStats* stats,
                                          const std::function<void(std::size_t)>& progress) {
    engine::Random random(options.seed);
    SolverOptions solverOptions;
    solverOptions.cardsDrawn = options.cardsDrawn;
    solverOptions.maxNodes = options.maxNodes;
    solverOptions.maxSeconds = 0;
    solverOptions.maxTableBytes = options.maxTableBytes;
    const unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());

    GenerateStats counts;
    std::vector<GeneratedDeal> kept;
    std::int64_t nextId = 1;
    while (kept.size() < options.count) {
        // Deals are drawn in order on this thread; only the solving is shared out.
        const std::size_t batch = threads * 16;
        std::vector<DealEntry> deals(batch);
        for (DealEntry& d : deals) {
            d.id = nextId++;
            d.cardRefValues = deal_cards(random);
        }
        std::vector<SolveResult> results(batch);
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i; (i = next++) < batch;)
                results[i] = solve(position_from_deal(deals[i].cardRefValues), solverOptions);
        };
        std::vector<std::thread> pool;
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();

        for (std::size_t i = 0; i < batch && kept.size() < options.count; ++i) {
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

std::size_t easiest_deal(const std::vector<GeneratedDeal>& deals) {
    auto straight = [&](std::size_t i) { return deals[i].nodes <= deals[i].moves.size(); };
    bool anyStraight = false;
    for (std::size_t i = 0; i < deals.size(); ++i) anyStraight = anyStraight || straight(i);
    auto rank = [&](std::size_t i) { return std::make_tuple(deals[i].recycles, deals[i].moves.size(), deals[i].nodes); };
    std::size_t best = deals.size();
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (anyStraight && !straight(i)) continue;
        if (best == deals.size() || rank(i) < rank(best)) best = i;
    }
    return best == deals.size() ? 0 : best;
}

void arrange_for_game(std::vector<GeneratedDeal>& deals) {
    if (deals.size() <= kFirstGameElement) return;
    std::swap(deals[easiest_deal(deals)], deals[kFirstGameElement]);
}

}  // namespace solver
