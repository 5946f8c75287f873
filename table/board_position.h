#pragma once
// The board as the klondike model sees it, read from the hub's three grids and the cards'
// face-up flags, so that the board can be compared with a position text and its moves
// checked by the model. The columns keep their face-down cards first, the foundations
// are taken as built up from their first card, and the draw pile lists its drawn row
// (oldest first, so the top card last) before the stock (next draw first).
#include <array>

#include "klondike/position.h"
#include "table/card_grid.h"

// faceUp[ref]: the card with that ref shows its face.
klondike::Position BoardPosition(const CardGrid& columns, const CardGrid& foundations, const CardGrid& pile,
                                 const std::array<bool, klondike::kCards>& faceUp);
