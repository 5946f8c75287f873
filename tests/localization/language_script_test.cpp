// The language component on a list of text slots: the label walk over texts, kept places, empty
// and gone slots; the fonts of Vietnamese and Greek; the label array readers see; the store's buy
// word; and the board's slot layout.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/text.h"
#include "localization/language_script.h"
#include "localization/languages.h"

namespace {

class LanguageScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::world().clear();
        engine::set_prefs(engine::PrefStore::open(":memory:"));
    }
    void TearDown() override {
        engine::world().clear();
        engine::set_prefs(nullptr);
    }

    // The slots of a pattern, one character a slot: 'T' a text, 'P' a kept place, '.' empty,
    // 'D' a text whose object is destroyed. Each text starts as "scene <slot>".
    std::vector<TextSlot> Slots(std::string_view pattern, int size = 40) {
        std::vector<TextSlot> slots;
        texts.assign(pattern.size(), nullptr);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c == 'T' || c == 'D') {
                engine::Object* o = engine::world().create_ui("slot" + std::to_string(i), nullptr);
                texts[i] = o->add_component<engine::Text>();
                texts[i]->text = "scene " + std::to_string(i);
                texts[i]->font_size = size;
                slots.push_back(TextSlot::Of(texts[i]));
                if (c == 'D') {
                    engine::world().destroy(o);
                    texts[i] = nullptr;
                }
            } else {
                slots.push_back(c == 'P' ? TextSlot::Place() : TextSlot());
            }
        }
        return slots;
    }
    std::string TextAt(std::size_t slot) const { return texts[slot] ? texts[slot]->text : "(none)"; }

    LanguageScript lg;
    std::vector<engine::Text*> texts;
};

struct WalkCase {
    const char* name;
    std::string pattern;
    std::vector<std::pair<std::size_t, int>> labels;  // slot, the label it shows
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class LabelWalk : public LanguageScriptTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(LabelWalk, LabelKGoesToTheKthSlotThatHoldsAPlace) {
    const WalkCase& c = GetParam();
    lg.allTexts = Slots(c.pattern);
    lg.language = "Polish";  // its label 0 is empty and 147 "- ": not the English texts
    lg.SetAllTexts();
    for (const auto& [slot, label] : c.labels)
        EXPECT_EQ(TextAt(slot), std::string(kLabelTable[12][static_cast<std::size_t>(label)])) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, LabelWalk,
    testing::ValuesIn(std::vector<WalkCase>{
        {"EveryoneInPlace", "TTTTTTTTT", {{0, 0}, {3, 3}, {8, 8}}},
        {"EmptySlotsArePassedOver", "TTT.TTT.TT", {{0, 0}, {2, 2}, {4, 3}, {6, 5}, {8, 6}, {9, 7}}},
        {"GoneTextIsPassedOver", "TTDTT", {{1, 1}, {3, 2}, {4, 3}}},
        {"KeptPlacesCountWithoutAText", "TPPTPT", {{0, 0}, {3, 3}, {5, 5}}},
        {"EmptyAtTheStart", "..TT", {{2, 0}, {3, 1}}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageScriptTest, SlotsAfterTheLastLabelKeepTheirSceneText) {
    lg.allTexts = Slots(std::string(3, '.') + std::string(200, 'T'));
    lg.language = "German";
    lg.SetAllTexts();
    EXPECT_EQ(TextAt(3), "-");
    EXPECT_EQ(TextAt(3 + 176), std::string(lg.German[176]));
    EXPECT_EQ(TextAt(3 + 177), "scene 180");
    EXPECT_EQ(TextAt(202), "scene 202");
}

TEST_F(LanguageScriptTest, FontStepsAddressSlotsWithEmptyOnesCounted) {
    // German sizes slots 27 and 28 after reducing every text: with slot 27 empty, label 27 is
    // shown by slot 28, which still takes German's size of slot 28.
    std::string pattern(90, 'T');
    pattern[27] = '.';
    lg.allTexts = Slots(pattern);
    lg.language = "German";
    lg.SetAllTexts();
    EXPECT_TRUE(lg.policeReduced);
    EXPECT_EQ(texts[28]->font_size, 35);
    EXPECT_EQ(texts[29]->font_size, 38);
    EXPECT_EQ(TextAt(28), std::string(kLabelTable[5][27]));
    lg.language = "Polish";
    lg.SetAllTexts();
    EXPECT_EQ(texts[29]->font_size, 38) << "reduced once per component";
    EXPECT_EQ(texts[28]->font_size, 35) << "nothing restores the sizes";
}

TEST_F(LanguageScriptTest, VietnameseAndGreekFontsStayUntilTheOtherIsChosen) {
    lg.allTexts = Slots("TT.T");
    lg.vietnameseFont = "vietnamese";
    lg.normalFont = "normal";
    const auto fonts = [&] {
        return std::vector<std::string>{texts[0]->font, texts[1]->font, texts[3]->font};
    };
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"French", "default"}, {"Vietnamese", "vietnamese"}, {"French", "vietnamese"},
        {"Greek", "normal"},   {"Japanese", "normal"},       {"Vietnamese", "vietnamese"},
    };
    for (const auto& [language, font] : steps) {
        lg.language = language;
        lg.SetAllTexts();
        EXPECT_EQ(fonts(), std::vector<std::string>(3, font)) << "after " << language;
    }
}

TEST_F(LanguageScriptTest, TranslationReadsEnglishUntilTheLabelsAreWritten) {
    EXPECT_EQ(lg.translation.array(), nullptr);
    EXPECT_EQ(lg.translation[132], "Open");
    EXPECT_EQ(lg.translation[63], "Daily Challenge");
    lg.language = "Russian";
    EXPECT_EQ(lg.translation[132], "Open") << "the language alone writes nothing";
    lg.SetAllTexts();
    EXPECT_EQ(lg.translation.array(), &lg.Russian) << "the array itself, not a copy";
    EXPECT_EQ(lg.translation[132], "Открыть");
    EXPECT_EQ(lg.translation[-1], "");
    EXPECT_EQ(lg.translation[kLabelCount], "");
    lg.language = "Klingon";
    lg.SetAllTexts();
    EXPECT_EQ(lg.translation.array(), &lg.English);
}

TEST_F(LanguageScriptTest, SlotTextReadsTheTextAPlaceOrNothing) {
    lg.allTexts = Slots("TP.TD");
    lg.language = "Hungarian";
    lg.SetAllTexts();
    texts[3]->text = "1200";  // replaced since by another component
    EXPECT_EQ(lg.SlotText(0), "-");
    EXPECT_EQ(lg.SlotText(1), std::string(lg.Hungarian[1])) << "a place reads the label it stands for";
    EXPECT_EQ(lg.SlotText(2), "");
    EXPECT_EQ(lg.SlotText(3), "1200");
    EXPECT_EQ(lg.SlotText(4), "") << "gone";
    EXPECT_EQ(lg.SlotText(5), "");
    EXPECT_EQ(lg.SlotText(-1), "");
}

TEST_F(LanguageScriptTest, StoreBuyWordIsTheVerbOfBuyForNeverTheChestsOpen) {
    for (std::string_view language : SupportedLanguages) {
        SCOPED_TRACE(std::string(language));
        lg.language = std::string(language);
        std::string word(lg.StoreBuyWord());
        ASSERT_FALSE(word.empty());
        EXPECT_NE(word, std::string(LabelsFor(language)[132]));
        // The caption of the coins pop-up's buy button uses the same verb (lower-case within Turkish's).
        std::string buyFor = lg.BuyFor(100);
        if (buyFor.find(word) == std::string::npos) word[0] = static_cast<char>(std::tolower(word[0]));
        EXPECT_NE(buyFor.find(word), std::string::npos) << buyFor;
    }
    lg.language = "Dutch";
    EXPECT_EQ(lg.StoreBuyWord(), "Buy");
}

TEST_F(LanguageScriptTest, ChooseLanguageStoresItAndWritesItsLabels) {
    engine::prefs().set_string("language", "Polish");
    lg.allTexts = Slots("T");
    lg.ChooseLanguage();
    EXPECT_EQ(lg.language, "Polish");
    EXPECT_EQ(TextAt(0), "") << "Polish label 0";
    engine::prefs().set_string("language", "polish");
    lg.ChooseLanguage();
    EXPECT_EQ(lg.language, "English");
    EXPECT_EQ(TextAt(0), "-");
    EXPECT_EQ(engine::prefs().get_string("language"), "English");
}

// Where the board's layout puts the labels that other screens read by slot, and the slots the
// font steps address.
TEST(BoardSlotLayout, FixedSlotsHoldTheLabelsNamedForThem) {
    struct Fixed {
        int slot;
        int label;
        const char* english;
    };
    const Fixed fixed[] = {
        {21, 18, "Race points"}, {115, 109, "Classic"}, {119, 113, "Bronze"}, {123, 117, "Silver"},
        {127, 121, "Gold"},      {131, 125, "Sapphire"}, {135, 129, "Diamond"},
    };
    for (const Fixed& f : fixed) {
        EXPECT_EQ(BoardLabelOfSlot(f.slot), f.label) << "slot " << f.slot;
        EXPECT_EQ(kLabelTable[0][static_cast<std::size_t>(f.label)], f.english) << "slot " << f.slot;
    }
    for (int slot : {27, 28, 57, 58, 62, 66, 67, 77, 78, 83, 85, 86})
        EXPECT_GE(BoardLabelOfSlot(slot), 0) << "font step slot " << slot << " holds a label";
    // Every label has exactly one slot, in order, and the list ends with the last label.
    int next = 0;
    for (int slot = 0; slot < kBoardSlotCount; ++slot)
        if (const int label = BoardLabelOfSlot(slot); label >= 0) {
            EXPECT_EQ(label, next++) << "slot " << slot;
        }
    EXPECT_EQ(next, kLabelCount);
    EXPECT_EQ(BoardLabelOfSlot(kBoardSlotCount - 1), kLabelCount - 1);
    EXPECT_EQ(BoardLabelOfSlot(kBoardSlotCount), -1);
    EXPECT_EQ(BoardLabelOfSlot(-1), -1);
}

TEST_F(LanguageScriptTest, BoardTextSlotsPutEachLabelledTextInItsLabelsSlot) {
    auto text = [](const char* name, int label) {
        auto* t = engine::world().create_ui(name, nullptr)->add_component<engine::Text>();
        t->label_index = label;
        return t;
    };
    engine::Text* tier = text("tier", 109);
    engine::Text* score = text("score", 13);
    text("count", engine::Text::kNoLabel);
    text("bad", kLabelCount);
    engine::Text* second = text("second", 13);
    engine::Object* hidden = engine::world().create_ui("hidden", nullptr);
    hidden->set_active(false);
    auto* hiddenText = hidden->add_component<engine::Text>();
    hiddenText->label_index = 18;

    const std::vector<TextSlot> slots = BoardTextSlots(engine::world());
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(kBoardSlotCount));
    EXPECT_EQ(slots[115].text(), tier);
    EXPECT_EQ(slots[13].text(), score) << "the first text of a label in scene order";
    EXPECT_EQ(slots[21].text(), hiddenText) << "inactive screens are labelled too";
    int texts = 0, places = 0, empty = 0;
    for (const TextSlot& s : slots) {
        EXPECT_NE(s.text(), second) << "a label has one slot";
        (s.text() ? texts : s.HoldsPlace() ? places : empty) += 1;
    }
    EXPECT_EQ(texts, 3);
    EXPECT_EQ(places, kLabelCount - 3);
    EXPECT_EQ(empty, 6);
}

}  // namespace
