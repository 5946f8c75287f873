// The lookup rule and argument filling of the catalogue, and the language index.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "localization/languages.h"
#include "localization/message_catalogue.h"

namespace {

struct LookupCase {
    const char* name;
    std::optional<std::string> language;  // nullopt: never set, as before the board start
    std::function<std::string(const MessageCatalogue&)> call;
    std::string expected;
};

std::string GainMore(const MessageCatalogue& c, int n) { return c.GainMoreCoins(n); }

const std::string kGain5 = "Gain 5\nadditional coins ?";
const std::string kDeckPieces[2] = {"To unlock those decks, you need ", " Race points."};

const LookupCase kLookupCases[] = {
    {"Croatian", "Croatian", [](auto& c) { return GainMore(c, 5); }, "Želiš još 5 dodatnih zlatnika?"},
    {"CroatianInLowerCase", "croatian", [](auto& c) { return GainMore(c, 5); }, kGain5},
    {"CroatianWithTrailingBlank", "Croatian ", [](auto& c) { return GainMore(c, 5); }, kGain5},
    {"CroatianWithLeadingBlank", " Croatian", [](auto& c) { return GainMore(c, 5); }, kGain5},
    {"LanguageWithoutColumn", "Dutch", [](auto& c) { return GainMore(c, 5); }, kGain5},
    {"EmptyLanguage", "", [](auto& c) { return GainMore(c, 5); }, kGain5},
    {"LanguageNeverChosen", std::nullopt, [](auto& c) { return GainMore(c, 5); }, kGain5},
    {"EnglishZero", "English", [](auto& c) { return GainMore(c, 0); }, "Gain 0\nadditional coins ?"},
    {"EnglishNegative", "English", [](auto& c) { return GainMore(c, -3); }, "Gain -3\nadditional coins ?"},
    {"EnglishThousandUngrouped", "English", [](auto& c) { return GainMore(c, 1000); },
     "Gain 1000\nadditional coins ?"},
    {"EnglishSmallestInt", "English", [](auto& c) { return GainMore(c, std::numeric_limits<int>::min()); },
     "Gain -2147483648\nadditional coins ?"},
    {"EnglishLargestInt", "English", [](auto& c) { return GainMore(c, std::numeric_limits<int>::max()); },
     "Gain 2147483647\nadditional coins ?"},
    {"TwoIntsInOrder", std::nullopt, [](auto& c) { return c.ChestNoVideo(17, 34); },
     "17 coins found!\nGain 34 additional coins ?"},
    {"MissingTextArgument", "English", [](auto& c) { return c.ToUnlockDeck(std::string_view{}); },
     kDeckPieces[0] + kDeckPieces[1]},
    {"EmptyTextArgument", "English", [](auto& c) { return c.ToUnlockDeck(""); },
     "To unlock those decks, you need  Race points."},
    {"NumberAsTextLeftAsIs", "English", [](auto& c) { return c.ToUnlockDeck("0100"); },
     kDeckPieces[0] + "0100" + kDeckPieces[1]},
    {"TextArgumentIsNotReadAsATemplate", "English", [](auto& c) { return c.ToUnlockDeck("{n}\\n"); },
     kDeckPieces[0] + "{n}\\n" + kDeckPieces[1]},
    {"TurkishHasNoBackgroundText", "Turkish", [](auto& c) { return c.ToUnlockBG("250"); },
     "To unlock this background,\nyou need 250 Race points."},
    {"SpanishHasBackgroundText", "Spanish", [](auto& c) { return c.ToUnlockBG("250"); },
     "Para desbloquear este fondo, necesitas 250 puntos de carrera."},
    {"PolishHasNoDeckText", "Polish", [](auto& c) { return c.ToUnlockDeck("500"); },
     kDeckPieces[0] + "500" + kDeckPieces[1]},
    {"TextBeforeChoiceIsEnglish", std::nullopt, [](auto& c) { return c.MsgHello(); },
     "Hello! We hope you are enjoying Quillmere. Check this inbox from time to time for tips and "
     "surprises!"},
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class CatalogueLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(CatalogueLookup, ReturnsTheTemplateOfTheExactLanguageElseEnglish) {
    const LookupCase& c = GetParam();
    MessageCatalogue catalogue;
    if (c.language) catalogue.language = *c.language;
    EXPECT_EQ(c.call(catalogue), c.expected);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, CatalogueLookup, testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueLookup, LanguageChangeAppliesAtTheNextCall) {
    MessageCatalogue catalogue;
    catalogue.language = "Croatian";
    EXPECT_EQ(catalogue.OfHeart(), "- Srce");
    catalogue.language = "English";
    EXPECT_EQ(catalogue.OfHeart(), " of Hearts");
    catalogue.language = "Croatian";
    EXPECT_EQ(catalogue.OfHeart(), "- Srce");
}

TEST(LanguageIndex, FindsEachNameAtItsPlaceInTableOrder) {
    static_assert(LanguageIndex("English") == 0);
    static_assert(LanguageIndex("Croatian") == 22);
    for (int i = 0; i < kLanguageCount; ++i) EXPECT_EQ(LanguageIndex(SupportedLanguages[i]), i);
    EXPECT_EQ(SupportedLanguages[8], "ChineseSimplified");
    EXPECT_EQ(SupportedLanguages[9], "ChineseTraditional");
}

TEST(LanguageIndex, AnythingElseIsEnglish) {
    for (const char* name : {"", "Dutch", "Chinese", "french", "FRENCH", " French", "French ",
                             "ChineseSimplified\n", "Englis", "Croatia"}) {
        EXPECT_EQ(LanguageIndex(name), 0) << '"' << name << '"';
    }
}

// The picker's buttons hold every language once; its order agrees with the table order
// only at English, French, Korean and from Turkish on.
TEST(LanguagePickerOrder, IsAnOrderOfTheSupportedLanguages) {
    std::set<int> columns;
    std::vector<int> same_place;
    for (int i = 0; i < kLanguageCount; ++i) {
        const int column = LanguageIndex(LanguagePickerOrder[i]);
        EXPECT_EQ(SupportedLanguages[column], LanguagePickerOrder[i]);
        columns.insert(column);
        if (column == i) same_place.push_back(i);
    }
    EXPECT_EQ(columns.size(), static_cast<std::size_t>(kLanguageCount));
    EXPECT_EQ(same_place, (std::vector<int>{0, 3, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(LanguagePickerOrder[1], "German");
    EXPECT_EQ(LanguagePickerOrder[4], "Italian");
}

}  // namespace
