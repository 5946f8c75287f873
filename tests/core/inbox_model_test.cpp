// The inbox's stored document, the device id and the chat's command and keyword tables.
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "core/inbox/chat_commands.h"
#include "core/inbox/core_static_function.h"
#include "core/inbox/inbox_document.h"
#include "core/store_keys.h"
#include "engine/platform/clock.h"
#include "engine/storage/pref_store.h"
#include "table/core_static_data.h"
#include "tests/platform/temp_dir.h"

namespace {

class InboxStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        CoreStaticData::ResetForTests();
    }
    void TearDown() override {
        engine::set_prefs(nullptr);
        engine::set_clock(nullptr);
    }
    static std::string Stored() { return engine::prefs().get_string(keys::kMsg); }
};

// ---- The document ----

TEST_F(InboxStoreTest, AppendsKeepMemberOrderAndIndices) {
    EXPECT_EQ(inbox::ReadDocument(), engine::Json::array()) << "an absent document is the empty array";
    EXPECT_EQ(inbox::AppendStudioMessage("Hello \"friend\""), 0);
    EXPECT_EQ(inbox::AppendPlayerMessage("é 日本"), 1);
    EXPECT_EQ(Stored(), R"([{"from":"mivra","msg":"Hello \"friend\""},{"from":"user","msg":"é 日本","sent":"no"}])");

    EXPECT_TRUE(inbox::MarkSent(1, "yes"));
    EXPECT_FALSE(inbox::MarkSent(0, "yes")) << "a studio message has no \"sent\" to mark";
    EXPECT_FALSE(inbox::MarkSent(2, "yes"));
    EXPECT_FALSE(inbox::MarkSent(-1, "yes"));
    EXPECT_EQ(Stored(), R"([{"from":"mivra","msg":"Hello \"friend\""},{"from":"user","msg":"é 日本","sent":"yes"}])");
}

TEST_F(InboxStoreTest, AnUnreadableDocumentReadsEmptyAndIsKeptBeforeTheFirstAppend) {
    auto& p = engine::prefs();
    for (const char* text : {"[{\"from\":\"user\",\"msg\":\"cut", "{\"from\":\"mivra\"}"}) {
        SCOPED_TRACE(text);
        p.set_string(keys::kMsg, text);
        EXPECT_EQ(inbox::ReadDocument(), engine::Json::array());
        EXPECT_FALSE(inbox::MarkSent(0, "yes"));
        EXPECT_EQ(Stored(), text) << "reading and marking leave it alone";
        EXPECT_EQ(inbox::AppendStudioMessage("Hi"), 0);
        EXPECT_EQ(Stored(), R"([{"from":"mivra","msg":"Hi"}])");
    }
    EXPECT_EQ(p.get_string(keys::kMsgUnreadable),
              R"(["[{\"from\":\"user\",\"msg\":\"cut","{\"from\":\"mivra\"}"])")
        << "each unreadable text is kept, the older one too";
    inbox::AppendStudioMessage("again");
    EXPECT_EQ(engine::parse_json(p.get_string(keys::kMsgUnreadable)).size(), 2u)
        << "a readable document is not backed up";
}

TEST_F(InboxStoreTest, NewestServerIdAndUnsentMessages) {
    struct Case {
        const char* document;
        int mid;
        const char* unsent;  // indices and texts
    };
    const Case cases[] = {
        {"[]", 0, ""},
        {R"([{"from":"mivra","msg":"Hello"},{"from":"user","msg":"a","sent":"no"}])", 0, "1:a "},
        {R"([{"from":"mivra","msg":"x","mid":12},{"from":"mivra","msg":"y","mid":"15"},{"from":"user","msg":"b","sent":"yes"}])",
         15, ""},
        {R"([{"from":"mivra","msg":"x","mid":30},{"from":"mivra","msg":"y","mid":null}])", 30, ""},
        {R"([{"from":"mivra","msg":"x","mid":"abc"}])", 0, ""},
        {R"([{"from":"user","msg":"a","sent":"no"},{"from":"user","msg":"b","sent":"refused"},{"from":"user","msg":"c","sent":"no"},7])",
         0, "0:a 2:c "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const engine::Json doc = engine::parse_json(c.document);
        EXPECT_EQ(inbox::NewestServerId(doc), c.mid);
        std::string unsent;
        for (const auto& u : inbox::UnsentMessages(doc)) unsent += std::to_string(u.index) + ":" + u.text + " ";
        EXPECT_EQ(unsent, c.unsent);
    }
}

TEST_F(InboxStoreTest, TheFeedShowsABoundedTailOfObjects) {
    engine::Json doc = engine::Json::array();
    for (int i = 0; i < 1000; ++i) {
        engine::Json m = {{"from", i % 2 ? "user" : "mivra"}, {"msg", std::to_string(i)}};
        doc.push_back(m);
    }
    doc.push_back(42);  // not a message: shows nothing
    const auto tail = inbox::FeedTail(doc, 300);
    ASSERT_EQ(tail.size(), 300u);
    EXPECT_EQ(tail.front().text, "700");
    EXPECT_FALSE(tail.front().fromUser);
    EXPECT_EQ(tail.back().text, "999");
    EXPECT_TRUE(tail.back().fromUser);
    EXPECT_EQ(inbox::FeedTail(doc, 5000).size(), 1000u);

    const auto few = inbox::FeedTail(engine::parse_json(R"([{"from":"User","msg":"x"},{"msg":5},{"from":"user"}])"), 300);
    ASSERT_EQ(few.size(), 3u);
    EXPECT_FALSE(few[0].fromUser) << "\"from\" is compared exactly";
    EXPECT_EQ(few[1].text, "5");
    EXPECT_TRUE(few[2].fromUser);
    EXPECT_EQ(few[2].text, "");
}

// ---- The device id ----

TEST_F(InboxStoreTest, TheDeviceIdIsMadeOnceInItsFormat) {
    engine::set_clock(std::make_unique<engine::FixedClock>(engine::DateTime{2024, 3, 7, 10, 30, 15, 250}));
    const std::string id = CoreStaticFunction::Get_device_id();
    // 2024-03-07 10:30:15.25 UTC less eight hours.
    ASSERT_EQ(id.size(), 24u) << id;
    for (char c : id.substr(0, 10)) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << id;
    EXPECT_EQ(id.substr(10), "_1709778615.25");
    EXPECT_EQ(engine::prefs().get_string(keys::kDeviceId), id);
    engine::prefs().set_string(keys::kDeviceId, "kept_1");
    EXPECT_EQ(CoreStaticFunction::Get_device_id(), "kept_1") << "a stored id is never replaced";
    EXPECT_NE(CoreStaticFunction::RandomString().substr(0, 10), CoreStaticFunction::RandomString().substr(0, 10));
}

TEST_F(InboxStoreTest, TheDeviceIdOutlivesTheProcess) {
    TempDir dir;
    engine::set_prefs(engine::PrefStore::open(dir.file("prefs.sqlite3")));
    const std::string id = CoreStaticFunction::Get_device_id();
    engine::set_prefs(engine::PrefStore::open(dir.file("prefs.sqlite3")));
    EXPECT_EQ(CoreStaticFunction::Get_device_id(), id);
}

// Writes numbers with a comma, as some locales do.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(DeviceIdSeconds, CountFromEightHoursAfterTheEpochWithAFullStop) {
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    struct Case {
        engine::DateTime utc;
        const char* text;
    };
    const Case cases[] = {
        {{1970, 1, 1, 9, 0, 0, 0}, "3600"},
        {{1970, 1, 1, 9, 0, 0, 500}, "3600.5"},
        {{1970, 1, 1, 8, 0, 0, 0}, "0"},
        {{2024, 1, 1, 12, 0, 0, 1}, "1704081600.001"},
        {{2038, 6, 1, 0, 0, 0, 999}, "2158934400.999"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoreStaticFunction::SecondsSinceIdEpoch(c.utc), c.text);
    std::locale::global(saved);
}

// ---- Chat commands and keyword replies ----

TEST(ChatCommands, OnlyTheExactTextIsACommand) {
    struct Case {
        const char* text;
        chat::Command command;
    };
    const Case cases[] = {
        {"/vemo", chat::Command::ResetConsent},
        {"/vemo_ka", chat::Command::ResetConsentKeepCountry},
        {"/probe/", chat::Command::OpenDebugScreen},
        {"/vokari/", chat::Command::OpenLanguagePopUp},
        {"/Probe/", chat::Command::None},
        {"/probe/ ", chat::Command::None},
        {" /vemo", chat::Command::None},
        {"/vemo_k", chat::Command::None},
        {"", chat::Command::None},
    };
    for (const Case& c : cases) EXPECT_EQ(chat::CommandOf(c.text), c.command) << '"' << c.text << '"';
}

TEST(ChatReplies, WholeWordsInAnyCase) {
    using R = chat::Reply;
    struct Case {
        const char* text;
        R reply;
    };
    const Case cases[] = {
        {"quit", R::Exit},
        {"Quit", R::Exit},
        {"EXIT", R::Exit},
        {"Exit", R::Exit},
        {"how do I exit?", R::Exit},
        {"I want to get out", R::Exit},
        {"comment quitter le jeu", R::Exit},
        {"¿Cómo salgo?", R::Exit},
        {"Can I send a card?", R::None},
        {"my friend", R::None},
        {"the endless game", R::None},
        {"exitement", R::None},
        {"closed", R::None},
        {"the game ends", R::Exit},
        {"3 cards until the end", R::Exit},
        {"close 3 cards", R::Exit},
        {"3 cards please", R::ThreeCards},
        {"three cards", R::ThreeCards},
        {"Three cards", R::ThreeCards},
        {"tres cartas", R::ThreeCards},
        {"mode 3 cartes", R::ThreeCards},
        {"13 cards", R::None},
        {"3 cardinals", R::None},
        {"finé", R::None},
        {"", R::None},
        {"/probe/", R::None},
    };
    for (const Case& c : cases) EXPECT_EQ(chat::ReplyOf(c.text), c.reply) << '"' << c.text << '"';
}

}  // namespace
