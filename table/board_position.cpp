#include "table/board_position.h"

#include <algorithm>

namespace {

klondike::Card CardValue(int value) { return static_cast<klondike::Card>(std::clamp(value, 0, 255)); }

}  // namespace

klondike::Position BoardPosition(const CardGrid& columns, const CardGrid& foundations, const CardGrid& pile,
                                 const std::array<bool, klondike::kCards>& faceUp) {
    klondike::Position p;
    const int columnCount = std::min(columns.columns(), klondike::kColumns);
    for (int c = 0; c < columnCount; ++c) {
        klondike::Column& column = p.columns[c];
        const int length = std::min(columns.filled_rows(c), klondike::kColumnCapacity);
        for (int row = 0; row < length; ++row) {
            const int ref = columns.ref(c, row);
            const bool up = ref >= 0 && ref < klondike::kCards && faceUp[ref];
            if (!up && column.hidden == column.size) ++column.hidden;
            column.cards[column.size++] = CardValue(columns.value(c, row));
        }
    }
    const int foundationCount = std::min(foundations.columns(), klondike::kFoundations);
    for (int f = 0; f < foundationCount; ++f) {
        const int height = foundations.filled_rows(f);
        if (height == 0) continue;
        p.foundationSuit[f] = static_cast<std::uint8_t>(klondike::suit_of(std::max(foundations.value(f, 0), 0)));
        p.foundationSize[f] = static_cast<std::uint8_t>(std::min(height, klondike::kRanks));
    }
    constexpr int kDrawnRow = 1, kStockRow = 0;
    for (int row : {kDrawnRow, kStockRow}) {
        for (int slot = 0; slot < pile.rows() && p.pileSize < klondike::kCards; ++slot)
            if (pile.ref(row, slot) != -1) p.pile[p.pileSize++] = CardValue(pile.value(row, slot));
        if (row == kDrawnRow) p.drawn = p.pileSize;
    }
    return p;
}
