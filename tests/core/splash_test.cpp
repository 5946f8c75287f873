// The splash scene: the language it settles, the tip of the day and the load of the board.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/logo_launch.h"
#include "core/store_keys.h"
#include "engine/platform/random.h"
#include "engine/storage/pref_store.h"
#include "localization/splash_texts.h"
#include "tests/core/services_fixture.h"

namespace {

class SplashTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Application::instance().set_language_override("English");
    }
    static LogoLaunch* Launch() {
        engine::Object* o = engine::world().find("LogoLaunch");
        return o ? o->get_component<LogoLaunch>() : nullptr;
    }
    // Loads the splash and runs its start step only.
    void StartSplash() {
        StartProcess(false);
        Frames(1);
    }
    static std::string Tip() { return Launch()->launchHelpText->text; }
    static std::string EnglishTip(int k) { return std::string(SplashTips("English")[static_cast<std::size_t>(k)]); }
};

TEST_F(SplashTest, TheProgramOpensOnTheSplashWhichLoadsTheBoardAfterAFifthOfASecond) {
    EXPECT_STREQ(game::first_scene(), "splash");
    StartSplash();
    EXPECT_EQ(engine::world().scene_name(), "splash");
    EXPECT_EQ(Tip(), EnglishTip(0));
    Frames(10);  // 0.18 s
    EXPECT_EQ(engine::world().scene_name(), "splash");
    Frames(2);
    EXPECT_EQ(engine::world().scene_name(), "board");
    RunUntilBoard();
    EXPECT_NE(hub_, nullptr);
    EXPECT_NE(AdManager::instance, nullptr) << "the services outlive the splash";
}

// The counter stored before a start, and whether that start shows tip 0 or the random draw.
struct TipCase {
    const char* name;
    int storedBefore;  // -1: no key yet
    int storedAfter;
    bool random;
};
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

class TipChoice : public testing::TestWithParam<TipCase> {
protected:
    void SetUp() override { engine::set_prefs(engine::PrefStore::open(":memory:")); }
    void TearDown() override {
        engine::world().clear();
        engine::set_prefs(nullptr);
    }
};

TEST_P(TipChoice, TipZeroForTheFirstThreeStartsThenTheRandomDraw) {
    const TipCase& c = GetParam();
    if (c.storedBefore >= 0) engine::prefs().set_int(keys::kTimeTheSentenceWasShowned, c.storedBefore);
    engine::Object* o = engine::world().create_ui("Splash", nullptr);
    auto* launch = o->add_component<LogoLaunch>();
    launch->launchHelpText = engine::world().create_ui("Tip", o)->add_component<engine::Text>();
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::prefs().remove(keys::kTimeTheSentenceWasShowned);
        if (c.storedBefore >= 0) engine::prefs().set_int(keys::kTimeTheSentenceWasShowned, c.storedBefore);
        engine::random().seed(seed);
        engine::Random same(seed);
        const int r = same.range(0, 10);
        launch->ChooseAnHelpTextRandomly();
        EXPECT_EQ(engine::prefs().get_int(keys::kTimeTheSentenceWasShowned), c.storedAfter);
        EXPECT_EQ(launch->launchHelpText->text, std::string(SplashTips("English")[c.random ? r : 0])) << seed;
        EXPECT_EQ(engine::random().range(0, 1000), same.range(0, 1000)) << "one draw at every start";
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, TipChoice,
                         testing::Values(TipCase{"First", -1, 0, false}, TipCase{"Second", 0, 1, false},
                                         TipCase{"Third", 1, 2, false}, TipCase{"Fourth", 2, 3, true},
                                         TipCase{"Fifth", 3, 4, true}, TipCase{"AtTheTop", 2147483647, 2147483647, true}),
                         [](const testing::TestParamInfo<TipCase>& info) { return std::string(info.param.name); });

TEST_F(SplashTest, FourStartsStoreTheCounterZeroToThree) {
    for (int i = 0; i < 4; ++i) {
        StartSplash();
        EXPECT_EQ(engine::prefs().get_int(keys::kTimeTheSentenceWasShowned), i);
        if (i < 3) {
            EXPECT_EQ(Tip(), EnglishTip(0)) << "start " << i;
        }
    }
}

// A fresh installation's device language and what the splash stores.
struct DeviceCase {
    const char* name;
    const char* device;
    const char* stored;  // nullptr: nothing stored
};
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class SplashLanguage : public SplashTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(SplashLanguage, AFreshInstallationStoresTheDeviceLanguage) {
    const DeviceCase& c = GetParam();
    engine::Application::instance().set_language_override(c.device);
    StartSplash();
    if (c.stored) EXPECT_EQ(engine::prefs().get_string(keys::kLanguage), c.stored);
    else EXPECT_FALSE(engine::prefs().has(keys::kLanguage));
    EXPECT_EQ(Tip(), std::string(SplashTips(c.stored ? c.stored : "English")[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, SplashLanguage,
    testing::Values(DeviceCase{"Chinese", "Chinese", "ChineseSimplified"}, DeviceCase{"Dutch", "Dutch", "Dutch"},
                    DeviceCase{"Thai", "Thai", "Thai"}, DeviceCase{"Unknown", "Unknown", "Unknown"},
                    DeviceCase{"NotPrintable", "Fr\x01" "ench", nullptr},
                    DeviceCase{"NotAscii", "Fran\xC3\xA7" "ais", nullptr}),
    [](const testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

TEST_F(SplashTest, AStoredLanguageWinsOverTheDevice) {
    engine::prefs().set_string(keys::kLanguage, "German");
    engine::Application::instance().set_language_override("Japanese");
    StartSplash();
    EXPECT_EQ(Launch()->language, "German");
    EXPECT_EQ(engine::prefs().get_string(keys::kLanguage), "German");
}

TEST(SplashTexts, TheSecondSetOpensWithTheTapTipAndShiftsTheRest) {
    // A tip is the language's own text or, while untranslated, the English tip of the same meaning.
    const auto english = SplashTips("English");
    const auto ownOrEnglish = [&](std::string_view tip, int englishTip) {
        if (tip == english[englishTip]) return true;
        return std::find(english.begin(), english.end(), tip) == english.end();
    };
    for (const char* name : {"Turkish", "Polish", "ChineseTraditional", "Thai", "Indonesian", "Malay", "Hungarian",
                             "Bulgarian", "Romanian", "Czech", "Greek", "Vietnamese", "Croatian"}) {
        EXPECT_TRUE(UsesSecondTipSet(name)) << name;
        const auto tips = SplashTips(name);
        EXPECT_TRUE(ownOrEnglish(tips[0], 0)) << name << ": the tap tip";
        for (int k = 1; k < kSplashTipCount; ++k) EXPECT_TRUE(ownOrEnglish(tips[k], k - 1)) << name << " tip " << k;
    }
    for (const char* name : {"Spanish", "Italian", "French", "Japanese", "German", "Korean", "Russian",
                             "ChineseSimplified", "Portuguese"}) {
        EXPECT_FALSE(UsesSecondTipSet(name)) << name;
        const auto tips = SplashTips(name);
        for (int k = 0; k < kSplashTipCount; ++k) EXPECT_TRUE(ownOrEnglish(tips[k], k)) << name << " tip " << k;
    }
    for (const char* name : {"English", "Dutch", ""}) {
        EXPECT_FALSE(UsesSecondTipSet(name)) << name;
        EXPECT_EQ(SplashTips(name), english) << name;
    }
    EXPECT_EQ(english[1], "Compete with you friends in the Race\nand become World Quillmere Champion");
    EXPECT_EQ(english[9], "You can change Game Mode\nin the Start menu");
}

TEST(SplashTexts, TitlesOfTheLanguagesThatWriteItTheirOwnWay) {
    EXPECT_EQ(SplashTitle("Spanish"), SplashTitle("Italian"));
    EXPECT_NE(SplashTitle("Spanish"), "Quillmere");
    for (const char* name : {"French", "German", "Turkish", "Indonesian", "Malay", "Romanian", "Czech", "Vietnamese",
                             "Croatian", "English", "Dutch"})
        EXPECT_EQ(SplashTitle(name), "Quillmere") << name;
    for (const char* name : {"Japanese", "Korean", "Russian", "ChineseSimplified", "Portuguese", "Polish",
                             "ChineseTraditional", "Thai", "Hungarian", "Bulgarian", "Greek"})
        EXPECT_NE(SplashTitle(name), "Quillmere") << name;
}

}  // namespace
