// The rules of one card against the arithmetic the board has always used, over every
// ordinary value and the first magic values after them (52 to 64).
#include <gtest/gtest.h>

#include "klondike/card.h"

namespace {

constexpr int kValuesTested = 65;

TEST(CardRules, FitsOnIsTheModTwentySixRuleOfTheDrop) {
    for (int v = 0; v < kValuesTested; ++v)
        for (int t = 0; t < kValuesTested; ++t) {
            // A king never lies on a card; for the others, the rank below and the other colour.
            const bool modTwentySix = v % 13 != 12 && (v % 26 - 12 == t % 26 || v % 26 + 14 == t % 26);
            EXPECT_EQ(klondike::fits_on(v, t), modTwentySix) << v << " on " << t;
        }
}

TEST(CardRules, BuildsOnIsTheNextValueButNeverAnAce) {
    for (int v = 0; v < kValuesTested; ++v)
        for (int t = 0; t < kValuesTested; ++t) {
            EXPECT_EQ(klondike::builds_on(v, t), v % 13 != 0 && v == t + 1) << v << " on " << t;
            if (v < klondike::kCards && t < klondike::kCards) {
                EXPECT_EQ(klondike::builds_on(v, t), v / 13 == t / 13 && v % 13 == t % 13 + 1) << v << " on " << t;
            }
        }
}

TEST(CardRules, ColourAceAndKingOfAValue) {
    for (int v = 0; v < kValuesTested; ++v) {
        SCOPED_TRACE(v);
        // Red: diamonds and hearts.
        EXPECT_EQ(klondike::is_red(v), v / 13 == 1 || v / 13 == 3);
        EXPECT_EQ(klondike::is_ace(v), v % 13 == 0);
        EXPECT_EQ(klondike::is_king(v), v % 13 == 12);
    }
}

}  // namespace
