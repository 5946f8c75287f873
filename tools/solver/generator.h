#pragma once
// Draws deals with the game's shuffle and keeps the winnable ones, in the order
// drawn; the same seed and budget give the same list with any thread count.
#include <cstdint>
#include <functional>
#include <vector>

#include "klondike/deal_list.h"
#include "tools/solver/solver.h"

namespace solver {

struct GenerateOptions {
    int cardsDrawn = 1;
    std::uint64_t seed = 1;
    std::size_t count = 1100;                // winnable deals to keep
    unsigned threads = 0;                    // 0: one per core
    std::uint64_t maxNodes = 3'000'000;      // per deal; no time limit, so runs repeat exactly
    std::size_t maxTableBytes = kTableCapBytes;  // per deal
};

struct GeneratedDeal {
    DealEntry deal;  // "id": the deal's number in the draw, from 1
    std::vector<Move> moves;
    int recycles = 0;
    std::uint64_t nodes = 0;
};

struct GenerateStats {
    std::size_t drawn = 0, winnable = 0, notWinnable = 0, unknown = 0;
};

// `progress` (optional) hears the number kept after each batch.
std::vector<GeneratedDeal> generate_deals(const GenerateOptions& options, GenerateStats* stats = nullptr,
                                          const std::function<void(std::size_t)>& progress = {});

struct RuleCheckOptions {
    int cardsDrawn = 1;
    std::uint64_t seed = 1;
    std::size_t count = 1000;            // deals drawn with the game's shuffle
    unsigned threads = 0;                // 0: one per core
    std::uint64_t maxNodes = 2'000'000;  // per solve
};

// A deal lost with every rule on but won with `rule` off.
struct RuleLoss {
    DealEntry deal;  // "id": the deal's number in the draw, from 1
    Rule rule;
    std::vector<Move> moves;  // the win found with the rule off
};

struct RuleCheckStats {
    std::size_t drawn = 0, notWinnable = 0, unknown = 0;
};

// Solves every deal with all rules, then each deal found not winnable once more
// with each rule off in turn: a win then means the rule cut the only roads to one.
std::vector<RuleLoss> check_rules(const RuleCheckOptions& options, RuleCheckStats* stats = nullptr);

// Puts at the first-game element the deal a beginner wins most comfortably,
// swapping it with the deal there: the shortest win that goes through the stock
// once, never turning it over (and that win becomes its stored solution); when
// no deal has one, the fewest recycles, then the shortest win.
void arrange_for_game(std::vector<GeneratedDeal>& deals, const GenerateOptions& options);

}  // namespace solver
