#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "tests/platform/temp_dir.h"

using engine::Application;

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        app().reset();
        app().set_headless(true);
        app().set_language_override("");
    }
    void TearDown() override { SetUp(); }
    static Application& app() { return Application::instance(); }
};

}  // namespace

TEST(Language, FromLocaleNames) {
    struct Case {
        const char* locale;
        const char* name;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "English"},
        {"en", "English"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"fr", "French"},
        {"fr_CA.ISO-8859-1", "French"},
        {"es_MX", "Spanish"},
        {"it_IT", "Italian"},
        {"ja_JP.eucJP", "Japanese"},
        {"de_AT@euro", "German"},
        {"ko_KR.UTF-8", "Korean"},
        {"ru_RU", "Russian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK.Big5-HKSCS", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh-Hant-TW", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"zh.UTF-8", "Chinese"},
        {"pt_BR", "Portuguese"},
        {"pt_PT", "Portuguese"},
        {"tr_TR", "Turkish"},
        {"pl_PL", "Polish"},
        {"th_TH", "Thai"},
        {"id_ID", "Indonesian"},
        {"hu_HU", "Hungarian"},
        {"bg_BG", "Bulgarian"},
        {"ro_RO", "Romanian"},
        {"cs_CZ", "Czech"},
        {"el_GR", "Greek"},
        {"vi_VN", "Vietnamese"},
        {"ms_MY", "Unknown"},
        {"hr_HR", "Unknown"},
        {"af_ZA", "Afrikaans"},
        {"ar_EG", "Arabic"},
        {"eu_ES", "Basque"},
        {"be_BY", "Belarusian"},
        {"ca_ES", "Catalan"},
        {"da_DK", "Danish"},
        {"nl_NL", "Dutch"},
        {"et_EE", "Estonian"},
        {"fo_FO", "Faroese"},
        {"fi_FI", "Finnish"},
        {"he_IL", "Hebrew"},
        {"is_IS", "Icelandic"},
        {"lv_LV", "Latvian"},
        {"lt_LT", "Lithuanian"},
        {"nb_NO", "Norwegian"},
        {"nn_NO", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"sk_SK", "Slovak"},
        {"sl_SI", "Slovenian"},
        {"sv_SE", "Swedish"},
        {"uk_UA", "Ukrainian"},
        {"EN_gb", "English"},
        {"xx_YY", "Unknown"},
        {"klingon", "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(engine::language_from_locale(c.locale), c.name);
    }
}

TEST(Language, DeviceLanguageFromPreferredLocalesThenPosixValues) {
    struct Case {
        const char* what;
        std::vector<std::string> preferred;
        std::vector<const char*> posix;  // LC_ALL, LC_MESSAGES, LANG
        const char* name;
    };
    const Case cases[] = {
        {"nothing known", {}, {nullptr, nullptr, nullptr}, "English"},
        {"empty values count as unset", {}, {"", "", ""}, "English"},
        {"first preferred locale", {"pt_BR", "en"}, {"de_DE.UTF-8", nullptr, nullptr}, "Portuguese"},
        {"an unnamed first locale decides", {"nl_NL", "fr"}, {nullptr, nullptr, nullptr}, "Dutch"},
        {"LC_ALL first", {}, {"ja_JP.UTF-8", "ko_KR.UTF-8", "de_DE.UTF-8"}, "Japanese"},
        {"then LC_MESSAGES", {}, {"", "ko_KR.UTF-8", "de_DE.UTF-8"}, "Korean"},
        {"then LANG", {}, {nullptr, nullptr, "el_GR.UTF-8"}, "Greek"},
        {"C locale", {}, {nullptr, nullptr, "C.UTF-8"}, "English"},
        {"zh-TW", {"zh_TW"}, {}, "ChineseTraditional"},
        {"zh-HK", {"zh-HK"}, {}, "ChineseTraditional"},
        {"zh-Hant", {"zh-Hant"}, {}, "ChineseTraditional"},
        {"zh-CN", {"zh-CN"}, {}, "ChineseSimplified"},
        {"zh-SG", {"zh_SG"}, {}, "ChineseSimplified"},
        {"zh-Hans", {"zh-Hans"}, {}, "ChineseSimplified"},
        {"bare zh", {"zh"}, {}, "Chinese"},
        {"Malay has no name", {"ms_MY"}, {}, "Unknown"},
        {"Croatian has no name", {}, {nullptr, nullptr, "hr_HR.UTF-8"}, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::device_language(c.preferred, c.posix), c.name);
    }
}

// SDL reports the desktop's preferred locales (its hint, else LANG and LANGUAGE on Linux);
// when it knows none (LANG unset or "C"), the POSIX variables decide in their own order.
TEST_F(ApplicationTest, SystemLanguageAsksSdlThenThePosixVariablesAndTheOverrideWins) {
    EnvGuard env;
    for (const char* var : {"SDL_PREFERRED_LOCALES", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.set(var, nullptr);
    EXPECT_EQ(app().system_language(), "English");

    env.set("LC_MESSAGES", "ja_JP.UTF-8");
    EXPECT_EQ(app().system_language(), "Japanese");
    env.set("LC_ALL", "zh_TW.UTF-8");
    EXPECT_EQ(app().system_language(), "ChineseTraditional");
    env.set("LANG", "C");
    EXPECT_EQ(app().system_language(), "ChineseTraditional") << "SDL knows nothing of C";

    env.set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(app().system_language(), "German") << "SDL reads LANG before LC_ALL counts";
    env.set("SDL_PREFERRED_LOCALES", "pt_BR,en");
    EXPECT_EQ(app().system_language(), "Portuguese");

    app().set_language_override("Croatian");
    EXPECT_EQ(app().system_language(), "Croatian");
    app().set_language_override("");
    EXPECT_EQ(app().system_language(), "Portuguese");
}

TEST_F(ApplicationTest, OpenUrlRefusesAnythingButWebAddresses) {
    const char* refused[] = {
        "",
        "http://",
        "https://",
        "ftp://example.org/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.org",
        "example.org",
        " https://example.org",
        "-https://example.org",
        "https://example.org/a b",
        "https://example.org/\n--help",
        "https://example.org/\x7f",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(app().open_url(url));
        EXPECT_EQ(app().last_opened_url(), "");
    }
    EXPECT_TRUE(app().open_url("https://example.org/privacy.php"));
    EXPECT_EQ(app().last_opened_url(), "https://example.org/privacy.php");
    EXPECT_TRUE(app().open_url("HTTP://example.org/eula.php"));
    EXPECT_EQ(app().last_opened_url(), "HTTP://example.org/eula.php");
    EXPECT_FALSE(app().open_url("gopher://example.org"));
    EXPECT_EQ(app().last_opened_url(), "HTTP://example.org/eula.php") << "a refusal keeps the last address";
}

TEST_F(ApplicationTest, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell) {
    TempDir dir;
    const std::string log = dir.file("args.txt");
    const std::string marker = dir.file("pwned");
    {
        std::ofstream script(dir.file("xdg-open"));
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << log << ".tmp && mv " << log << ".tmp " << log
               << "\n";
    }
    std::filesystem::permissions(dir.file("xdg-open"), std::filesystem::perms::owner_all);
    EnvGuard env;
    env.set("PATH", (dir.path() + ":/usr/bin:/bin").c_str());

    const std::string url =
        "https://example.org/?q=$(touch${IFS}" + marker + ");`touch${IFS}" + marker + "`&x='1'|\"2\">/dev/null";
    app().set_headless(false);
    ASSERT_TRUE(app().open_url(url));
    EXPECT_EQ(app().last_opened_url(), url);

    for (int i = 0; i < 500 && !std::filesystem::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(log);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(ApplicationTest, OpenUrlReportsAMissingLauncher) {
    TempDir dir;
    EnvGuard env;
    env.set("PATH", dir.path().c_str());
    app().set_headless(false);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app().open_url("https://example.org"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("xdg-open"), std::string::npos);
}

TEST_F(ApplicationTest, QuitIdentifierAndScreen) {
    EXPECT_FALSE(app().quit_requested());
    app().quit();
    EXPECT_TRUE(app().quit_requested());

    const engine::Settings saved = engine::settings();
    EXPECT_EQ(app().identifier(), "com.quillmere.klondike");
    engine::settings().application_id = "org.example.patience.beta";
    EXPECT_EQ(app().identifier(), "org.example.patience.beta");
    engine::settings() = saved;

    app().set_screen({1536, 2048, 264});
    EXPECT_EQ(engine::Screen::width(), 1536);
    EXPECT_EQ(engine::Screen::height(), 2048);
    const engine::ScreenInfo s = app().screen();
    EXPECT_EQ(s.width, 1536);
    EXPECT_EQ(s.height, 2048);
    EXPECT_FLOAT_EQ(s.dpi, 264);
    engine::Screen::set(1080, 1920, 440);
    EXPECT_EQ(app().screen().width, 1080);
}
