#pragma once
// Reading a stored deck: 52 card values in card-ref order, each of 0..51 exactly once.
// Anything else (too short, too long, a repeat, a value out of range) is refused, so a
// damaged list or replay can never index past the face table or deal a card twice.
#include <array>
#include <optional>

#include "engine/platform/json.h"

inline std::optional<std::array<int, 52>> ReadDeck(const engine::Json& values) {
    if (!values.is_array() || values.size() != 52) return std::nullopt;
    std::array<int, 52> deck{};
    std::array<bool, 52> seen{};
    for (std::size_t i = 0; i < 52; ++i) {
        const int v = engine::to_int(values[i], -1);
        if (v < 0 || v > 51 || seen[v]) return std::nullopt;
        seen[v] = true;
        deck[i] = v;
    }
    return deck;
}
