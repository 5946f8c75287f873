// Languages on the real board: the choice at board start, the slot list the scene lays out, the
// language picker, and --language.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "core/inbox/core_message_quillmere.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/image.h"
#include "localization/label_table.h"
#include "localization/languages.h"
#include "tests/table/board_fixture.h"

namespace {

class LanguageBoardTest : public BoardTest {
protected:
    LanguageScript& lg() { return *hub().lgScript; }
    std::string Stored() const { return engine::prefs().get_string(keys::kLanguage, "(none)"); }
    // The "Score" heading of the top bar (label 13, built at size 28).
    engine::Text& ScoreHeading() { return *engine::world().find_any("ScoreLabel")->get_component<engine::Text>(); }
    std::vector<float> BoxAlphas() {
        std::vector<float> a;
        for (engine::Image* box : hub().languageBox) a.push_back(box->color.a);
        return a;
    }
    static std::vector<float> OneChosen(int chosen) {
        std::vector<float> a(kLanguageCount, 0.2f);
        a[static_cast<std::size_t>(chosen)] = 0.5f;
        return a;
    }
    void PressLanguageButton(int i) {
        hub().LanguagePopUp->find_child(LanguagePickerOrder[static_cast<std::size_t>(i)])
            ->get_component<engine::Button>()->click();
    }
    // The board's labels are all written in `language`: the dialogue text (label 147, the one
    // whose text the languages on the board differ in) and the array readers see.
    void ExpectLabelsIn(std::string_view language) {
        EXPECT_EQ(lg().translation.array(), &LabelsFor(language));
        EXPECT_EQ(hub().dialoguePopUpText->text, LabelsFor(language)[147]);
    }
};

struct StartCase {
    const char* name;
    std::optional<std::string> stored;
    std::string device;
    std::string language;  // chosen, and stored afterwards
    int scoreHeadingSize;
    std::string font;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class BoardStartLanguage : public LanguageBoardTest, public testing::WithParamInterface<StartCase> {};

TEST_P(BoardStartLanguage, ChoosesStoresAndWritesTheLabels) {
    const StartCase& c = GetParam();
    if (c.stored) engine::prefs().set_string(keys::kLanguage, *c.stored);
    engine::Application::instance().set_language_override(c.device);
    LoadBoard();
    EXPECT_EQ(lg().language, c.language);
    EXPECT_EQ(Stored(), c.language);
    ExpectLabelsIn(c.language);
    EXPECT_EQ(ScoreHeading().font_size, c.scoreHeadingSize);
    EXPECT_EQ(ScoreHeading().font, c.font);
    EXPECT_EQ(ScoreHeading().text, LabelsFor(c.language)[13]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardStartLanguage,
    testing::ValuesIn(std::vector<StartCase>{
        {"StoredGermanIsReduced", "German", "French", "German", 27, "default"},
        {"StoredHungarian", "Hungarian", "French", "Hungarian", 28, "default"},
        {"StoredPolish", "Polish", "French", "Polish", 27, "default"},
        {"StoredInLowerCase", "german", "French", "English", 28, "default"},
        {"StoredChineseFromTheSplash", "Chinese", "Chinese", "English", 28, "default"},
        {"DeviceVietnameseFont", std::nullopt, "Vietnamese", "Vietnamese", 28, "DejaVu Sans"},
        {"DeviceGreek", std::nullopt, "Greek", "Greek", 27, "default"},
        {"DeviceChinese", std::nullopt, "Chinese", "ChineseSimplified", 28, "default"},
        {"DeviceDutch", std::nullopt, "Dutch", "English", 28, "default"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageBoardTest, EveryLabelledTextOfTheBoardSitsInTheSlotOfItsLabel) {
    LoadBoard();
    ASSERT_EQ(lg().allTexts.size(), static_cast<std::size_t>(kBoardSlotCount));
    int labelled = 0;
    engine::world().visit([&](engine::Object& o) {
        for (const auto& c : o.components()) {
            auto* t = dynamic_cast<engine::Text*>(c.get());
            if (!t || t->label_index == engine::Text::kNoLabel) continue;
            ++labelled;
            bool found = false;
            for (int slot = 0; slot < kBoardSlotCount; ++slot) {
                if (lg().allTexts[static_cast<std::size_t>(slot)].text() != t) continue;
                found = true;
                EXPECT_EQ(BoardLabelOfSlot(slot), t->label_index) << o.name;
            }
            EXPECT_TRUE(found) << o.name << " of label " << t->label_index << " has no slot";
        }
    });
    EXPECT_GT(labelled, 30);
    // What the race screen reads by slot, whether its texts exist yet or not.
    EXPECT_EQ(lg().SlotText(21), "Race points");
    const char* tiers[] = {"Classic", "Bronze", "Silver", "Gold", "Sapphire", "Diamond"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(lg().SlotText(115 + 4 * k), tiers[k]) << "tier " << k;
}

TEST_F(LanguageBoardTest, LabelsFitTheirPlacesInEveryLanguage) {
    LoadBoard();
    for (std::string_view language : SupportedLanguages) {
        SCOPED_TRACE(std::string(language));
        lg().language = std::string(language);
        lg().SetAllTexts();
        for (const TextSlot& slot : lg().allTexts) {
            const engine::Text* t = slot.text();
            if (!t) continue;
            const int drawn = t->drawn_font_size();
            if (language == "English") {
                EXPECT_EQ(drawn, t->font_size) << t->object().name << ": English fits as built";
            }
            if (drawn == t->min_font_size) continue;
            const engine::Vec2 box = t->object().rect.size(), need = t->needed_size(drawn);
            EXPECT_LE(need.x, box.x + 0.5f) << t->object().name << " \"" << t->text << "\"";
            EXPECT_LE(need.y, box.y + 0.5f) << t->object().name << " \"" << t->text << "\"";
        }
    }
}

class LanguagePicker : public LanguageBoardTest {
protected:
    void SetUp() override {
        LanguageBoardTest::SetUp();
        LoadSettledBoardForReturningPlayer();
        engine::recording_audio().clear();
    }
    bool Open() const { return hub_->LanguagePopUp->active_self(); }
};

TEST_F(LanguagePicker, EachButtonChoosesItsLanguageInThePickersOrderAndMarksOnlyItsBox) {
    for (int i = 0; i < kLanguageCount; ++i) {
        engine::Object* button = hub().LanguagePopUp->find_child(LanguagePickerOrder[static_cast<std::size_t>(i)]);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->find_child("Caption")->get_component<engine::Text>()->text, LanguageOwnNames[i]);
        EXPECT_EQ(button->get_component<engine::Button>()->target_graphic, hub().languageBox[static_cast<std::size_t>(i)]);
    }
    for (int i : {1, 2, 4, 7, 8, 20, 0, 10, 22, 13, 5}) {
        SCOPED_TRACE("button " + std::to_string(i));
        PressLanguageButton(i);
        EXPECT_EQ(lg().language, LanguagePickerOrder[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Stored(), lg().language);
        ExpectLabelsIn(lg().language);
        EXPECT_EQ(BoxAlphas(), OneChosen(i));
    }
    EXPECT_EQ(lg().language, "Portuguese");
    const engine::Color box = hub().languageBox[3]->color;
    EXPECT_EQ((std::vector<float>{box.r, box.g, box.b}),
              (std::vector<float>{255 / 255.0f, 214 / 255.0f, 102 / 255.0f}))
        << "a box keeps its colour";
    EXPECT_TRUE(engine::recording_audio().log.empty()) << "a language button plays no sound";
}

TEST_F(LanguagePicker, ChangeLanguageRewritesTheRunningBoardAtOnceWithoutAReload) {
    const std::uint64_t loads = engine::world().scene_loads();
    LanguageScript* before = &lg();
    hub().OpenLanguagePopUp();
    AdvanceSeconds(1);
    hub().dialoguePopUpText->text = "replaced since";
    hub().ChangeLanguage(12);  // Polish
    EXPECT_EQ(hub().dialoguePopUpText->text, "- ");
    EXPECT_EQ(ScoreHeading().font_size, 27);
    EXPECT_EQ(engine::world().scene_loads(), loads);
    EXPECT_EQ(&lg(), before);
    EXPECT_TRUE(Open()) << "the picker stays open";
    hub().ChangeLanguage(16);  // Hungarian: the reduction has run in this scene
    EXPECT_EQ(hub().dialoguePopUpText->text, "");
    EXPECT_EQ(ScoreHeading().font_size, 27);

    ReloadBoard();  // the next game
    EXPECT_EQ(lg().language, "Hungarian");
    ExpectLabelsIn("Hungarian");
    EXPECT_EQ(ScoreHeading().font_size, 28) << "a new scene has the scene's sizes";
}

TEST_F(LanguagePicker, TheCurrentLanguageOrAnIndexOutsideTheButtonsChangesNothing) {
    ASSERT_EQ(lg().language, "English");
    engine::prefs().remove(keys::kLanguage);
    hub().dialoguePopUpText->text = "kept";
    for (engine::Image* box : hub().languageBox) box->color.a = 0.3f;
    for (int button : {0, -1, 23, 1000}) {
        SCOPED_TRACE("button " + std::to_string(button));
        hub().ChangeLanguage(button);
        EXPECT_EQ(lg().language, "English");
        EXPECT_EQ(Stored(), "(none)");
        EXPECT_EQ(hub().dialoguePopUpText->text, "kept");
        EXPECT_EQ(BoxAlphas(), std::vector<float>(kLanguageCount, 0.3f));
    }
    EXPECT_TRUE(engine::recording_audio().log.empty());
}

TEST_F(LanguagePicker, OpeningMarksTheStoredLanguagesBoxAndLeavesTheOthers) {
    EXPECT_EQ(BoxAlphas(), std::vector<float>(kLanguageCount, 0.2f)) << "as the scene builds them";
    for (engine::Image* box : hub().languageBox) box->color.a = 0.3f;
    engine::prefs().set_string(keys::kLanguage, "Korean");
    hub().OpenLanguagePopUp();
    std::vector<float> expected(kLanguageCount, 0.3f);
    expected[6] = 0.5f;
    EXPECT_EQ(BoxAlphas(), expected);
    ASSERT_EQ(engine::recording_audio().log.size(), 1u);
    EXPECT_EQ(engine::recording_audio().log[0].clip, "openSound");
    EXPECT_FLOAT_EQ(engine::recording_audio().log[0].volume, 0.2f);
    AdvanceSeconds(1);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Paused());

    for (const char* stored : {"Klingon", "korean"}) {
        for (engine::Image* box : hub().languageBox) box->color.a = 0.3f;
        engine::prefs().set_string(keys::kLanguage, stored);
        hub().ColorizeLanguageBox();
        EXPECT_EQ(BoxAlphas(), std::vector<float>(kLanguageCount, 0.3f)) << stored;
    }
    engine::prefs().remove(keys::kLanguage);
    hub().ColorizeLanguageBox();
    EXPECT_EQ(BoxAlphas(), std::vector<float>(kLanguageCount, 0.3f)) << "nothing stored";
}

TEST_F(LanguagePicker, CloseButtonSlidesItOutWithItsSoundAndTheBoardStaysPaused) {
    hub().OpenLanguagePopUp();
    AdvanceSeconds(1);
    engine::recording_audio().clear();
    hub().LanguagePopUp->find_child("CloseBtn")->get_component<engine::Button>()->click();
    ASSERT_EQ(engine::recording_audio().log.size(), 1u);
    EXPECT_EQ(engine::recording_audio().log[0].clip, "closeSound");
    AdvanceSeconds(1);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Paused()) << "for what it was opened from to unpause";
}

TEST_F(LanguagePicker, OptionsLanguageButtonOpensItOverThePanelWhichTheBackKeyThenShows) {
    hub().ClickOnPauseButton();
    AdvanceSeconds(1);
    engine::Object* options = hub().coreBoardScript->pauseContainer;
    ASSERT_TRUE(options->active_self());
    options->find_child("LanguageBtn")->get_component<engine::Button>()->click();
    AdvanceSeconds(1);
    EXPECT_TRUE(Open());
    EXPECT_GT(hub().LanguagePopUp->sibling_index(), options->sibling_index()) << "drawn over the panel";
    hub().LanguagePopUp->find_child("CloseBtn")->get_component<engine::Button>()->click();
    AdvanceSeconds(1);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(options->active_self()) << "back in the options panel";
    EXPECT_TRUE(Paused());

    options->find_child("LanguageBtn")->get_component<engine::Button>()->click();
    AdvanceSeconds(1);
    engine::recording_audio().clear();
    PressBack();
    AdvanceSeconds(1);
    EXPECT_FALSE(Open());
    for (const auto& played : engine::recording_audio().log) EXPECT_NE(played.clip, "closeSound");
}

TEST_F(LanguagePicker, TheInboxsChatCommandOpensItOverTheInboxWhichStaysOpenBehind) {
    CoreMessageQuillmere& inbox = *hub().coreMessageQuillmereScript;
    inbox.OpenMessage();
    AdvanceSeconds(1);
    inbox.InputMsg->set_text("/vokari/");
    inbox.SendMsg();
    AdvanceSeconds(1);
    EXPECT_TRUE(Open());
    EXPECT_GT(hub().LanguagePopUp->sibling_index(), inbox.MsgContainer->sibling_index()) << "drawn over the inbox";
    PressLanguageButton(7);
    EXPECT_EQ(lg().language, "Japanese");
    hub().CloseLanguagePopUp();
    AdvanceSeconds(1);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(inbox.MsgContainer->active_self());
    EXPECT_TRUE(Paused()) << "while the inbox is open";
}

TEST_F(LanguageBoardTest, LanguageFlagStartsInItsLanguageAndIsKeptForTheNextStart) {
    struct Case {
        const char* flag;
        const char* chosen;
    };
    for (const Case& c : {Case{"German", "German"}, Case{"ChineseTraditional", "ChineseTraditional"},
                          Case{"Dutch", "English"}}) {
        SCOPED_TRACE(c.flag);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        engine::prefs().set_string(keys::kLanguage, "French");  // an earlier choice
        std::string error;
        const auto options = app::parse_options({"--headless", "--language", c.flag}, &error);
        ASSERT_TRUE(options) << error;
        app::store_start_language(*options, engine::prefs());
        ReloadBoard();
        EXPECT_EQ(lg().language, c.chosen);
        ExpectLabelsIn(c.chosen);
        const auto next = app::parse_options({"--headless"}, &error);
        app::store_start_language(*next, engine::prefs());
        ReloadBoard();
        EXPECT_EQ(lg().language, c.chosen) << "the next start without the flag";
    }
}

}  // namespace
