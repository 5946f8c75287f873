#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/temp_dir.h"

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override { engine::settings() = engine::Settings{}; }
    void TearDown() override { engine::settings() = engine::Settings{}; }
    std::string write(const std::string& text) {
        const std::string path = dir_.file("settings-" + std::to_string(n_++) + ".json");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempDir dir_;
    int n_ = 0;
};

}  // namespace

TEST_F(SettingsTest, DefaultsSendNothingAnywhere) {
    const engine::Settings& s = engine::settings();
    EXPECT_EQ(s.message_server, "");
    EXPECT_EQ(s.website, "");
    EXPECT_EQ(s.store_page, "");
    EXPECT_EQ(s.application_id, "com.quillmere.klondike");
    EXPECT_EQ(s.plugin, "desktop") << "the plugin's desktop stand-in answers unless told otherwise";
}

TEST_F(SettingsTest, LoadsEveryFieldAndIgnoresUnknownKeys) {
    std::string error;
    ASSERT_TRUE(engine::load_settings(write(R"({
        "message_server": "https://messages.example.org/",
        "website": "https://www.example.org",
        "store_page": "https://store.example.org/apps/details?id=org.example.cards.klondike",
        "application_id": "org.example.klondike",
        "ios_admob_app_id": "ca-app-pub-0000~1111",
        "plugin": "none",
        "theme": "dark",
        "retries": 3
    })"),
                                      &error))
        << error;
    const engine::Settings& s = engine::settings();
    EXPECT_EQ(s.message_server, "https://messages.example.org") << "a trailing slash is dropped";
    EXPECT_EQ(s.website, "https://www.example.org");
    EXPECT_EQ(s.store_page, "https://store.example.org/apps/details?id=org.example.cards.klondike");
    EXPECT_EQ(s.application_id, "org.example.klondike");
    EXPECT_EQ(s.ios_admob_app_id, "ca-app-pub-0000~1111");
    EXPECT_EQ(s.plugin, "none");

    // Keys left out keep what they had; a loopback test server is fine.
    ASSERT_TRUE(engine::load_settings(write(R"({"message_server": "http://127.0.0.1:8080"})"), &error)) << error;
    EXPECT_EQ(s.message_server, "http://127.0.0.1:8080");
    EXPECT_EQ(s.website, "https://www.example.org");
    ASSERT_TRUE(engine::load_settings(write(R"({"message_server": ""})"), &error)) << error;
    EXPECT_EQ(s.message_server, "") << "an empty address switches the server off again";

    // Fewer than three parts are fine: the game name then comes from the last one.
    for (const char* id : {"klondike", "quillmere.Klondike_2"}) {
        ASSERT_TRUE(engine::load_settings(write(std::string(R"({"application_id": ")") + id + "\"}"), &error))
            << error;
        EXPECT_EQ(s.application_id, id);
    }
}

TEST_F(SettingsTest, ABadFileChangesNothingAndSaysWhy) {
    engine::settings().website = "https://kept.example.org";
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"{\"website\": \"https://a.example.org\",\n \"store_page\": }", "not valid JSON"},
        {"", "not valid JSON"},
        {R"(["https://a.example.org"])", "one JSON object"},
        {R"({"website": 42})", "\"website\" must be a text"},
        {R"({"website": "https://a.example.org", "message_server": "ftp://files.example.org"})", "message_server"},
        {R"x({"store_page": "javascript:alert(1)"})x", "store_page"},
        {R"({"website": "https://"})", "website"},
        {R"({"website": "https://a.example.org/\nX"})", "website"},
        {R"({"application_id": "com..klondike"})", "application_id"},
        {R"({"application_id": ""})", "application_id"},
        {R"({"application_id": "com.quillmere.klondike&x=1"})", "application_id"},
        {R"({"application_id": "com.quillmere.klon dike"})", "application_id"},
        {R"({"application_id": "com.quillmere.3cards"})", "application_id"},
        {R"({"application_id": "com.quillmère.klondike"})", "application_id"},
        {R"({"plugin": "android"})", "\"plugin\" must be"},
        {R"({"plugin": 1})", "\"plugin\" must be a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = write(c.text);
        std::string error;
        EXPECT_FALSE(engine::load_settings(path, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << "the error names the file: " << error;
        EXPECT_EQ(engine::settings().website, "https://kept.example.org");
        EXPECT_EQ(engine::settings().application_id, "com.quillmere.klondike");
    }
    std::string error;
    EXPECT_FALSE(engine::load_settings(dir_.file("absent.json"), &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_FALSE(engine::load_settings(dir_.path(), nullptr)) << "a folder is no settings file";
}
