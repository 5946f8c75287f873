// The plugin bridge across whole processes: the install date, the consent request and its one
// dialog, the consent language, the two pages and the plugin's callbacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/store_keys.h"
#include "engine/platform/settings.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "tests/core/services_fixture.h"

namespace {

class ConsentTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Application::instance().set_language_override("English");
        engine::Application::instance().reset();
    }
    void TearDown() override {
        engine::settings() = engine::Settings{};
        ServicesTest::TearDown();
    }

    static int Dialogs() {
        int n = 0;
        engine::world().visit([&](engine::Object& o) { n += o.name == "ConsentCanvas" && !o.destroyed(); });
        return n;
    }
    static engine::Object* Dialog() { return mivra().GDPRcanvas.get(); }
    static std::vector<engine::Text*> Texts() {
        std::vector<engine::Text*> out;
        Dialog()->get_components_in_children(out, true);
        return out;
    }
    static engine::Button* DialogButton(std::size_t i) {
        std::vector<engine::Button*> out;
        Dialog()->get_components_in_children(out, true);
        return out.at(i);
    }
    static void AskForConsent() { Send("MivraManager", "ShowGDPRConsent"); }
};

TEST_F(ConsentTest, TheInstallDateIsTodayInUniversalTimeAndMarksTheFirstRun) {
    // Late in the evening of 7 March in universal time, already 8 March on the device.
    clock_->set({2020, 3, 8, 1, 30, 0}, {2020, 3, 7, 23, 30, 0});
    StartProcess();
    EXPECT_EQ(engine::prefs().get_string(keys::kInstallDate), "2020-03-07");
    EXPECT_TRUE(mivra().firstOpenEver);

    clock_->set({2021, 12, 1, 9, 0, 0}, {2021, 12, 1, 9, 0, 0});
    StartProcess();
    EXPECT_EQ(engine::prefs().get_string(keys::kInstallDate), "2020-03-07");
    EXPECT_FALSE(mivra().firstOpenEver);
}

TEST_F(ConsentTest, ARequestDuringTheSplashWaitsForTheBoardAndMakesOneDialog) {
    StartProcess(false);
    AskForConsent();
    AskForConsent();  // the plugin asks again before the board is there
    EXPECT_EQ(Dialogs(), 0) << "nothing shows during the splash";
    RunUntilBoard();
    EXPECT_EQ(Dialogs(), 1);

    // A request while the dialog is up adds none: its accept button still closes the one shown.
    AskForConsent();
    EXPECT_EQ(Dialogs(), 1);
    DialogButton(2)->click();
    Frames(1);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(engine::prefs().get_int(keys::kGdprConsent), 1);

    AskForConsent();
    EXPECT_EQ(Dialogs(), 0) << "consent is stored";
    engine::prefs().remove(keys::kGdprConsent);  // as the hidden chat command does
    AskForConsent();
    EXPECT_EQ(Dialogs(), 1);
}

TEST_F(ConsentTest, ANewGameRemovesTheDialogUntilTheNextRequest) {
    StartProcess();
    AskForConsent();
    ASSERT_EQ(Dialogs(), 1);
    ReloadBoardKeepingServices();
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_FALSE(engine::prefs().has(keys::kGdprConsent));
    mivra().AcceptGDPRConsent();  // with no dialog left: stores consent, touches nothing else
    engine::prefs().remove(keys::kGdprConsent);
    AskForConsent();
    EXPECT_EQ(Dialogs(), 1) << "the next request shows it again";
}

TEST_F(ConsentTest, TheDialogsButtonsOpenTheTwoPagesAndAccept) {
    engine::settings().website = "https://www.example.org";
    StartProcess();
    AskForConsent();
    auto& app = engine::Application::instance();
    DialogButton(0)->click();
    EXPECT_EQ(app.last_opened_url(), "https://www.example.org/eula.php");
    DialogButton(1)->click();
    EXPECT_EQ(app.last_opened_url(), "https://www.example.org/privacy.php");
    EXPECT_EQ(Dialogs(), 1) << "reading the pages keeps the dialog";
    const std::vector<engine::Text*> texts = Texts();
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0]->text, "Welcome!");
    EXPECT_EQ(texts[1]->text,
              "To continue playing, you need to confirm that you agree to our Terms of Service and have read our "
              "Privacy Policy");
    EXPECT_EQ(texts[2]->text, "Terms of Service");
    EXPECT_EQ(texts[3]->text, "Privacy Policy");
    EXPECT_EQ(texts[4]->text, "Accept");
}

struct DeviceCase {
    const char* device;
    const char* code;
    const char* welcome;
    bool builtInFont;
};
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.device; }

class ConsentLanguage : public ConsentTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(ConsentLanguage, TheDeviceLanguageChoosesTheTexts) {
    engine::Application::instance().set_language_override(GetParam().device);
    StartProcess();
    EXPECT_EQ(mivra().GDPR_language, GetParam().code);
    AskForConsent();
    const std::vector<engine::Text*> texts = Texts();
    EXPECT_EQ(texts[0]->text, GetParam().welcome);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(texts[i]->font == "Arial.ttf", GetParam().builtInFont) << i;
    EXPECT_EQ(texts[4]->text, mivra().accept[GetParam().code]);
}

INSTANTIATE_TEST_SUITE_P(Devices, ConsentLanguage,
                         testing::Values(DeviceCase{"Greek", "GR", "Καλώς ορίσατε!", true},
                                         DeviceCase{"Japanese", "EN", "Welcome!", false},
                                         DeviceCase{"French", "FR", "Bienvenue!", false},
                                         DeviceCase{"Dutch", "NL", "Welkom!", false},
                                         DeviceCase{"Bulgarian", "BG", "Добре дошли!", true},
                                         DeviceCase{"Romanian", "RO", "Bine ati venit!", true},
                                         DeviceCase{"SerboCroatian", "CR", "Dobrodošli!", false},
                                         DeviceCase{"Unknown", "EN", "Welcome!", false}),
                         [](const testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.device); });

TEST_F(ConsentTest, EveryCodeHasItsFiveTexts) {
    StartProcess();
    for (const char* code : {"EN", "FR", "DE", "ES", "IT", "NL", "PT", "PL", "GR", "HU", "BG", "RO", "CZ", "CR"})
        for (const auto* texts : {&mivra().welcome, &mivra().tocontinueplaying, &mivra().accept,
                                  &mivra().termsofservice, &mivra().privacypolicy}) {
            ASSERT_TRUE(texts->count(code)) << code;
            EXPECT_FALSE(texts->at(code).empty()) << code;
        }
    EXPECT_EQ(mivra().tocontinueplaying.size(), 14u);
}

TEST_F(ConsentTest, OnlyThePluginsFiveCallbacksReachTheGame) {
    StartProcess();
    std::vector<std::string> receivers = engine::plugin_messages().receivers();
    std::sort(receivers.begin(), receivers.end());
    EXPECT_EQ(receivers, (std::vector<std::string>{"AdManager.OnInterstitialLoaded", "AdManager.OnRewardedClosed",
                                                   "AdManager.OnRewardedCompleted", "AdManager.OnRewardedLoaded",
                                                   "MivraManager.ShowGDPRConsent"}));
    SendAds("RewardedStarted");
    Send("MusicManager", "PlayMusic");
    Send("GameManager", "ShowStartPopUp");
    EXPECT_EQ(engine::plugin_messages().dropped(),
              (std::vector<std::string>{"AdManager.RewardedStarted", "MusicManager.PlayMusic", "GameManager.ShowStartPopUp"}));
    EXPECT_FALSE(ads().RewardedIsPlaying());
}

}  // namespace
