#pragma once
// The winnable-deal lists the board deals from, one per draw mode, embedded at
// build time. Each is a JSON array of {"id": integer, "cr": 52 card values in
// card-ref order}; element 777 is a new player's first game and elements 1 to
// 372 the daily challenges. The move lists that win them lie beside the lists
// in the source tree (winnable_deals_draw_*_solutions.txt).
#include <string_view>

namespace assets {

// Index 0 of the board's list pair is one card drawn, index 1 three.
std::string_view winnable_deals_json(bool threeCardsDrawn);

}  // namespace assets
