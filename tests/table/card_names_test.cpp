// The one card-name builder against the form the hint text used before it: the rank word of
// value % 13, then the suit phrase of suit number ceil(value / 13) + 1 for an ace (1 clubs to
// 4 hearts, any other number none), over every ordinary value and the first magic ones.
#include <gtest/gtest.h>

#include "localization/message_catalogue.h"
#include "table/card_names.h"

namespace {

TEST(CardNames, RankWordThenSuitPhraseOfTheValue) {
    MessageCatalogue words;
    const std::string phrases[] = {"", words.OfClub(), words.OfDiamond(), words.OfSpade(), words.OfHeart()};
    for (int v = 0; v < 65; ++v) {
        const int suitNumber = (v + 12) / 13 + (v % 13 == 0 ? 1 : 0);
        const std::string expected = RankWord(words, v % 13) + (suitNumber <= 4 ? phrases[suitNumber] : "");
        EXPECT_EQ(CardName(words, v), expected) << v;
    }
    EXPECT_EQ(CardName(words, 26), "Ace of Spades");
    EXPECT_EQ(CardName(words, 52), "Ace");  // a magic card: no suit
}

TEST(CardNames, RankWords) {
    MessageCatalogue words;
    const std::string expected[] = {"Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
    for (int r = 0; r < 13; ++r) EXPECT_EQ(RankWord(words, r), expected[r]) << r;
    EXPECT_EQ(RankWord(words, -1), "");
    EXPECT_EQ(RankWord(words, 13), "");
}

}  // namespace
