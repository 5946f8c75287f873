// The font steps of each language on a list of text slots: fixed sizes, the one-time
// reduction with its float rounding, and empty or missing slots.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "localization/font_steps.h"
#include "localization/languages.h"

namespace {

// Slots holding a font size each, or nothing for an empty slot.
class Slots : public FontSizeSlots {
public:
    explicit Slots(int count, int size = 40) : sizes(static_cast<std::size_t>(count), size) {}
    int SlotCount() const override { return static_cast<int>(sizes.size()); }
    bool HasText(int slot) const override { return sizes.at(static_cast<std::size_t>(slot)).has_value(); }
    int FontSize(int slot) const override { return *sizes.at(static_cast<std::size_t>(slot)); }
    void SetFontSize(int slot, int size) override { sizes.at(static_cast<std::size_t>(slot)) = size; }
    std::vector<std::optional<int>> sizes;
};

TEST(ReducedFontSize, MultipliesInFloatAndSendsHalvesToEven) {
    struct Case {
        int size, reduced;
    };
    // 10, 30 and 50 come out as exact halves in float arithmetic (9.5, 28.5, 47.5; in double
    // they fall below); 90 gives 85.5, which goes up to the even 86.
    const Case cases[] = {{10, 10}, {17, 16}, {20, 19}, {25, 24}, {30, 28}, {35, 33},
                          {40, 38}, {50, 48}, {90, 86}, {1, 1},   {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(ReducedFontSize(c.size, kFontReduction), c.reduced) << c.size;
    EXPECT_EQ(ReducedFontSize(5, 0.5f), 2) << "2.5";
    EXPECT_EQ(ReducedFontSize(7, 0.5f), 4) << "3.5";
}

struct StepCase {
    std::string name;
    std::string language;
    bool reduces;
    std::map<int, int> fixed;  // slot -> size after the steps
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

std::vector<StepCase> StepCases() {
    std::vector<StepCase> cases = {
        {"Japanese", "Japanese", false, {{85, 20}, {86, 17}}},
        {"German", "German", true, {{27, 35}, {28, 35}}},
        {"Russian", "Russian", true, {{58, 25}, {62, 25}, {66, 25}, {67, 25}}},
        {"Turkish", "Turkish", false, {{85, 23}, {86, 23}}},
        {"Polish", "Polish", true, {}},
        // Sized first, then reduced: 25 × 0.95 = 23.75 → 24; 30 × 0.95 = 28.5 → 28.
        {"Indonesian", "Indonesian", true, {{77, 24}, {78, 24}, {83, 28}}},
        {"Malay", "Malay", true, {{85, 21}, {86, 21}}},
        {"Hungarian", "Hungarian", false, {{57, 50}}},
        {"Bulgarian", "Bulgarian", true, {}},
        {"Greek", "Greek", true, {{77, 25}, {78, 25}}},
        {"Croatian", "Croatian", true, {}},
    };
    for (std::string_view language : SupportedLanguages) {
        bool listed = false;
        for (const StepCase& c : cases) listed = listed || c.language == language;
        if (!listed) cases.push_back({std::string(language), std::string(language), false, {}});
    }
    cases.push_back({"Dutch", "Dutch", false, {}});
    cases.push_back({"GermanInLowerCase", "german", false, {}});
    cases.push_back({"EmptyName", "", false, {}});
    return cases;
}

class LanguageFontSteps : public testing::TestWithParam<StepCase> {};

TEST_P(LanguageFontSteps, SetTheirSizesAndReduceEveryText) {
    const StepCase& c = GetParam();
    Slots slots(90);
    FontAdjustments fonts;
    fonts.RunFontSteps(c.language, slots);
    EXPECT_EQ(fonts.policeReduced, c.reduces);
    for (int slot = 0; slot < 90; ++slot) {
        const auto fixed = c.fixed.find(slot);
        EXPECT_EQ(slots.sizes[static_cast<std::size_t>(slot)], fixed != c.fixed.end() ? fixed->second
                                                                : c.reduces               ? 38
                                                                                          : 40)
            << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFontSteps, testing::ValuesIn(StepCases()),
                         [](const auto& info) { return info.param.name; });

// Sizes are never restored within a scene and the reduction runs once: the language that
// first asks for it reduces, later ones keep what they find.
TEST(LanguageFontSteps, LaterLanguagesKeepSizesAndReduceNoMore) {
    struct Sequence {
        const char* what;
        std::vector<const char*> languages;
        std::map<int, int> sizes;  // slot -> size at the end
    };
    const Sequence sequences[] = {
        {"German then Polish", {"German", "Polish"}, {{27, 35}, {28, 35}, {0, 38}}},
        {"Indonesian twice", {"Indonesian", "Indonesian"}, {{77, 25}, {78, 25}, {83, 30}, {0, 38}}},
        {"Japanese then French", {"Japanese", "French"}, {{85, 20}, {86, 17}, {0, 40}}},
        {"Hungarian then Greek", {"Hungarian", "Greek"}, {{57, 48}, {77, 25}, {0, 38}}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.what);
        Slots slots(90);
        FontAdjustments fonts;
        for (const char* language : s.languages) fonts.RunFontSteps(language, slots);
        for (const auto& [slot, size] : s.sizes) EXPECT_EQ(slots.sizes[static_cast<std::size_t>(slot)], size) << slot;
    }
}

TEST(LanguageFontSteps, EmptyAndMissingSlotsArePassedOver) {
    Slots slots(80, 20);
    slots.sizes[3] = std::nullopt;
    slots.sizes[27] = std::nullopt;  // a fixed-size slot of German
    FontAdjustments fonts;
    fonts.RunFontSteps("German", slots);
    EXPECT_EQ(slots.sizes[3], std::nullopt);
    EXPECT_EQ(slots.sizes[27], std::nullopt);
    EXPECT_EQ(slots.sizes[28], 35);
    EXPECT_EQ(slots.sizes[4], 19);

    Slots short_list(60, 20);  // Japanese and Turkish size slots 85 and 86, beyond the list
    FontAdjustments others;
    others.RunFontSteps("Japanese", short_list);
    others.RunFontSteps("Turkish", short_list);
    EXPECT_EQ(short_list.sizes, Slots(60, 20).sizes);
}

TEST(LanguageFontSteps, ReductionRunsOnceWhateverTheDelta) {
    Slots slots(3, 50);
    FontAdjustments fonts;
    fonts.ReduceSizeOfAllTexts(slots, 0.5f);
    fonts.ReduceSizeOfAllTexts(slots, 0.5f);
    EXPECT_EQ(slots.sizes, Slots(3, 25).sizes);
    EXPECT_TRUE(fonts.policeReduced);
}

}  // namespace
