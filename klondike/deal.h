#pragma once
// The game's own deal: two forward Fisher-Yates shuffles from one random source.
// The source is any object with the game's shuffle, `shuffle(std::vector<int>&)`
// (the engine's Random), so the model needs nothing of the engine.
#include <algorithm>
#include <array>
#include <vector>

#include "klondike/position.h"

namespace klondike {

// The values that end no column, ascending: the list of the second shuffle.
std::vector<int> values_besides(const std::array<int, kColumns>& columnEnds);

// A deal in card-ref order: column by column, each from its top row, the face-down
// rows take the next values of `rest` and the last row the column's end; then the
// draw pile takes what is left of `rest` in order.
std::array<int, kCards> lay_out_deal(const std::array<int, kColumns>& columnEnds, const std::vector<int>& rest);

// The seven column ends: the first seven values of a shuffle of all 52.
template <class Random>
std::array<int, kColumns> draw_column_ends(Random& source) {
    std::vector<int> all(kCards);
    for (int v = 0; v < kCards; ++v) all[v] = v;
    source.shuffle(all);
    std::array<int, kColumns> ends{};
    std::copy_n(all.begin(), kColumns, ends.begin());
    return ends;
}

// A full deal in card-ref order: the first shuffle of all 52 values picks the
// seven column ends, the second shuffle of the other 45 fills the face-down
// rows column by column and then the draw pile.
template <class Random>
std::array<int, kCards> deal_cards(Random& source) {
    const std::array<int, kColumns> ends = draw_column_ends(source);
    std::vector<int> rest = values_besides(ends);
    source.shuffle(rest);
    return lay_out_deal(ends, rest);
}

}  // namespace klondike
