#pragma once
// The card symbols: the four suits and the thirteen rank indices, drawn as vector shapes so
// that the cards look the same on every machine.
#include "assets/art/raster.h"

namespace assets::art {

enum Suit { kClubs = 0, kDiamonds = 1, kSpades = 2, kHearts = 3 };

// A suit symbol about `size` pixels high, centred on `centre`.
Path suit_shape(int suit, P centre, float size);

struct RankFont {
    float weight = 0.15f;  // stroke width as a share of the glyph height
    Cap cap = Cap::Round;
    float slant = 0.0f;    // x shift per unit of height going up (italic look)
};

// Width of a rank glyph (rank index 0 ace .. 12 king) drawn `height` pixels high.
float rank_width(int rank_index, float height);
// The rank glyph whose box has its top-left corner at `top_left` and the given height.
Path rank_glyph(int rank_index, P top_left, float height, const RankFont& font);

}  // namespace assets::art
