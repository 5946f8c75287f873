// The inbox on the real board: its start-up messages, the feed of bubbles, the slides, sending,
// the chat's commands and replies, the debug screen and the no-more-messages button.
#include <string>
#include <vector>

#include "core/core_menu_manager.h"
#include "core/core_pause_menu.h"
#include "core/inbox/core_message_quillmere.h"
#include "core/inbox/inbox_document.h"
#include "core/store_keys.h"
#include "engine/ui/scroll_view.h"
#include "tests/core/message_server_fixture.h"
#include "tests/table/board_fixture.h"

namespace {

class InboxTest : public BoardTest {
protected:
    CoreMessageQuillmere& Inbox() { return *hub().coreMessageQuillmereScript; }
    static engine::PrefStore& Prefs() { return engine::prefs(); }
    static engine::Json Document() { return inbox::ReadDocument(); }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& m : Document()) texts.push_back(m.value("msg", ""));
        return texts;
    }
    // The bubbles of the feed that are not on their way out.
    std::vector<engine::Object*> Bubbles() {
        std::vector<engine::Object*> out;
        for (const auto& b : Inbox().ListOfMsg->children())
            if (!b->destroyed() && b->active_self()) out.push_back(b.get());
        return out;
    }
    static std::string BubbleText(engine::Object* b) { return b->get_component_in_children<engine::Text>(true)->text; }
    void Open() {
        Inbox().OpenMessage();
        AdvanceSeconds(0.8);
    }
    void Send(const std::string& text) {
        Inbox().InputMsg->set_text(text);
        Inbox().SendMsg();
    }
    static engine::Vec2 PixelOf(const engine::Object& o) {
        const engine::Rect r = o.rect.world_rect();
        const float unit = engine::Screen::canvas_unit();
        return {(r.x + r.w / 2) * unit, engine::Screen::height() - (r.y + r.h / 2) * unit};
    }
    const LanguageScript& Lg() { return *hub().lgScript; }
};

TEST_F(InboxTest, AFreshInstallGetsTheWelcomeAndTheBadgeOncePerProcess) {
    LoadBoard();
    EXPECT_EQ(Texts(), (std::vector<std::string>{Lg().MsgHello()}));
    EXPECT_EQ(Prefs().get_int(keys::kNotification), 1);
    EXPECT_TRUE(Inbox().notification->active_self());

    // A later board of the same process runs no start-up messages, even with the option back on.
    Prefs().remove(keys::kNoNotifications);
    Prefs().remove(keys::kMsg);
    ReloadBoard();
    EXPECT_FALSE(Prefs().has(keys::kMsg));
    EXPECT_TRUE(Inbox().notification->active_self()) << "the badge follows the key at every board start";
}

TEST_F(InboxTest, TheOfferOfHelpComesAtTheSixthLaunchWithTheInboxOn) {
    struct Case {
        bool inboxOn;
        const char* document;  // null: none stored yet
        std::vector<std::string> texts;
    };
    const std::string hello = "Hello! We hope you are enjoying Quillmere. Check this inbox from time to time for tips and surprises!";
    const std::string help = "Need some help? Just ask us here and we'll try to answer as fast as we can! Enjoy Quillmere!";
    const Case cases[] = {
        {true, nullptr, {hello, help}},
        {true, R"([{"from":"mivra","msg":"older"}])", {"older", help}},
        {false, R"([{"from":"mivra","msg":"older"}])", {"older"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document ? c.document : "no document");
        Prefs().remove_all();
        CoreStaticData::ResetForTests();
        Prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        Prefs().set_int(keys::kNumberOfTimeTheAppWasLaunched, 6);
        if (!c.inboxOn) Prefs().set_int(keys::kNoNotifications, 1);
        if (c.document) Prefs().set_string(keys::kMsg, c.document);
        ReloadBoard();
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(Prefs().has(keys::kNeedHelpMsgSent), c.inboxOn);
    }
}

TEST_F(InboxTest, CongratulationsAtTheMilestonesAndTheFirstPurchase) {
    LoadSettledBoardForReturningPlayer();
    const std::pair<int, std::string> milestones[] = {
        {10, Lg().MsgCongrats2()}, {50, Lg().MsgCongrats3()}, {100, Lg().MsgCongrats4()}, {200, Lg().MsgCongrats5()},
        {300, Lg().MsgCongrats6()}, {400, Lg().MsgCongrats7()}, {500, Lg().MsgCongrats8()},
    };
    for (const auto& [won, text] : milestones) {
        SCOPED_TRACE(won);
        Prefs().remove(keys::kNotification);
        Inbox().CongratulateUserThroughInbox(won);
        EXPECT_EQ(Texts().back(), text);
        EXPECT_EQ(Prefs().get_int(keys::kNotification), 1);
    }
    const std::size_t before = Document().size();
    for (int won : {0, 9, 11, 600}) Inbox().CongratulateUserThroughInbox(won);
    Inbox().Purchase(2);
    EXPECT_EQ(Document().size(), before);
    EXPECT_FALSE(Prefs().has(keys::kMsgPurchaseSent));
    Inbox().Purchase(1);
    Inbox().Purchase(1);
    EXPECT_EQ(Document().size(), before + 1);
    EXPECT_EQ(Texts().back(), Lg().MsgPurchase());

    // The win display posts with the stored count of games won.
    Prefs().set_int(keys::kNumberOfGamesWonSinceTheInstal, 50);
    hub().PlayerHasWon();
    EXPECT_EQ(Texts().back(), Lg().MsgCongrats3());
}

TEST_F(InboxTest, TheFeedSizesBubblesAndShowsTheNewestAtTheBottom) {
    std::string doc = R"([{"from":"mivra","msg":"Hi"},{"from":"user","msg":")" + std::string(80, 'w') + R"("})";
    for (int i = 0; i < 20; ++i) doc += R"(,{"from":"mivra","msg":"A tip for you: the undo button takes back any move, as often as you like."})";
    Prefs().set_string(keys::kMsg, doc + "]");
    LoadSettledBoardForReturningPlayer();
    Open();
    const auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 22u);
    EXPECT_EQ(bubbles[0]->name, "MsgMivra");
    EXPECT_EQ(bubbles[1]->name, "MsgUser");
    EXPECT_FLOAT_EQ(bubbles[1]->rect.size_delta.x, 660) << "a text wider than 600 units gets the widest bubble";
    EXPECT_LT(bubbles[0]->rect.size_delta.x, 200);
    // Each bubble starts 10 units below the previous one's end.
    for (std::size_t i = 1; i < bubbles.size(); ++i)
        EXPECT_FLOAT_EQ(bubbles[i]->rect.anchored_position.y,
                        bubbles[i - 1]->rect.anchored_position.y - bubbles[i - 1]->rect.size_delta.y - 10);
    EXPECT_FLOAT_EQ(Inbox().ListOfMsg->rect.size_delta.y, std::abs(Inbox().padding_top));
    EXPECT_FLOAT_EQ(Inbox().max_ListOfMsg, engine::Screen::canvas_height() - 550);
    auto* scroll = Inbox().ListOfMsg->parent()->get_component<engine::ScrollView>();
    EXPECT_NEAR(scroll->object().rect.world_rect().h, Inbox().max_ListOfMsg, 0.01);
    EXPECT_NEAR(scroll->offset(), scroll->max_offset(), 0.01) << "the newest message sits at the bottom";
    EXPECT_GT(scroll->max_offset(), 0);
}

TEST_F(InboxTest, TheFeedShowsTheNewestFewHundred) {
    std::string doc = "[";
    for (int i = 0; i < 1200; ++i) doc += (i ? "," : "") + std::string(R"({"from":"mivra","msg":"m)") + std::to_string(i) + "\"}";
    Prefs().set_string(keys::kMsg, doc + "]");
    LoadSettledBoardForReturningPlayer();
    Open();
    const auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), CoreMessageQuillmere::kFeedLimit);
    EXPECT_EQ(BubbleText(bubbles.front()), "m900");
    EXPECT_EQ(BubbleText(bubbles.back()), "m1199");
}

TEST_F(InboxTest, AnUnreadableDocumentShowsAnEmptyFeed) {
    Prefs().set_string(keys::kMsg, "[{\"from\":");
    LoadSettledBoardForReturningPlayer();
    Open();
    EXPECT_TRUE(Bubbles().empty());
    Send("still works");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"still works"}));
    EXPECT_EQ(Prefs().get_string(keys::kMsgUnreadable), R"(["[{\"from\":"])");
}

TEST_F(InboxTest, OpeningAndClosingSlideAndPause) {
    LoadSettledBoardForReturningPlayer();
    Prefs().set_int(keys::kNotification, 1);
    Inbox().notification->set_active(true);
    Inbox().OpenMessage();
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Prefs().has(keys::kNotification));
    EXPECT_FALSE(Inbox().notification->active_self());
    EXPECT_TRUE(Inbox().MsgContainer->active_self());
    Inbox().CloseMsg();  // during the slide-in: ignored
    AdvanceSeconds(0.8);
    EXPECT_TRUE(Inbox().onMessage);
    EXPECT_TRUE(Paused());
    const engine::Rect body = Inbox().MsgBody->rect.world_rect();
    EXPECT_NEAR(body.x, 20, 0.01);
    EXPECT_NEAR(body.y, 280, 0.01);
    EXPECT_NEAR(body.w, 760, 0.01);
    EXPECT_NEAR(body.y + body.h, engine::Screen::canvas_height() - 20, 0.01);

    engine::recording_audio().clear();
    Inbox().CloseMsg();
    EXPECT_FALSE(Paused());
    ASSERT_EQ(engine::recording_audio().log.size(), 1u);
    EXPECT_EQ(engine::recording_audio().log[0].clip, "close");
    Frames(3);
    Inbox().OpenMessage();  // during the slide-out: ignored
    AdvanceSeconds(0.8);
    EXPECT_FALSE(Inbox().onMessage);
    EXPECT_FALSE(Inbox().MsgContainer->active_self());
    EXPECT_FALSE(Paused());
}

TEST_F(InboxTest, TheBackKeyClosesTheInboxAndOpensTheOptions) {
    LoadSettledBoardForReturningPlayer();
    Open();
    PressBack();
    AdvanceSeconds(0.8);
    EXPECT_FALSE(Inbox().MsgContainer->active_self());
    EXPECT_TRUE(hub().coreBoardScript->pauseContainer->active_self());
    EXPECT_TRUE(Paused());
}

TEST_F(InboxTest, TheButtonsTheFieldAndTheKeyboardSendAMessage) {
    LoadSettledBoardForReturningPlayer();
    Tap(PixelOf(*hub().msgBtn));
    AdvanceSeconds(0.8);
    ASSERT_TRUE(Inbox().onMessage);
    Tap(PixelOf(Inbox().InputMsg->object()));
    engine::input().type_text("Hi, 3 cards?");
    Frames(1);
    engine::recording_audio().clear();
    Tap(PixelOf(*Inbox().MsgBody->find_child("SendBtn")));
    EXPECT_EQ(Inbox().InputMsg->text, "");
    ASSERT_FALSE(engine::recording_audio().log.empty());
    EXPECT_EQ(engine::recording_audio().log[0].clip, "open");
    const engine::Json doc = Document();
    EXPECT_EQ(doc.back(), (engine::Json{{"from", "mivra"}, {"msg", Lg().DirectMsgThreeCards()}}));
    EXPECT_EQ(doc[doc.size() - 2], (engine::Json{{"from", "user"}, {"msg", "Hi, 3 cards?"}, {"sent", "no"}}))
        << "without a server the message waits for a later launch";

    // An empty field sends nothing and plays nothing.
    engine::recording_audio().clear();
    Inbox().SendMsg();
    EXPECT_EQ(Document().size(), doc.size());
    EXPECT_TRUE(engine::recording_audio().log.empty());
}

TEST_F(InboxTest, AReplyIsPostedWithoutTheBadgeAndTheFeedShowsEachMessageOnce) {
    LoadSettledBoardForReturningPlayer();
    Open();
    Prefs().remove(keys::kNotification);
    const std::size_t before = Bubbles().size();
    Send("How do I quit?");
    Frames(1);
    EXPECT_FALSE(Prefs().has(keys::kNotification));
    const auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), before + 2);
    ASSERT_EQ(bubbles.size(), Document().size());
    EXPECT_EQ(BubbleText(bubbles[bubbles.size() - 2]), "How do I quit?");
    EXPECT_EQ(BubbleText(bubbles.back()), Lg().DirectMsgExit());
    EXPECT_EQ(Texts().back(), Lg().DirectMsgExit());

    Send("Can I send a card?");
    Frames(1);
    EXPECT_EQ(Texts().back(), "Can I send a card?") << "\"send\" is no \"end\"";
}

TEST_F(InboxTest, HiddenCommandsActAfterBeingStoredLikeAnyMessage) {
    LoadSettledBoardForReturningPlayer();
    Open();
    struct Case {
        const char* text;
        bool consentAfter;
        bool countryAfter;
    };
    const Case cases[] = {
        {"/vemo", false, false},
        {"/vemo_ka", false, true},
        {"/Vemo", true, true},
        {"/vemo ", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Prefs().set_int(keys::kGdprConsent, 1);
        Prefs().set_int(keys::kSetCountry, 1);
        const std::size_t before = Document().size();
        Send(c.text);
        EXPECT_EQ(Prefs().has(keys::kGdprConsent), c.consentAfter);
        EXPECT_EQ(Prefs().has(keys::kSetCountry), c.countryAfter);
        EXPECT_EQ(Document().size(), before + 1) << "stored, and no reply";
        EXPECT_EQ(Document().back()["sent"], "no");
    }
    Prefs().remove(keys::kGdprConsent);
    Prefs().remove(keys::kSetCountry);
    Send("/vemo_ka");
    EXPECT_EQ(Prefs().get_int(keys::kSetCountry), 1) << "without a consent stored too";

    EXPECT_FALSE(Inbox().debugScreen->active_self());
    Send("/probe/");
    EXPECT_TRUE(Inbox().debugScreen->active_self());
    EXPECT_TRUE(Inbox().debugScreenBg->active_self());
    EXPECT_FALSE(Inbox().logOutFb->active_self());
    EXPECT_EQ(hub().debugText->text, "0");
}

TEST_F(InboxTest, TheDebugScreenNeverDrivesAValueBelowZero) {
    LoadSettledBoardForReturningPlayer();
    Inbox().OpenDebugScreen();
    Inbox().IncreaseSeconds();
    EXPECT_FALSE(Prefs().has(keys::kNumberOfSecondsSinceTheInstal)) << "no counter, nothing to change";
    EXPECT_EQ(hub().debugText->text, "0");
    Prefs().set_int(keys::kNumberOfSecondsSinceTheInstal, 50);
    Inbox().DecreaseSeconds();
    EXPECT_EQ(Prefs().get_int(keys::kNumberOfSecondsSinceTheInstal), 0);
    Inbox().IncreaseSeconds();
    Inbox().IncreaseSeconds();
    EXPECT_EQ(Prefs().get_int(keys::kNumberOfSecondsSinceTheInstal), 200);
    EXPECT_EQ(hub().debugText->text, "200");

    hub().totalEarnPoints = 50;
    Inbox().DecreaseRace();
    EXPECT_EQ(hub().totalEarnPoints, 0);
    EXPECT_EQ(Prefs().get_int(keys::kTotalEarnPoints, -1), 0);
    Inbox().IncreaseRace();
    EXPECT_EQ(Prefs().get_int(keys::kTotalEarnPoints), 100);

    Prefs().set_int(keys::kFBconnected, 1);
    Inbox().CloseDebugScreen();
    EXPECT_FALSE(Inbox().debugScreen->active_self());
    Inbox().OpenDebugScreen();
    EXPECT_TRUE(Inbox().logOutFb->active_self());
}

TEST_F(InboxTest, NoMoreMessagesSwitchesTheInboxOff) {
    LoadSettledBoardForReturningPlayer();
    Open();
    ASSERT_TRUE(hub().msgBtn->active_self());
    Inbox().noMoreMessage->click();
    EXPECT_EQ(Inbox().noMoreMessageText->text, Lg().MsgUnderstood());
    EXPECT_FALSE(Inbox().noMoreMessage->interactable);
    EXPECT_TRUE(Prefs().has(keys::kNoNotifications));
    EXPECT_FALSE(hub().msgBtn->active_self());
    EXPECT_TRUE(Inbox().noMoreMessage->object().active_self()) << "hidden only when the inbox closes";
    Inbox().CloseMsg();
    EXPECT_FALSE(Inbox().noMoreMessage->object().active_self());
}

TEST_F(InboxTest, ThePollShowsTheBadgeAtOnceAndANewGameLosesNothing) {
    FakeMessageServer server;
    MessageServerScope scope(server.base());
    server.AnswerPoll({200, R"([{"msg":"A new card back is in the store!","mid":7}])", 0.3});
    LoadBoard();  // a fresh install: the welcome, then the poll a second later
    ASSERT_TRUE(RunFramesUntil([&] { return !server.Polls().empty(); }));
    EXPECT_EQ(server.Polls()[0].mid, "0");
    Inbox().OpenMessage();
    Frames(1);
    // A new game while the reply is under way: the scene is replaced, the request is not.
    engine::world().load_scene_now("board");
    hub_ = engine::world().find("GameManager")->get_component<GameManagerScript>();
    Frames(1);
    EXPECT_FALSE(Inbox().notification->active_self()) << "opened before: no unread message yet";
    ASSERT_TRUE(RunFramesUntil([&] { return Document().size() == 2; }));
    EXPECT_EQ(Texts().back(), "A new card back is in the store!");
    EXPECT_EQ(Document().back()["mid"], 7);
    EXPECT_TRUE(Inbox().notification->active_self()) << "the new board's badge shows at once";
    EXPECT_TRUE(Inbox().msgFeedCreated);
    EXPECT_EQ(Bubbles().size(), 2u);
}

}  // namespace
