#pragma once
// The game's own deal: two forward Fisher-Yates shuffles from one random source.
#include <array>
#include <vector>

#include "engine/platform/random.h"
#include "klondike/position.h"

namespace klondike {

// A full deal in card-ref order: the first shuffle of all 52 values picks the
// seven column ends, the second shuffle of the other 45 fills the face-down
// rows column by column and then the draw pile.
std::array<int, kCards> deal_cards(engine::Random& random);

}  // namespace klondike
