// The poll and the send against a message server on the loopback address.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/inbox/core_static_function.h"
#include "core/inbox/inbox_document.h"
#include "core/inbox/message_server.h"
#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "table/core_static_data.h"
#include "tests/core/message_server_fixture.h"
#include "tests/engine/world_fixture.h"

namespace {

using Answer = FakeMessageServer::Answer;

class MessageServerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        CoreStaticData::ResetForTests();
        scope_ = std::make_unique<MessageServerScope>(server_.base());
    }
    void TearDown() override {
        scope_.reset();
        WorldTest::TearDown();
        engine::set_prefs(nullptr);
    }

    MessageServerClient& Client() { return MessageServerClient::Instance(); }
    // Starts the poll and runs it to its end: its request answered and the re-sends done.
    void Poll() {
        const std::size_t polls = server_.Polls().size();
        const engine::RoutineHandle poll = Client().start_routine(Client().CheckForMessages());
        ASSERT_TRUE(RunFramesUntil([&] { return server_.Polls().size() > polls; }));
        ASSERT_TRUE(RunFramesUntil([&] { return !poll.running(); }));
    }
    void Send(const std::string& text) {
        const int idx = inbox::AppendPlayerMessage(text);
        Client().StartSend(text, idx);
    }
    bool SendsDone() { return Client().SendsInFlight() == 0; }
    static std::string Stored() { return engine::prefs().get_string(keys::kMsg); }

    FakeMessageServer server_;
    std::unique_ptr<MessageServerScope> scope_;
};

TEST_F(MessageServerTest, ThePollAsksForTheNewestIdTheDeviceHolds) {
    Poll();
    engine::prefs().set_string(keys::kMsg,
                               R"([{"from":"mivra","msg":"a","mid":12},{"from":"mivra","msg":"b","mid":15},)"
                               R"({"from":"user","msg":"c","sent":"yes"}])");
    Poll();
    const auto polls = server_.Polls();
    ASSERT_EQ(polls.size(), 2u);
    EXPECT_EQ(polls[0].mid, "0");
    EXPECT_EQ(polls[1].mid, "15");
    const std::string id = engine::prefs().get_string(keys::kDeviceId);
    EXPECT_EQ(polls[1].target, "/messages/usercheckmsg.php?u=" + id + "&mid=15") << "the id goes out byte for byte";
}

TEST_F(MessageServerTest, WhatThePollBringsIsAppendedWithTheBadge) {
    engine::prefs().set_string(keys::kMsg, R"([{"from":"mivra","msg":"Hello"}])");
    server_.AnswerPoll({200, R"([{"msg":"Tip: \"undo\" is free","mid":"16","x":1},{"msg":"日本","mid":17}])"});
    Poll();
    EXPECT_EQ(Stored(), R"([{"from":"mivra","msg":"Hello"},{"from":"mivra","msg":"Tip: \"undo\" is free","mid":"16"},)"
                        R"({"from":"mivra","msg":"日本","mid":17}])");
    EXPECT_EQ(engine::prefs().get_int(keys::kNotification), 1);
}

TEST_F(MessageServerTest, AFailedOrEmptyPollAddsNothingAndLeavesTheBadge) {
    const std::string doc = R"([{"from":"mivra","msg":"Hello"}])";
    struct Case {
        const char* what;
        Answer answer;
    };
    const Case cases[] = {
        {"empty array", {200, "[]"}},
        {"empty body", {200, ""}},
        {"not JSON", {200, "<html>busy</html>"}},
        {"an object", {200, R"({"msg":"x","mid":1})"}},
        {"nothing acceptable", {200, R"([1,"x",{"msg":3,"mid":1},{"msg":"no id"}])"}},
        {"error status", {500, R"([{"msg":"x","mid":1}])"}},
        {"not found", {404, R"([{"msg":"x","mid":1}])"}},
        {"oversized", {200, "[" + std::string(message_server::kMaxPollReplyBytes, ' ') + "]"}},
        {"stalled", {200, R"([{"msg":"late","mid":1}])", 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::prefs().set_string(keys::kMsg, doc);
        engine::prefs().remove(keys::kNotification);
        server_.AnswerPoll(c.answer);
        Poll();
        EXPECT_EQ(Stored(), doc);
        EXPECT_FALSE(engine::prefs().has(keys::kNotification));
    }
}

TEST_F(MessageServerTest, OnlyWellFormedMessagesAreKept) {
    struct Case {
        const char* element;
        bool kept;
    };
    const Case cases[] = {
        {R"({"msg":"a","mid":5})", true},
        {R"({"msg":"a","mid":"5"})", true},
        {R"({"msg":"a","mid":"new"})", true},  // reads as 0 when the next poll asks
        {R"({"msg":"a","mid":5.0})", true},
        {R"({"msg":"a","mid":-3})", true},
        {R"({"msg":"a","mid":5.5})", false},
        {R"({"msg":"a","mid":99999999999})", false},
        {R"({"msg":"a","mid":"99999999999"})", false},
        {R"({"msg":"a","mid":null})", false},
        {R"({"msg":"a"})", false},
        {R"({"msg":"a","mid":[1]})", false},
        {R"({"msg":7,"mid":1})", false},
        {R"({"mid":1})", false},
        {R"("a")", false},
        {R"([1])", false},
    };
    for (const Case& c : cases) {
        const auto kept = message_server::AcceptedMessages(std::string("[") + c.element + "]");
        EXPECT_EQ(kept.size(), c.kept ? 1u : 0u) << c.element;
    }
    std::string many = "[";
    for (std::size_t i = 0; i < message_server::kMaxMessagesPerPoll + 20; ++i)
        many += (i ? "," : "") + std::string(R"({"msg":"m","mid":)") + std::to_string(i) + "}";
    const auto capped = message_server::AcceptedMessages(many + "]");
    ASSERT_EQ(capped.size(), message_server::kMaxMessagesPerPoll);
    EXPECT_EQ(capped.back()["mid"], static_cast<int>(message_server::kMaxMessagesPerPoll) - 1)
        << "the oldest are kept; the rest come with the next poll";
}

TEST_F(MessageServerTest, AMessageWrittenDuringThePollStaysBeforeTheNewOnes) {
    server_.AnswerPoll({200, R"([{"msg":"from the studio","mid":3}])", 0.3});
    Client().start_routine(Client().CheckForMessages());
    ASSERT_TRUE(RunFramesUntil([&] { return !server_.Polls().empty(); }));
    inbox::AppendPlayerMessage("written meanwhile");
    ASSERT_TRUE(RunFramesUntil([&] { return engine::prefs().has(keys::kNotification); }));
    const engine::Json doc = inbox::ReadDocument();
    ASSERT_EQ(doc.size(), 2u);
    EXPECT_EQ(doc[0]["msg"], "written meanwhile");
    EXPECT_EQ(doc[1]["msg"], "from the studio");
}

TEST_F(MessageServerTest, ASendIsEscapedAndMarkedByItsOutcome) {
    struct Case {
        int status;
        const char* mark;
    };
    const Case cases[] = {{200, "yes"}, {500, "no"}, {404, "refused"}, {403, "refused"}, {429, "no"}, {408, "no"}};
    int idx = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server_.AnswerSend({c.status, "ok"});
        Send("a+b=c & d?");
        ASSERT_TRUE(RunFramesUntil([&] { return SendsDone(); }));
        EXPECT_EQ(inbox::ReadDocument()[idx++]["sent"], c.mark);
    }
    const auto sends = server_.Sends();
    ASSERT_EQ(sends.size(), std::size(cases));
    const std::string id = engine::prefs().get_string(keys::kDeviceId);
    EXPECT_EQ(sends[0].target, "/messages/msgfromuser.php?u=" + id + "&m=a%2bb%3dc+%26+d%3f&g=klondike");
    EXPECT_EQ(sends[0].m, "a+b=c & d?");
}

TEST_F(MessageServerTest, AStalledSendEndsByItsTimeLimitAndStaysUnsent) {
    server_.AnswerSend({200, "ok", 3});
    Send("hello?");
    ASSERT_TRUE(RunFramesUntil([&] { return SendsDone(); }, 2.5));
    EXPECT_EQ(inbox::ReadDocument()[0]["sent"], "no");
}

TEST_F(MessageServerTest, TheResendSkipsWhatIsUnderWayOrRefused) {
    engine::prefs().set_string(keys::kMsg,
                               R"([{"from":"user","msg":"old","sent":"no"},{"from":"user","msg":"turned down","sent":"refused"},)"
                               R"({"from":"user","msg":"taken","sent":"yes"},{"from":"mivra","msg":"Hi"}])");
    server_.AnswerSend({200, "ok", 0.2});
    Send("now");  // under way while the poll's re-send runs
    Poll();
    ASSERT_TRUE(RunFramesUntil([&] { return SendsDone(); }));
    std::vector<std::string> texts = server_.SentTexts();
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"now", "old"}));
    const engine::Json doc = inbox::ReadDocument();
    EXPECT_EQ(doc[0]["sent"], "yes");
    EXPECT_EQ(doc[1]["sent"], "refused");
    EXPECT_EQ(doc[4]["sent"], "yes");
}

TEST_F(MessageServerTest, ASceneChangeDuringARequestLosesNothing) {
    engine::world().register_scene("other", [](engine::World& w) { w.create("Something"); });
    server_.AnswerPoll({200, R"([{"msg":"arrives after the load","mid":8}])", 0.2});
    server_.AnswerSend({200, "ok", 0.2});
    Client().start_routine(Client().CheckForMessages());
    Send("sent before the load");
    ASSERT_TRUE(RunFramesUntil([&] { return !server_.Polls().empty(); }));
    engine::world().load_scene_now("other");
    ASSERT_TRUE(RunFramesUntil([&] { return SendsDone() && engine::prefs().has(keys::kNotification); }));
    const engine::Json doc = inbox::ReadDocument();
    ASSERT_EQ(doc.size(), 2u);
    EXPECT_EQ(doc[0]["sent"], "yes");
    EXPECT_EQ(doc[1]["msg"], "arrives after the load");
}

TEST_F(MessageServerTest, WithoutAServerNothingLeavesTheMachine) {
    engine::settings().message_server.clear();
    engine::prefs().set_string(keys::kMsg, R"([{"from":"user","msg":"old","sent":"no"}])");
    const engine::RoutineHandle poll = Client().start_routine(Client().CheckForMessages());
    Send("offline");
    RunFramesUntil([] { return false; }, 0.3);
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_FALSE(poll.running());
    EXPECT_EQ(Stored(), R"([{"from":"user","msg":"old","sent":"no"},{"from":"user","msg":"offline","sent":"no"}])");
}

TEST(MessageServerAddresses, GameNameAndURLs) {
    struct Case {
        const char* identifier;
        const char* game;
    };
    const Case cases[] = {
        {"com.quillmere.klondike", "klondike"},
        {"org.Example.Patience.beta", "patience"},
        {"quillmere.Klondike", "klondike"},
        {"solitaire", "solitaire"},
    };
    for (const Case& c : cases) EXPECT_EQ(message_server::GameName(c.identifier), c.game) << c.identifier;
    EXPECT_EQ(message_server::PollUrl("https://m.example.org", "abc_1.5", -4),
              "https://m.example.org/messages/usercheckmsg.php?u=abc_1.5&mid=-4");
    EXPECT_EQ(message_server::SendUrl("https://m.example.org", "x&y", "Hi, 3 cards?", "klondike"),
              "https://m.example.org/messages/msgfromuser.php?u=x%26y&m=Hi%2c+3+cards%3f&g=klondike")
        << "a stored id that is not one of ours cannot add query keys";
    EXPECT_EQ(message_server::SendUrl("https://m.example.org", "a", "", "g"),
              "https://m.example.org/messages/msgfromuser.php?u=a&m=&g=g");
}

}  // namespace
